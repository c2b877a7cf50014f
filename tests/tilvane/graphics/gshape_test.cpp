/*
 * Checks that the base graphics item keeps its geometry, its position and its stored
 * transformation in step, using a small triangle whose moves can be worked out by hand. The
 * geometry cases each start from a new item; the later tests cover the update guard, the position
 * properties with their callback, and the searches through a scene. The triangle's corner serves
 * as a tracer, since a box alone cannot tell a flip in place from no change at all.
 */
#include "graphics/qz_gshapes/qz_gshape.h"
#include "support/printers.h"
#include "support/sample_panel.h"

#include <quemora/properties.h>

#include <QGraphicsScene>

#include <gmock/gmock.h>

using namespace Tilvane;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// A right triangle with its corner at (100, 200), 40 wide and 10 high.
class Triangle : public GShape
{
public:
    explicit Triangle(QGraphicsItem* parent = nullptr)
        : GShape(parent)
    {
        // corner() reads the start of the first segment, so the line that leaves the right angle
        // has to be added first.
        mOutline.lineTo(40, 0);
        mOutline.lineTo(0, 10);
        mOutline.close();
        setPos(100, 200);
    }

    QPointF corner() const
    {
        const Point start = mOutline.segments().front().startPoint();
        return mapToScene(start.x(), start.y());
    }

    ClassType classType() const override { return ClassType::Board; }
    Shape* getShape() override { return &mOutline; }
    void setShape(const Shape*) override {}
    void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}

private:
    Polygon mOutline;
};

} // namespace

TEST(GShape, AManipulatedGeometryStartsAtTheOriginOfAnItemThatHasMovedToMatch)
{
    // The flag of a flip chooses the axis: true mirrors within the item's own box, false mirrors
    // about the item's origin, so that the corner stays and the box changes sides.
    const struct
    {
        std::function<void(GShape&)> change;
        QRectF box;
        QPointF corner;
    } cases[] = {
        {[](GShape& item) { item.flipHorizontal(true); }, {100, 200, 40, 10}, {140, 200}},
        {[](GShape& item) { item.flipHorizontal(false); }, {60, 200, 40, 10}, {100, 200}},
        {[](GShape& item) { item.flipVertical(true); }, {100, 200, 40, 10}, {100, 210}},
        {[](GShape& item) { item.flipVertical(false); }, {100, 190, 40, 10}, {100, 200}},
        {[](GShape& item) {
             // The axis is given in item coordinates: -5 lies at scene x = 95, so the corner goes
             // from 100 to 90 and the far end from 140 to 50.
             item.mirrorX({-5, 0});
         },
         {50, 200, 40, 10},
         {90, 200}},
        {[](GShape& item) {
             // The pivot is scene (120, 220). The corner lies (-20, -20) from it, and a quarter
             // turn takes (x, y) to (-y, x), which gives (20, -20), or scene (140, 200).
             item.rotate(90, {20, 20});
         },
         {130, 200, 10, 40},
         {140, 200}},
        {[](GShape& item) { item.moveBy(-150, 5); }, {-50, 205, 40, 10}, {-50, 205}},
    };
    for (const auto& [change, box, corner] : cases) {
        Triangle item;
        change(item);
        EXPECT_EQ(item.sceneBoundingRect(), box);
        EXPECT_EQ(item.corner(), corner);
        EXPECT_EQ(item.pos(), box.topLeft());
        EXPECT_EQ(item.getTransformation(), (Transformation{float(box.x()), float(box.y())}));
    }
}

TEST(GShape, TheTransformationFollowsThePositionExceptWhileUpdating)
{
    Triangle item;
    {
        // The comparison comes after this guard has gone, so leaving the scope must not catch up
        // on the skipped move either.
        const GShape::Updating updating(item);
        item.setPos(1, 2);
    }
    EXPECT_EQ(item.getTransformation(), (Transformation{100, 200}));
}

TEST(GShape, ThePositionPropertiesTakeAnySignAndOnlyAWellFormedCallbackMovesTheItem)
{
    Triangle item;
    const PropertyList properties(item);
    auto& x = dynamic_cast<FloatProperty&>(*properties.find("xPos"));
    EXPECT_LT(x.minVal(UnitsEnum::Pixel), -1e9);
    x.setValue(-7, UnitsEnum::Pixel);
    dynamic_cast<FloatProperty&>(*properties.find("yPos")).setValue(0, UnitsEnum::Pixel);

    // These lack the property part, have the wrong prefix, name another action or carry a trailing
    // colon. The values set above must stay pending through all four.
    for (const char* name :
         {"postCB:updateCoords", "preCB:updateCoords:xPos", "postCB:other:xPos", "postCB:updateCoords:xPos:"})
        item.runPostCallback(name, nullptr);
    EXPECT_EQ(item.pos(), QPointF(100, 200));
    // Case does not matter in the prefix and the action, and naming xPos alone still applies both
    // pending coordinates.
    item.runPostCallback("postcb:UPDATECOORDS:xPos", nullptr);
    EXPECT_EQ(item.pos(), QPointF(-7, 0));
}

TEST(GShape, ASearchBelowAParentFindsOnlyItsDirectChildren)
{
    QGraphicsScene scene;
    auto* top = new Triangle;
    auto* child = new Triangle(top);
    auto* grandchild = new Triangle(child);
    scene.addItem(top);

    // A scene lists its items topmost first, so children come before their parents.
    EXPECT_THAT(GShape::findByClassType(ClassType::Board, &scene), ElementsAre(grandchild, child, top));
    EXPECT_THAT(GShape::findByClassType(ClassType::Board, &scene, top), ElementsAre(child));
    EXPECT_THAT(GShape::findByClassType(ClassType(13), &scene), IsEmpty());
    EXPECT_THAT(GShape::findByClassType(ClassType::Board, nullptr), IsEmpty());
    EXPECT_THAT(GShape::findByCommand(nullptr, &scene), IsEmpty());
}
