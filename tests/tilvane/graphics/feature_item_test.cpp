/*
 * Exercises the items that stand for features on the panel: dragging, resizing, snapping, the
 * context menu, reference points and painting. The fixture builds a designer with a known panel
 * and a fixed scale, places commands through the canvas, and sends mouse events to the window so
 * that they reach the items as a user's would. Most tests then compare the offsets stored in the
 * command with the item's box in the scene, and count undo steps to see that one gesture makes one
 * step or none. The last test links an item to commands directly, without the designer.
 */
#include "graphics/qz_gshapes/qz_feature_gshape.h"
#include "graphics/qz_gshapes/qz_panel_gshape.h"
#include "model/qz_command/qz_barcode_command.h"
#include "model/qz_command/qz_moat_command.h"
#include "model/qz_command/qz_profile_command.h"
#include "model/qz_command/qz_simple_snr_command.h"
#include "model/qz_command/qz_surface_command.h"
#include "model/qz_command/qz_text_command.h"
#include "support/designer.h"
#include "support/modal.h"
#include "support/printers.h"
#include "support/test_host.h"

#include <QAction>
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

using namespace Tilvane;

namespace {

// Scene units in a millimetre. Products with it stay within int up to 5368 mm.
constexpr int mm = 400000;

/// The designer on a panel of 200 x 140 mm with 2 x 2 boards of 80 x 50 from (15, 15), 10 apart. A pixel is
/// half a millimetre, and the points that the operations take are millimetres.
class FeatureItem : public testing::Test
{
protected:
    FeatureItem()
    {
        SetProfileCommand profile;
        profile.setOutline(Polygon::fromBox({0, 0, 200 * mm, 140 * mm}));
        panel.setProfile(profile);
        // The boards cover x from 15 to 95 and 105 to 185, and y from 15 to 65 and 75 to 125.
        // Together they reach from (15, 15) to (185, 125), and the tests count on these edges.
        SimpleSnRCommand boards(15, 15, 2, 2, 10, 10, Polygon::fromBox({0, 0, 80 * mm, 50 * mm}));
        boards.setUnits(UnitsEnum::Mm);
        panel.setStepAndRepeat(boards);
        canvas.setUnits(UnitsEnum::Mm);
        // Queued events run before the scale is set, so that none of them can replace it
        // afterwards. The negative factor makes y grow upwards.
        QApplication::processEvents();
        canvas.setTransform(QTransform::fromScale(2.0 / mm, -2.0 / mm));
    }

    // Gives the canvas a clone and returns the command that the canvas holds, so the reference
    // must not be used once the model is reset. The units go in before the offset, which is meant
    // in millimetres. Placing takes no undo step, so a test counts its own steps from 0, but it
    // does leave the new feature selected.
    template <class Class>
    Class& place(Class command, float x, float y)
    {
        command.setUnits(UnitsEnum::Mm);
        command.setOffset(x, y);
        return *static_cast<Class*>(canvas.addCommand(nullptr, command.clone(), true));
    }

    AddFeatureCommand& addPad(float x, float y, const char* symbol = "r6000")
    {
        AddFeatureCommand pad;
        pad.setSymbol({symbol, true});
        return place(pad, x, y);
    }

    /// From (40, 30) to (80, 50).
    AddRectangleSurfaceComm& addSurface()
    {
        AddRectangleSurfaceComm surface;
        // The offset of a surface is its centre: 40 x 20 around (60, 40).
        surface.setSurfaceSize(40, 20);
        return place(surface, 60, 40);
    }

    /// Characters of 10 x 20, from (100, 50).
    AddTextComm& addText(const QString& string, float rotation = 0)
    {
        AddTextComm text;
        text.setTextParameters(10, 20, 1, "standard");
        text.setText(string);
        text.setOrientation(rotation, false);
        return place(text, 100, 50);
    }

    // The command must have an item on the panel, because the result is dereferenced unchecked.
    FeatureGShape& itemOf(const Command& command) const { return *panel.featureItem(&command); }

