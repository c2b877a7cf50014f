/*
 * Places features and marker items relative to named points of the panel outline, of one board or
 * of the whole block of repeated boards. Positions come from referenceBox, which picks the
 * rectangle, and offsetAnchor, which picks the point on it and moves it into the panel item's
 * coordinates. setFeaturePosition goes the other way, from a position to a stored reference and
 * offset. updateHotspots makes and moves the markers, which referToNearestHotspot and
 * setFeaturesReference take as new references. The latter acts only after setMouseMode has
 * remembered a selection.
 */
#include "graphics/qz_gshapes/qz_hotspot.h"
#include "graphics/qz_gshapes/qz_panel_geometry.h"
#include "graphics/qz_gshapes/qz_panel_gshape.h"
#include "graphics/qz_gshapes/qz_scene_geometry.h"
#include "graphics/qz_gview/qz_gview.h"
#include "model/qz_command/qz_feature_command.h"
#include "model/qz_command/qz_profile_command.h"
#include "model/qz_command/qz_simple_snr_command.h"
#include "model/qz_gen/qz_length.h"
#include "model/qz_gen/qz_undo.h"

namespace Tilvane {
namespace {

constexpr UnitsEnum pixels = UnitsEnum::Pixel;

/// The size of a row of boards with the spacings between them.
int blockSize(int boardSize, int count, float spacing)
{
    // There is one spacing fewer than boards: 3 boards of 100 with spacings of 5.25 take 300 +
    // 10.5, cut to 310. Truncating once at the end lets the fractions of the spacings add up
    // first.
    return truncated(float(boardSize) * float(count) + spacing * (float(count) - 1));
}

QPoint offsetOf(const AddFeatureCommand& feature)
{
    return {Units::units2Pixels(feature.values().x, feature.units()),
            Units::units2Pixels(feature.values().y, feature.units())};
}

} // namespace

ShapeRect PanelGShape::referenceBox(RefElement element) const
{
    const SimpleSnRCommand& boards = *mStepAndRepeat;
    switch (element) {
    case RefElement::ReferToPanel:
        return mProfile->outline().boundingRect();
    case RefElement::ReferToSnR:
        return boards.boardProfile().boundingRect();
    // Like the box of one board, this one starts at the board profile's own corner. The
    // step-and-repeat offset is not in it; offsetAnchor adds that.
    case RefElement::ReferToSnRLimits: {
        const ShapeRect board = boards.boardProfile().boundingRect();
        return {board.x, board.y, blockSize(board.width, boards.numX(), boards.xSpacing(pixels)),
                blockSize(board.height, boards.numY(), boards.ySpacing(pixels))};
    }
    }
    return {};
}

QPointF PanelGShape::offsetAnchor(RefElement element, RefPoint point, int dx, int dy) const
{
    const Point anchor = anchorPoint(referenceBox(element), point);
    const float x = float(anchor.x()) + float(dx);
    const float y = float(anchor.y()) + float(dy);
    if (element == RefElement::ReferToPanel)
        return {x, y};

    const ShapeRect panel = referenceBox(RefElement::ReferToPanel);
    // Board boxes are relative to the panel's corner plus the step-and-repeat offset. The anchor,
    // dx and that offset are summed before the cut to whole pixels: 10 + 3 + 2.6 gives 15, to
    // which the panel's corner is added.
    return QPointF(panel.x, panel.y)
           + QPointF(truncated(x + mStepAndRepeat->xOffset(pixels)),
                     truncated(y + mStepAndRepeat->yOffset(pixels)));
}

QPointF PanelGShape::referencePoint(RefElement element, RefPoint point) const
{
    return offsetAnchor(element, point, 0, 0);
}

QPointF PanelGShape::featurePosition(const AddFeatureCommand& feature) const
{
    const QPoint offset = offsetOf(feature);
    return offsetAnchor(feature.refElement(), feature.refPoint(), offset.x(), offset.y());
}

void PanelGShape::setFeaturePosition(AddFeatureCommand& feature, const QPointF& position, RefElement element,
                                     RefPoint point) const
{
    // The position must be in the panel item's coordinates, as referencePoint is. With the
    // position at (120.7, 40) and the reference at (100, 50) the offset is (20.7, -10), and
    // toUnits cuts it to 20 and -10 pixels before it converts them to the feature's units.
    const QPointF offset = position - referencePoint(element, point);
    feature.setRefElement(element);
    feature.setRefPoint(point);
    feature.setOffset(toUnits(offset.x(), feature.units()), toUnits(offset.y(), feature.units()));
}

void PanelGShape::updateHotspots()
{
    if (mProfile->isOutlineEmpty()) {
        // The list is emptied before the markers are deleted, so it does not hold a dangling
        // pointer at any time.
        qDeleteAll(std::exchange(mHotspots, {}));
        return;
    }

    // Markers stay once they are made, even when the boards go.
    const bool hasBoards = mStepAndRepeat->numX() >= 1 && mStepAndRepeat->numY() >= 1;
    const int elementCount = hasBoards ? static_cast<int>(RefElement::ReferToSnRLimits) + 1 : 1;
    // The index encodes both keys: element times anchorPointCount, plus point. Starting at the
    // present size makes only the markers that are missing, so a panel that gains boards keeps its
    // first group and gets the other two. This needs both enumerations to count up from 0 without
    // gaps.
    for (int index = mHotspots.size(); index < elementCount * anchorPointCount; ++index) {
        auto* marker = new Hotspot(this);
        marker->setElement(static_cast<RefElement>(index / anchorPointCount));
        marker->setPointIndex(static_cast<RefPoint>(index % anchorPointCount));
        marker->hide();
        mHotspots.append(marker);
    }
    for (Hotspot* marker : std::as_const(mHotspots))
        marker->setPos(referencePoint(marker->element(), marker->pointIndex()));
}

const Hotspot* PanelGShape::findHotspot(RefElement element, RefPoint point) const
{
    const auto found = std::ranges::find_if(mHotspots, [&](const Hotspot* marker) {
        return marker->element() == element && marker->pointIndex() == point;
    });
    return found == mHotspots.end() ? nullptr : *found;
}

QPointF PanelGShape::hotspotPosition(RefElement element, RefPoint point) const
{
    const Hotspot* marker = findHotspot(element, point);
    // A marker that was not made yet gives (0, 0), which a caller cannot tell from a marker that
    // stands there.
    return marker ? marker->pos() : QPointF();
}

bool PanelGShape::isHotspotVisible(RefElement element, RefPoint point) const
{
    const Hotspot* marker = findHotspot(element, point);
    return marker && marker->isVisible();
}

void PanelGShape::showAnchorPoints(RefElement element, bool visible)
{
    for (Hotspot* marker : std::as_const(mHotspots)) {
        if (marker->element() == element)
            marker->setVisible(visible);
    }
}

void PanelGShape::referToNearestHotspot(AddFeatureCommand& feature, const QPointF& position)
{
    const auto reach = float((200_inch).pixels());
    // Squared distances are compared, so no root is needed. The limit of twice the squared reach
    // lets a marker count up to about 1.41 times 200 inches, or 283 inches, away. Hidden markers
    // count too, and of two equally near ones the first in the list wins.
    float least = 2 * reach * reach;
    const Hotspot* nearest = nullptr;
    for (const Hotspot* marker : std::as_const(mHotspots)) {
        const QPointF delta = position - marker->pos();
        const float squaredDistance = narrowed(QPointF::dotProduct(delta, delta));
        if (squaredDistance < least) {
            least = squaredDistance;
            nearest = marker;
        }
    }
    if (!nearest)
        return;
    setFeaturePosition(feature, position, nearest->element(), nearest->pointIndex());
    updateFeaturePositions();
    update();
}

void PanelGShape::setMouseMode(MouseMode mode)
{
    mMouseMode = mode;
    if (mode == MouseMode::None) {
        mRememberedFeatures.clear();
    } else if (mode == MouseMode::ReferenceEditing) {
        // The selection is copied now because the click that picks a marker may change it.
        // setFeaturesReference later works on this copy.
        mRememberedFeatures = selectedFeatureCommands();
        // A marker that a rubber band has selected along with them would not report a click.
        for (Hotspot* marker : std::as_const(mHotspots))
            marker->setSelected(false);
    }
}

void PanelGShape::setFeaturesReference(const Hotspot* marker)
{
    if (mRememberedFeatures.isEmpty() || mMouseMode != MouseMode::ReferenceEditing || !marker)
        return;

    // The mode and the remembered list are reset before any feature changes, so one click on a
    // marker uses them up and a second one does nothing.
    mMouseMode = MouseMode::None;
    auto record = std::make_unique<UndoOperationData>(UndoOperation::ChangeProperty);
    for (AddFeatureCommand* feature : std::exchange(mRememberedFeatures, {})) {
        // The clone has to be taken before setFeaturePosition overwrites the reference and the
        // offset, or undo would bring back the new values.
        record->addDataPair(feature, undoValue(feature->clone()));
        // This is worked out from the old reference, so the feature stays where it is and only its
        // offset changes: a feature at 120, referred to 100, goes from offset 20 to offset -30
        // when the new marker is at 150.
        const QPointF position =
            referencePoint(feature->refElement(), feature->refPoint()) + offsetOf(*feature);
        setFeaturePosition(*feature, position, marker->element(), marker->pointIndex());
        for (GShape* item : createFeatureItems(feature))
            item->setSelected(true);
    }
    // Without a view the features keep their new reference, but the undo record is dropped.
    if (MainGraphicsView* view = canvas()) {
        view->pushUndo(std::move(record));
        view->refreshPropertyEditor();
    }
}

} // namespace Tilvane
