/*
 * Looks up steps by name, finds unsaved changes and checks names; findStep points into the job's
 * own vector, so its result ends when steps are added or removed.
 */
#include "database/job.h"

#include <algorithm>

namespace Quemora {

Step* Job::findStep(const QString& name)
{
    const auto step = std::ranges::find(steps, name, &Step::name);
    return step == steps.end() ? nullptr : &*step;
}

bool Job::isChanged() const
{
    return std::ranges::any_of(steps, &Step::isChanged);
}

bool isValidEntityName(const QString& name)
{
    const auto isAllowed = [](QChar c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || QLatin1String("+-_.").contains(c);
    };
    return !name.isEmpty() && !name.startsWith('.') && std::ranges::all_of(name, isAllowed);
}

} // namespace Quemora