    // The scene box in millimetres. As y grows upwards in the view, topLeft() is the lower left
    // corner on the screen and bottomRight() the upper right one.
    QRectF boxOf(const Command& command) const
    {
        return QTransform::fromScale(1.0 / mm, 1.0 / mm).mapRect(itemOf(command).sceneBoundingRect());
    }

    // Sets both steps, in the canvas's units, before snapping is switched on. A step of 0 is
    // allowed and turns rounding off.
    void snapTo(float step)
    {
        const PropertyList settings(canvas);
        for (const char* key : {"gridXStep", "gridYStep"})
            settings.find(key)->setValueFromString(QString::number(step));
        canvas.setGridMode(GridMode::Snapping);
    }

    QPoint pixel(const QPointF& point) const { return canvas.mapFromScene(point * mm); }

    // Sends the event to the window and not to the viewport, so Qt delivers it by its normal
    // rules, including to an item that has grabbed the mouse. The point is therefore mapped from
    // the viewport to the window.
    void mouse(QTest::MouseAction action, const QPointF& point, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mouseEvent(action, designer.window.windowHandle(), button, modifiers,
                          canvas.viewport()->mapTo(&designer.window, pixel(point)));
    }

    // Presses and moves in two stages but does not release, so a test can interfere while the
    // button is down. A test that calls this has to send the release itself.
    void pull(const QPointF& from, const QPointF& to, Qt::KeyboardModifiers modifiers = {})
    {
        mouse(QTest::MousePress, from, Qt::LeftButton, modifiers);
        mouse(QTest::MouseMove, (from + to) / 2, Qt::NoButton, modifiers);
        mouse(QTest::MouseMove, to, Qt::NoButton, modifiers);
    }

    void drag(const QPointF& from, const QPointF& to, Qt::KeyboardModifiers modifiers = {})
    {
        pull(from, to, modifiers);
        mouse(QTest::MouseRelease, to, Qt::LeftButton, modifiers);
    }

    void click(const QPointF& point, Qt::KeyboardModifiers modifiers = {})
    {
        mouse(QTest::MouseClick, point, Qt::LeftButton, modifiers);
    }

    /// Right-clicks, picks the entry, and gives all that the menu offered.
    QStringList pickFromMenu(const QPointF& point, const QString& entry)
    {
        // The helper must exist before the click, since the menu runs while the click is still
        // being handled. If no menu opens, the list is empty.
        Testing::ModalUser user;
        if (!entry.isEmpty())
            user.choose(entry);
        mouse(QTest::MouseClick, point, Qt::RightButton);
        return user.last().entries;
    }

    QImage picture() const { return canvas.viewport()->grab().toImage(); }
    QColor colourAt(const QPointF& point) const { return picture().pixelColor(pixel(point)); }

    int countOf(const QColor& colour, const QRect& area) const
    {
        const QImage image = picture().copy(area);
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                count += image.pixelColor(x, y) == colour;
        }
        return count;
    }

    // Compares the offsets in the command, which count from its reference point, and not the
    // position of the item. The tolerance of 1e-4 mm absorbs float rounding.
    static testing::AssertionResult liesAt(const AddFeatureCommand& feature, double x, double y)
    {
        const auto& values = feature.values();
        return testing::AssertionResult(std::hypot(values.x - x, values.y - y) < 1e-4)
               << "the offsets are " << values.x << ", " << values.y;
    }

    // Members are initialised in this order: canvas refers into designer and panel is fetched from
    // canvas, so neither may move up.
    Testing::TestHost host;
    Testing::Designer designer;
    MainGraphicsView& canvas = designer.canvas;
    PanelGShape& panel = *canvas.getPanelItem();
};

