#pragma once

#include "graphics/qz_gshapes/qz_outline_gshape.h"
#include "graphics/qz_gshapes/qz_shown_command.h"

namespace Tilvane {

class CreateMoatCommand;

/// Shows a moat as segment items that run around each sub-polygon of its outline, half a line width out.
class MoatGShape : public OutlineGShape
{
public:
    explicit MoatGShape(QGraphicsItem* parent = nullptr);
    ~MoatGShape() override;

    bool setCommand(Command* command) override;
    Command* getCommand() const override;

    /// Replaces the children. After a failure those of the earlier sub-polygons stay.
    int createSegments();

    ClassType classType() const override { return ClassType::Moat; }
    void runPostCallback(const QString& name, PropertiesProvider_Interface* provider) override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    ShownCommand<CreateMoatCommand> mCommand;
};

} // namespace Tilvane
