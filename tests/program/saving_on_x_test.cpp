/*
 * Drives the real program with keys and mouse on an X display and checks which files its saving
 * leaves. The tests see the program through window titles, window sizes and pixels, so they wait
 * for the expected window or picture before sending the input that depends on it. The barcode test
 * first builds its model in a designer of its own, which also supplies the pictures to look for on
 * the screen. The saved files are read after program.end(), which also returns the messages that
 * the tests check.
 */
#include "program/designer_program.h"
#include "support/designer.h"
#include "support/test_host.h"

#include <QIcon>
#include <QStyle>
#include <QTest>

#include <gtest/gtest.h>

using namespace Testing;

namespace {

/// The message box that asks before a file is replaced has the title of the file dialog, but is much smaller.
bool focusSaveWindow(DesignerProgram& program, const XDisplay& display, bool fileDialog)
{
    // A window 600 pixels wide counts as the file dialog, one of 300 as the message box.
    constexpr int widthBetween = 400;
    const QString title = "^Save QXM";
    return program.waitUntil([&] {
        const QSize size = display.windowGeometry(title).size();
        // Without the test for an empty size, a width of 0 would pass for the message box before a
        // window is there.
        return !size.isEmpty() && (size.width() > widthBetween) == fileDialog;
    }) && program.focusWindow(title);
}

/// The pixels of the selected colour, in which the selected barcode's bars are drawn, left of the docks.
int selectedPixelsOnCanvas(const QImage& screen)
{
    // Ends at x = 819, short of the docks, which the barcode test searches from x = 830.
    const QRect canvas(290, 70, 530, 750);
    int count = 0;
    for (int y = canvas.top(); y <= canvas.bottom(); ++y) {
        for (int x = canvas.left(); x <= canvas.right(); ++x) {
            const QColor colour = screen.pixel(x, y);
            // Adds 1 where blue leads by more than 100: (60, 100, 220) counts as 220 > 200, but
            // white does not, as 255 is below 355.
            count += colour.blue() > std::max(colour.red(), colour.green()) + 100;
        }
    }
    return count;
}

} // namespace

TEST(SavingOnX, NoToReplacingAFileOpensTheDialogAgainWithTheNameThatWasTyped)
{
    const TestHost host;
    // The content is not a model, so a save over this file could not go unnoticed.
    const QString old = host.writeFile(host.userFolder() + "/QXM_Models/old.xml", "old");
    const XDisplay display;
    DesignerProgram program(display, {"--root", host.root(), "-c", "qz_window_open"});
    // What follows << is evaluated only if the assertion fails, so a program that has come up is
    // not ended here.
    ASSERT_TRUE(program.focusWindow("^Orvanel")) << program.end().toStdString();

    display.xdotool({"key", "ctrl+s"});
    ASSERT_TRUE(focusSaveWindow(program, display, true));
    display.xdotool({"type", "old"});
    display.xdotool({"key", "Return"});
    ASSERT_TRUE(focusSaveWindow(program, display, false));
    display.xdotool({"key", "n"});

    // The name is still there to be changed.
    ASSERT_TRUE(focusSaveWindow(program, display, true));
    // End drops a selection and goes behind "old", so that "er" makes it "older" instead of
    // replacing the name.
    display.xdotool({"key", "End"});
    display.xdotool({"type", "er"});
    display.xdotool({"key", "Return"});
    ASSERT_TRUE(program.focusWindow("^Orvanel.*/older.xml$"));
    EXPECT_EQ(program.end(), "");

    EXPECT_EQ(host.readFile(old), "old");
    EXPECT_TRUE(host.readFile(host.userFolder() + "/QXM_Models/older.xml").contains("<TilvaneTemplate"));
}

TEST(SavingOnX, ABarcodeKeepsItsStringWhenOneIsTypedThatCode39CannotHold)
{
    const TestHost host;
    QString model;
    // The colour dot of the barcode's row, and the lock of its one property that cannot be edited.
    QImage dot;
    QImage lock;
    {
        // The block ends the designer before the program starts; the model's path and the two
        // pictures outlive it.
        Designer designer;
        designer.add("Add Barcode");
        designer.enter("barcodeHeight", "0.25");
        designer.enter("text", "LOT-7");
        model = host.writeFile("sys/QXM_Models/label.xml", designer.modelText());
        dot = designer.rows()
                  .first()
                  ->data(Tilvane::EntityTWI::ColourColumn, Qt::DecorationRole)
                  .value<QPixmap>()
                  .toImage();
        lock = designer.propertyRow("barcodeType")
                   ->data(0, Qt::DecorationRole)
                   .value<QIcon>()
                   .pixmap(designer.properties.style()->pixelMetric(QStyle::PM_SmallIconSize))
                   .toImage();
    }
    const XDisplay display;
    DesignerProgram program(display, {"--root", host.root(), "-c", "qz_window_open,path=" + model});

    // Keeps the search to the right part of the screen, x from 830 to 1279, away from the canvas.
    const QRect docks(830, 60, 450, 820);
    QPoint row;
    ASSERT_TRUE(program.waitUntil([&] {
        return !(row = findPicture(display.screen(), docks, dot)).isNull();
    })) << program.end().toStdString();
    ASSERT_TRUE(program.focusWindow("^Orvanel"));
    // The row's name lies to the left of its colour dot.
    display.moveMouse(row - QPoint(120, 0));
    display.xdotool({"click", "1"});

    QPoint locked;
    ASSERT_TRUE(
        program.waitUntil([&] { return !(locked = findPicture(display.screen(), docks, lock)).isNull(); }));
    int bars = 0;
    ASSERT_TRUE(program.waitUntil([&] {
        // exchange stores the new count and returns the last one, so two equal counts above 100 in
        // a row are needed: 0, 340, 340 passes at the third. A half-painted barcode thus does not
        // become the reference.
        const int before = std::exchange(bars, selectedPixelsOnCanvas(display.screen()));
        return bars > 100 && bars == before;
    }));

    // The value of the row above the lock, the string, opens for editing as it becomes current.
    display.moveMouse(locked + QPoint(150, 0));
    display.xdotool({"click", "1"});
    display.xdotool({"key", "Up"});
    QTest::qWait(500);
    display.xdotool({"key", "ctrl+a"});
    display.xdotool({"type", "é"});
    display.xdotool({"key", "Return"});
    // Gives a wrong redraw time to appear; compared at once, the old bars would still be on the
    // screen and the test would pass regardless.
    QTest::qWait(1000);
    EXPECT_EQ(selectedPixelsOnCanvas(display.screen()), bars);

    display.xdotool({"key", "ctrl+s"});
    ASSERT_TRUE(program.saveAs("kept"));
    EXPECT_TRUE(program.end().contains("Code 39 cannot hold the text \"é\""));

    // The typed text was reported as refused, and the file must still hold the string that the
    // designer entered.
    const QString kept = host.readFile("sys/QXM_Models/kept.xml");
    EXPECT_TRUE(kept.contains(R"(name="text" value="LOT-7")")) << kept.toStdString();
}