// Reference points are numbered row by row from the top left, so point % 3 picks the column and
// point / 3 the row. Point 5 of ReferToSnR takes x = 95 and y = 40, and the pad is expected at
// (99, 37). ReferToSnR measures from the first board, ReferToSnRLimits from the rectangle around
// all four.
TEST_F(FeatureItem, PadIsDrawnAtItsOffsetFromEachReferencePoint)
{
    const struct
    {
        RefElement element;
        double xs[3];
        double ys[3];
    } boxes[] = {
        {RefElement::ReferToPanel, {0, 100, 200}, {140, 70, 0}},
        {RefElement::ReferToSnR, {15, 55, 95}, {65, 40, 15}},
        {RefElement::ReferToSnRLimits, {15, 100, 185}, {125, 70, 15}},
    };
    AddFeatureCommand& pad = addPad(4, -3, "r4000");
    // A click on an empty place drops the selection, so its markings cannot cover the colour of
    // the pad.
    click({150, 100});

    for (const auto& box : boxes) {
        for (int point = 0; point < 9; ++point) {
            SCOPED_TRACE(testing::Message() << int(box.element) << ", " << point);
            pad.setRefElement(box.element);
            pad.setRefPoint(RefPoint(point));
            // The setters were called on the command directly, so the panel has to place its items
            // again before they are read.
            panel.updateGeometry();

            const QPointF expected(box.xs[point % 3] + 4, box.ys[point / 3] - 3);
            EXPECT_EQ(itemOf(pad).scenePos(), expected * mm);
            EXPECT_EQ(colourAt(expected), Qt::magenta);
            EXPECT_NE(colourAt(expected + QPointF(3, 0)), Qt::magenta);
        }
    }
}

TEST_F(FeatureItem, DragWritesOffsetsAndIsOneStepOfUndo)
{
    AddFeatureCommand& pad = addPad(30.123457F, 40.765432F);
    const AddFeatureCommand::Values before = pad.values();

    // The pad is grabbed beside its centre, and it must move by the 20 mm of the drag and not jump
    // to the pointer. The y offset must stay exactly the same, without a trip through scene units
    // and back.
    drag({30, 41}, {50, 41});
    EXPECT_TRUE(liesAt(pad, 50.123457, 40.765432));
    EXPECT_EQ(pad.values().y, before.y);
    EXPECT_TRUE(designer.shownValue("X").startsWith("50.123"));
    ASSERT_EQ(canvas.undoCount(), 1);

    canvas.undo();
    EXPECT_EQ(pad.values(), before);
    EXPECT_NEAR(boxOf(pad).center().x(), 30.123457, 1e-4);

    // The list that the editor shows after the undo still reaches the item.
    designer.enter("X", "70");
    EXPECT_NEAR(boxOf(pad).center().x(), 70, 1e-4);
}

// The panel's corner is at (-20, 10), so offsets of (50, 30) put the pad at (30, 40). After the
// drag to (40, 60) they are (60, 50). The first board starts 15 mm further in, at (-5, 25), which
// makes the same place (45, 35) when counted from the boards.
TEST_F(FeatureItem, OnAPanelOffTheOriginOffsetsCountFromItsCornerOrItsBoards)
{
    SetProfileCommand profile;
    profile.setOutline(Polygon::fromBox({-20 * mm, 10 * mm, 200 * mm, 140 * mm}));
    panel.setProfile(profile);
    AddFeatureCommand& pad = addPad(50, 30);
    ASSERT_EQ(itemOf(pad).scenePos(), QPointF(30, 40) * mm);

    drag({30, 40}, {40, 60});
    EXPECT_TRUE(liesAt(pad, 60, 50));
    designer.choose("RefElement", "ReferToSnR");
    EXPECT_TRUE(liesAt(pad, 45, 35));
}

TEST_F(FeatureItem, OnlyAMoveOfTheMouseChangesTheCommand)
{
    // Neither 60 nor 40 is a multiple of 7, so any step below that wrote a snapped position back
    // would show in the values.
    snapTo(7);
    AddRectangleSurfaceComm& surface = addSurface();
    const AddRectangleSurfaceComm before = surface;

    click({60, 40});
    // This click lands on the corner used for resizing, which must not start a resize without a
    // move.
    click({79, 49});
    panel.updateGeometry();
    // Moving or rebuilding the item from code must not be taken for a drag.
    itemOf(surface).setPos(0, 0);
    panel.createFeatureItems(&surface);
    canvas.setGridMode(GridMode::Shown);
    // Pulled away and brought back to its start before the release, the surface has not moved, so
    // no undo step may appear.
    pull({60, 40}, {70, 60});
    mouse(QTest::MouseMove, {60, 40}, Qt::NoButton);
    mouse(QTest::MouseRelease, {60, 40});

    EXPECT_EQ(surface.values(), before.values());
    EXPECT_EQ(surface.surfaceValues(), before.surfaceValues());
    EXPECT_EQ(canvas.undoCount(), 0);
}

