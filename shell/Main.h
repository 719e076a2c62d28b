// The main window TForm1: its frame, tool bars, channel tabs, pages and work area, every
// component the handlers use, and the handlers of the frame, the settings page, the day view and
// the fetch control.
#pragma once

#include "platform/Guard.h"
#include "shell/ColorSchemes.h"

#include <QDateTime>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QAction;
class QActionGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QSplitter;
class QTextEdit;
class QTimer;

namespace qem {

class CheckListBox;
class CoolMenu;
class CoolPopupMenu;
class Edit;
class ExplorerButton;
class FileListBox;
class FilenameEdit;
class GifAnimator;
class HeadLabel;
class HttpClient;
class LineList;
class ListBox;
class MarsCaption;
class OuterFrame;
class OverlayArea;
class PageBuffer;
class SimplePanel;
class SpinEdit;
class TabStrip;
class TForm3;
class TrayIcon;
class WavPlayer;

class TForm1 : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TForm1)
public:
    static constexpr QSize designSize{719, 434};
    static constexpr QSize minimumWindowSize{558, 270};
    static constexpr int splitterDesignPosition = 184;
    // The dynamic property of Splitter that holds its bar's position.
    static constexpr const char* splitPositionProperty = "splitPosition";

    // Builds the window in its design state and runs no start-up step: the start-up calls
    // FormCreate itself.
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The window's components in the order of their creation, and the lookup by a composed name
    // ("Listbox" + "3" finds ListBox3): letters A to Z match either case.
    const QList<QObject*>& components() const { return components_; }
    QObject* findComponent(QStringView name) const;

    // Creation handler: brings the window into its first state. False when the settings file is
    // missing: its box has been shown and the program is to end at once, writing no file.
    [[nodiscard]] bool FormCreate();
    // Destroy handler: saves the settings and the alarm list. The start-up calls it when the
    // message loop has ended, not the destructor, so a window that never ran saves nothing.
    void h();

    // The window's size with the frame the desktop draws around it, in the normal state: the
    // size the layout and the settings file speak of. A maximised, full-screen or minimised
    // window keeps here the size it had before and returns to.
    QSize outerSize() const;
    void setOuterSize(QSize size);
    // The frame's top-left in the normal state, kept in the same way.
    QPoint outerPos() const;

    // Page buttons and the resize rule.
    void Button4Click();
    void Button7Click();
    void Button8Click();
    void Button9Click();
    void Button10Click();
    void FormResize();

    // Settings page.
    void ACheck1Click();
    void ACheck2Click();
    void ValitutlistClickCheck();
    void WavFileExit();

    // Day view and day menu.
    void notebokClick();
    void Maanantai1Click();
    void Tiistai1Click();
    void Keskiviikko1Click();
    void torstai1Click();
    void Perjantai1Click();
    void Lauantai1Click();
    void Sunnuntai1Click();
    void Button5Click();
    void OhjelmatClick();

    // Fetch control: the fetch and abort buttons, the countdown, the flash tick and the progress
    // of each work slot's client.
    void Button1Click();
    void Button3Click();
    void Timer2Timer();
    void FlashTimerTimer();
    void Http1DocData();
    void Http2DocData();
    void Http3DocData();
    void Http4DocData();

    // Fetch of all channels and the week fetch: the basic channels in use, for the selected day
    // or for each day of the week.
    void Kaikkienkanavientiedot1Click();
    void Button6Click();

    // The busy state of a download: animation, hourglass, status text, the fetch controls off
    // and the abort button on.
    void enterBusyState();

    // How a fetch ends. The abort adds the reset's two abort steps; a converter adds its own
    // work right after the countdown stops and right before the flashing starts.
    struct FetchEnd {
        bool abort = false;
        std::function<void()> showListing{};
        std::function<void()> storeListing{};
    };
    // The end-of-fetch reset; the abort, the countdown and the converters all end a fetch here.
    void endOfFetchReset(const FetchEnd& end);

    // The day view page becomes the visible one, in the order the fetch and the day view share:
    // settings and about page hidden, day view shown, alarm, search and print page hidden.
    void showDayViewPage();

    // SelectionState.
    QString SelectedChannel;
    QString SelectedDate;
    int SelectedWeekday = 0;
    QString SelectedDayName;

    // Flash ticks left after a fetch.
    int FlashCount = 0;

    // Settings whose load failed ("Ulkoasu/MFPituus", "QEM.ALS" for the alarm list): the save
    // leaves those the file holds as they are, since the controls never held their stored values.
    QStringList settingsNotLoaded;

    // The frame.
    QWidget* csTabControl1 = nullptr;
    SimplePanel* LMDSimplePanel2 = nullptr;  // top bar
    SimplePanel* LMDSimplePanel10 = nullptr; // top tool bar
    ExplorerButton* Button1 = nullptr;
    ExplorerButton* Button2 = nullptr;
    ExplorerButton* Button3 = nullptr;
    ExplorerButton* Button4 = nullptr;
    ExplorerButton* Button5 = nullptr;
    HeadLabel* HeadLabel1 = nullptr;        // title strip
    SimplePanel* LMDSimplePanel1 = nullptr; // bottom bar
    SimplePanel* LMDSimplePanel9 = nullptr; // bottom tool bar
    ExplorerButton* Button6 = nullptr;
    ExplorerButton* Button7 = nullptr;
    ExplorerButton* Button8 = nullptr;
    ExplorerButton* Button9 = nullptr;
    ExplorerButton* Button10 = nullptr;
    HeadLabel* HeadLabel2 = nullptr; // status line
    GifAnimator* Anim = nullptr;
    TabStrip* notebok = nullptr;

    // The pages and the work area under them.
    SimplePanel* LMDSimplePanel8 = nullptr;  // work area
    SimplePanel* LMDSimplePanel6 = nullptr;  // day view
    SimplePanel* LMDSimplePanel7 = nullptr;  // alarm page
    SimplePanel* LMDSimplePanel3 = nullptr;  // alarm heading strip
    SimplePanel* LMDSimplePanel4 = nullptr;  // settings page
    SimplePanel* LMDSimplePanel5 = nullptr;  // about page
    SimplePanel* LMDSimplePanel11 = nullptr; // search page
    SimplePanel* LMDSimplePanel12 = nullptr; // print page
    SimplePanel* LMDSimplePanel13 = nullptr; // print tool bar

    // Day view.
    QSplitter* Splitter = nullptr;
    ListBox* Ohjelmat = nullptr;
    ListBox* OhjelmaInfot = nullptr;
    QTextEdit* OhjelmaTiedot = nullptr;
    CoolPopupMenu* DayPopup = nullptr;
    QAction* Maanantai1 = nullptr;
    QAction* Tiistai1 = nullptr;
    QAction* Keskiviikko1 = nullptr;
    QAction* torstai1 = nullptr;
    QAction* Perjantai1 = nullptr;
    QAction* Lauantai1 = nullptr;
    QAction* Sunnuntai1 = nullptr;

    // Alarm page.
    HeadLabel* HeadLabel3 = nullptr;
    ListBox* AlarmList = nullptr;

    // Alarms: the programme menu and the alarm menu with their handlers, the one-second clock
    // with the alarm check, and the pop-up that the check fills.
    void AdvPopMenu2Popup();
    void lis1Click();
    void NytHlytyslista1Click();
    void AdvPopMenu3Popup();
    void Poistalistasta1Click();
    void Tyhjennlista1Click();
    void Testaahlytyst1Click();
    void Timer1Timer();
    const QString& currentClock() const { return CurrentClock; }
    QMenu* AdvPopMenu2 = nullptr; // programme menu
    QAction* Lishlytyksiin1 = nullptr;
    QAction* Nythlytyslista1 = nullptr;
    QMenu* AdvPopMenu3 = nullptr; // alarm menu
    QAction* Poistalistasta1 = nullptr;
    QAction* Tyhjennlista1 = nullptr;
    QAction* Testihlytys1 = nullptr;
    std::unique_ptr<QTimer> Timer1;
    QPointer<TForm3> Form3; // set by the pop-up when the start-up creates it

