#pragma once

#include "graphics/qz_gshapes/qz_feature_gesture.h"

#include <vector>

namespace Tilvane {

class AddFeatureCommand;
class PanelGShape;

/// Moves a feature, and the others that are selected, with the mouse and writes their offsets back. Nothing
/// else that moves an item changes its command.
class FeatureDrag : public FeatureGesture
{
public:
    FeatureDrag(FeatureGShape& item, const QPointF& press);

    void moveTo(const QPointF& point) override;
    void recordChanges(UndoOperationData& record) const override;

private:
    struct Moved
    {
        AddFeatureCommand* command;
        std::shared_ptr<const AddFeatureCommand> before;
        QPointF start;
    };

    void pickUp();
    void place(const Moved& moved, const QPointF& position) const;

    FeatureGShape& mItem;
    PanelGShape& mPanel;
    QPointF mPress;
    std::vector<Moved> mMoved; ///< in model order; empty until the mouse moves
};

} // namespace Tilvane
