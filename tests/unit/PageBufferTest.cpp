// The page buffer's load: what it keeps of a page around its 64,000-character limit, and that it
// reads no more of the page than it keeps.
#include "platform/PageBuffer.h"
#include "tests/Printers.h"
#include "tests/TableRows.h"

#include <QIODevice>

#include <cstring>

#include <gtest/gtest.h>

using namespace qem;

namespace {

using qem::test::PrintTo;

// A page arriving as a stream, at most readSize bytes per read, counting what was read of it.
class StreamedPage : public QIODevice {
public:
    StreamedPage(QByteArray bytes, qint64 readSize)
        : bytes_(std::move(bytes))
        , readSize_(readSize)
    {
        // Unbuffered, so QIODevice does not read ahead on its own and delivered_ counts just what
        // the loader asked for.
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    // A sequential device has no size to rely on, so the loader has to read until the data ends or
    // its limit is reached.
    bool isSequential() const override { return true; }
    qint64 delivered() const { return delivered_; }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 n = qMin(qMin(maxSize, readSize_), bytes_.size() - delivered_);
        // The end is reported as -1, since 0 from a sequential device would mean that more may
        // follow.
        if (n <= 0)
            return -1;
        std::memcpy(data, bytes_.constData() + delivered_, size_t(n));
        delivered_ += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray bytes_;
    qint64 readSize_;
    // Both the count of bytes read and the position of the next read.
    qint64 delivered_ = 0;
};

// 63 lines of 998 "x" and CR LF: 63,000 characters, so the case's tail meets the limit.
QByteArray nearTheLimit(const QByteArray& tail)
{
    QByteArray bytes;
    for (int i = 0; i < 63; ++i)
        bytes += QByteArray(998, 'x') + "\r\n";
    return bytes + tail;
}

struct LoadCase {
    const char* name;
    QByteArray page;
    qint64 readSize;
    qsizetype count;
    QString lastLine;
};

class PageBufferLoad : public ::testing::TestWithParam<LoadCase> {};

TEST_P(PageBufferLoad, KeepsTheLinesOfTheFirst64000CharactersAndReadsNoFurther)
{
    const LoadCase& c = GetParam();
    StreamedPage device(c.page, c.readSize);
    PageBuffer page;
    page.loadFromDevice(device);

    EXPECT_LE(device.delivered(), PageBuffer::maxFileChars);
    ASSERT_EQ(page.count(), c.count);
    if (c.count > 0) {
        EXPECT_EQ(page.line(c.count - 1), c.lastLine);
    }
    // The pages built by nearTheLimit start with x, and their first line must stay whole whatever
    // happens at the tail.
    if (c.count > 1 && c.page.startsWith('x')) {
        EXPECT_EQ(page.line(0), QString(998, u'x'));
    }
    EXPECT_EQ(page.line(c.count), u""_qs);
}

const QString y998(998, u'y');

// The prefix leaves 1,000 characters for the tail. In CrLfSplitByTheLimit 999 y and the CR fill
// them, and the line is complete without its LF. In LoneCrAndLfEnds nine characters up to d leave
// room for 991 e, and the tail's five lines make 63 + 5 = 68. Reads of 999 bytes end the first one
// between CR and LF, which must still count as one line end. 64,000 line feeds make as many empty
// lines, of which the last is not counted.
INSTANTIATE_TEST_SUITE_P(
    Cases, PageBufferLoad,
    ::testing::Values(
        LoadCase{"Empty", "", 16384, 0, {}}, LoadCase{"ShortPage", "a\r\nb", 16384, 2, u"b"_qs},
        LoadCase{"CrLfEndsAtTheLimit", nearTheLimit(QByteArray(998, 'y') + "\r\nzz\r\n"), 16384, 64,
                 y998},
        LoadCase{"CrLfSplitByTheLimit", nearTheLimit(QByteArray(999, 'y') + "\r\nzz"), 1000, 64,
                 QString(999, u'y')},
        LoadCase{"LineCutByTheLimit", nearTheLimit(QByteArray(1500, 'y') + "\r\n"), 16384, 64,
                 QString(1000, u'y')},
        LoadCase{"LongLineCutByTheLimitAndTheLineLimit",
                 nearTheLimit("").first(59000) + QByteArray(6000, 'y') + "\r\n", 16384, 60,
                 QString(PageBuffer::maxLineChars, u'y')},
        LoadCase{"CrLfSplitBetweenReads", nearTheLimit("end"), 999, 64, u"end"_qs},
        LoadCase{"OneByteReads", nearTheLimit(QByteArray(5000, 'y')), 1, 64, QString(1000, u'y')},
        LoadCase{"LoneCrAndLfEnds", nearTheLimit("a\rb\nc\r\n\rd" + QByteArray(2000, 'e')), 4096,
                 68, u"d"_qs + QString(991, u'e')},
        LoadCase{"HighBytesAtTheLimit", nearTheLimit(QByteArray(1000, '\xE4') + "\x80\r\n"), 16384,
                 64, QString(1000, u'ä')},
        LoadCase{"EmptyLinesPastTheLimit", QByteArray(70000, '\n'), 16384, 63999, {}}),
    qem::test::rowName);

} // namespace
