/*
 * Rounds positions, offsets and mouse points to the grid of a canvas. The steps and units are
 * copied on construction, so later changes to the canvas do not reach an existing object. position
 * and offset round in display units through snapped, whereas mouse rounds in host units.
 */
#include "graphics/qz_gshapes/qz_grid_snap.h"

#include "graphics/qz_gview/qz_gview.h"
#include "model/qz_gen/qz_length.h"

namespace Tilvane {

GridSnap::GridSnap(const MainGraphicsView* canvas)
{
    if (canvas && canvas->isSnapToGrid()) {
        mStepX = canvas->gridStepX();
        mStepY = canvas->gridStepY();
        mUnits = canvas->units();
    }
}

float GridSnap::snapped(double coordinate, float step) const
{
    // Divides by the step, so callers must check that it is above 0. A value of 0.26 with a step
    // of 0.1 becomes 3 steps.
    const int steps = truncated(std::round(Units::pixels2Units(truncated(coordinate), mUnits) / step));
    return step * float(steps);
}

QPointF GridSnap::position(const QPointF& position) const
{
    const auto snap = [this](double coordinate, float step) {
        return step > 0 ? Units::units2Pixels(snapped(coordinate, step), mUnits) : coordinate;
    };
    return {snap(position.x(), mStepX), snap(position.y(), mStepY)};
}

float GridSnap::offset(float value, UnitsEnum units, float step) const
{
    return step > 0 ? Length{snapped(Units::units2Pixels(value, units), step), mUnits}.in(units) : value;
}

QPointF GridSnap::mouse(const QPointF& scenePos) const
{
    const auto snap = [this](double coordinate, float step) {
        // A step too small for one pixel becomes 0 and must not be divided by.
        const int pixels = Units::units2Pixels(step, mUnits);
        return pixels > 0 ? std::round(coordinate / pixels) * pixels : coordinate;
    };
    return {snap(scenePos.x(), mStepX), snap(scenePos.y(), mStepY)};
}

} // namespace Tilvane
