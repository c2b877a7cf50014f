#pragma once

#include "model/qz_gen/qz_host_types.h"

#include <QPointF>

class MainGraphicsView;

namespace Tilvane {

/// The grid that features snap to. Halves are rounded away from zero, and a step of 0 or less leaves its
/// axis alone.
class GridSnap
{
public:
    /// Snaps nothing without a canvas, or while the canvas does not snap.
    explicit GridSnap(const MainGraphicsView* canvas);

    /// To a multiple of each step as it is given, in the display units.
    QPointF position(const QPointF& position) const;
    /// The same for an offset that is held in those units.
    float offsetX(float x, UnitsEnum units) const { return offset(x, units, mStepX); }
    float offsetY(float y, UnitsEnum units) const { return offset(y, units, mStepY); }
    /// To a multiple of each step in whole host units.
    QPointF mouse(const QPointF& scenePos) const;

private:
    /// From host units to display units.
    float snapped(double coordinate, float step) const;
    float offset(float value, UnitsEnum units, float step) const;

    float mStepX = 0;
    float mStepY = 0;
    UnitsEnum mUnits = UnitsEnum::Inch;
};

} // namespace Tilvane
