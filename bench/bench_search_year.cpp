// A year of stored listings (14 channels x 365 days, 30 programmes a day) searched by the search
// code and by the main window, side by side with grep over the same folder, in one run.
#include "alarms/SearchPasses.h"
#include "platform/AppPaths.h"
#include "platform/Edit.h"
#include "platform/ExplorerButton.h"
#include "platform/FileListBox.h"
#include "platform/LineList.h"
#include "platform/ListBox.h"
#include "platform/TextFile.h"
#include "shell/Main.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <spawn.h>
#include <sys/wait.h>
#include <vector>

// Writes a year of generated day files to a temporary folder, then times a title search for one
// word in three ways: a spawned grep, the search functions called directly, and a key press in a
// real window followed until its result list is painted. Each round runs all of them in turn over
// the same files, and the medians are printed as ratios to grep's. The window finds the files
// through the executable folder, which is therefore set before the window is made. Peak memory is
// read before the window exists and again at the end.
extern char** environ;

namespace {

constexpr int programmesPerDay = 30;

const char16_t* const channels[] = {
    u"TV1",           u"TV2",   u"MTV3",  u"Nelonen",    u"Canal+", u"Canal+ Gold", u"TV1000",
    u"TV1000 Cinema", u"SVT 1", u"SVT 2", u"SVT Europa", u"MTV",    u"Eurosport",   u"CNN"};

// Titles of a day; about one in ten holds "uutiset" in some case.
const char16_t* const titles[] = {
    u"Uutiset",
    u"Aamu-uutiset",
    u"Kymmenen uutiset",
    u"Elokuva: Päivän sankari",
    u"Ääni ja vimma",
    u"Ö-studio",
    u"Åland tänään",
    u"Urheilua",
    u"Sää",
    u"Pikku Kakkonen",
    u"Tosi tarina",
    u"Elämää kylässä",
    u"Luontodokumentti",
    u"Kotikatu",
    u"Salatut elämät",
    u"Formula 1: Monaco",
    u"Musiikkivideoita",
    u"Ajankohtainen kakkonen",
    u"Hyvää huomenta",
    u"Yöelokuva: Öinen kaupunki",
    u"Lasten maailma",
    u"Jääkiekko: SM-liiga",
    u"Tähtien sota",
    u"Pohjantähden alla",
    u"Keräilijät",
    u"Hätäkeskus",
    u"Mökkielämää",
    u"Ostoskanava",
    u"Puoli seitsemän",
    u"Maailman ympäri",
};

const char16_t* const information[] = {
    u"Päivän tärkeimmät tapahtumat kotimaasta ja ulkomailta. ",
    u"Suomalainen draamasarja, jakso 12/20. Ohjaus: Matti Mäkelä. ",
    u"Amerikkalainen toimintaelokuva vuodelta 1996, pääosissa tuntemattomat. ",
    u"Säätiedotus ja liikennetiedotteet koko maahan. ",
    u"Dokumenttisarja Lapin luonnosta ja sen eläimistä. ",
    u"Musiikkia ja haastatteluja, juontajana Tiina Östman. ",
    u"Ruotsalainen komediasarja. Åsa ja Örjan muuttavat maalle. ",
    u"Suora lähetys kisoista, selostajana Antero Mertaranta. ",
};

// Programmes start at 6.00 and follow every 36 minutes: programme 2 is at 432 minutes, "7.12", and
// the last one, 29, at 1404, "23.24". The padding turns 9 hours and 0 minutes into "9.00".
QString timeText(int programme)
{
    const int minutes = 6 * 60 + programme * 36;
    return QString::number(minutes / 60 % 24) + u'.' +
           QString::number(minutes % 60).rightJustified(2, u'0');
}

// One channel's day: the Finnish header line, then title and information, stored as the
// program stores them (CP1252, CR LF).
QStringList dayLines(int channel, const QDate& day)
{
    static const char16_t* const dayNames[] = {u"Maanantai", u"Tiistai",   u"Keskiviikko",
                                               u"Torstai",   u"Perjantai", u"Lauantai",
                                               u"Sunnuntai"};
    // dayOfWeek() counts from 1 for Monday, hence the 1 taken off for the index.
    QStringList lines{QString::fromUtf16(dayNames[day.dayOfWeek() - 1]) + u", " +
                      day.toString(u"d.M.yyyy")};
    // The day of the year stays below 1000, so no two channel days share a seed, and every run
    // writes the same text.
    const int seed = channel * 1000 + day.dayOfYear();
    for (int p = 0; p < programmesPerDay; ++p) {
        // 13 has no factor in common with the 30 titles, so the 30 programmes of a day take each
        // title exactly once, in an order shifted by the seed. Three titles hold "uutiset", which
        // makes 3 for each file and 15,330 in the 5,110 files. Changing the number of titles or
        // programmes changes this count.
        const int pick = (seed * 7 + p * 13) % int(std::size(titles));
        lines.append(timeText(p) + u' ' + QString::fromUtf16(titles[pick]));
        lines.append(QString::fromUtf16(information[(seed + p) % int(std::size(information))]));
    }
    return lines;
}

// Owns the temporary directory: the files are deleted with this object, so it has to outlive every
// search and the window.
struct YearFolder {
    QTemporaryDir root;
    // Ends in a slash, so a file name can be appended directly.
    QString dayFolder;
    qint64 bytes = 0;
    int files = 0;
};

std::unique_ptr<YearFolder> writeYear()
{
    auto year = std::make_unique<YearFolder>();
    QDir(year->root.path()).mkdir(u"tiedot"_qs);
    year->dayFolder = year->root.path() + u"/tiedot/"_qs;
    for (int c = 0; c < int(std::size(channels)); ++c) {
        // The step past 31.12.1998 changes the year and ends the loop, after 365 days.
        for (QDate day(1998, 1, 1); day.year() == 1998; day = day.addDays(1)) {
            const QByteArray bytes = qem::joinLinesCrLf(dayLines(c, day));
            QFile file(year->dayFolder + QString::fromUtf16(channels[c]) + u'-' +
                       day.toString(u"d.M.yyyy") + u".QEM");
            // A short write counts as a failure too, and qFatal ends the program rather than
            // timing an incomplete year.
            if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
                qFatal("cannot write %s", qPrintable(file.fileName()));
            year->bytes += bytes.size();
            ++year->files;
        }
    }
    return year;
}

// Elapsed wall-clock time, not processor time, so waiting for the grep process is counted as well.
double milliseconds(const std::function<void()>& run)
{
    QElapsedTimer timer;
    timer.start();
    run();
    return double(timer.nsecsElapsed()) / 1e6;
}

// LC_ALL=C grep -F -i -r -c word folder > a regular file (to /dev/null it stops at the first hit).
double grepMilliseconds(const QString& folder, const QString& word, const QString& output)
{
    // These arrays are named because the file action and argv take pointers into them, which must
    // stay valid until the child has been spawned.
    const QByteArray out = output.toLocal8Bit();
    const QByteArray wordBytes = word.toLocal8Bit();
    const QByteArray folderBytes = folder.toLocal8Bit();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Descriptor 1 is redirected in the child only; this process keeps its own standard output.
    // O_TRUNC drops the counts of the round before.
    posix_spawn_file_actions_addopen(&actions, 1, out.constData(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    char* argv[] = {const_cast<char*>("grep"),
                    const_cast<char*>("-F"),
                    const_cast<char*>("-i"),
                    const_cast<char*>("-r"),
                    const_cast<char*>("-c"),
                    const_cast<char*>(wordBytes.constData()),
                    const_cast<char*>(folderBytes.constData()),
                    nullptr};
    // The child gets this environment with its LC_ and LANG variables left out, so LC_ALL=C is the
    // only locale setting grep sees.
    std::vector<char*> env{const_cast<char*>("LC_ALL=C")};
    for (char** e = environ; *e; ++e)
        if (qstrncmp(*e, "LC_", 3) != 0 && qstrncmp(*e, "LANG", 4) != 0)
            env.push_back(*e);
    env.push_back(nullptr);
    pid_t child = 0;
    int status = 0;
    // The time covers starting the process as well as its search. posix_spawnp returns 0 on
    // success, and only then is there a child to wait for.
    const double ms = milliseconds([&] {
        if (posix_spawnp(&child, "grep", &actions, nullptr, argv, env.data()) == 0)
            waitpid(child, &status, 0);
    });
    posix_spawn_file_actions_destroy(&actions);
    return ms;
}

// Gathers the names and searches the titles with fresh lists on each call. A negative firstFiles
// takes every gathered file; otherwise it must not exceed the number gathered, as first()
// requires.
qsizetype searchCode(const YearFolder& year, qem::SearchChannels set, const QString& word,
                     qsizetype firstFiles = -1)
{
    qem::FileListBox fileList;
    qem::LineList names;
    QStringList found;
    qem::gatherDayFiles(set, year.dayFolder, fileList, names);
    const QStringList taken = firstFiles < 0 ? names.lines() : names.lines().first(firstFiles);
    // The results are kept and not just counted, so the cost of storing them is in the time.
    qem::searchDayFiles(year.dayFolder, taken, qem::SearchTarget::Titles, word,
                        [&](const QString& r) { found.append(r); });
    return found.size();
}

// Sees the result list's paint after the search has returned.
class PaintSeen : public QObject {
public:
    bool seen = false;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            seen = true;
        // False lets the event go on to the list, which still has to paint itself.
        return false;
    }
};

// Enter in the search word box, until the result list has been painted.
double windowSearch(qem::TForm1& form, const QString& channelsChoice, const QString& word)
{
    form.ComboBox1->setEditText(channelsChoice);
    form.Edit1->setText(word);
    PaintSeen paint;
    // A scroll area's contents are painted on its viewport, so the filter has to sit there and not
    // on the list itself.
    form.ListBox10->viewport()->installEventFilter(&paint);
    const double ms = milliseconds([&] {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, u"\r"_qs);
        // sendEvent calls the key handler directly and returns when it is done, so work done
        // inside the handler is part of the time.
        QApplication::sendEvent(form.Edit1, &press);
        paint.seen = false; // a paint during the one round of messages shows the old list
        while (!paint.seen)
            QApplication::processEvents(QEventLoop::AllEvents);
    });
    form.ListBox10->viewport()->removeEventFilter(&paint);
    return ms;
}

// Takes a copy, so sorting leaves the caller's list alone. The list must not be empty; with 8
// values the result is the mean of the fourth and fifth.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Reads the highest resident size the process has had so far, a figure that does not fall when
// memory is released. The result is -1 if the file cannot be opened or has no such line.
long peakResidentKilobytes()
{
    FILE* status = std::fopen("/proc/self/status", "r");
    long kb = -1;
    char line[256];
    while (status && std::fgets(line, sizeof line, status))
        if (std::sscanf(line, "VmHWM: %ld kB", &kb) == 1)
            break;
    if (status)
        std::fclose(status);
    return kb;
}

} // namespace