private:
    void createAlarmMenus();
    void connectAlarmHandlers();
    void openProgrammeMenu(QPoint screenPos);
    void openAlarmMenu(QPoint screenPos);
    void CheckAlarms();
    void checkAlarmsAt(const QDateTime& second);
    void fireAlarm(const QString& entry, int index);
    void showAlarmPopup();
    QString CurrentClock;
    QDateTime tickSecond_;                        // the latest tick's time, to the second
    std::optional<QDateTime> lastComparedSecond_; // none before the first tick
    unsigned alarmChecks_ = 0;                    // checks begun, to see one begin inside another
    QStringList waitingAlarms_; // fired while the pop-up was on show, shown after it

public:
    // Settings page.
    QCheckBox* ACheck1 = nullptr;
    FilenameEdit* WavFile = nullptr;
    QCheckBox* ACheck2 = nullptr;
    FilenameEdit* ExeFile = nullptr;
    QLabel* Label2 = nullptr;
    SpinEdit* EMinuutit = nullptr;
    QLabel* Label3 = nullptr;
    QCheckBox* ACheck3 = nullptr;
    QCheckBox* ACheck4 = nullptr;
    CheckListBox* Valitutlist = nullptr;
    QCheckBox* SmallCheck = nullptr;
    QCheckBox* TrayCheck = nullptr;
    QCheckBox* FormPosCheck = nullptr;
    QLabel* LMDSimpleLabel4 = nullptr;
    QComboBox* ColorComb = nullptr;
    QLineEdit* ProxyIP = nullptr;
    QLineEdit* ProxyPort = nullptr;
    QCheckBox* ProgCheck = nullptr;
    QCheckBox* TimeoutCheck = nullptr;
    SpinEdit* KSekunnit = nullptr;
    QLabel* LMDSimpleLabel8 = nullptr;
    QCheckBox* FlashCheck = nullptr;

    // About page.
    QPlainTextEdit* Memo1 = nullptr;

    // Search of stored listings: the search page's handlers and components.
    void Edit1KeyPress(QChar& Key);
    void ListBox10Click();
    QLabel* Label4 = nullptr;
    Edit* Edit1 = nullptr; // the search word
    QLabel* Label5 = nullptr;
    QComboBox* ComboBox5 = nullptr; // the search target
    QLabel* Label10 = nullptr;
    QComboBox* ComboBox1 = nullptr; // the channel set
    QLabel* Label6 = nullptr;
    ListBox* ListBox10 = nullptr;       // the result lines
    QPlainTextEdit* Memo3 = nullptr;    // the result detail
    QPlainTextEdit* Memo2 = nullptr;    // the scratch lines, lying under the result list
    std::unique_ptr<LineList> ListBox9; // the file-name list
    std::unique_ptr<FileListBox> FileListBox1;

    // Components the user never sees.
    std::unique_ptr<CoolMenu> CoolMenu1; // the day menu's drawing
    std::unique_ptr<HttpClient> Http1;
    std::unique_ptr<HttpClient> Http2;
    std::unique_ptr<HttpClient> Http3;
    std::unique_ptr<HttpClient> Http4;
    std::unique_ptr<PageBuffer> TextEdit1;
    std::unique_ptr<PageBuffer> TextEdit2;
    std::unique_ptr<PageBuffer> Textedit3;
    std::unique_ptr<PageBuffer> Textedit4;
    std::unique_ptr<LineList> ListBox1;
    std::unique_ptr<LineList> ListBox2;
    std::unique_ptr<LineList> ListBox3;
    std::unique_ptr<LineList> ListBox4;
    std::unique_ptr<LineList> ListBox5;
    std::unique_ptr<LineList> ListBox6;
    std::unique_ptr<LineList> ListBox7;
    std::unique_ptr<LineList> ListBox8;
    std::unique_ptr<LineList> Strings1;
    std::unique_ptr<LineList> Strings2;
    std::unique_ptr<LineList> Strings3;
    std::unique_ptr<LineList> Strings4;
    std::unique_ptr<QTimer> timer2;
    std::unique_ptr<QTimer> FlashTimer;
    std::unique_ptr<LineList> WeekDates;
    std::unique_ptr<WavPlayer> WAVPlayer;

    // Alarm list printing: the print page's tool bar, the page printer and their handlers.
    // ("class X*" declares X here, so the block needs no line among the declarations above.)
    void LMDExplorerButton1Click();
    void LMDExplorerButton2Click();
    void ComboBox3Change();
    void ComboBox4Change();
    void PrinterNewPage();
    ExplorerButton* LMDExplorerButton1 = nullptr; // compose the preview
    ExplorerButton* LMDExplorerButton2 = nullptr; // print
    QLabel* Label7 = nullptr;
    class DropDownCombo* ComboBox2 = nullptr; // source
    QLabel* Label9 = nullptr;
    class DropDownCombo* ComboBox4 = nullptr; // page
    QLabel* Label8 = nullptr;
    class DropDownCombo* ComboBox3 = nullptr; // zoom
    class PagePrinter* Printer = nullptr;

