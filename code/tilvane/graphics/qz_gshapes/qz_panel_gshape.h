#pragma once

#include "graphics/qz_gshapes/qz_gshape.h"

#include <QSet>

#include <map>
#include <memory>
#include <vector>

namespace Tilvane {

class AddFeatureCommand;
class CreateMoatCommand;
class FeatureGShape;
class Hotspot;
class PanelPainter;
class Polygon;
class SetProfileCommand;
class SimpleSnRCommand;
class TilvaneTemplate;
enum class MouseMode : int;
enum class RefElement : int;
enum class RefPoint : int;

/// The panel: its outline, its boards and the commands placed on it, which it owns and draws.
///
/// The item stays at the scene's origin and the outline lies where the profile says, so the panel's
/// coordinates are the scene's. Boards are measured from the lower-left corner of the outline's box.
class PanelGShape : public GShape, public UndoDataProvider_Inteface, public UndoImplementor_Inteface
{
public:
    explicit PanelGShape(QGraphicsItem* parent = nullptr);
    /// The outline is the shape's box.
    explicit PanelGShape(const Shape* box, QGraphicsItem* parent = nullptr);
    explicit PanelGShape(const Polygon* profileShape, QGraphicsItem* parent = nullptr);
    ~PanelGShape() override;

    const SetProfileCommand& profile() const { return *mProfile; }
    /// Takes a copy, and fits the scene's rectangle around it.
    void setProfile(const SetProfileCommand& profile);
    const SimpleSnRCommand& stepAndRepeat() const { return *mStepAndRepeat; }
    void setStepAndRepeat(const SimpleSnRCommand& stepAndRepeat);
    /// Makes the boards, the markers and the features follow the profile and the step-and-repeat.
    void updateGeometry();

    /// Places the command and gives it, or gives null. A profile or a simple step-and-repeat replaces the
    /// panel's own. The other step-and-repeats and rout layers are neither drawn nor listed; one that comes
    /// with its index in a loaded model is kept for createTemplate.
    Command* addCommand(std::unique_ptr<Command> command, int modelIndex = -1);
    /// In model order, the deleted ones included.
    QList<Command*> placedCommands() const;
    bool isPlaced(const Command* command) const { return mPlacedSet.contains(command); }
    /// Puts the placed commands in that order, and any that it lacks after them, and stacks the features'
    /// items likewise.
    void setCommandOrder(const QList<Command*>& order);
    /// Deleted or not; null without one.
    CreateMoatCommand* firstMoatCommand() const;
    /// Those that are selected, visible and not deleted, in model order.
    QList<AddFeatureCommand*> selectedFeatureCommands() const;

    /// The item of a placed feature, which is the command's callback receiver, in constant time. Null for
    /// any other command.
    FeatureGShape* featureItem(const Command* command) const;
    /// Makes the item of a placed feature show the command as it is now, and gives it; other commands have
    /// none. An item that exists is renewed rather than replaced, because open property lists refer to it:
    /// do not discard it first.
    QList<GShape*> createFeatureItems(Command* command);

    /// Clones of the placed commands, the profile and the step-and-repeat, with the commands that were
    /// only kept back at their indexes. A profile or a step-and-repeat that came before one of those keeps
    /// its index too.
    std::unique_ptr<TilvaneTemplate> createTemplate() const;

    /// The boxes of one board and of all boards are relative to the step-and-repeat's origin; the next
    /// two operations allow for that.
    ShapeRect referenceBox(RefElement element) const;
    /// Where a feature's offsets are measured from, in the panel's coordinates, marker or not.
    QPointF referencePoint(RefElement element, RefPoint point) const;
    /// Where the feature's origin lies, in the panel's coordinates (on the first board, for one on each).
    QPointF featurePosition(const AddFeatureCommand& feature) const;
    /// Gives the feature that reference, and the offsets from it to a position in the panel's coordinates.
    /// Its item is not moved.
    void setFeaturePosition(AddFeatureCommand& feature, const QPointF& position, RefElement element,
                            RefPoint point) const;

    const QList<Hotspot*>& hotspots() const { return mHotspots; }
    /// (0, 0) without such a marker.
    QPointF hotspotPosition(RefElement element, RefPoint point) const;
    bool isHotspotVisible(RefElement element, RefPoint point) const;
    void showAnchorPoints(RefElement element, bool visible);

    /// Reference editing applies to the features that are selected when it starts.
    void setMouseMode(MouseMode mode);
    /// Ends reference editing: those features stay where they are, measured from the marker, as one step
    /// of undo.
    void setFeaturesReference(const Hotspot* marker);

    /// For PanelChange, two pairs without provider whose snapshotOf are the step-and-repeat and the
    /// profile. For Order, the panel and a CommandOrder (QVariant::fromValue).
    std::unique_ptr<IUndoOperationData> createUndoData(UndoOperation operation) override;
    QString getUndoDataProviderTitle() const override;
    bool undoOperation(UndoOperation operation, const IUndoDataPair* pair) override;

    ClassType classType() const override { return ClassType::Panel; }
    Shape* getShape() override;
    void setShape(const Shape* shape) override;
    void runPostCallback(const QString& name, PropertiesProvider_Interface* provider) override;
    int readXml(XmlHelper& xml) override;
    void showContextMenu(const QPoint& screenPos) override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    void createProperties(QList<BaseProperty*>& list) override;
    int writeHeaderXml(XmlHelper& xml) override;
    int writeChildrenXml(XmlHelper& /*xml*/) override { return 0; }
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void dropEvent(QGraphicsSceneDragDropEvent* event) override;

private:
    void renewCommand(Command& command);
    void updateSceneRect();
    void updateHotspots();
    void updateFeaturePositions();
    /// The anchor point moved by an offset and, for the boards' boxes, to the step-and-repeat's origin.
    QPointF offsetAnchor(RefElement element, RefPoint point, int dx, int dy) const;
    const Hotspot* findHotspot(RefElement element, RefPoint point) const;
    void referToNearestHotspot(AddFeatureCommand& feature, const QPointF& position);

    std::unique_ptr<SetProfileCommand> mProfile;
    std::unique_ptr<SimpleSnRCommand> mStepAndRepeat;
    std::unique_ptr<PanelPainter> mPainter;

    std::vector<std::unique_ptr<Command>> mPlacedCommands;
    QSet<const Command*> mPlacedSet;
    /// The commands of a loaded model that the editor does not show, by their index in it.
    std::multimap<int, std::unique_ptr<Command>> mKeptCommands;
    // Where that model had its profile and its step-and-repeat; -1 for none.
    int mProfileIndex = -1;
    int mStepAndRepeatIndex = -1;

    MouseMode mMouseMode;
    QList<Hotspot*> mHotspots;
    QList<AddFeatureCommand*> mRememberedFeatures;
};

} // namespace Tilvane
