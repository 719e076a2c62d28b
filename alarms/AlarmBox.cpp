// The alarm pop-up's layout, its show, rotation, click and close handlers, and its modal show.
#include "alarms/AlarmBox.h"

#include "alarms/AlarmEntry.h"
#include "platform/Guard.h"
#include "platform/LayoutFont.h"
#include "platform/ScreenPlacement.h"
#include "platform/SimpleLabel.h"
#include "platform/SimplePanel.h"
#include "shell/Main.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QEventLoop>
#include <QMouseEvent>
#include <QShowEvent>
#include <QTimer>

namespace qem {
namespace {

// Builds one reusable alarm window and takes it through show, wait and close. ShowModal calls
// show, whose showEvent lets FormShow start the caption timer and fit the sizes to the texts, and
// then waits in an event loop. A click caught by eventFilter closes the window: closeEvent stops
// the timer, the hiding emits hidden, and that signal ends the wait. The labels and the caption
// have to be filled before ShowModal, because FormShow measures label2 and shortens Desc.
constexpr int rotationIntervalMs = 100;
constexpr int widthBeyondLabel2 = 57;
constexpr int shapeInset = 16;
constexpr int descInset = 20;

std::function<void(TForm3&)>& modalHook()
{
    static std::function<void(TForm3&)> hook;
    return hook;
}

SimpleLabel* makeLabel(QWidget* parent, const QString& name, const QRect& place, const QFont& font)
{
    auto* label = new SimpleLabel(parent);
    label->setObjectName(name);
    label->setFont(font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setGeometry(place);
    return label;
}

QWidget* makeLine(QWidget* parent, const QString& name, const QRect& place)
{
    auto* line = new QWidget(parent);
    line->setObjectName(name);
    line->setAutoFillBackground(true);
    QPalette pen = line->palette();
    pen.setColor(QPalette::Window, Qt::blue);
    line->setPalette(pen);
    line->setGeometry(place);
    return line;
}

bool isTaskbarWindowType(Qt::WindowType type)
{
    // Compared as a whole value: Qt::Dialog and Qt::Tool contain the Qt::Window bit too, so a bit
    // test would take them for plain windows.
    return type == Qt::Window;
}

} // namespace

void AddTaskbarButton(QWidget& window)
{
    if (isTaskbarWindowType(window.windowType()))
        return;
    // Read before the hide and used at the end, because changing the window flags leaves a widget
    // hidden.
    const bool shown = window.isVisible();
    window.hide();
    // Replaces just the type bits; hints such as frameless or stay-on-top are kept.
    window.setWindowFlags((window.windowFlags() & ~Qt::WindowType_Mask) | Qt::Window);
    if (shown)
        window.show();
}

TForm3::TForm3(TForm1& mainWindow)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(u"Form3"_qs);
    // Closing the pop-up while the main window sits in the tray must not end the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowModality(Qt::ApplicationModal);
    setFont(layoutFont(u"MS Sans Serif"_qs, 11));
    resize(designSize);

    LMDSimplePanel1 = new SimplePanel(this);
    LMDSimplePanel1->setObjectName(u"LMDSimplePanel1"_qs);
    LMDSimplePanel1->setBevelStyle(SimplePanel::BevelStyle::DoubleRaised);
    LMDSimplePanel1->setGeometry(rect());

    label1 = makeLabel(LMDSimplePanel1, u"label1"_qs, QRect(32, 8, 129, 17),
                       layoutFont(u"Arial"_qs, 16, true));
    label2 = makeLabel(LMDSimplePanel1, u"label2"_qs, QRect(32, 32, 118, 18),
                       layoutFont(u"Arial"_qs, 13, true));
    label2->setAutoSize(true);
    Shape1 = makeLine(LMDSimplePanel1, u"Shape1"_qs, QRect(24, 8, 1, 89));
    Shape2 = makeLine(LMDSimplePanel1, u"Shape2"_qs, QRect(8, 25, 150, 1));
    Desc =
        makeLabel(LMDSimplePanel1, u"Desc"_qs, QRect(32, 50, 26, 16), layoutFont(u"Arial"_qs, 11));
    Desc->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Desc->setMultiLine(true);
    Desc->setAutoSize(true);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(u"Timer1"_qs);
    Timer1->setInterval(rotationIntervalMs);
    connect(Timer1, &QTimer::timeout, this, guard([this] { Timer1Timer(); }));

