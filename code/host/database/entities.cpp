/*
 * Looks up jobs, steps, fonts and reports by name and turns a hit into an id. dml__data_exists
 * starts the id at -1, and the helper for the kind overwrites it only on a hit, so a miss shows in
 * the id and a failure in the status. Ids chain downwards: a job's id is the parent for its steps,
 * and a step's id for its reports.
 */
#include "database/entity_ids.h"
#include "database/fonts.h"
#include "system/log.h"

#include <quemora/dml_data.h>
#include <quemora/gen_memory.h>

using namespace Quemora;

namespace {

int findJob(const QString& name, int& id)
{
    if (name == QLatin1String(dml_library_job)) {
        id = libraryJobId;
    } else if (JobStore::instance().hasJob(name)) {
        // The store can know a name and still give no job for it; that is a failure, not a miss.
        if (!JobStore::instance().job(name))
            return 1;
        id = idOf({dml_kind::Job, {name, {}}});
    }
    return 0;
}

int findStep(const QString& name, int jobId, int& id)
{
    // The library job's id is not in the table that entityOf searches, so it is answered here as a
    // plain miss.
    if (jobId == libraryJobId)
        return 0;
    const EntityName* parent = entityOf(jobId, dml_kind::Job);
    Job* job = parent ? JobStore::instance().job(parent->owner.job) : nullptr;
    if (job && job->findStep(name))
        id = idOf({dml_kind::Step, {parent->owner.job, name}});
    return job ? 0 : 1;
}

int findFont(const QString& name, int jobId, int& id)
{
    // "standard" at index 0 gets id 1, as Font::byId expects. That equals libraryJobId, so an id
    // means something only together with its kind.
    if (const int index = fontNames().indexOf(name); jobId == libraryJobId && index >= 0)
        id = index + 1;
    return 0;
}

int findReport(const QString& name, int stepId, int& id)
{
    const EntityName* parent = entityOf(stepId, dml_kind::Step);
    const Step* step = parent ? JobStore::instance().step(parent->owner) : nullptr;
    if (step && step->reports.contains(name))
        id = idOf({dml_kind::Report, parent->owner, name});
    return step ? 0 : 1;
}

int findEntity(dml_kind kind, const QString& name, int parentId, int& id)
{
    switch (kind) {
    case dml_kind::Job:
        return findJob(name, id);
    case dml_kind::Step:
        return findStep(name, parentId, id);
    case dml_kind::Font:
        return findFont(name, parentId, id);
    case dml_kind::Report:
        return findReport(name, parentId, id);
    }
    return fail(QStringLiteral("There are no entities of the kind %1").arg(static_cast<int>(kind)));
}

} // namespace

int dml__data_exists(dml_kind kind, const char* name, int parentId, bool* exists, int* id)
{
    *id = -1;
    const int status = findEntity(kind, QString::fromUtf8(name), parentId, *id);
    *exists = *id != -1;
    return status;
}

int dml__data_list(int parentId, dml_kind kind, char*** names, int* count)
{
    if (parentId != libraryJobId || kind != dml_kind::Font)
        return fail("Only the fonts of the library job can be listed");
    const QStringList fonts = fontNames();
    *count = fonts.size();
    *names = static_cast<char**>(gen__mem_calloc(fonts.size(), sizeof(char*)));
    // The buffer of qUtf8Printable ends with the statement, so each name needs its own copy.
    for (int i = 0; i < fonts.size(); ++i)
        (*names)[i] = gen__str_dup_fn(qUtf8Printable(fonts[i]));
    return 0;
}

int dml__data_lib_get_id(int* id)
{
    *id = libraryJobId;
    return 0;
}
