#pragma once

#include "database/job_store.h"

#include <deque>

namespace Quemora {

/// The state in which one step is edited.
struct EditorGroup
{
    StepName step;
    std::optional<UnitsEnum> units = {}; ///< the job's own until they are set
    QStringList affectedLayers = {};     ///< in the job's order
    AttributeValues attributes = {};
    std::vector<int> openBrackets = {}; ///< the undo identifiers at which they opened
};

/// The editor groups of the host, by number, one of which is selected.
class EditorGroups
{
public:
    static EditorGroups& instance();

    /// The number of the step's group, which is opened when there is none.
    int open(const StepName& step);
    int select(int number);
    void closeAll() { *this = {}; }

    /// The selected group for -1. Null, after a log line, when there is no such group.
    EditorGroup* find(int number = -1);

private:
    std::deque<EditorGroup> mGroups;
    int mSelected = -1;
};

} // namespace Quemora
