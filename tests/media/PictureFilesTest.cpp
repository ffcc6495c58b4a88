// The pictures the programs ship: cell bitmaps read from the working folder,
// the statistics picture and icons carried as resources, and the pictures
// inside the help page.
#include "MediaFiles.h"
#include "TestPaths.h"

#include <QByteArray>
#include <QImage>
#include <QRegularExpression>
#include <QString>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using media_test::readBytes;
using media_test::sourceFile;

// Checks the shipped picture files themselves, without starting either program. The cell bitmaps
// are read twice, once as raw bytes to test the header fields and once through QImage to test what
// a decoder sees, then compared with each other and with the copies embedded in the help page. The
// resource tests look at sizes and transparency, and measure whether the sea picture is dark and
// blue enough for the texts drawn over it. Every file is reached through sourceFile, so the
// working folder of the run does not matter.
const std::vector<std::string> kCellPictures = {"free.bmp", "море.bmp", "ship.bmp", "w.bmp"};

// Puts four bytes together, lowest first: 36 10 00 00 in hex gives 0x1036, or 4150. The top byte
// is widened before its shift, since a shift by 24 in a signed int could run into the sign bit.
// at() throws if the file ends too early.
std::uint32_t le32(const std::vector<std::uint8_t>& b, std::size_t at)
{
    return b.at(at) | (b.at(at + 1) << 8) | (b.at(at + 2) << 16) | (static_cast<std::uint32_t>(b.at(at + 3)) << 24);
}

std::uint16_t le16(const std::vector<std::uint8_t>& b, std::size_t at)
{
    return static_cast<std::uint16_t>(b.at(at) | (b.at(at + 1) << 8));
}

// A file that is missing or cannot be decoded gives a null image and no exception, so callers
// check isNull to get a clear failure.
QImage load(const std::string& relative)
{
    return QImage(QString::fromStdString(testpaths::utf8(sourceFile(relative))));
}

TEST(CellPictures, AreTwentyFourBitWindowsBitmapsThatFitTheCellButton)
{
    for (const auto& name : kCellPictures) {
        SCOPED_TRACE(name);
        const auto bytes = readBytes(sourceFile("media/" + name));
        // 54 bytes are the 14 of the file header and the 40 of the information header. The assert
        // stops the test here, so the reads at fixed offsets below stay within the data.
        ASSERT_GE(bytes.size(), 54u);
        EXPECT_EQ(bytes[0], 'B');
        EXPECT_EQ(bytes[1], 'M');
        EXPECT_EQ(le32(bytes, 2), bytes.size());
        EXPECT_EQ(le32(bytes, 14), 40u) << "classic BITMAPINFOHEADER";
        const auto width = static_cast<std::int32_t>(le32(bytes, 18));
        // A bitmap stored from the top row down has a negative height, so only its size counts
        // here, as in the decoded image.
        const auto height = std::abs(static_cast<std::int32_t>(le32(bytes, 22)));
        EXPECT_EQ(le16(bytes, 26), 1u) << "planes";
        EXPECT_EQ(le16(bytes, 28), 24u) << "bits per pixel";
        EXPECT_EQ(le32(bytes, 30), 0u) << "uncompressed";
        EXPECT_GE(width, 30);
        EXPECT_LE(width, 41);
        EXPECT_GE(height, 30);
        EXPECT_LE(height, 41);
        // Each bitmap row is padded to a multiple of four bytes: a width of 41 needs 123 bytes and
        // takes 124.
        const std::size_t stride = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
        // Offset 10 holds the place where the pixels begin. Adding all the rows must not go past
        // the end of the file, or the picture is cut short.
        EXPECT_LE(le32(bytes, 10) + stride * static_cast<std::size_t>(height), bytes.size());

        const QImage image = load("media/" + name);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.width(), width);
        EXPECT_EQ(image.height(), height);
    }
}

// Pearson correlation of the two pictures' brightness: near +1 or -1 when
// they show the same shape, only in other colours.
double brightnessCorrelation(const QImage& a, const QImage& b)
{
    const QImage ga = a.convertToFormat(QImage::Format_Grayscale8);
    const QImage gb = b.convertToFormat(QImage::Format_Grayscale8);
    // One pass gathers the sums, the sums of squares and the sum of products; means, variances and
    // covariance all follow from them. Both pictures are read at the same x and y, so they must be
    // of equal size.
    double sa = 0, sb = 0, saa = 0, sbb = 0, sab = 0;
    const double n = ga.width() * ga.height();
    for (int y = 0; y < ga.height(); ++y) {
        for (int x = 0; x < ga.width(); ++x) {
            const double va = qGray(ga.pixel(x, y));
            const double vb = qGray(gb.pixel(x, y));
            sa += va;
            sb += vb;
            saa += va * va;
            sbb += vb * vb;
            sab += va * vb;
        }
    }
    const double cov = sab / n - (sa / n) * (sb / n);
    const double varA = saa / n - (sa / n) * (sa / n);
    const double varB = sbb / n - (sb / n) * (sb / n);
    // A picture of one even brightness has a variance of 0. The quotient is then infinite or not a
    // number, and the caller's "less than 0.7" fails, as it should for a picture without a shape.
    return cov / std::sqrt(varA * varB);
}

