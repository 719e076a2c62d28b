// The program's pictures and user guide are linked in and usable.
#include "tests/Printers.h"
#include "tests/TableRows.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QStringDecoder>
#include <QSvgRenderer>

#include <gtest/gtest.h>

namespace {
// Draws an SVG resource into a transparent image of the asked size, so the tests can judge
// pictures by their pixels. The picture table checks that each numbered file exists, parses, has
// its natural size and covers enough of its area, and the animation test compares neighbouring
// frames. The user guide is decoded as UTF-8 and checked line by line.
QImage rendered(const QString& path, QSize size)
{
    QSvgRenderer renderer(path);
    QImage image(size, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels; clearing them makes alpha above zero mean drawn and
    // lets two frames be compared.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}
} // namespace

struct PictureSet {
    const char* name;
    const char16_t* pathPattern; // %1: the number
    int first;
    int last;
    // The least number of digits, padded with zeros: 2 gives tab00 to tab13, 0 gives button1 to
    // button10.
    int digits;
    QSize size;
};
class Pictures : public ::testing::TestWithParam<PictureSet> {};

TEST_P(Pictures, AreValidDrawingsOfTheirSize)
{
    const auto& c = GetParam();
    for (int n = c.first; n <= c.last; ++n) {
        const QString path =
            QString::fromUtf16(c.pathPattern).arg(n, c.digits, 10, QLatin1Char('0'));
        SCOPED_TRACE(path.toStdString());
        ASSERT_TRUE(QFile(path).exists());
        QSvgRenderer renderer(path);
        ASSERT_TRUE(renderer.isValid());
        EXPECT_EQ(renderer.defaultSize(), c.size);

        const QImage image = rendered(path, c.size);
        int drawn = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                drawn += qAlpha(image.pixel(x, y)) > 0;
        // Whole-number division sets the bar: 256 / 5 is 51 for a 16 by 16 picture, 399 / 5 is 79
        // for a frame.
        EXPECT_GT(drawn, c.size.width() * c.size.height() / 5) << "too little drawn";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Resources, Pictures,
    ::testing::Values(PictureSet{"icon", u":/icons/qem.svg", 0, 0, 0, {16, 16}},
                      PictureSet{"buttons", u":/buttons/button%1.svg", 1, 10, 0, {16, 16}},
                      PictureSet{"tabs", u":/tabs/tab%1.svg", 0, 13, 2, {16, 16}},
                      PictureSet{"animation", u":/anim/frame%1.svg", 0, 7, 0, {19, 21}}),
    qem::test::rowName);

TEST(Resources, EachAnimationFrameDiffersFromTheLast)
{
    for (int n = 0; n < 8; ++n) {
        const QImage frame = rendered(u":/anim/frame%1.svg"_qs.arg(n), {19, 21});
        // The remainder closes the circle, so frame 7 is compared with frame 0.
        const QImage next = rendered(u":/anim/frame%1.svg"_qs.arg((n + 1) % 8), {19, 21});
        EXPECT_NE(frame, next) << n;
    }
}

TEST(UserGuide, FinnishTextWithItsSectionsForAMemoWithoutWrap)
{
    QFile file(u":/text/kayttoohje.txt"_qs);
    ASSERT_TRUE(file.exists());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(file.readAll());
    ASSERT_FALSE(utf8.hasError());

    const QStringList lines = text.split(u'\n');
    ASSERT_GT(lines.size(), 3);
    EXPECT_TRUE(lines[0].startsWith(u"QEM"_qs));
    EXPECT_TRUE(text.contains(u"Versio 3.2"_qs));
    qsizetype at = 0;
    for (const QString& heading :
         {u"OHJELMASTA"_qs, u"KANAVAT"_qs, u"TULOSTAMINEN"_qs, u"HÄLYTYS"_qs, u"ASETUKSET"_qs}) {
        // Matches whole lines only, starting at the previous heading. A missing heading gives -1,
        // and qMax below then keeps the old start for the next one.
        const qsizetype found = lines.indexOf(heading, at);
        EXPECT_GE(found, 0) << heading.toStdString() << " missing or out of order";
        at = qMax(at, found);
    }
    for (const QString& line : lines) {
        EXPECT_LE(line.size(), 75) << line.toStdString();
        EXPECT_FALSE(line.contains(u'\t')) << line.toStdString();
        EXPECT_FALSE(line.contains(u'\r'));
    }
}
