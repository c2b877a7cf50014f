/*
 * Sends graphics items through their XML and back, and checks what the factory does with input
 * that it can only partly use or not at all. An item is written to a file in the test host's
 * folder, its text is read back, and the factory builds a second item from that text in the
 * fixture's scene. Comparing the XML of both items covers state that the separate checks on class,
 * position and bounds do not name.
 */
#include "graphics/qz_gshapes/qz_board_gshape.h"
#include "graphics/qz_gshapes/qz_circle_gshape.h"
#include "graphics/qz_gshapes/qz_feature_gshape.h"
#include "graphics/qz_gshapes/qz_gshape_factory.h"
#include "graphics/qz_gshapes/qz_gshape_group.h"
#include "graphics/qz_gshapes/qz_moat_gshape.h"
#include "graphics/qz_gshapes/qz_panel_gshape.h"
#include "graphics/qz_gshapes/qz_pattern_fill_gshape.h"
#include "graphics/qz_gshapes/qz_segment_gshape.h"
#include "graphics/qz_gshapes/qz_vcuts_gshape.h"
#include "model/qz_command/qz_fill_command.h"
#include "support/printers.h"
#include "support/test_host.h"

#include <QGraphicsScene>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace Tilvane;

namespace {

class ItemFactory : public testing::Test
{
protected:
    // The same file is used for each call, which works because the text is returned by value
    // before the next call overwrites it. The checks are EXPECT because ASSERT cannot be used in a
    // function that returns a value.
    QString written(GShape& item) const
    {
        XmlHelper xml;
        EXPECT_EQ(xml.createNewDoc("Item"), 0);
        EXPECT_EQ(item.writeXml(xml), 0);
        EXPECT_EQ(xml.saveAndCloseDoc(host.path("written.xml")), 0);
        // Commands are not part of an item's XML, so each item read has a new one.
        return QString(host.readFile("written.xml")).remove(QRegularExpression(R"( commandId="\d+")"));
    }

    // Returns the factory's own result, 0 for success and 1 for failure, so that tests can expect
    // either. An item that is created belongs to the scene.
    int read(const QString& text, GShape*& item)
    {
        XmlHelper xml;
        EXPECT_EQ(xml.openExitingFile(host.writeFile("item.xml", text.toUtf8())), 0);
        EXPECT_EQ(xml.startTraversion("Item"), 0);
        return createGShapeFromXml(xml, &scene, nullptr, item);
    }

    Testing::TestHost host;
    QGraphicsScene scene;
};

TEST_F(ItemFactory, EveryClassSurvivesItsXml)
{
    Polygon outline = Polygon::fromBox({0, 0, 9000, 6000});
    outline.addSubPolygon(Polygon::fromBox({1000, 1000, 2000, 3000}));
    const Rect bounds(0, 0, 50, 25);
    Segment arc({100, 0}, {0, 100}, {0, 0}, false);
    arc.setLineWidth(20);
    const Circle circle(7, -8, 90);
    PatternFillCommand fill;
    fill.setFillType(FillType::UserDefined, FillPolarity::PositiveFill, false);
    fill.setUserSymbol(0, 0, {"s10", true});

    // The second member is the shape to set, or null for the feature item, whose bounds are then
    // expected to be empty. The shapes are locals that outlive the items.
    const std::pair<std::unique_ptr<GShape>, const Shape*> cases[] = {
        {std::make_unique<PanelGShape>(), &outline},
        {std::make_unique<BoardGShape>(), &outline},
        {std::make_unique<MoatGShape>(), &outline},
        {std::make_unique<VCutsGShape>(), &outline},
        {std::make_unique<PatternFillGShape>(), &outline},
        {std::make_unique<FeatureGShape>(), nullptr},
        {std::make_unique<CircleGShape>(0, 0, 1), &circle},
        {std::make_unique<Vertex>(0, 0, 1), &circle},
        {std::make_unique<ToolingHoleGShape>(0, 0, 1), &circle},
        {std::make_unique<GShapeGroup>(), &bounds},
        {std::make_unique<SegmentGShape>(), &arc},
    };
    for (const auto& [item, shape] : cases) {
        SCOPED_TRACE(item->typeName());
        item->setShape(shape);
        item->setPos(-300, 400);
        // The fill command goes only to the pattern fill, and before writing, so that this item's
        // XML is compared with a command set.
        if (item->classType() == ClassType::PatternFill)
            item->setCommand(&fill);

        GShape* copy = nullptr;
        // ASSERT leaves the test here, since the lines below dereference the copy.
        ASSERT_EQ(read(written(*item), copy), 0);
        EXPECT_EQ(copy->scene(), &scene);
        EXPECT_EQ(copy->classType(), item->classType());
        EXPECT_EQ(copy->pos(), QPointF(-300, 400));
        EXPECT_EQ(copy->shapeBoundingRect(), shape ? shape->boundingRect() : ShapeRect{});
        EXPECT_EQ(written(*copy), written(*item));
    }
}

TEST_F(ItemFactory, ReadsChildItemsAndKeepsTheDefaultForAShapeOfTheWrongKind)
{
    GShape* group = nullptr;
    ASSERT_EQ(read(R"(<Item classType="group"><Items>
                          <Item classType="BreakTab"/>
                          <Item classType="ToolingHole"><Shape shapeType="Polygon"/></Item>
                      </Items></Item>)",
                   group),
              0);

    // One of the two entries becomes a child, yet the read as a whole succeeds. The size is
    // asserted first because first() needs a list that is not empty.
    ASSERT_EQ(group->childItems().size(), 1);
    // The polygon does not fit a hole, so the default circle stays: radius 4e6 about the origin,
    // hence a box 8e6 wide.
    EXPECT_EQ(group->childItems().first()->boundingRect(), QRectF(-4e6, -4e6, 8e6, 8e6));
}

TEST_F(ItemFactory, FailureHandsOutNothing)
{
    // The first two fail on the class; the third names a usable class and fails on its shape. Even
    // then no half-built item may be left in the scene.
    for (const char* text : {R"(<Item classType="Undefined"/>)", R"(<Item classType="Hexagon"/>)",
                             R"(<Item classType="Board"><Shape shapeType="Ellipse"/></Item>)"}) {
        GShape* item = nullptr;
        EXPECT_EQ(read(text, item), 1) << text;
        EXPECT_EQ(item, nullptr);
    }
    EXPECT_TRUE(scene.items().isEmpty());
}

} // namespace