    // The labels lie over the panel and get mouse events of their own, so each needs the filter
    // for a click on its text to close the window.
    for (QWidget* clickable :
         {static_cast<QWidget*>(LMDSimplePanel1), static_cast<QWidget*>(label1),
          static_cast<QWidget*>(label2), static_cast<QWidget*>(Desc)})
        clickable->installEventFilter(this);

    mainWindow.Form3 = this;
    FormCreate(mainWindow);
}

TForm3::~TForm3() = default;

void TForm3::FormCreate(const TForm1& mainWindow)
{
    // Read once: a later change of the option waits for the next start.
    if (mainWindow.ACheck4->isChecked())
        setWindowFlag(Qt::WindowStaysOnTopHint, true);
}

void TForm3::FormShow()
{
    Desc->setCaption(shownInformation(Desc->text()));
    Timer1->start();
    AddTaskbarButton(*this);
    // A label2 200 wide gives 257, so the minimum of 300 holds; 260 wide gives 317. The sizes
    // below build on this one in turn: at 300 the panel is 300 wide, Shape2 284 and Desc 264, so
    // the order of the lines matters.
    resize(qMax(label2->width() + widthBeyondLabel2, minimumShownWidth), height());
    LMDSimplePanel1->setGeometry(rect());
    Shape1->resize(Shape1->width(), LMDSimplePanel1->height() - shapeInset);
    Shape2->resize(LMDSimplePanel1->width() - shapeInset, Shape2->height());
    Desc->setLabelWidth(Shape2->width() - descInset);
}

void TForm3::Timer1Timer()
{
    setWindowTitle(rotatedCaption(windowTitle()));
}

void TForm3::Button1Click()
{
    close();
}

void TForm3::FormClose()
{
    Timer1->stop();
}

void TForm3::ShowModal()
{
    show();
    // Works on a copy, so a hook that sets another hook stays alive until it returns.
    if (const auto hook = modalHook()) {
        hook(*this);
        if (isVisible())
            close();
        return;
    }
    // If the window was closed during show, hidden has already been emitted and nothing would end
    // the loop below.
    if (!isVisible())
        return;
    QEventLoop wait;
    connect(this, &TForm3::hidden, &wait, &QEventLoop::quit);
    wait.exec(QEventLoop::DialogExec);
}

void TForm3::setModalShowHookForTesting(std::function<void(TForm3&)> hook)
{
    modalHook() = std::move(hook);
}

void TForm3::showEvent(QShowEvent* event)
{
    // Spontaneous show events come from the window system (a restore), not from a show.
    if (!event->spontaneous()) {
        runGuarded([this] { FormShow(); });
        // Comes after FormShow because centring needs the final size. The flag is used up, so a
        // later show without setScreenCentred is not centred again.
        if (centreAtShow_) {
            centreOnScreen(*this);
            centreAtShow_ = false;
        }
    }
    QWidget::showEvent(event);
}

void TForm3::closeEvent(QCloseEvent* event)
{
    runGuarded([this] { FormClose(); });
    // Accepting hides the window but keeps the object, as WA_DeleteOnClose is not set here, so the
    // next alarm can show it again.
    event->accept();
}

void TForm3::hideEvent(QHideEvent* event)
{
    // Minimising from the taskbar hides spontaneously; the alarm is not over then.
    if (!event->spontaneous())
        emit hidden();
    QWidget::hideEvent(event);
}

void TForm3::resizeEvent(QResizeEvent* event)
{
    LMDSimplePanel1->setGeometry(rect());
    QWidget::resizeEvent(event);
}

bool TForm3::eventFilter(QObject* watched, QEvent* event)
{
    // A click is a left button released over the control it was pressed on.
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const auto* widget = qobject_cast<QWidget*>(watched);
        // The release goes to the control that took the press even when the pointer has left it;
        // the rectangle test drops a press that was dragged outside.
        if (mouse->button() == Qt::LeftButton && widget &&
            widget->rect().contains(mouse->position().toPoint())) {
            runGuarded([this] { Button1Click(); });
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace qem
