#include "database/job_store.h"

#include "system/environment.h"
#include "system/log.h"

#include <quemora/gen_log.h>

#include <QDir>
#include <QSaveFile>

namespace Quemora {
namespace {

constexpr int quietWaitMs = 2'000;
constexpr int longestWaitMs = 300'000;

QString jobsFolder()
{
    return rootFolder() + "/jobs";
}

QString pathOf(const QString& jobName)
{
    return jobsFolder() + '/' + jobName + ".json";
}

/// False only when another host keeps the job. In a folder that cannot be written the lock stays open:
/// the job can still be read, and saving it fails.
bool waitFor(QLockFile& lock, const QString& jobName)
{
    // A lock goes stale when its host dies, never by age: a script may run for long.
    lock.setStaleLockTime(0);
    if (lock.tryLock(quietWaitMs) || lock.error() != QLockFile::LockFailedError)
        return true;
    gen__log_write("NONE", "Waiting for another host to finish with the job \"%s\"", qUtf8Printable(jobName));
    return lock.tryLock(longestWaitMs);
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
        if (keepChanges && open.job.isChanged() && save(name, open) != 0)
            status = 1;
    }
    mOpenJobs.clear();
    mLocking = false;
    return status;
}

int JobStore::save(const QString& name, const OpenJob& open)
{
    QSaveFile file(pathOf(name));
    if (!open.lock || !open.lock->isLocked())
        return fail(file.fileName() + ": cannot be written: no lock file can be made in its folder");
    const QByteArray bytes = formatJob(open.job);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush()
        || !file.commit())
        return fail(file.fileName() + ": cannot be written: " + file.errorString());
    return 0;
}

QStringList JobStore::jobNames() const
{
    QStringList names;
    for (const QFileInfo& file : QDir(jobsFolder()).entryInfoList({"*.json"}, QDir::Files, QDir::Name)) {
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

    QFile file(pathOf(name));
    auto lock = mLocking ? std::make_unique<QLockFile>(file.fileName() + ".lock") : nullptr;
    if (lock && !waitFor(*lock, name)) {
        fail(file.fileName() + ": another host still holds its lock");
        return nullptr;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        fail(file.fileName() + ": cannot be read: " + file.errorString());
        return nullptr;
    }
    std::optional<Job> job = parseJob(file.readAll(), file.fileName());
    if (!job)
        return nullptr;
    return &mOpenJobs.emplace(name, OpenJob{std::move(*job), std::move(lock)}).first->second.job;
}

Step* JobStore::step(const StepName& name)
{
    Job* owner = job(name.job);
    Step* found = owner ? owner->findStep(name.step) : nullptr;
    if (owner && !found)
        fail(QStringLiteral("The job \"%1\" has no step \"%2\"").arg(name.job, name.step));
    return found;
}

} // namespace Quemora