TEST_F(FeatureItem, SelectedFeaturesMoveAlongAndEachSnapsToTheGrid)
{
    snapTo(10);
    AddFeatureCommand& first = addPad(31, 42);
    AddFeatureCommand& second = addPad(22, 8);
    second.setRefElement(RefElement::ReferToSnR);
    // The second pad now counts from the first board, so its item has to move to (15 + 22, 15 + 8)
    // = (37, 23), where the drag grabs it.
    panel.updateGeometry();
    AddFeatureCommand& bystander = addPad(150, 100);

    // The press with Ctrl selects the second only once it is dragged.
    click({31, 42});
    drag({37, 23}, {57, 33}, Qt::ControlModifier);

    // Snapping works on the place on the panel, not on the offset. The first goes to (51, 52) and
    // snaps to (50, 50). The second goes to (57, 33) and snaps to (60, 30), which is (45, 15) from
    // its board; rounding its offsets of (42, 18) would have given (40, 20).
    EXPECT_TRUE(liesAt(first, 50, 50));
    EXPECT_TRUE(liesAt(second, 60 - 15, 30 - 15));
    EXPECT_TRUE(liesAt(bystander, 150, 100));
    ASSERT_EQ(canvas.undoCount(), 1);
    canvas.undo();
    EXPECT_TRUE(liesAt(first, 31, 42));
    EXPECT_TRUE(liesAt(second, 22, 8));
}

TEST_F(FeatureItem, TypedOffsetSnapsUnlessTheStepIsZero)
{
    AddFeatureCommand& pad = addPad(30, -25);
    snapTo(10);
    designer.enter("X", "44");
    // Typing X snaps Y as well: 44 becomes 40, and -25 becomes -30.
    EXPECT_TRUE(liesAt(pad, 40, -30));

    snapTo(0);
    designer.enter("Y", "33");
    drag({40, 33}, {41, 35});
    EXPECT_TRUE(liesAt(pad, 41, 35));
}

// The undo shortcut sent in mid-drag must do nothing. Losing the mouse grab ends the drag and
// records it, which is why two steps are counted before the button is released; the late release
// must not add a third.
TEST_F(FeatureItem, DragIsNotDisturbedByShortcutsAndSurvivesLosingTheMouse)
{
    AddFeatureCommand& pad = addPad(30, 40);
    drag({30, 40}, {50, 40});

    pull({50, 40}, {70, 40});
    QTest::keySequence(designer.window.windowHandle(), designer.child<QAction>("action_Undo").shortcut());
    itemOf(pad).ungrabMouse();
    EXPECT_EQ(canvas.undoCount(), 2);
    mouse(QTest::MouseRelease, {70, 40});

    canvas.undo();
    EXPECT_TRUE(liesAt(pad, 50, 40));

    // No record may be left that refers to a command of the old model.
    pull({50, 40}, {70, 40});
    canvas.resetView();
    mouse(QTest::MouseRelease, {70, 40});
    // Lets anything still queued by the interrupted drag run, so that it would show up here.
    QApplication::processEvents();
    EXPECT_EQ(canvas.undoCount(), 0);
}

TEST_F(FeatureItem, InvisibleFeatureLetsThePressThrough)
{
    AddFeatureCommand& below = addPad(30, 40);
    AddFeatureCommand& above = addPad(30, 40);
    // The second pad lies on top at the same place, so it would take the press if hiding it did
    // not let the press through.
    canvas.entityChanged(&above, EntityChange::Hide);

    drag({30, 40}, {50, 40});

    EXPECT_TRUE(liesAt(below, 50, 40));
    EXPECT_TRUE(liesAt(above, 30, 40));
}

