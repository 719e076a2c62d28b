// The start-up sequence, the single running copy and the end of the program.
#include "shell/Startup.h"

#include "alarms/AlarmBox.h"
#include "platform/AppPaths.h"
#include "platform/EndRequests.h"
#include "platform/Errors.h"
#include "platform/Guard.h"
#include "platform/IniFile.h"
#include "platform/MessageBoxes.h"
#include "platform/OneInstance.h"
#include "platform/ScreenPlacement.h"
#include "shell/Main.h"
#include "shell/Splash.h"
#include "shell/TrayStart.h"
#include "shell/Unit5.h"

#include <QApplication>
#include <QTextStream>
#include <QTimer>

#include <exception>
#include <memory>

namespace qem {

StartPlace startPlaceFromSettings()
{
    const QString startTray = IniFile(settingsFilePath()).readString(u"Muut", u"StartTray");
    return startTray == u"1" ? StartPlace::Tray : StartPlace::Shown;
}

void showAtFirstShowing(TForm1& window)
{
    // A loaded FormX and FormY moved the window; nothing else places it before it is shown.
    if (!window.testAttribute(Qt::WA_Moved))
        centreOnScreen(window, window.outerSize());
    window.show();
}

StartPlace startMainWindow(TForm1& form)
{
    const StartPlace place = startPlaceFromSettings();
    if (place == StartPlace::Tray)
        startInTray(form);
    else
        showAtFirstShowing(form);
    return place;
}

void bringForward(QWidget& window)
{
    if (window.isMinimized()) {
        window.showNormal();
        return;
    }
    window.raise();
    window.activateWindow();
}

QMetaObject::Connection closeOnEndRequests(EndRequests& ends, TForm1& form)
{
    auto ending = std::make_shared<bool>(false);
    return QObject::connect(&ends, &EndRequests::requested, &form, guard([&form, ending] {
        if (*ending)
            return;
        *ending = true;
        form.Lopeta1Click();
        // Leaves every local loop too (a box, the alarm pop-up, a download, a menu),
        // whatever the windows answered; the message loop then returns to the save.
        QCoreApplication::exit(0);
    }));
}

namespace {

// The destroy handler's save. Its failure is written to standard error as well: at a logout or
// a shutdown nobody may be there to read the box.
void saveReportingFailure(TForm1& form)
{
    try {
        form.h();
    } catch (const Exception& e) {
        QTextStream(stderr) << u"QEM: "_qs << defaultHandlerText(e.message()) << Qt::endl;
        throw;
    }
}

} // namespace

QMetaObject::Connection saveOnCommitRequests(EndRequests& ends, TForm1& form)
{
    return QObject::connect(&ends, &EndRequests::commitDataRequested, &form, [&form] {
        try {
            saveReportingFailure(form);
        } catch (...) {
            // The box waits for the message loop: no loop of ours may run inside the session
            // manager's call.
            QTimer::singleShot(0, &form, [failure = std::current_exception()] {
                runGuarded([&failure] { std::rethrow_exception(failure); });
            });
        }
    });
}

void saveAtTheEnd(EndRequests& ends, TForm1& form)
{
    // Leaves the save's box and with it the program; the save itself had ended at its failure.
    const QMetaObject::Connection leaveTheBox =
        QObject::connect(&ends, &EndRequests::requested, qApp, [] { QCoreApplication::exit(0); });
    runGuarded([&form] { saveReportingFailure(form); });
    QObject::disconnect(leaveTheBox);
}

int runProgram()
{
    // The title alone: a display name would be appended to every window title.
    QApplication::setApplicationName(u"QEM"_qs);
    installDefaultHandlerBox();

    // Before the message loop runs there is nothing to save: a request ends the program at
    // once, and a box of the start (the missing settings file, a failed load) leaves its loop.
    EndRequests ends;
    const QMetaObject::Connection endAtOnce =
        QObject::connect(&ends, &EndRequests::requested, qApp, [] { QCoreApplication::exit(0); });

    auto splash = std::make_unique<TForm2>();
    if (!showSplashAndWait(*splash, &ends))
        return 0;

    TForm1 form;
    // The running copy's lock is taken while the main window is created, before its creation
    // handler; a later copy raises the running one and ends here.
    OneInstance oneInstance;
    oneInstance.setObjectName(u"LMDOneInstance1"_qs);
    if (!oneInstance.tryBecomePrimary())
        return 0;
    QObject::connect(&oneInstance, &OneInstance::raiseRequested, &form,
                     guard([&form] { bringForward(form); }));

    // A failing step ends the creation handler only; the start goes on with the next window.
    bool settingsFileMissing = false;
    runGuarded([&] { settingsFileMissing = !form.FormCreate(); });
    if (settingsFileMissing || ends.hasCome())
        return 0;

    TForm3 form3(form);
    TForm5 form5;
    splash.reset();

    if (ends.hasCome())
        return 0;
    QObject::disconnect(endAtOnce);
    const QMetaObject::Connection endRequests = closeOnEndRequests(ends, form);
    const QMetaObject::Connection commitRequests = saveOnCommitRequests(ends, form);
    startMainWindow(form);
    QApplication::exec();
    QObject::disconnect(endRequests);
    QObject::disconnect(commitRequests);
    saveAtTheEnd(ends, form);
    return 0;
}

} // namespace qem
