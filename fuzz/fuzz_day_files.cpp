// Day files and the day listing: a stored listing reads back line for line, a file written as the
// program writes it is written back byte for byte, a name with a path separator is refused and
// no file ever lands outside tiedot/, and the day view's pairs are taken strictly by position.
#include "fuzz/FuzzCheck.h"
#include "platform/AppPaths.h"
#include "platform/Errors.h"
#include "platform/LineList.h"
#include "platform/TextFile.h"
#include "schedule/ChannelTable.h"
#include "schedule/DayFile.h"
#include "schedule/DayListing.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

using namespace qem;

namespace {

// The executable's folder of this run, with its tiedot/ and nothing else in either.
const QTemporaryDir& programFolder()
{
    static const auto folder = [] {
        auto d = std::make_unique<QTemporaryDir>();
        QDir(d->path()).mkdir(u"tiedot"_qs);
        setExecutableFolderForTesting(d->path());
        return d;
    }();
    return *folder;
}

QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The file as the program writes it: CR LF after every line, none inside one.
bool isWrittenForm(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return true;
    if (!bytes.endsWith("\r\n"))
        return false;
    const QByteArray rest = QByteArray(bytes).replace("\r\n", "");
    return !rest.contains('\r') && !rest.contains('\n');
}

void checkSave(const QStringList& lines, const QByteArray& bytes, const QString& channel,
               const QString& date)
{
    const QString tiedot = programFolder().path() + u"/tiedot/";
    LineList list;
    list.setLines(lines);
    const QString path = dayFilePath(channel, date);
    const bool refused = channel.contains(u'/') || channel.contains(u'\\') || date.contains(u'/') ||
                         date.contains(u'\\');
    bool created = false;
    try {
        saveDayFile(list, channel, date);
        created = true;
    } catch (const EFCreateError&) {
    }
    FUZZ_CHECK(!(refused && created));
    FUZZ_CHECK(entriesOf(programFolder().path()) == QStringList{u"tiedot"_qs});
    const QStringList stored = entriesOf(tiedot);
    if (!created) {
        FUZZ_CHECK(stored.isEmpty());
        return;
    }
    FUZZ_CHECK(stored == QStringList{channel + u'-' + date + u".QEM"});
    LineList loaded;
    loaded.loadFromFile(path);
    FUZZ_CHECK(loaded.lines() == lines);
    if (isWrittenForm(bytes))
        FUZZ_CHECK(fileBytes(path) == bytes);
    QFile::remove(path);
}

void checkProgrammePairs(const QStringList& lines)
{
    LineList list;
    list.setLines(lines);
    const ProgrammeLines taken = takeProgrammePairs(list);
    const qsizetype pairs = taken.titles.size();
    FUZZ_CHECK(taken.infos.size() == pairs);
    FUZZ_CHECK(list.lines() == lines.mid(2 * pairs));
    for (qsizetype i = 0; i < pairs; ++i) {
        FUZZ_CHECK(taken.titles[i] == lines[2 * i] && taken.titles[i].size() > 2);
        FUZZ_CHECK(taken.infos[i] == lines[2 * i + 1]);
    }
    FUZZ_CHECK(pairs == lines.size() / 2 || lines[2 * pairs].size() <= 2);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider in(data, size);
    QStringList channels;
    for (int i = 0; i < channelCount; ++i)
        channels.append(channelName(i));
    const QString channel = fuzz::oneOf(in, channels);
    const QString date = fuzz::oneOf(in, {u"15.6.1998"_qs, u"21.12.2026"_qs, u"5.7.1998"_qs});
    const QByteArray bytes = fuzz::frontBytes(in);

    const QStringList lines = splitLines(decodeCp1252(bytes));
    checkSave(lines, bytes, channel, date);
    checkProgrammePairs(lines);
    return 0;
}
