#pragma once

#include "database/job_store.h"

#include <quemora/dml_data.h>

namespace Quemora {

inline constexpr int libraryJobId = 1;

/// A job, a step or a report, by name. The names below its kind are empty.
struct EntityName
{
    dml_kind kind;
    StepName owner;
    QString report = {};

    bool operator==(const EntityName&) const = default;
};

/// The entity's id, which stays the same for as long as the process lives.
int idOf(const EntityName& entity);

/// Null, after a log line, for an id that is not of that kind.
const EntityName* entityOf(int id, dml_kind kind);

/// The step that the id of a step names; null after a log line.
Step* stepOf(int id);

} // namespace Quemora
