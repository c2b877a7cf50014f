#pragma once

#include "graphics/qz_gview/qz_gview_codes.h"
#include "model/qz_gen/qz_length.h"

#include <QSize>
#include <QString>

#include <memory>

// The commands that the tool box's actions start with.

namespace Tilvane {

class Command;
class CreateMoatCommand;

/// What the starting values follow. Sizes are in host units.
struct ActionContext
{
    QSize panel;
    QSize board;
    UnitsEnum units = UnitsEnum::Inch;
    QString layerFilter;

    /// Features and patterns are sized as a share of the panel's width plus its height.
    int panelShare(int divisor) const
    {
        return static_cast<int>((qint64(panel.width()) + panel.height()) / divisor);
    }
};

/// A command without a name; null for an action that makes none. An unknown sub id gives the group's
/// plainest command.
std::unique_ptr<Command> makeActionCommand(ActionId action, int subId, const ActionContext& context);

constexpr bool isMoatAction(ActionId action, int subId)
{
    return action == ActionId::MechanicalFeature && subId == 0;
}

/// Gives a moat, new or brought back, its starting values.
void setUpMoat(CreateMoatCommand& moat, UnitsEnum units);

} // namespace Tilvane
