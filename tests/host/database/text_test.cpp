/*
 * Lays out texts and barcodes as strokes and compares these with the limits reported for the same
 * record. TextFeature owns the record: it is built with standard parameters, changed by a test
 * through param() or makeBarcode, and then asked for limits() or strokes(). inkOf gives the box
 * that the drawn strokes really cover. Barcodes are also painted into an image and read back by
 * the zbarimg program, which must be installed.
 */
#include "database/fonts.h"
#include "geometry/plane.h"
#include "support/contours.h"
#include "support/printers.h"

#include <quemora/dml_text.h>
#include <quemora/gen_memory.h>
#include <quemora/mat_transform.h>

#include <QDate>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Quemora;

namespace {

constexpr int mil = 10'160;

/// A text in the standard font, in cells of 100 by 200 mil.
struct TextFeature
{
    explicit TextFeature(const QByteArray& string)
    {
        // Must come first, since param() follows the pointer that this call sets. The string is
        // duplicated because the record outlives the bytes passed in.
        EXPECT_EQ(dml__f_alloc_text_param(&record), 0);
        record.text.string = gen__str_dup_fn(string.constData());
        param() = {.fontId = 1, .xSize = 100 * mil, .ySize = 200 * mil, .widthFactor = 1};
    }
    ~TextFeature() { dml__f_free(&record, 1); }
    // A copy would share the string and parameters, and both destructors would free them.
    Q_DISABLE_COPY_MOVE(TextFeature)

    dml_text_param& param() { return *record.text.param; }

    void makeBarcode(dml_barcode_flags flags)
    {
        record.barcode = true;
        // Replaces the whole parameter block, so earlier changes to it are lost. The narrow unit
        // becomes 2 mil times the width factor of 2, that is 4 mil.
        param() = {.fontId = 1, .xSize = 2 * mil, .ySize = 200 * mil, .widthFactor = 2, .barcode = flags};
    }

    std::optional<mat_limits> limits() const
    {
        mat_limits box;
        return dml__f_limits(record, &box) == 0 ? std::optional(box) : std::nullopt;
    }

    std::vector<dml_feature> strokes() const
    {
        dml_feature* list = nullptr;
        int count = 0;
        EXPECT_EQ(dml__f_text_break(record, dml_text_mode::Cells, &list, &count), 0);
        // The features are copied out so that the list, which the caller has to free, can go at
        // once.
        std::vector<dml_feature> copy(list, list + count);
        gen__mem_free(list);
        return copy;
    }