TEST(CellPictures, DifferInShapeNotOnlyInColour)
{
    for (std::size_t i = 0; i < kCellPictures.size(); ++i) {
        // Starting at i + 1 compares each pair once and no picture with itself: four pictures make
        // six pairs.
        for (std::size_t j = i + 1; j < kCellPictures.size(); ++j) {
            SCOPED_TRACE(kCellPictures[i] + " / " + kCellPictures[j]);
            const QImage a = load("media/" + kCellPictures[i]);
            const QImage b = load("media/" + kCellPictures[j]);
            ASSERT_EQ(a.size(), b.size());
            // The absolute value also catches a negative, the same shape with light and dark
            // exchanged, whose correlation is near -1.
            EXPECT_LT(std::abs(brightnessCorrelation(a, b)), 0.7);
        }
    }
}

TEST(CellPictures, HelpPageShowsTheCurrentOnes)
{
    const auto page = readBytes(sourceFile("media/Help.html"));
    const QString html = QString::fromUtf8(reinterpret_cast<const char*>(page.data()),
                                           static_cast<qsizetype>(page.size()));
    // data-picture has to stand before src in the same tag, since [^>]* cannot cross the tag's
    // end. The first group is the file name, the second the base64 text of the PNG.
    const QRegularExpression img(
        QStringLiteral(R"re(<img\b[^>]*\bdata-picture="([^"]+)"[^>]*\bsrc="data:image/png;base64,([^"]+)")re"));
    int found = 0;
    for (auto it = img.globalMatch(html); it.hasNext();) {
        const auto match = it.next();
        const std::string name = match.captured(1).toStdString();
        SCOPED_TRACE(name);
        const QImage shown = QImage::fromData(QByteArray::fromBase64(match.captured(2).toLatin1()), "PNG");
        const QImage file = load("media/" + name);
        ASSERT_FALSE(shown.isNull());
        // QImage's comparison also looks at the pixel format, and a PNG and a BMP may decode to
        // different ones, so both are brought to RGB32 first.
        EXPECT_EQ(shown.convertToFormat(QImage::Format_RGB32), file.convertToFormat(QImage::Format_RGB32))
            << "run tools/embed_help_pictures.py";
        ++found;
    }
    // Without this count a page where the pattern matches nothing would pass, because the loop
    // would never run.
    EXPECT_EQ(found, 4);
}

TEST(Resources, HaveTheSizesTheWindowsExpect)
{
    const struct {
        const char* file;
        QSize size;
        // Only the sea picture is exempt: JPEG has no alpha channel.
        bool transparent;
    } cases[] = {
        {"game/resources/sea.jpg", {800, 488}, false},
        {"game/resources/tarvella.png", {64, 64}, true},
        {"editor/resources/briefcase.png", {32, 32}, true},
        {"editor/resources/arrow-left.png", {24, 18}, true},
        {"editor/resources/arrow-right.png", {24, 18}, true},
        {"editor/resources/menu-save.png", {32, 32}, true},
        {"editor/resources/menu-info.png", {32, 32}, true},
        {"editor/resources/menu-open.png", {32, 32}, true},
        {"editor/resources/menu-info2.png", {32, 32}, true},
        {"editor/resources/menu-help.png", {32, 32}, true},
        {"editor/resources/menu-exit.png", {32, 32}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const QImage image = load(c.file);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), c.size);
        if (c.transparent) {
            // Icons sit on menus and buttons of any colour: their corners are clear.
            EXPECT_TRUE(image.hasAlphaChannel());
            EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
        }
    }
}

// Relative luminance, from 0 for black to 1 for white. The channels are made linear first, because
// their stored values do not grow in step with the light.
double luminance(QRgb rgb)
{
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(rgb)) + 0.7152 * linear(qGreen(rgb)) + 0.0722 * linear(qBlue(rgb));
}

// The order of the colours does not matter. The ratio runs from 1 for equal luminance to 21 for
// black against white, and the 0.05 keeps the divisor above zero.
double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(Resources, StatisticsTextsStayReadableOverTheSeaPicture)
{
    const QImage sea = load("game/resources/sea.jpg").convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(sea.isNull());
    // The two rows of yellow captions and aqua numbers lie within y 8..81.
    const QRgb yellow = qRgb(255, 255, 0);
    const QRgb aqua = qRgb(0, 255, 255);
    // Any start above 21, the highest possible contrast, will do: the first pixel already replaces
    // it.
    double worst = 100;
    for (int y = 0; y < 90; ++y) {
        for (int x = 0; x < sea.width(); ++x) {
            const QRgb pixel = sea.pixel(x, y);
            worst = std::min({worst, contrast(yellow, pixel), contrast(aqua, pixel)});
        }
    }
    // Aqua is the harder of the two, with a luminance of 0.787 against 0.928 for yellow. For a
    // ratio of 7 the background may reach only about 0.07, since 0.837 / 7 - 0.05 = 0.0696, and a
    // single brighter pixel in the band fails the test.
    EXPECT_GE(worst, 7.0) << "the text band needs a dark, even background";
}

TEST(Resources, SeaPictureIsMostlyDarkBlue)
{
    const QImage sea = load("game/resources/sea.jpg").convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(sea.isNull());
    double red = 0, green = 0, blue = 0, light = 0;
    for (int y = 0; y < sea.height(); ++y) {
        for (int x = 0; x < sea.width(); ++x) {
            const QRgb p = sea.pixel(x, y);
            red += qRed(p);
            green += qGreen(p);
            blue += qBlue(p);
            light += luminance(p);
        }
    }
    const double n = sea.width() * sea.height();
    // These are averages over the whole picture, so a light crest or a reddish spot is allowed as
    // long as blue leads overall.
    EXPECT_GT(blue / n, 1.5 * red / n);
    EXPECT_GT(blue / n, green / n);
    EXPECT_LT(light / n, 0.1);
}

} // namespace