int main(int argc, char** argv)
{
    // Has to be set before QApplication is constructed, which is when the platform plugin is
    // chosen. A value from the caller's environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Rounds: the first argument, at least 7, since the machine is shared and noisy.
    const int rounds = std::max(7, argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 9);

    std::unique_ptr<YearFolder> year = writeYear();
    std::printf("%d day files, %.1f MB in %s\n", year->files, double(year->bytes) / 1e6,
                qPrintable(year->dayFolder));
    // Taken here because the peak only rises: once the window exists, its share could no longer be
    // told apart.
    const long peakBeforeWindow = peakResidentKilobytes();

    qem::setExecutableFolderForTesting(year->root.path());
    auto form = std::make_unique<qem::TForm1>();
    form->show();
    form->Button4->click();
    QApplication::processEvents();

    const QString word = u"uutiset"_qs;
    // Lies beside tiedot/ and not inside it, so the recursive grep does not read its own output.
    const QString grepOutput = year->root.path() + u"/grep-counts.txt"_qs;
    const QString all = u"Kaikki kanavat"_qs;
    const QString basic = u"Suomen peruskanavat"_qs;
    const qsizetype half = year->files / 2;

    std::vector<double> grepTimes, codeAll, codeBasic, codeHalf, windowAll, windowBasic;
    qsizetype resultsAll = 0, resultsBasic = 0, resultsHalf = 0, shownAll = 0, shownBasic = 0;
    // Running every way once in each round spreads a slow spell of the machine over all of them,
    // instead of letting it fall on one. An argument that is not a number reads as 0 and gives the
    // minimum of 7 rounds; no argument gives 9.
    for (int round = 0; round < rounds; ++round) {
        grepTimes.push_back(grepMilliseconds(year->dayFolder, word, grepOutput));
        codeAll.push_back(
            milliseconds([&] { resultsAll = searchCode(*year, qem::SearchChannels::All, word); }));
        // Only the search is halved: the names of the whole folder are still gathered within this
        // time.
        codeHalf.push_back(milliseconds(
            [&] { resultsHalf = searchCode(*year, qem::SearchChannels::All, word, half); }));
        codeBasic.push_back(milliseconds(
            [&] { resultsBasic = searchCode(*year, qem::SearchChannels::Basic, word); }));
        windowAll.push_back(windowSearch(*form, all, word));
        // Read straight after its own search, since the next one fills the same list.
        shownAll = form->ListBox10->count();
        windowBasic.push_back(windowSearch(*form, basic, word));
        shownBasic = form->ListBox10->count();
    }

    const double grep = median(grepTimes);
    // The ratio is between the two medians, not a median of the ratios in each round.
    const auto row = [grep](const char* what, const std::vector<double>& times, qsizetype found,
                            const char* goal) {
        const double ms = median(times);
        std::printf("  %-40s %7.1f ms %6.2fx grep  %6lld results  %s\n", what, ms, ms / grep,
                    qlonglong(found), goal);
    };
    std::printf("median of %d interleaved rounds, \"%s\" in the titles\n", rounds,
                qPrintable(word));
    std::printf("  %-40s %7.1f ms\n", "LC_ALL=C grep -F -i -r -c, whole folder", grep);
    row("search code, all channels", codeAll, resultsAll, "goal <= 1.0x");
    row("search code, basic channels", codeBasic, resultsBasic, "goal <= 1.0x");
    row("window, all channels, Enter to painted", windowAll, shownAll, "goal <= 1.5x");
    row("window, basic channels, Enter to painted", windowBasic, shownBasic, "goal <= 1.5x");
    // Time that grows in step with the number of files gives a value near 0.50, and the gathering
    // common to both pulls it above that.
    std::printf("  search code over the first half of the files: %.2f of the time of all"
                " (%lld results)\n",
                median(codeHalf) / median(codeAll), qlonglong(resultsHalf));
    std::printf("peak memory of this process %.1f MB (%.1f MB before the window was made)\n",
                double(peakResidentKilobytes()) / 1024, double(peakBeforeWindow) / 1024);

    // The window goes first, while the application object, the folder setting and the files it was
    // made with still exist.
    form.reset();
    qem::setExecutableFolderForTesting({});
    return 0;
}
