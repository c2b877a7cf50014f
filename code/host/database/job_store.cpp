/*
 * Opens jobs when they are asked for, keeps them for one line and writes the changed ones back at
 * its end. beginLine decides whether job() takes locks; job() then locks, reads and parses a file
 * once and hands out the same object until endLine. Clearing the map destroys the locks with the
 * jobs, which releases them, so saving has to come first.
 */
#include "database/job_store.h"

#include "database/job_lock.h"
#include "system/environment.h"
#include "system/files.h"
#include "system/log.h"

#include <QDir>

namespace Quemora {
namespace {

QString jobsFolder()
{
    return rootFolder() + "/jobs";
}

QString pathOf(const QString& jobName)
{
    return jobsFolder() + '/' + jobName + ".json";
}

std::optional<QByteArray> readJobFile(const QString& path)
{
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        return file.readAll();
    fail(path + ": cannot be read: " + file.errorString());
    return std::nullopt;
}

/// The job in those bytes with the changes that were made to an earlier reading of it.
std::optional<Job> withChangesOf(const Job& changed, const QByteArray& bytes, const QString& path)
{
    std::optional<Job> job = parseJob(bytes, path);
    for (const Step& step : changed.steps) {
        // Goes on past a failed parse too, so that the empty result is returned below.
        if (!job || !step.isChanged())
            continue;
        Step* target = job->findStep(step.name);
        if (!target) {
            fail(QStringLiteral("%1: the step \"%2\" was removed while it was edited").arg(path, step.name));
            return std::nullopt;
        }
        // The new entries will be appended to those now in the file, so entries saved there
        // meanwhile stay. Changed reports replace the file's as a whole.
        target->newEntries = step.newEntries;
        target->reports = step.reports;
        target->reportsChanged = step.reportsChanged;
    }
    return job;
}

} // namespace

JobStore& JobStore::instance()
{
    static JobStore store;
    return store;
}

void JobStore::beginLine(bool mayChange)
{
    mOpenJobs.clear();
    mLocking = mayChange;
}

int JobStore::endLine(bool keepChanges)
{
    int status = 0;
    for (const auto& [name, open] : mOpenJobs) {
        // A failed save does not keep the other jobs from being saved.
        if (keepChanges && open.job.isChanged() && save(name, open) != 0)
            status = 1;
    }
    mOpenJobs.clear();
    mLocking = false;
    return status;
}

int JobStore::save(const QString& name, const OpenJob& open)
{
    // There is no lock on a line that may not change jobs, and an unlocked one in a folder that
    // cannot be written.
    if (!open.lock || !open.lock->isLocked())
        return fail(pathOf(name) + ": cannot be written: no lock file can be made in its folder");

    // A script or a text editor takes no lock, and may have written the file since it was read.
    const std::optional<QByteArray> present = readJobFile(pathOf(name));
    if (!present)
        return 1;
    const std::optional<Job> job =
        *present == open.bytes ? open.job : withChangesOf(open.job, *present, pathOf(name));
    if (!job)
        return 1;

    return replaceFile(pathOf(name), formatJob(*job));
}

QStringList JobStore::jobNames() const
{
    QStringList names;
    for (const QFileInfo& file : QDir(jobsFolder()).entryInfoList({"*.json"}, QDir::Files, QDir::Name)) {
        // Takes off only the last suffix, so a.b.json is the job a.b.
        if (hasJob(file.completeBaseName()))
            names.append(file.completeBaseName());
    }
    return names;
}

bool JobStore::hasJob(const QString& name) const
{
    return isValidEntityName(name) && !rootFolder().isEmpty() && QFileInfo(pathOf(name)).isFile();
}

Job* JobStore::job(const QString& name)
{
    if (const auto open = mOpenJobs.find(name); open != mOpenJobs.end())
        return &open->second.job;
    if (!hasJob(name)) {
        fail(QStringLiteral("There is no job \"%1\"").arg(name));
        return nullptr;
    }

    const QString path = pathOf(name);
    const QString lockPath = path + ".lock";
    auto lock = mLocking ? std::make_unique<QLockFile>(lockPath) : nullptr;
    // The lock comes before the reading; otherwise another host could save in between, and this
    // one would work on old contents.
    if (lock && waitForJobLock(*lock, lockPath) != 0)
        return nullptr;
    const std::optional<QByteArray> bytes = readJobFile(path);
    if (!bytes)
        return nullptr;
    std::optional<Job> job = parseJob(*bytes, path);
    if (!job)
        return nullptr;
    // A std::map leaves its elements in place, so this pointer outlasts the opening of further
    // jobs.
    return &mOpenJobs.emplace(name, OpenJob{std::move(*job), *bytes, std::move(lock)}).first->second.job;
}

Step* JobStore::step(const StepName& name)
{
    Job* owner = job(name.job);
    Step* found = owner ? owner->findStep(name.step) : nullptr;
    // A missing job has already been logged by job().
    if (owner && !found)
        fail(QStringLiteral("The job \"%1\" has no step \"%2\"").arg(name.job, name.step));
    return found;
}

} // namespace Quemora
