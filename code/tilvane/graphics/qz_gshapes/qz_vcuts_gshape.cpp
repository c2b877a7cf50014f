/*
 * Turns the values of a V-cuts command and an outline with boards into child segment items, one
 * for each cut position. A newly set command and the callback "applyVCutsProps" both rebuild all
 * the children, so no cut is ever moved or edited in place. The item itself paints only the
 * selection rectangle.
 */
#include "graphics/qz_gshapes/qz_vcuts_gshape.h"

#include "graphics/qz_gshapes/qz_panel_geometry.h"
#include "graphics/qz_gshapes/qz_segment_gshape.h"
#include "graphics/qz_gshapes/qz_shape_painters.h"
#include "model/qz_command/qz_vcuts_command.h"
#include "model/qz_gen/qz_text.h"

namespace Tilvane {

VCutsGShape::VCutsGShape(QGraphicsItem* parent)
    : OutlineGShape(parent)
{
    setUpItem(QStringLiteral("VCutsGShape"),
              ItemIsSelectable | ItemIsFocusable | ItemDoesntPropagateOpacityToChildren, translucent);
    setBrush(QColor(255, 20, 147));
    setZValue(ZValue::vCuts);
}

VCutsGShape::~VCutsGShape() = default;

bool VCutsGShape::setCommand(Command* command)
{
    // A refused command leaves the children alone, while the command already shown is accepted
    // again and rebuilds them.
    if (!mCommand.set(command))
        return false;
    createSegments();
    return true;
}

Command* VCutsGShape::getCommand() const
{
    return mCommand.get();
}

void VCutsGShape::createSegments()
{
    // An empty outline keeps the old children, whereas an outline without boards goes on to delete
    // them and adds none.
    if (outline().isEmpty())
        return;
    // childItems() returns a list of its own, so the children may leave their parent while it is
    // walked.
    qDeleteAll(childItems());

    std::vector<ShapeRect> boards;
    for (const Polygon& board : outline().subPolygons())
        boards.push_back(board.boundingRect());
    if (boards.empty())
        return;

    const auto& values = mCommand->values();
    // The same converted width goes into placing the cuts and into drawing them.
    const int width = Units::units2Pixels(values.lineWidth, mCommand->units());
    const CutPositions cuts =
        cutPositions(outline().boundingRect(), boards, width, values.cutBetween, values.cutOption);
    const Point low = cuts.area.topLeft();
    const Point middle = cuts.area.center();
    const Point high = cuts.area.bottomRight();

    // A vertical cut spans the full height of the cut area, and the third argument is the midpoint
    // of that cut.
    for (const int x : cuts.xs)
        SegmentGShape::addTo(*this, Segment({x, low.y()}, {x, high.y()}), {x, middle.y()}, width);
    for (const int y : cuts.ys)
        SegmentGShape::addTo(*this, Segment({low.x(), y}, {high.x(), y}), {middle.x(), y}, width);
}

void VCutsGShape::setShape(const Shape* shape)
{
    // A shape of another class reaches the base class as null.
    OutlineGShape::setShape(dynamic_cast<const Polygon*>(shape));
}

void VCutsGShape::runPostCallback(const QString& name, PropertiesProvider_Interface* /*provider*/)
{
    if (sameName(name, "applyVCutsProps")) {
        createSegments();
        update();
    } else {
        GShape::runPostCallback(name, nullptr);
    }
}

void VCutsGShape::paint(QPainter* painter, const QStyleOptionGraphicsItem* /*option*/, QWidget* /*widget*/)
{
    if (!outline().isEmpty())
        drawSelectionRect(*painter, boundingRect());
}

} // namespace Tilvane