    dml_feature record{dml_feature_kind::Text};
};

mat_limits inkOf(const std::vector<dml_feature>& strokes)
{
    mat_limits ink;
    for (const dml_feature& line : strokes) {
        mat_limits own;
        // The width word also carries the shape of the pen, as a square end reaches further than a
        // round one at a slant.
        const int widthWord = mat_width_word(line.width, line.pen == dml_pen::Square);
        mat__trans_shape_limits(mat_shape(mat_line_stroke{line.stroke.start, line.stroke.end, widthWord}),
                                &own);
        mat__trans_expand_limits(&ink, own);
    }
    return ink;
}

/// Draws the first stroke white and the others black on a black ground, at one pixel to a mil, and scans
/// that.
QString scanned(const TextFeature& barcode)
{
    const mat_limits box = barcode.limits().value();
    QImage image((box.xmax - box.xmin) / mil + 40, (box.ymax - box.ymin) / mil + 40, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    // A point passes through these steps from last to first: the upper left corner of the box goes
    // to zero, units become pixels with y turned downwards, and a margin of 20 pixels is added.
    painter.translate(20, 20);
    painter.scale(1.0 / mil, -1.0 / mil);
    painter.translate(-box.xmin, -box.ymax);

    // Relies on the barcode having a background, as that is the stroke drawn first. Without it the
    // first bar would be white.
    QColor colour = Qt::white;
    for (const dml_feature& line : barcode.strokes()) {
        painter.setPen(QPen(colour, line.width, Qt::SolidLine,
                            line.pen == dml_pen::Square ? Qt::SquareCap : Qt::RoundCap));
        painter.drawLine(exact(line.stroke.start), exact(line.stroke.end));
        colour = Qt::black;
    }
    painter.end();

    // The folder goes with its image when the function returns, so the scanner has to finish
    // before that.
    const QTemporaryDir folder;
    EXPECT_TRUE(image.save(folder.filePath("barcode.png")));
    QProcess scanner;
    scanner.start("zbarimg", {"--quiet", "--nodbus", folder.filePath("barcode.png")});
    EXPECT_TRUE(scanner.waitForFinished());
    return scanner.readAllStandardOutput().trimmed();
}

} // namespace

TEST(StrokeText, EveryCharacterOfEveryFontStaysInItsCell)
{
    for (int fontId = 1; fontId <= fontNames().size(); ++fontId) {
        for (char character = '!'; character <= '~'; ++character) {
            TextFeature text(QByteArray(1, character));
            text.param().fontId = fontId;
            ASSERT_FALSE(text.strokes().empty());

            mat_limits cell = {0, 0, 100 * mil, 200 * mil};
            // The cell grows if any ink lies outside it, and would then differ from the limits of
            // the text.
            mat__trans_expand_limits(&cell, inkOf(text.strokes()));
            EXPECT_EQ(cell, text.limits()) << fontId << character;
        }
    }
}

TEST(StrokeText, TurnsClockwiseAboutItsOriginAndIsThenMirrored)
{
    TextFeature text("Lé ");
    text.param().widthFactor = 2;
    const dml_feature plain = text.strokes().front();
    EXPECT_EQ(plain.width, 24 * mil);
    // Three cells of 100 mil: the two bytes of é count as one character, and the blank at the end
    // still takes its cell.
    EXPECT_EQ(text.limits(), (mat_limits{0, 0, 300 * mil, 200 * mil}));

    dml__f_set_rotation(&text.record, 90);
    EXPECT_EQ(text.limits(), (mat_limits{0, -300 * mil, 200 * mil, 0}));

    text.record.mirrored = true;
    EXPECT_EQ(text.limits(), (mat_limits{-200 * mil, -300 * mil, 0, 0}));
    // The turn takes (x, y) to (y, -x) and the mirror then to (-y, -x). In the other order the
    // result would be (y, x).
    EXPECT_EQ(text.strokes().front().stroke.start, (mat_point{-plain.stroke.start.y, -plain.stroke.start.x}));
}

TEST(StrokeText, VariablesWithAValueAreReplaced)
{
    const TextFeature text("$$job/$$step $$date $$other");
    char* expanded = nullptr;
    // No step is given, so $$step stays as written, just like the unknown $$other.
    ASSERT_EQ(dml__f_text_string(text.record, "demo", nullptr, &expanded), 0);
    EXPECT_EQ(QString(expanded), "demo/$$step " + QDate::currentDate().toString("yyyy-MM-dd") + " $$other");
    gen__mem_free(expanded);
}

TEST(StrokeText, WhatCannotBeLaidOutIsRefused)
{
    // 3000 cells of 100 mil make 3,048,000,000 units, more than an int holds.
    EXPECT_FALSE(TextFeature(QByteArray(3000, 'x')).limits());

    TextFeature text("x");
    text.param().fontId = 0;
    EXPECT_FALSE(text.limits());

    for (const QByteArray& string : {QByteArray("é"), QByteArray(200, 'A'), QByteArray()}) {
        TextFeature barcode(string);
        barcode.makeBarcode({.fullAscii = true});
        EXPECT_FALSE(barcode.limits());
    }
}

TEST(HostBarcode, IsReadBackWithinItsBackground)
{
    for (const bool textBelow : {false, true}) {
        TextFeature barcode("LOT-7 A");
        barcode.makeBarcode(
            {.fullAscii = true, .background = true, .showText = true, .textBelow = textBelow});
        dml__f_set_rotation(&barcode.record, textBelow ? 90 : 0);

        // The background alone fills the limits, and the next check shows that bars and text add
        // nothing beyond them.
        EXPECT_EQ(inkOf({barcode.strokes().front()}), barcode.limits());
        EXPECT_EQ(inkOf(barcode.strokes()), barcode.limits());
        EXPECT_EQ(scanned(barcode), "CODE-39:LOT-7 A");
    }
}

TEST(HostBarcode, HasBarsOfItsHeightBetweenQuietZones)
{
    // Start, the shift and the letter, and stop: four characters of five bars and 12 units, with three gaps.
    TextFeature barcode("a");
    barcode.makeBarcode({.fullAscii = true});
    EXPECT_EQ(barcode.strokes().size(), 20u);
    // Ten units of quiet zone, then 4 x 12 + 3 = 51 units of bars and gaps end at 61, and ten more
    // make 71.
    EXPECT_EQ(inkOf(barcode.strokes()), (mat_limits{10 * 4 * mil, 0, 61 * 4 * mil, 200 * mil}));
    EXPECT_EQ(barcode.limits(), (mat_limits{0, 0, 71 * 4 * mil, 200 * mil}));
}
