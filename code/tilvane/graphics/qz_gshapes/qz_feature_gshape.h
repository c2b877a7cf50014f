#pragma once

#include "graphics/qz_gshapes/qz_gshape.h"
#include "graphics/qz_gshapes/qz_shown_command.h"
#include "model/qz_shapes/qz_polygon.h"

#include <memory>

namespace Tilvane {

class AddFeatureCommand;
class FeatureDrawing;
class FeatureGesture;
class PanelGShape;
enum class RefElement : int;
enum class RefPoint : int;

/// Shows a pad, a rectangle surface, a text or a barcode at its origin, and lets the user drag and resize it.
///
/// The item is its command's callback receiver. A command that it is given must outlive it.
class FeatureGShape : public GShape
{
public:
    explicit FeatureGShape(QGraphicsItem* parent = nullptr);
    ~FeatureGShape() override;

    /// The item that shows the command, in constant time; null without one.
    static FeatureGShape* itemOf(const Command& command);

    /// Draws the preview of a command that is visible and not deleted, with its origin at the offset, and
    /// leaves the painter's state as it is. A pen or a brush replaces the feature's own. It is cheap for a
    /// command that has an item: the paths are kept, and a feature out of sight is skipped.
    static void drawFeature(QPainter& painter, const AddFeatureCommand& command, const Point& offset,
                            const QPen* pen = nullptr, const QBrush* brush = nullptr);

    /// Takes any feature command, and shows it as it is now. Given its own command again, the item catches up
    /// with it and keeps its z value and its selection. The command's values are not changed.
    bool setCommand(Command* command) override;
    Command* getCommand() const override;
    PropertyList getCommandProperties() override;

    /// Rebuilds the command's preview.
    void updateShape();
    /// Puts the item where the command says. Only with `snap`, and while the canvas snaps, is the command
    /// changed: its offsets are first rounded to the grid.
    void updatePosition(bool snap);
    /// Gives the command that reference, and the offsets from it to where the item stands.
    void storeOffset(RefElement element, RefPoint point);

    // Only the command turns or mirrors a feature: the item must show what the host will be sent.
    void rotate(float /*angle*/, const QPointF& /*centre*/) override {}
    void rotateInPlace(float /*angle*/, bool /*aboutCentre*/) override {}
    void mirrorX(const QPointF& /*axisPoint*/) override {}
    void flipHorizontal(bool /*keepPosition*/) override {}
    void mirrorY(const QPointF& /*axisPoint*/) override {}
    void flipVertical(bool /*keepPosition*/) override {}

    AddFeatureCommand& command() const { return *mCommand; }
    /// Null unless the item is a panel's child.
    PanelGShape* panel() const;

    ClassType classType() const override { return ClassType::Feature; }
    Shape* getShape() override { return &mOutline; }
    void setShape(const Shape* /*shape*/) override {}
    ShapeRect shapeBoundingRect() const override { return mBox; }
    QPainterPath shape() const override;
    void runPostCallback(const QString& name, PropertiesProvider_Interface* provider) override;
    void showContextMenu(const QPoint& screenPos) override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    bool sceneEvent(QEvent* event) override;
    void contextMenuEvent(QGraphicsSceneContextMenuEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    void releaseCommand();
    void followProperty(const QString& name);
    void paintReference(QPainter& painter) const;
    void paintHandles(QPainter& painter) const;
    void paintCrosshair(QPainter& painter) const;
    void endGesture();

    ShownCommand<AddFeatureCommand> mCommand;
    Polygon mOutline; ///< the preview, as the scene was last told
    ShapeRect mBox;   ///< of that outline
    std::unique_ptr<FeatureDrawing> mDrawing;
    std::unique_ptr<FeatureGesture> mGesture; ///< between a left press and its release
};

} // namespace Tilvane