// Each handle is 1 mm inside a corner, and the corner opposite stays fixed. The target (103, 88)
// snaps to (100, 90). For the first handle the fixed corner is (80, 50), so the dragged corner
// passes it and the result is 20 x 40 from there, with no negative size.
TEST_F(FeatureItem, SurfaceIsResizedFromEachCorner)
{
    const struct
    {
        QPointF handle;
        QRectF result;
    } cases[] = {
        {{41, 31}, {80, 50, 20, 40}},
        {{79, 31}, {40, 50, 60, 40}},
        {{41, 49}, {80, 30, 20, 60}},
        {{79, 49}, {40, 30, 60, 60}},
    };
    AddRectangleSurfaceComm& surface = addSurface();
    snapTo(10);

    for (const auto& [handle, result] : cases) {
        drag(handle, {103, 88});
        EXPECT_FLOAT_EQ(surface.surfaceValues().width, result.width());
        EXPECT_FLOAT_EQ(surface.surfaceValues().height, result.height());
        EXPECT_TRUE(liesAt(surface, result.center().x(), result.center().y()));
        EXPECT_TRUE(canvas.items(pixel(result.topLeft() + QPointF(1, 1))).contains(&itemOf(surface)));

        // The undo is also what gives the next case the original surface.
        ASSERT_EQ(canvas.undoCount(), 1);
        canvas.undo();
        EXPECT_EQ(boxOf(surface), QRectF(40, 30, 40, 20));
    }
}

TEST_F(FeatureItem, CancelledOrFlatResizeChangesNothingAndLeavesNoBand)
{
    AddRectangleSurfaceComm& surface = addSurface();
    const int itemCount = canvas.scene()->items().size();

    pull({79, 49}, {120, 90});
    // The band is an extra item in the scene while the resize lasts.
    EXPECT_EQ(canvas.scene()->items().size(), itemCount + 1);
    // A right-click during the resize cancels it and opens no menu. The move and release that
    // follow must find nothing left to resize.
    EXPECT_EQ(pickFromMenu({60, 40}, {}), QStringList());
    mouse(QTest::MouseMove, {130, 90}, Qt::NoButton);
    mouse(QTest::MouseRelease, {130, 90});
    snapTo(10);
    // The height of 32 snaps to 30, the surface's lower edge. That would leave a height of 0, so
    // the resize is dropped.
    drag({79, 49}, {120, 32});

    EXPECT_EQ(boxOf(surface), QRectF(40, 30, 40, 20));
    EXPECT_EQ(canvas.undoCount(), 0);
    EXPECT_EQ(canvas.scene()->items().size(), itemCount);

    pull({79, 49}, {120, 90});
    canvas.resetView();
    mouse(QTest::MouseRelease, {120, 90});
    EXPECT_EQ(canvas.undoCount(), 0);
}

// Two characters of 10 x 20 fill a box of 20 x 20, and the band is 60 x 40. Lying flat, they
// become 60 / 2 = 30 wide and 40 high. Turned by 90 degrees they run along the band's height, so
// they become 40 / 2 = 20 wide and 60 high.
TEST_F(FeatureItem, TextFillsTheBandWhicheverWayItRuns)
{
    for (const float rotation : {0.F, 90.F, 180.F}) {
        SCOPED_TRACE(rotation);
        AddTextComm& text = addText("AB", rotation);
        const QRectF box = boxOf(text);
        const QRectF band(box.topLeft(), QSizeF(3 * box.width(), 2 * box.height()));

        drag(box.bottomRight() - QPointF(1, 1), band.bottomRight());

        EXPECT_NEAR(text.textValues().charWidth, rotation == 90 ? 20 : 30, 0.2);
        EXPECT_NEAR(text.textValues().charHeight, rotation == 90 ? 60 : 40, 0.2);
        EXPECT_LT(QLineF(boxOf(text).topLeft(), band.topLeft()).length(), 0.5);
        EXPECT_LT(QLineF(boxOf(text).bottomRight(), band.bottomRight()).length(), 0.5);
        // Removed so that the text of the next round, put at the same place, is the only one there
        // to grab.
        canvas.entityChanged(&text, EntityChange::Delete);
    }
}

