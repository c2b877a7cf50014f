#pragma once

#include <QPointF>

#include <memory>

namespace Tilvane {

class FeatureGShape;
class UndoOperationData;

/// What the user does to features between a left press on one of them and its release: one step of undo.
/// Points are in the scene's coordinates.
class FeatureGesture
{
public:
    /// A resize for a press on one of the item's handles, otherwise a drag. Null for an item on no panel.
    static std::unique_ptr<FeatureGesture> start(FeatureGShape& item, const QPointF& press);

    virtual ~FeatureGesture() = default;

    /// Until the first call the gesture is a click, which changes nothing.
    virtual void moveTo(const QPointF& point) = 0;
    virtual void releaseAt(const QPointF& /*point*/) {}
    virtual bool isCancelledByOtherButtons() const { return false; }

    /// Adds a pair for each command that the gesture has changed.
    virtual void recordChanges(UndoOperationData& record) const = 0;
};

} // namespace Tilvane
