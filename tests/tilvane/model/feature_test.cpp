/*
 * Exercises the pad, surface, text and barcode commands through their setters, their property
 * edits and the previews they make. A typical test sets a command up, calls update(), which
 * returns 0 on success, and then measures previewShape() or walks previewShapes(). Edits go
 * through commitProperty, which tells whether the value was accepted, while the plain setters let
 * a test plant values that an edit refuses. Expected boxes are whole numbers at 400,000 to the
 * millimetre and are compared exactly.
 */
#include "model/qz_command/qz_barcode_command.h"
#include "model/qz_command/qz_surface_command.h"
#include "model/qz_command/qz_text_command.h"
#include "support/printers.h"
#include "support/property_edits.h"
#include "support/shape_printers.h"

#include <quemora/gen_log.h>

#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

namespace Tilvane {
namespace {

using Testing::commitProperty;

// Both constants count in the same unit: 1000 * 10,160 and 25.4 * 400,000 are each 10,160,000, one
// inch.
constexpr int mil = 10'160;
constexpr int mm = 400'000;

// Gives cells 2 mm wide and 3 mm high with a 0.25 mm pen, and the boxes expected below are
// multiples of these. The caller still has to call update().
AddTextComm textOf(const QString& string, const QString& font = "standard")
{
    AddTextComm text;
    text.setUnits(UnitsEnum::Mm);
    text.setTextParameters(2, 3, 0.25f, font);
    text.setText(string);
    return text;
}

/// What a scanner reads from the preview's strokes.
QString scanned(const AddBarcodeComm& barcode)
{
    const ShapeRect box = barcode.previewShape().boundingRect();
    // The box is brought to a height of 300 pixels and the width follows, so the bars keep their
    // proportions whatever the size of the barcode.
    const double scale = 300.0 / box.height;
    QImage image(qRound(box.width * scale), 300, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // The shapes' y axis points up and the image's points down, hence the negative scale. The
    // translation acts on the points first, so the top edge, y + height, lands on row 0 and the
    // bottom edge on row 300.
    painter.scale(scale, -scale);
    painter.translate(-box.x, -box.y - box.height);
    // With a background, the first stroke is left out: everything here is drawn in black, and a
    // black background would hide the bars.
    for (const Segment& stroke : barcode.previewShapes().mid(barcode.barcodeValues().addBackground ? 1 : 0)) {
        painter.setPen(QPen(Qt::black, stroke.lineWidth(), Qt::SolidLine,
                            stroke.penFlag() ? Qt::RoundCap : Qt::SquareCap));
        painter.drawLine(QLineF(stroke.startPoint().x(), stroke.startPoint().y(), stroke.endPoint().x(),
                                stroke.endPoint().y()));
    }
    painter.end();

    const QTemporaryDir folder;
    image.save(folder.filePath("barcode.png"));
    QProcess scanner;
    scanner.start("zbarimg", {"--quiet", folder.filePath("barcode.png")});
    // This also fails if zbarimg cannot be started, so the program must be installed. The folder
    // is deleted when it goes out of scope, by which time the scanner has ended.
    EXPECT_TRUE(scanner.waitForFinished());
    return scanner.readAllStandardOutput().trimmed();
}

TEST(PadPreview, IsTurnedClockwiseAndThenMirrored)
{
    // The butterfly's wings lie on one diagonal, and each of the two changes moves them to the other.
    const auto wingDiagonal = [](float rotation, bool mirrored) {
        AddFeatureCommand pad;
        pad.setSymbol({"bfs100", false});
        pad.setOrientation(rotation, mirrored);
        EXPECT_EQ(pad.update(), 0);
        const Point wing = pad.previewShape().subPolygons().at(0).boundingRect().center();
        // Equal signs of x and y put the wing on the rising diagonal, different signs on the
        // falling one.
        return (wing.x() > 0) == (wing.y() > 0);
    };
    EXPECT_NE(wingDiagonal(90, false), wingDiagonal(0, false));
    EXPECT_EQ(wingDiagonal(90, true), wingDiagonal(0, false));

    // A quarter turn swaps the diagonals in either direction, so a turn of 30 degrees has to
    // settle direction and order. The tip lies 100 mil from the centre and 100 * sin 30 = 50, so
    // turning clockwise takes the right-hand tip to -50 mil. Mirroring afterwards gives +50,
    // whereas mirroring first would leave -50.
    for (const bool mirrored : {false, true}) {
        AddFeatureCommand pad;
        pad.setSymbol({"di200x20", false});
        pad.setOrientation(30, mirrored);
        ASSERT_EQ(pad.update(), 0);
        const Point tip = std::ranges::max(pad.previewShape().segments(), {}, [](const Segment& edge) {
                              return edge.startPoint().x();
                          }).startPoint();
        EXPECT_NEAR(tip.y(), mirrored ? 50 * mil : -50 * mil, 3);
    }
}

TEST(PadCommand, TheSymbolStaysOneOfTheLibrary)
{
    AddFeatureCommand pad;
    EXPECT_FALSE(commitProperty(pad, "symName", "logo"));
    EXPECT_FALSE(commitProperty(pad, "symName", ""));
    EXPECT_TRUE(commitProperty(pad, "symName", "rect100x50"));
    // Changing the system converts the sizes in the name, 100 * 25.4 = 2540 and 50 * 25.4 = 1270,
    // so the pad stays as large as it was.
    EXPECT_TRUE(commitProperty(pad, "symUnits", 1));
    EXPECT_EQ(pad.values().symbol, DmlSymbol("rect2540x1270", true));
    ASSERT_EQ(pad.update(), 0);

    // The setter accepts the name that the edit above refused. It holds no size to convert, so a
    // change of system is refused as well.
    pad.setSymbol({"logo", true});
    EXPECT_FALSE(commitProperty(pad, "symUnits", 0));
    EXPECT_NE(pad.update(), 0);
    // The update before this one succeeded, so a preview left over from it would show here.
    EXPECT_TRUE(pad.previewShape().isEmpty());
    const Quemora::LogCapture log;
    pad.checkProperties();
    ASSERT_EQ(log.lines().size(), 1) << qPrintable(log.text());
    EXPECT_TRUE(log.text().contains("AddFeature: value logo may not be valid for property symName"));
}

TEST(SurfaceCommand, ItsSizeNamesTheSymbolAndGivesAnUnturnedPreview)
{
    // Half an inch and 500 mil are the same width, but inches give an imperial symbol and mils a
    // metric one, 500 * 25.4 = 12700. The box is the same for both, and its long side stays along
    // x despite the orientation of 90 degrees.
    for (const auto& [units, width, height, symbol] :
         {std::tuple(UnitsEnum::Inch, 0.5, 0.25, DmlSymbol("rect500x250", false)),
          std::tuple(UnitsEnum::Mil, 500.0, 250.0, DmlSymbol("rect12700x6350", true))}) {
        AddRectangleSurfaceComm surface;
        surface.setUnits(units);
        surface.setOrientation(90, false);
        // These sizes cannot yield the expected symbol, so it has to come from the edits. The
        // width is accepted while the height is still -1.
        surface.setSurfaceSize(-1, -1);
        EXPECT_FALSE(commitProperty(surface, "surfaceWidth", -2));
        EXPECT_TRUE(commitProperty(surface, "surfaceWidth", width));
        EXPECT_TRUE(commitProperty(surface, "surfaceHeight", height));
        EXPECT_EQ(surface.values().symbol, symbol);
        EXPECT_EQ(surface.previewShape().boundingRect(),
                  (ShapeRect{-250 * mil, -125 * mil, 500 * mil, 250 * mil}));
    }
}

TEST(TextPreview, IsARowOfCellsWithStrokesOfThePen)
{
    // Five characters of 2 mm, the space included, make the width of 10 mm.
    AddTextComm text = textOf("Lot 7");
    ASSERT_EQ(text.update(), 0);
    EXPECT_EQ(text.previewShape().boundingRect(), (ShapeRect{0, 0, 10 * mm, 3 * mm}));
    ASSERT_FALSE(text.previewShapes().isEmpty());
    for (const Segment& stroke : text.previewShapes())
        ASSERT_TRUE(stroke.lineWidth() == mm / 4 && stroke.penFlag());

    // A clockwise quarter turn takes (x, y) to (y, -x), so the box spans 0 to 3 mm by -10 to 0 mm.
    // Mirroring x then gives -3 to 0 mm.
    text.setOrientation(90, true);
    ASSERT_EQ(text.update(), 0);
    EXPECT_EQ(text.previewShape().boundingRect(), (ShapeRect{-3 * mm, -10 * mm, 3 * mm, 10 * mm}));

    // An empty text is not an error: one cell remains as its box, without strokes.
    text.setText({});
    ASSERT_EQ(text.update(), 0);
    EXPECT_EQ(text.previewShape().boundingRect(), (ShapeRect{0, 0, 2 * mm, 3 * mm}));
    EXPECT_TRUE(text.previewShapes().isEmpty());
}

TEST(TextPreview, AnUnknownFontLeavesOneCell)
{
    // The text has five characters, yet the failed update leaves the same single cell as an empty
    // text.
    AddTextComm text = textOf("Lot 7", "gothic_bold");
    const Quemora::LogCapture log;
    EXPECT_EQ(text.update(), 1);
    EXPECT_TRUE(log.text().contains("(exists)"));
    EXPECT_EQ(text.previewShape().boundingRect(), (ShapeRect{0, 0, 2 * mm, 3 * mm}));
    EXPECT_TRUE(text.previewShapes().isEmpty());
}

TEST(TextCommand, OffersTheHostsFontsVariablesAndAttributesOnce)
{
    const AddTextComm text;
    const QStringList fonts = text.getPropertyOptions("fontFamily", false);
    EXPECT_GT(fonts.size(), 1);
    // A last index of 0 shows two things at once: the font comes first, and it is not listed
    // again.
    EXPECT_EQ(fonts.lastIndexOf("standard"), 0);

    const QStringList names = text.getPropertyOptions("text", false);
    EXPECT_EQ(names.mid(0, 4), QStringList({"$$job", "$$step", "$$layer", "$$date"}));
    EXPECT_EQ(names.count("$$.comment"), 1);
}

TEST(BarcodePreview, IsReadBackByAScanner)
{
    // The second round adds a caption below the bars. Its strokes are drawn into the image too and
    // must not disturb the reading.
    for (const bool decorated : {false, true}) {
        AddBarcodeComm barcode;
        barcode.setUnits(UnitsEnum::Mm);
        barcode.setBarcodeParameters(5, decorated);
        barcode.setCaption(decorated, TextSide::Bottom, "standard");
        barcode.setText("LOT-2048");
        ASSERT_EQ(barcode.update(), 0);
        EXPECT_EQ(scanned(barcode), "CODE-39:LOT-2048");
    }
}

// The host refuses it after the records were allocated, so the leak check sees whether they are freed.
TEST(BarcodePreview, ATextThatCode39CannotHoldFailsAndLeavesNoStrokes)
{
    AddBarcodeComm barcode;
    barcode.setBarcodeParameters(mm, true);
    // The letters ö and ß are outside ASCII, which is all that full ASCII Code 39 encodes.
    barcode.setText("Größe");
    EXPECT_NE(barcode.update(), 0);
    EXPECT_TRUE(barcode.previewShapes().isEmpty());
}

// Full ASCII Code 39 holds the 128 ASCII characters in 85 symbols at the most; a lower-case letter takes two.
TEST(BarcodeCommand, TakesOnlyAStringThatCode39CanHold)
{
    // A capital takes one symbol, so 80 of them fit within the 85 and 200 do not.
    const struct
    {
        QString string;
        bool taken;
    } cases[] = {
        {"LOT-2048", true},         {"lower case, ~{|}", true},
        {"$$job $$date", true},     {"", true},
        {QString(80, 'A'), true},   {"é", false},
        {"Größe", false},           {"基板", false},
        {QString(200, 'A'), false},
    };
    for (const auto& [string, taken] : cases) {
        AddBarcodeComm barcode;
        barcode.setBarcodeParameters(5, true);
        // An earlier text makes a refusal visible, because it must still be there afterwards.
        barcode.setText("OLD");
        EXPECT_EQ(commitProperty(barcode, "text", string), taken) << qPrintable(string);
        EXPECT_EQ(barcode.barcodeValues().text, taken ? string : "OLD");
    }
}

// A file from before the editor refused such a string still reads, and says which value it doubts.
TEST(BarcodeCommand, AStringThatCode39CannotHoldIsKeptWithAWarning)
{
    // The setter skips the check that an edit makes. checkProperties() warns but still returns 0
    // and leaves the text alone.
    AddBarcodeComm barcode;
    barcode.setText("é");
    const Quemora::LogCapture log;
    EXPECT_EQ(barcode.checkProperties(), 0);
    EXPECT_TRUE(log.text().contains("WARNING: AddBarcode: value é may not be valid for property text"))
        << qPrintable(log.text());
    EXPECT_EQ(barcode.barcodeValues().text, "é");
}

TEST(BarcodePreview, ASideOutsideItsListIsReportedAndLeavesASquare)
{
    AddBarcodeComm barcode;
    // No units are set, so the size counts unconverted: 400,000 is the side of the square that
    // remains.
    barcode.setBarcodeParameters(mm, true);
    barcode.setCaption(true, TextSide{2}, "standard");
    barcode.setText("A");
    const Quemora::LogCapture log;
    EXPECT_EQ(barcode.update(), 1);
    EXPECT_TRUE(log.firstError().contains("textSide"));
    EXPECT_EQ(barcode.previewShape().boundingRect(), (ShapeRect{0, 0, mm, mm}));
    EXPECT_TRUE(barcode.previewShapes().isEmpty());
}

} // namespace
} // namespace Tilvane