TEST_F(FeatureItem, SlantedTextKeepsItsOriginAtTheSamePlaceInItsBox)
{
    // A cell of 20 x 20 turned by 45 degrees has its origin in the middle of its box's left side.
    AddTextComm& text = addText("AB", 45);
    const QRectF box = boxOf(text);

    drag(box.bottomRight() - QPointF(1, 1), {160, 100});

    EXPECT_NEAR(text.values().x, 100, 0.01);
    // The box starts at y = 50 - 14.14 = 35.86 and is stretched up to 100, so the middle of its
    // left side, and the origin with it, moves to about 67.93.
    EXPECT_NEAR(text.values().y, (box.top() + 100) / 2, 0.01);
}

TEST_F(FeatureItem, NewReferenceLeavesTheFeatureWhereItIs)
{
    AddFeatureCommand& pad = addPad(30, 40);
    canvas.showAnchorPoints(RefElement::ReferToSnRLimits, true);

    EXPECT_EQ(pickFromMenu({30, 40}, "Set Reference Point"),
              QStringList({"Delete", "Hide", "Set Reference Point"}));
    click({185, 125});
    EXPECT_EQ(pad.refElement(), RefElement::ReferToSnRLimits);
    EXPECT_EQ(pad.refPoint(), RefPoint::TopRight);
    // The pad stays at (30, 40), so from the corner (185, 125) it is (-155, -85), and from (15,
    // 15) below it is (15, 25).
    EXPECT_TRUE(liesAt(pad, -155, -85));
    EXPECT_EQ(canvas.scene()->selectedItems(), QList<QGraphicsItem*>{&itemOf(pad)});

    designer.choose("RefPoint", "BottomLeft");
    EXPECT_TRUE(liesAt(pad, 15, 25));
    EXPECT_EQ(itemOf(pad).pos(), QPointF(30, 40) * mm);

    canvas.undo();
    canvas.undo();
    EXPECT_EQ(pad.refElement(), RefElement::ReferToPanel);
    EXPECT_TRUE(liesAt(pad, 30, 40));
}

TEST_F(FeatureItem, MarkerSelectedAlongWithTheFeatureCanBeChosen)
{
    AddFeatureCommand& pad = addPad(185, 130);
    canvas.showAnchorPoints(RefElement::ReferToPanel, true);
    // This band starts on an empty place and takes in both the pad and the marker on the panel's
    // corner at (200, 140). The marker is thus already selected when it is clicked, and choosing
    // it must not depend on its selection changing.
    drag({170, 115}, {210, 150});
    ASSERT_EQ(canvas.scene()->selectedItems().size(), 2);

    pickFromMenu({185, 130}, "Set Reference Point");
    click({200, 140});

    EXPECT_EQ(pad.refPoint(), RefPoint::TopRight);
    EXPECT_TRUE(liesAt(pad, -15, -10));
}

TEST_F(FeatureItem, MenuActsOnAllSelectedFeatures)
{
    AddFeatureCommand& first = addPad(30, 40);
    AddFeatureCommand& second = addPad(60, 40);
    // The second pad is still selected from being placed, so one click with Ctrl completes the
    // pair. For several features the menu offers both Show and Hide; a single visible one gets
    // only Hide.
    click({30, 40}, Qt::ControlModifier);

    EXPECT_EQ(pickFromMenu({30, 40}, "Hide"), QStringList({"Delete", "Show", "Hide", "Set Reference Point"}));
    EXPECT_FALSE(first.isVisible() || second.isVisible());
    pickFromMenu({30, 40}, "Show");
    EXPECT_TRUE(first.isVisible() && second.isVisible());
    pickFromMenu({30, 40}, "Delete");
    // Deleted commands are marked as hidden, a state apart from isVisible(), and can still be read
    // here.
    EXPECT_TRUE(first.isHidden() && second.isHidden());
}

