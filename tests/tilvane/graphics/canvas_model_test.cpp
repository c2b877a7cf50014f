/*
 * Opens models from text and lays out panels from the steps of a job, checking the resulting
 * geometry to the host unit or close to it. Refused input has to leave the saved text and the undo
 * count as they were. The layout tests share a fixture that writes a job with one step for each
 * case and scripts the answer to the modal picker before starting the action. The last test goes
 * through the whole designer instead of a bare canvas.
 */
#include "graphics/qz_gshapes/qz_panel_layout.h"
#include "model/qz_command/qz_simple_snr_command.h"
#include "model/qz_template/qz_template.h"
#include "support/canvas.h"
#include "support/designer.h"
#include "support/modal.h"
#include "support/model_text.h"
#include "support/printers.h"
#include "support/shape_printers.h"
#include "support/test_host.h"

#include <QLineEdit>

#include <gtest/gtest.h>

namespace Tilvane {
namespace {

using namespace Testing;
using ModelText::command;
using ModelText::model;
using ModelText::property;

// Host units in a millimetre. An inch is 25.4 times that, 10'160'000.
constexpr int mm = 400'000;

TEST(CanvasModel, ListsThePlacedCommandsAndSavesTheOthersAgain)
{
    const TestHost host;
    Designer designer;
    addPad(designer.canvas, 1, 1);
    // An open editor on the old model's pad makes sure that replacing the model also removes what
    // the editor was showing.
    ASSERT_TRUE(designer.openEditor("X"));
    const QByteArray profile = command("SetProfile", property("width", "100") + property("height", "60"));
    ASSERT_EQ(openText(designer.canvas, model("mm", command("CreateMoat") + command("AutoSNR")
                                                        + command("AddFeature") + profile)),
              0);

    EXPECT_EQ(designer.rowNames(), (QStringList{"CreateMoat", "AddFeature"}));
    EXPECT_EQ(designer.undoCount(), 0);
    EXPECT_FALSE(designer.propertyRow("X"));
    EXPECT_EQ(designer.canvas.getPanelItem()->shapeBoundingRect(), (ShapeRect{0, 0, 100 * mm, 60 * mm}));
    QStringList saved;
    // The template is held by the loop's init statement, so it stays alive while its commands are
    // read.
    for (const auto copy = designer.canvas.createTemplate(); const auto& entry : copy->commands())
        saved.append(entry->typeName());
    // Commands without a row keep their place among the others. SimpleSnR was not in the text that
    // was opened and is written at the end.
    EXPECT_EQ(saved, (QStringList{"CreateMoat", "AutoSNR", "AddFeature", "SetProfile", "SimpleSnR"}));
}

TEST(CanvasModel, RefusesTooManyBoardsBeforeAnythingChanges)
{
    TestHost host;
    BareCanvas canvas;
    addPad(canvas, 1, 1);
    const QByteArray before = savedText(canvas);
    const auto boards = [](const QByteArray& numX, const QByteArray& numY) {
        return model("mm", command("SimpleSnR", property("numX", numX) + property("numY", numY)));
    };

    EXPECT_EQ(openText(canvas, boards("100", "101")), 1);
    EXPECT_EQ(host.log().firstError(), "The model has 100 x 101 boards. The editor can show at most 10000.");
    // The product is 2^32, which is 0 in 32-bit arithmetic, so a limit checked on a wrapped
    // product would let this through.
    EXPECT_EQ(openText(canvas, boards("65536", "65536")), 1);
    EXPECT_EQ(savedText(canvas), before);
    EXPECT_EQ(canvas.undoCount(), 1);
    // Exactly 10000 boards is still accepted.
    EXPECT_EQ(openText(canvas, boards("100", "100")), 0);
}

class CustomLayout : public testing::Test
{
protected:
    CustomLayout()
    {
        // The text starts with a comma because it is appended to a list that already has entries.
        // `profile` brings its own comma and may be empty, which gives a step without an outline.
        const auto step = [](const char* name, const char* profile, const QByteArray& repeats) {
            return QByteArray(R"(, {"name": ")") + name + '"' + profile + R"(, "repeats": [)" + repeats
                   + "]}";
        };
        // Two rows of `nx` boards, starting at (15, 90), with columns 90 and rows 100 apart.
        const auto repeat = [](const char* board, int nx, int angle = 0) {
            return QStringLiteral(R"({"step": "%1", "x": 15, "y": 90, "dx": 90, "dy": 100, "nx": %2, "ny": 2,
                                      "angle": %3})")
                .arg(board)
                .arg(nx)
                .arg(angle)
                .toUtf8();
        };
        const char* const outline = R"(, "profile": [[0,0], [200,0], [200,300], [0,300]])";
        // The same 200 x 300 outline with its corner at (-20, 30), to show that places are counted
        // from the corner and not from the origin.
        const char* const shifted = R"(, "profile": [[-20,30], [180,30], [180,330], [-20,330]])";
        // In "rounded" the right side bulges: its arc has the centre (60, 30) and the radius 25
        // and so reaches x = 85, which makes the board 95 wide from -10. "small" is 1 x 2 inch,
        // and "blank" has no profile at all.
        host.writeFile(
            "jobs/demo.json",
            R"({"units": "mm", "layers": [], "steps": [
            {"name": "pcb", "profile": [[0,0], [80,0], [80,50], [0,50]]},
            {"name": "small", "profile": [[0,0], [25.4,0], [25.4,50.8], [0,50.8]]},
            {"name": "rounded", "profile": [[-10,5], [60,5], [60,55, 60,30, "ccw"], [-10,55]],
             "holes": [[[10,10], [20,10], [20,20]]]},
            {"name": "blank"})"
                + step("plain", outline, repeat("pcb", 2)) + step("turned", outline, repeat("pcb", 2, 90))
                + step("shifted", shifted, repeat("pcb", 2)) + step("arcs", outline, repeat("rounded", 2))
                + step("two", outline, repeat("pcb", 1) + ',' + repeat("small", 1))
                + step("none", outline, repeat("pcb", 0)) + step("edgeless", "", repeat("pcb", 1))
                + step("hollow", outline, repeat("blank", 1)) + step("crowded", outline, repeat("pcb", 5001))
                + "]}");
    }

