#pragma once

#include "graphics/qz_gshapes/qz_feature_gesture.h"
#include "model/qz_gen/qz_undo.h"

#include <QPointer>

namespace Tilvane {

class AddRectangleSurfaceComm;
class AddTextComm;

/// Pulls a band from a corner of a surface or a text, and on release fits the feature into it. A band or a
/// text without width or height changes nothing.
class FeatureResize : public FeatureGesture
{
public:
    /// `anchor` is the corner opposite the one that was grabbed.
    FeatureResize(FeatureGShape& item, const QPointF& anchor);
    ~FeatureResize() override;
    Q_DISABLE_COPY_MOVE(FeatureResize)

    void moveTo(const QPointF& point) override;
    void releaseAt(const QPointF& point) override;
    bool isCancelledByOtherButtons() const override { return true; }
    void recordChanges(UndoOperationData& record) const override;

private:
    class Band;

    QRectF bandTo(const QPointF& point) const;
    template <class Class>
    void resize(Class& command, const QRectF& band);

    FeatureGShape& mItem;
    QPointF mAnchor;
    QPointer<Band> mBand; ///< made at the first move; clearing the scene may delete it first
    UndoSnapshot mBefore; ///< null unless the command has changed
};

} // namespace Tilvane