TEST_F(FeatureItem, GuidesOfTheSelectedFeatureAreVisibleAndGoWithTheSelection)
{
    addPad(100, 8);
    click({150, 100});
    const QImage unselected = picture();
    // Lies around the middle of the straight line from the panel's corner to the pad, which passes
    // (50, 4). The second area covers the upright line through the pad at x = 100. The counts ask
    // for less than the full length of either.
    const QRect alongLine(pixel({40, 6}), pixel({60, 2}));
    const QRect alongCrosshair(pixel({98, 60}), pixel({102, 20}));

    click({100, 8});
    EXPECT_GT(countOf(Qt::black, alongLine), 10);
    EXPECT_GT(countOf(Qt::blue, alongCrosshair), 20);

    click({150, 100});
    EXPECT_EQ(picture(), unselected);
}

TEST_F(FeatureItem, PictureFollowsThePreview)
{
    AddFeatureCommand& pad = addPad(30, 40);
    AddTextComm& text = addText("I");
    AddBarcodeComm code;
    code.setBarcodeParameters(20, true);
    code.setText("1");
    AddBarcodeComm& barcode = place(code, 30, 90);
    click({150, 20});
    const auto areaOf = [&](const QRectF& box) {
        // With y growing upwards, bottomLeft() is the upper left corner in pixels, which QRect
        // needs first.
        return QRect(pixel(box.bottomLeft()), pixel(box.topRight()));
    };
    // The second character's cell begins at x = 110; 1 mm is left out so that the edge of the
    // first cannot count.
    const QRect secondCell = areaOf({111, 50, 9, 20});
    const QRect bars = areaOf(boxOf(barcode).adjusted(1, 1, -1, -1));
    EXPECT_NE(colourAt({36, 40}), Qt::magenta);
    EXPECT_EQ(countOf(Qt::magenta, secondCell), 0);
    EXPECT_GT(countOf(Qt::white, bars), 0);
    EXPECT_GT(countOf(Qt::magenta, bars), 0);

    pad.setSymbol({"r20000", true});
    // The setters change the command only; update() is what brings the new preview to the item.
    pad.update();
    text.setText("IW");
    text.update();
    barcode.setBarcodeParameters(20, false);
    barcode.update();

    EXPECT_EQ(colourAt({36, 40}), Qt::magenta);
    EXPECT_GT(countOf(Qt::magenta, secondCell), 0);
    EXPECT_EQ(countOf(Qt::white, bars), 0);
}

// A symbol that gives no preview must still get an item, with an empty box at its offset, and
// painting it must draw nothing beside it.
TEST_F(FeatureItem, FeatureWithoutPreviewIsPlacedAndPainted)
{
    const AddFeatureCommand& pad = addPad(30, 40, "r0");

    EXPECT_EQ(itemOf(pad).sceneBoundingRect(), QRectF(30 * mm, 40 * mm, 0, 0));
    EXPECT_NE(colourAt({31, 41}), Qt::magenta);
}

// The commands outlive the item, so a link left behind would point to a destroyed object. A
// refused command, such as the moat or null, leaves the present link alone. Taking another command
// clears the link in the first, and destroying the item clears it in the second.
TEST(FeatureItemLink, NoCommandKeepsAnItemThatHasLeftIt)
{
    AddFeatureCommand first;
    AddFeatureCommand second;
    CreateMoatCommand moat;
    {
        FeatureGShape item;
        ASSERT_TRUE(item.setCommand(&first));
        EXPECT_FALSE(item.setCommand(&moat));
        EXPECT_FALSE(item.setCommand(nullptr));
        EXPECT_EQ(first.callbackReceiver(), &item);

        item.setCommand(&second);
        EXPECT_EQ(first.callbackReceiver(), nullptr);
    }
    EXPECT_EQ(second.callbackReceiver(), nullptr);
}

} // namespace