    void layOut(const QString& step, const QString& job = "demo")
    {
        // The answer has to be in place before the action, because perform() does not return until
        // the picker is closed. That is also why the lambda may capture the arguments by
        // reference.
        user.answer([&](QDialog& picker) {
            picker.findChild<QLineEdit*>("lineEdit_Job")->setText(job);
            picker.findChild<QLineEdit*>("lineEdit_Step")->setText(step);
            picker.accept();
        });
        perform(canvas, ActionId::PanelLayout, 3);
    }

    // Built anew from the panel on each call, so it shows the state after the latest action or
    // undo.
    PanelLayout layout() const
    {
        return {canvas.getPanelItem()->profile(), canvas.getPanelItem()->stepAndRepeat()};
    }

    TestHost host;
    ModalUser user;
    BareCanvas canvas;
};

TEST_F(CustomLayout, PutsTheBoardsWhereTheJobHasThemAndCanBeUndone)
{
    const struct
    {
        const char* step;
        QRect firstBoard; ///< in mm from the panel's corner
    } cases[] = {
        {"plain", {15, 90, 80, 50}},
        {"turned", {15, 10, 50, 80}},
        {"shifted", {35, 60, 80, 50}},
        {"arcs", {5, 95, 95, 50}},
    };
    // Places are summed in single precision, whose step is 8 host units out there.
    constexpr int tolerance = 8;
    for (const UnitsEnum units : {UnitsEnum::Inch, UnitsEnum::Mm}) {
        canvas.setUnits(units);
        // Taken again for each unit, after the switch, as the text to return to after each undo.
        const QByteArray before = savedText(canvas);
        for (const auto& [step, first] : cases) {
            SCOPED_TRACE(step);
            layOut(step);
            EXPECT_EQ(layout().outline.boundingRect(), (ShapeRect{0, 0, 200 * mm, 300 * mm}));
            const std::vector<ShapeRect> boards = layout().boardBoxes();
            ASSERT_EQ(boards.size(), 4U);
            for (int index = 0; const ShapeRect& board : boards) {
                // The boxes run up a column before going to the next: index 3 is the second column
                // and second row, 90 and 100 further than the first board.
                EXPECT_NEAR(board.x, (first.x() + 90 * (index / 2)) * mm, tolerance);
                EXPECT_NEAR(board.y, (first.y() + 100 * (index % 2)) * mm, tolerance);
                EXPECT_EQ(QSize(board.width, board.height), first.size() * mm);
                ++index;
            }
            // Only "rounded" has a hole, which has to survive as a polygon inside the board's
            // outline.
            EXPECT_EQ(layout().board.subPolygons().size(), QByteArray(step) == "arcs" ? 1U : 0U);
            canvas.undo();
            EXPECT_EQ(savedText(canvas), before);
        }
    }
}

