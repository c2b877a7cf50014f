/*
 * Builds one graphics item from the current XML element: the class name picks an empty item, the
 * item reads its own content, and only then is it attached to an owner. Reading an item can come
 * back here for its children, with that item as their parent, so nested items are built from the
 * inside out.
 */
#include "graphics/qz_gshapes/qz_gshape_factory.h"

#include "graphics/qz_gshapes/qz_board_gshape.h"
#include "graphics/qz_gshapes/qz_circle_gshape.h"
#include "graphics/qz_gshapes/qz_feature_gshape.h"
#include "graphics/qz_gshapes/qz_gshape_group.h"
#include "graphics/qz_gshapes/qz_moat_gshape.h"
#include "graphics/qz_gshapes/qz_panel_gshape.h"
#include "graphics/qz_gshapes/qz_pattern_fill_gshape.h"
#include "graphics/qz_gshapes/qz_segment_gshape.h"
#include "graphics/qz_gshapes/qz_vcuts_gshape.h"
#include "model/qz_gen/qz_status.h"

#include <QGraphicsScene>

namespace Tilvane {

namespace {

std::unique_ptr<GShape> makeItem(ClassType type)
{
    switch (type) {
    case ClassType::Panel:
        return std::make_unique<PanelGShape>();
    case ClassType::Board:
        return std::make_unique<BoardGShape>();
    case ClassType::Moat:
        return std::make_unique<MoatGShape>();
    case ClassType::Feature:
        return std::make_unique<FeatureGShape>();
    case ClassType::Circle:
        return std::make_unique<CircleGShape>(0, 0, mmToPixels(5));
    case ClassType::Vertex:
        return std::make_unique<Vertex>(0, 0, mmToPixels(5));
    case ClassType::PatternFill:
        return std::make_unique<PatternFillGShape>();
    case ClassType::VCut:
        return std::make_unique<VCutsGShape>();
    case ClassType::Group:
        return std::make_unique<GShapeGroup>();
    case ClassType::ToolingHole:
        return std::make_unique<ToolingHoleGShape>(0, 0, mmToPixels(20));
    case ClassType::Segment:
        return std::make_unique<SegmentGShape>();
    case ClassType::Undefined:
    case ClassType::BreakTab:
        break;
    }
    return nullptr;
}

} // namespace

int createGShapeFromXml(XmlHelper& xml, QGraphicsScene* scene, QGraphicsItem* parent, GShape*& out)
{
    out = nullptr;
    QString name;
    QZ_TRY(xml.readAttribute("classType", name));
    const ClassType type = classTypeFromName(name);
    // BreakTab counts as success without an item, so it leaves before makeItem, whose null would
    // be a failure below.
    if (type == ClassType::BreakTab)
        return 0;

    std::unique_ptr<GShape> item = makeItem(type);
    QZ_REQUIRE_AS(item, "cType != cType");
    item->setUnits(xml.getGlobalUnits());
    {
        // The block ends the guard before the item gets an owner.
        const GShape::Updating updating(*item);
        QZ_TRY(item->readXml(xml));
    }

    // No step after this one can fail; until here the unique_ptr destroys a half-read item on an
    // early return.
    out = item.release();
    // The scene is used only without a parent, since a child enters the scene together with its
    // parent.
    if (auto* entity = dynamic_cast<IBaseEntity*>(parent))
        out->setParent(entity);
    else if (parent)
        out->setParentItem(parent);
    else if (scene)
        scene->addItem(out);
    return 0;
}

} // namespace Tilvane