private:
    void connectPrintHandlers();

public:
    // Colour schemes and the tray: the scheme chooser's change handler, the show handler, the
    // tray icon with its menu and their handlers.
    void ColorCombChange();
    void FormShow();
    void TrayAppMinimize();
    void TrayAppRestore();
    void TrayClick();
    void TrayMouseMove(int X, int Y);
    void QEM1Click();
    void Nythlytykset1Click();
    void Asetukset1Click();
    void Ohjelmasta1Click();
    void Lopeta1Click();
    std::unique_ptr<MarsCaption> Cap; // the title bar's colours
    std::unique_ptr<TrayIcon> Tray;
    QMenu* PopupMenu1 = nullptr;
    QAction* QEM2 = nullptr;
    QAction* Hlytykset1 = nullptr;
    QAction* Asetukset2 = nullptr;
    QAction* N5 = nullptr;
    QAction* Ohjelmasta1 = nullptr;
    QAction* Sulje1 = nullptr;
    // Where the pointer last moved over the tray icon, in screen pixels; 0 until then.
    int TrayMouseX = 0;
    int TrayMouseY = 0;
    // The scheme last applied: its desktop colour references are looked up again when the
    // desktop's colours change.
    std::optional<ColorScheme> appliedColorScheme;

private:
    void connectColourAndTrayHandlers();
    void connectTrayHandlers();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Names a component and keeps it in the registry.
    template <typename T>
    T* add(T* component, const QString& name)
    {
        component->setObjectName(name);
        components_.append(component);
        return component;
    }
    template <typename T>
    std::unique_ptr<T> own(const QString& name)
    {
        auto component = std::make_unique<T>();
        add(component.get(), name);
        return component;
    }
    // Binds a signal to a handler through the default handler's guard.
    template <typename Sender, typename Signal>
    void bind(Sender* sender, Signal signal, void (TForm1::*handler)())
    {
        connect(sender, signal, this, guard([this, handler] { (this->*handler)(); }));
    }

    void createFrame();
    void createTopBar(QWidget* frame);
    void createBottomBar(QWidget* frame);
    void createChannelTabs(QWidget* parent);
    void createWorkArea();
    void createDayViewPage();
    void createDayMenu();
    void createAlarmPage();
    void createSettingsPage();
    void createAboutPage();
    void createSearchPage();
    void createPrintPage();
    void createHiddenComponents();
    void connectFrameHandlers();
    void connectSettingsHandlers();
    void connectDayViewHandlers();
    void connectFetchHandlers();
    void connectFetchAllHandlers();
    void connectSearchHandlers();

    SimplePanel* addPage(const QString& name);
    void showPage(SimplePanel* page, const QString& title);
    QList<SimplePanel*> pages() const;
    void chooseDay(int dayMenuRow);
    QAction* dayMenuItem(int dayMenuRow) const;
    void startCountdown();
    void copyProxyToClients();
    void setFetchControlsEnabled(bool idle);
    void showFetchProgress(const HttpClient& client);

    OverlayArea* contentArea_ = nullptr;
    OuterFrame* outerFrame_ = nullptr;
    QActionGroup* dayGroup_ = nullptr;
    QList<QObject*> components_;
};

} // namespace qem
