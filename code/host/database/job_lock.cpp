#include "database/job_lock.h"

#include "system/log.h"

#include <quemora/gen_log.h>

#include <QCoreApplication>
#include <QLockFile>
#include <QProcessEnvironment>

namespace Quemora {
namespace {

constexpr int quietWaitMs = 2'000;
constexpr int longestWaitMs = 300'000;

/// Holds the process ids of the hosts that wait for this process to end, separated by blanks.
constexpr char waitingHostsVariable[] = "QUEMORA_WAITING_HOSTS";

bool isHeldByWaitingHost(const QLockFile& lock)
{
    qint64 holder = 0;
    return lock.getLockInfo(&holder, nullptr, nullptr)
           && qEnvironmentVariable(waitingHostsVariable).split(' ').contains(QString::number(holder));
}

} // namespace

int waitForJobLock(QLockFile& lock, const QString& lockPath)
{
    // A lock goes stale when its host dies, never by age: a script may run for long.
    lock.setStaleLockTime(0);
    if (lock.tryLock(quietWaitMs) || lock.error() != QLockFile::LockFailedError)
        return 0;
    // A host that died before it wrote its name into the lock is never seen to be dead. Nothing can remove
    // the lock of a live one.
    if (!lock.getLockInfo(nullptr, nullptr, nullptr) && lock.removeStaleLockFile() && lock.tryLock())
        return 0;
    if (isHeldByWaitingHost(lock))
        return fail(lockPath + ": the job is locked by the host that runs this script");
    gen__log_write("NONE", "Waiting for another host to release %s", qUtf8Printable(lockPath));
    return lock.tryLock(longestWaitMs) ? 0 : fail(lockPath + ": another host still holds this lock");
}

void markAsWaitedFor(QProcessEnvironment& environment)
{
    const QString self = QString::number(QCoreApplication::applicationPid());
    environment.insert(waitingHostsVariable,
                       (environment.value(waitingHostsVariable) + ' ' + self).trimmed());
}

} // namespace Quemora
