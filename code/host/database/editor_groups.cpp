/*
 * Keeps one editing state per step in a deque where a group's number is its index; opening doesn't
 * select, so find() with -1 works only after select().
 */
#include "database/editor_groups.h"

#include "system/log.h"

#include <algorithm>

namespace Quemora {

EditorGroups& EditorGroups::instance()
{
    static EditorGroups groups;
    return groups;
}

int EditorGroups::open(const StepName& step)
{
    const auto number = std::ranges::find(mGroups, step, &EditorGroup::step) - mGroups.begin();
    if (std::size_t(number) == mGroups.size())
        mGroups.push_back({step});
    return static_cast<int>(number);
}

int EditorGroups::select(int number)
{
    if (std::size_t(number) >= mGroups.size())
        return fail(QStringLiteral("There is no editor group %1").arg(number));
    mSelected = number;
    return 0;
}

EditorGroup* EditorGroups::find(int number)
{
    // With nothing selected, -1 becomes the largest size_t, so the bounds check below refuses it
    // like other bad numbers.
    const std::size_t index = number == -1 ? mSelected : number;
    if (index < mGroups.size())
        return &mGroups[index];
    fail(number == -1 ? QStringLiteral("No editor group is selected")
                      : QStringLiteral("There is no editor group %1").arg(number));
    return nullptr;
}

} // namespace Quemora
