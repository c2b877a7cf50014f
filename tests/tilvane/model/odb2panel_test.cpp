/*
 * Feeds ODB2Panel a demo job written as JSON and checks what it reports about a step: the panel
 * outline, the outline of the nested board, the repeat counts and the gaps between boards. The
 * fixture writes the job before each test. The getters answer for the step opened last, so open()
 * has to come first; it returns 0 for a usable step and 1 for one that is not.
 */
#include "model/qz_command/qz_odb2panel.h"
#include "support/printers.h"
#include "support/shape_printers.h"
#include "support/test_host.h"

#include <gtest/gtest.h>

namespace Tilvane {
namespace {

// Shape units in one millimetre, so the 80 mm board is 32,000,000 wide.
constexpr int mm = 400000;

class PanelStepReader : public testing::Test
{
protected:
    PanelStepReader()
    {
        host.writeFile("jobs/demo.json", R"({"units": "mm", "layers": [], "steps": [
  {"name": "pcb", "profile": [[0,0], [80,0], [80,50], [0,50]], "holes": [[[10,10], [20,10], [20,20]]]},
  {"name": "disc", "profile": [[10,0], [10,0, 0,0, "ccw"]]},
  {"name": "blank"},
  {"name": "plain", "profile": [[-5,0], [300,0], [300,200]],
   "repeats": [{"step": "pcb", "x": 7, "y": 9, "dx": 90, "dy": 55, "nx": 3, "ny": 2}]},
  {"name": "turned", "profile": [[0,0], [300,0], [300,200]],
   "repeats": [{"step": "pcb", "x": 7, "y": 9, "dx": 90, "dy": 85, "nx": 2, "ny": 2, "angle": 90}]},
  {"name": "slanted", "profile": [[0,0], [300,0], [300,200]],
   "repeats": [{"step": "disc", "x": 7, "y": 9, "dx": 30, "dy": 30, "nx": 2, "ny": 2, "angle": 45}]},
  {"name": "two", "profile": [[0,0], [300,0], [300,200]],
   "repeats": [{"step": "pcb", "x": 0, "y": 0, "dx": 0, "dy": 0, "nx": 1, "ny": 1},
               {"step": "disc", "x": 0, "y": 0, "dx": 0, "dy": 0, "nx": 1, "ny": 1}]},
  {"name": "none", "profile": [[0,0], [300,0], [300,200]],
   "repeats": [{"step": "pcb", "x": 0, "y": 0, "dx": 0, "dy": 0, "nx": 0, "ny": 1}]},
  {"name": "edgeless", "repeats": [{"step": "pcb", "x": 0, "y": 0, "dx": 0, "dy": 0, "nx": 1, "ny": 1}]},
  {"name": "hollow", "profile": [[0,0], [300,0], [300,200]],
   "repeats": [{"step": "blank", "x": 0, "y": 0, "dx": 0, "dy": 0, "nx": 1, "ny": 1}]}]})");
    }

    Testing::TestHost host;
    ODB2Panel reader;
};

TEST_F(PanelStepReader, GivesTheOutlinesCountsAndGapsOfAPanel)
{
    ASSERT_EQ(reader.open("demo", "plain"), 0);
    EXPECT_EQ(Point(reader.numX(), reader.numY()), Point(3, 2));
    EXPECT_EQ(Point(reader.stepX(), reader.stepY()), Point(7 * mm, 9 * mm));
    // The gap is the pitch less the board: 90 - 80 = 10 and 55 - 50 = 5.
    EXPECT_EQ(Point(reader.stepDistanceX(), reader.stepDistanceY()), Point(10 * mm, 5 * mm));
    EXPECT_EQ(reader.panelProfile().boundingRect(), (ShapeRect{-5 * mm, 0, 305 * mm, 200 * mm}));
    EXPECT_EQ(reader.nestedStepProfile().subPolygons().size(), 1U);
}

TEST_F(PanelStepReader, MeasuresTheGapsBetweenTurnedBoards)
{
    ASSERT_EQ(reader.open("demo", "turned"), 0);
    // Turning by 90 sends (x, y) to (y, -x), so the 80 by 50 board becomes 50 by 80 and lies below
    // the origin. The gaps are then 90 - 50 = 40 and 85 - 80 = 5.
    EXPECT_EQ(reader.nestedStepProfile().boundingRect(), (ShapeRect{0, -80 * mm, 50 * mm, 80 * mm}));
    EXPECT_EQ(Point(reader.stepDistanceX(), reader.stepDistanceY()), Point(40 * mm, 5 * mm));

    // A disc is no wider for being turned, although its box is.
    ASSERT_EQ(reader.open("demo", "slanted"), 0);
    // The disc has a diameter of 20, so 30 - 20 leaves 10; its turned box would be about 28.3 wide
    // and leave 1.7. The tolerance is in shape units.
    EXPECT_NEAR(reader.stepDistanceX(), 10 * mm, 4);
}

TEST_F(PanelStepReader, TakesAStepWithoutRepeatsAsTheBoard)
{
    ASSERT_EQ(reader.open("demo", "pcb"), 0);
    EXPECT_TRUE(reader.panelProfile().isEmpty());
    EXPECT_EQ(reader.numX(), 0);
    EXPECT_EQ(reader.nestedStepProfile().boundingRect(), (ShapeRect{0, 0, 80 * mm, 50 * mm}));
}

TEST_F(PanelStepReader, SaysWhyAStepIsOfNoUse)
{
    // One reader goes through all cases, so the empty title for the unknown step also shows that
    // the title of the failure before it is gone.
    const std::pair<const char*, const char*> cases[] = {
        {"blank", "Step without profile"},
        {"two", "Panel with multiple steps"},
        {"none", "Panel with no steps"},
        {"edgeless", "Step without profile"},
        {"hollow", "Step without profile in the Panel"},
        {"unknown", ""},
    };
    for (const auto& [step, title] : cases) {
        EXPECT_EQ(reader.open("demo", step), 1) << step;
        EXPECT_EQ(reader.messageTitle(), title) << step;
    }
}

} // namespace
} // namespace Tilvane
