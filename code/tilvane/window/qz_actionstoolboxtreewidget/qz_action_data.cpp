/*
 * Records the two numbers of a dragged action together, as one pair.
 */
#include "window/qz_actionstoolboxtreewidget/qz_action_data.h"

namespace Tilvane {

void ActionData::setAction(int actionId, int subId)
{
    mActionId = actionId;
    mSubId = subId;
}

} // namespace Tilvane

#include "moc_qz_action_data.cpp"
