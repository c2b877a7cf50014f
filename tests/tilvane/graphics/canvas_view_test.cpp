/*
 * Drives the main canvas with simulated mouse and key events and checks the selection, the visible
 * area, the painted picture and the undo count that follow. Positions are mostly in inches:
 * clickAt turns them into viewport pixels, and visibleArea turns the viewport back into inches. A
 * band here takes two separate clicks, one for each of two opposite corners, with no button held
 * in between. The picture tests grab a plain view first and compare later grabs with it, while the
 * settings tests read units and grid steps without drawing.
 */
#include "graphics/qz_gshapes/qz_feature_gshape.h"
#include "model/qz_command/qz_feature_command.h"
#include "support/canvas.h"
#include "support/designer.h"
#include "support/model_text.h"
#include "support/printers.h"
#include "support/property_edits.h"
#include "support/test_host.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

namespace Tilvane {
namespace {

using namespace Testing;

// Scene units in one inch: 25.4 mm of 400'000 units each.
constexpr double inch = 10'160'000;

void clickAt(MainGraphicsView& canvas, double x, double y, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mouseClick(canvas.viewport(), button, {}, pixelAt(canvas, x, y));
}

/// In inches.
QRectF visibleArea(const MainGraphicsView& canvas)
{
    // The viewport maps to a polygon in the scene. Its bounding rectangle has positive sizes even
    // where the view turns the y axis over, so top() is the smallest y.
    const QRectF area = canvas.mapToScene(canvas.viewport()->rect()).boundingRect();
    return {area.topLeft() / inch, area.size() / inch};
}

QImage pictureOf(MainGraphicsView& canvas)
{
    return canvas.viewport()->grab().toImage();
}

// Searches the 5 x 5 pixels around the given one, so a thin line that rounding has shifted by up
// to two pixels is still found. The colour itself must match exactly.
bool hasColourNear(const QImage& picture, const QPoint& pixel, const QColor& colour)
{
    for (int x = -2; x <= 2; ++x) {
        for (int y = -2; y <= 2; ++y) {
            if (picture.pixelColor(pixel + QPoint(x, y)) == colour)
                return true;
        }
    }
    return false;
}

// The pad at (2, 2) sits on the band's corner and is covered only in part, which is enough to
// select it. Two rows become selected, yet the inspector may signal once only, so the rows have to
// be changed together.
TEST(CanvasBand, TwoClicksSelectWhatTheBandTouchesWithOneChangeOfTheRows)
{
    Designer designer;
    MainGraphicsView& canvas = designer.canvas;
    const Command* inside = addPad(canvas, 1, 1);
    const Command* touched = addPad(canvas, 2, 2);
    const Command* outside = addPad(canvas, 5, 5);
    designer.trigger("actionSelectByArea");
    const QSignalSpy changes(&designer.inspector, &QTreeWidget::itemSelectionChanged);

    // The second corner is smaller in x and y than the first, so the band must also work when it
    // is drawn backwards.
    clickAt(canvas, 2, 2);
    clickAt(canvas, 0.5, 0.5);
    EXPECT_TRUE(inside->isSelected() && touched->isSelected() && !outside->isSelected());
    EXPECT_EQ(designer.inspector.selectedItems().size(), 2);
    EXPECT_EQ(changes.size(), 1);
}

// The rounds share one canvas, so each canceller but the last must leave the zoom mode ready to
// start another band. With corners at (1, 1) and (3, 3), the pixel at (2, 2) has to change and the
// one at (4, 2) must not. After the cancel the whole picture has to equal the plain one.
TEST(CanvasBand, FollowsTheMouseUntilItIsCancelled)
{
    BareCanvas canvas;
    canvas.setMouseMode(MouseMode::ZoomArea);
    const QImage plain = pictureOf(canvas);
    const std::function<void()> cancellers[] = {
        [&] { clickAt(canvas, 3, 3, Qt::RightButton); },
        [&] { QTest::keyClick(&canvas, Qt::Key_Escape); },
        [&] { canvas.setMouseMode(MouseMode::ZoomArea); },
        [&] { canvas.resetView(); },
    };
    for (const auto& cancel : cancellers) {
        clickAt(canvas, 1, 1);
        moveMouse(canvas, pixelAt(canvas, 3, 3));
        const QImage banded = pictureOf(canvas);
        EXPECT_NE(banded.pixel(pixelAt(canvas, 2, 2)), plain.pixel(pixelAt(canvas, 2, 2)));
        EXPECT_EQ(banded.pixel(pixelAt(canvas, 4, 2)), plain.pixel(pixelAt(canvas, 4, 2)));
        cancel();
        EXPECT_TRUE(pictureOf(canvas) == plain);
    }
}

TEST(CanvasZoom, FitsTheBandTheSelectionAndThePanel)
{
    BareCanvas canvas;
    // Only the height has an upper limit, 10 % above the area, because the view may have to show
    // extra width to keep its proportions.
    const auto expectFitted = [&](const QRectF& area) {
        QApplication::processEvents();
        EXPECT_TRUE(visibleArea(canvas).contains(area));
        EXPECT_LT(visibleArea(canvas).height(), 1.1 * area.height());
    };
    canvas.setMouseMode(MouseMode::ZoomArea);
    clickAt(canvas, 5, 4);
    clickAt(canvas, 4, 6);
    // The band runs from (4, 4) to (5, 6). The expected area is 0.02 inch shorter at both ends,
    // since the clicks fall on whole pixels.
    expectFitted({4, 4.02, 1, 1.96});

    addPad(canvas, 2, 3);
    canvas.zoomToSelected();
    expectFitted({1.9, 2.9, 0.2, 0.2});
    canvas.zoomHome();
    expectFitted({0, 0, 8.3, 11.7});
}

// Unlimited, 300 steps of 1.25 would magnify about 10^29 times. The canvas must stop earlier, but
// not before less than 0.001 inch is visible, and must still be centred on the pad. Zooming out
// has to stop between 200 and 2000 inches of width.
TEST(CanvasZoom, StopsBeforeTheViewLosesItsPlace)
{
    BareCanvas canvas;
    addPad(canvas, 8, 11);
    canvas.zoomToSelected();
    QApplication::processEvents();
    for (int step = 0; step < 300; ++step)
        canvas.zoomIn(1.25F);
    EXPECT_LT(visibleArea(canvas).width(), 0.001);
    EXPECT_LT(QLineF(visibleArea(canvas).center(), {8, 11}).length(), 0.01);

    for (int step = 0; step < 300; ++step)
        canvas.zoomOut(0.75F);
    EXPECT_TRUE(visibleArea(canvas).contains(QRectF(-100, -100, 200, 200)));
    EXPECT_LT(visibleArea(canvas).width(), 2000);
}

TEST(CanvasMouse, ClickingAFeatureAtTheEdgeOfTheViewMovesNothing)
{
    Designer designer;
    MainGraphicsView& canvas = designer.canvas;
    const AddFeatureCommand* pad = addPad(canvas, 4, 4);
    canvas.zoomToSelected();
    canvas.clearSelectedItems();
    // Centring 0.1 inch above the pad pushes part of it out of the view. A canvas that scrolled to
    // reveal a clicked item would now move.
    canvas.centerOn(4 * inch, 4.1 * inch);
    const QRectF before = visibleArea(canvas);

    clickAt(canvas, 4, 4.05);
    EXPECT_TRUE(pad->isSelected());
    EXPECT_EQ(visibleArea(canvas), before);
    // The one step is the adding of the pad; selecting it adds none.
    EXPECT_EQ(canvas.undoCount(), 1);
}

TEST(CanvasMouse, ReferenceEditingShowsTheMarkersAndEndsInTheModeBefore)
{
    BareCanvas canvas;
    const AddFeatureCommand* pad = addPad(canvas, 1, 1);
    const auto markersShown = [&] {
        return canvas.getPanelItem()->isHotspotVisible(RefElement::ReferToPanel, RefPoint::TopRight);
    };
    canvas.setMouseMode(MouseMode::SelectByArea);

    // The event names no command, so the edit goes to the pad that is selected after being added.
    canvas.featureEditEvent(FeatureEditEvent::StartReferenceEditing, nullptr);
    EXPECT_TRUE(markersShown());
    clickAt(canvas, 8.3, 11.7);
    EXPECT_EQ(pad->refPoint(), RefPoint::TopRight);
    EXPECT_EQ(canvas.mouseMode(), MouseMode::SelectByArea);
    EXPECT_FALSE(markersShown());

    // A click beside the markers gives up.
    canvas.showAnchorPoints(RefElement::ReferToPanel, true);
    // The markers were already visible this time, so they must stay after the edit ends; in the
    // first round they were hidden and had to go again.
    canvas.featureEditEvent(FeatureEditEvent::StartReferenceEditing, nullptr);
    clickAt(canvas, 2, 2);
    EXPECT_EQ(canvas.mouseMode(), MouseMode::SelectByArea);
    EXPECT_TRUE(markersShown());
    // One step for adding the pad and one for the new reference point. The abandoned edit leaves
    // none.
    EXPECT_EQ(canvas.undoCount(), 2);
}

TEST(CanvasMouse, ShowsThePositionInTheDisplayUnits)
{
    BareCanvas canvas;
    QLabel label;
    canvas.setCoordinatesLabel(&label);
    canvas.setUnits(UnitsEnum::Mm);
    // One pixel to a millimetre.
    canvas.setTransform(QTransform::fromScale(1 / 400'000.0, -1 / 400'000.0));
    // Whole millimetres fall on whole pixels at this scale, so the label shows no fraction.
    moveMouse(canvas, canvas.mapFromScene(20 * 400'000, -7 * 400'000));
    EXPECT_EQ(label.text(), "X = 20mm, Y = -7mm");
}

TEST(CanvasGrid, MarksTheStepsOnThePanelUntilTheCrossesWouldTouch)
{
    BareCanvas canvas;
    const QImage plain = pictureOf(canvas);
    canvas.setGridMode(GridMode::Shown);
    // A tenth of an inch is less than seven pixels here.
    EXPECT_TRUE(pictureOf(canvas) == plain);

    commitProperty(canvas, "gridXStep", 1.0);
    commitProperty(canvas, "gridYStep", 2.0);
    const QImage picture = pictureOf(canvas);
    // With steps of 1 and 2 inches there is a cross at (1, 2) but none at (1, 1). The one at (9,
    // 2) would lie beyond the panel, which is 8.3 inches wide.
    EXPECT_TRUE(hasColourNear(picture, pixelAt(canvas, 1, 2), Qt::black));
    EXPECT_FALSE(hasColourNear(picture, pixelAt(canvas, 1, 1), Qt::black));
    EXPECT_FALSE(hasColourNear(picture, pixelAt(canvas, 9, 2), Qt::black));
    EXPECT_TRUE(hasColourNear(picture, pixelAt(canvas, 0, 0), Qt::red));
}

// The default step of 0.1 inch becomes 2.54 mm and must return to exactly 0.1F, so that changing
// the units back and forth does not let the step drift.
TEST(CanvasSettings, TheGridKeepsItsSizeWhenTheUnitsChange)
{
    MainGraphicsView canvas;
    UnitsSensitiveEntity_Interface& entity = canvas;
    entity.setUnits(UnitsEnum::Mm);
    EXPECT_FLOAT_EQ(canvas.gridStepY(), 2.54F);
    entity.setUnits(UnitsEnum::Inch);
    EXPECT_EQ(canvas.gridStepX(), 0.1F);
    commitProperty(canvas, "displayUnits", 1);
    EXPECT_EQ(canvas.units(), UnitsEnum::Mm);
    EXPECT_FLOAT_EQ(canvas.gridStepX(), 2.54F);
}

// Steps from 0.001 to 2540 mm are taken, while 0, -1 and 2541 are refused. Refused numbers still
// give status 0; only text that is no number gives 1. In {"2", "1"} the step is valid but the
// units are not, so both keep their defaults, inches and 0.1.
TEST(CanvasSettings, AreReadWholeOrNotAtAll)
{
    using ModelText::property;
    const struct
    {
        QByteArray units;
        QByteArray step;
        int status;
        bool taken;
    } cases[] = {
        {"1", "0.001", 0, true}, {"1", "2540", 0, true}, {"2", "1", 0, false},    {"-1", "1", 0, false},
        {"1", "0", 0, false},    {"1", "-1", 0, false},  {"1", "2541", 0, false}, {"1", "x", 1, false},
    };
    const TestHost host;
    for (const auto& [units, step, status, taken] : cases) {
        SCOPED_TRACE((units + ' ' + step).toStdString());
        XmlHelper xml;
        xml.openExitingFile(host.writeFile("settings.xml", "<S><Properties>" + property("displayUnits", units)
                                                               + property("gridYStep", step)
                                                               + "</Properties></S>"));
        xml.startTraversion("S");
        // A new canvas for each case, so that a refused value is compared with the defaults and
        // not with the case before.
        MainGraphicsView canvas;
        EXPECT_EQ(canvas.readXml(xml), status);
        EXPECT_EQ(canvas.units(), taken ? UnitsEnum::Mm : UnitsEnum::Inch);
        EXPECT_EQ(canvas.gridStepY(), taken ? step.toFloat() : 0.1F);
    }
}

} // namespace
} // namespace Tilvane
