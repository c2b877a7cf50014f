/*
 * Turns a change of the box's state into a signal that carries the command and whether the box is
 * fully checked; without a command it emits nothing.
 */
#include "window/qz_EntitiesTree/qz_special_check_box.h"

namespace Tilvane {

SpecialCheckBox::SpecialCheckBox(QWidget* parent, Command* command)
    : QCheckBox(parent)
    , mCommand(command)
{
    connect(this, &QCheckBox::stateChanged, this, &SpecialCheckBox::setCommandVisibility);
}

void SpecialCheckBox::setCommandVisibility(int state)
{
    if (mCommand)
        emit commandVisibilityChanged(mCommand, state == Qt::Checked);
}

} // namespace Tilvane

#include "moc_qz_special_check_box.cpp"