TEST_F(CustomLayout, MakesTwoByTwoAroundABareBoard)
{
    // The board is 10 x 20 grid steps: the gaps are 4 / 3 and 7 / 3 steps, the panel 21 + 4 by 41 + 7.
    constexpr int step = 1'016'000;
    // This step has a profile and no repeats, so it is taken as the board itself.
    layOut("small");
    EXPECT_EQ(layout().outline.boundingRect(), (ShapeRect{0, 0, 25 * step, 48 * step}));
    const SimpleSnRCommand::Values& boards = canvas.getPanelItem()->stepAndRepeat().values();
    EXPECT_EQ(QSize(boards.numX, boards.numY), QSize(2, 2));
    // The values are in inches: 4 / 3 of a grid step of 0.1 inch is 0.4 / 3. The spacing between
    // boards equals the margin exactly.
    EXPECT_NEAR(boards.xOffset, 0.4 / 3, 1e-6);
    EXPECT_NEAR(boards.yOffset, 0.7 / 3, 1e-6);
    EXPECT_EQ(std::pair(boards.xSpacing, boards.ySpacing), std::pair(boards.xOffset, boards.yOffset));
}

TEST_F(CustomLayout, SaysWhyAStepIsRefusedAndChangesNothing)
{
    const struct
    {
        const char* job;
        const char* step;
        const char* title;
        // A fragment that the message has to contain, mostly the name or number that tells the
        // user what was wrong.
        const char* inText;
    } cases[] = {
        {"demo", "blank", "Step without profile", "different step"},
        {"demo", "edgeless", "Step without profile", "different step"},
        {"demo", "two", "Panel with multiple steps", "single step"},
        {"demo", "none", "Panel with no steps", "different step"},
        {"demo", "hollow", "Step without profile in the Panel", "different step"},
        {"demo", "crowded", "Panel with too many boards", "5001 x 2"},
        {"demo", "absent", "Unable to open the step", "\"absent\""},
        {"nojob", "plain", "Unable to open the step", "\"nojob\""},
        {"../jobs/demo", "plain", "Unable to open the step", "\"../jobs/demo\""},
        {"x,job=demo", "plain", "Unable to open the step", "\"x,job=demo\""},
    };
    const QByteArray before = savedText(canvas);
    // The last two job names must be refused as names: the first would lead to the existing job if
    // used as a path, and the second would bring in a second job argument if pasted into a line.
    // "crowded" asks for 5001 x 2 = 10002 boards, just over the limit.
    for (const auto& [job, step, title, inText] : cases) {
        layOut(step, job);
        EXPECT_EQ(user.last().title, title);
        EXPECT_TRUE(user.last().text.contains(inText)) << user.last().text.toStdString();
    }
    // Without an answer the picker is cancelled.
    perform(canvas, ActionId::PanelLayout, 3);
    // The last dialog is the picker itself, so cancelling led to no further message.
    EXPECT_EQ(user.last().title, "Select Product Model and Step");
    EXPECT_EQ(savedText(canvas), before);
    EXPECT_EQ(canvas.undoCount(), 0);
}

TEST(CustomLayoutInTheWindow, RefusesAPanelLongerThanAHostLengthAndKeepsTheModel)
{
    TestHost host;
    host.writeFile("jobs/big.json", R"({"units": "mm", "layers": [], "steps": [
                                       {"name": "pcb", "profile": [[0,0], [3000,0], [3000,2000], [0,2000]]}]})");
    ModalUser user;
    Designer designer;
    // The message is expected in mm, so the display is switched before anything is added. The moat
    // gives the model an edit that the refusal could lose.
    designer.switchUnits();
    designer.add("Add Moat");
    const QByteArray before = designer.modelText();
    const int undoCount = designer.undoCount();

    user.answer([](QDialog& picker) {
        picker.findChild<QLineEdit*>("lineEdit_Job")->setText("big");
        picker.findChild<QLineEdit*>("lineEdit_Step")->setText("pcb");
        picker.accept();
    });
    designer.add("Create Panel Layout: Custom Layout");

    // Two boards of 3000 mm and their gaps make some 6900 mm; a host length ends at 2^31 - 1 host units.
    EXPECT_EQ(user.last().title, "Panel too large");
    EXPECT_TRUE(user.last().text.contains("3000 x 2000 mm")) << user.last().text.toStdString();
    // The limit as the user sees it: 2'147'483'647 / 400'000 is 5368.709, rounded to two decimals.
    EXPECT_TRUE(user.last().text.contains("5368.71 mm")) << user.last().text.toStdString();
    // The user and the log get the same text, and no other error comes before it.
    EXPECT_EQ(host.log().firstError(), user.last().text);
    EXPECT_EQ(designer.modelText(), before);
    EXPECT_EQ(designer.undoCount(), undoCount);
}

} // namespace
} // namespace Tilvane
