#pragma once

#include "graphics/qz_gshapes/qz_outline_gshape.h"
#include "graphics/qz_gshapes/qz_shown_command.h"

namespace Tilvane {

class AddVCutsCommand;

/// Shows the V-cuts of a panel as segment items. Its outline is the panel's, with a sub-polygon for each
/// board.
class VCutsGShape : public OutlineGShape
{
public:
    explicit VCutsGShape(QGraphicsItem* parent = nullptr);
    ~VCutsGShape() override;

    bool setCommand(Command* command) override;
    Command* getCommand() const override;

    /// Replaces the children, unless the outline is empty: the vertical cuts from the left, then the
    /// horizontal ones from the bottom.
    void createSegments();

    ClassType classType() const override { return ClassType::VCut; }
    /// Takes only a polygon.
    void setShape(const Shape* shape) override;
    void runPostCallback(const QString& name, PropertiesProvider_Interface* provider) override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    ShownCommand<AddVCutsCommand> mCommand;
};

} // namespace Tilvane
