#pragma once

class QLockFile;
class QProcessEnvironment;
class QString;

namespace Quemora {

/// Waits for the lock of a job, and fails when another host keeps it. In a folder that cannot be written the
/// lock stays open without a failure, since the job can still be read.
int waitForJobLock(QLockFile& lock, const QString& lockPath);

/// Prepares the environment of a script that this host will wait for. A host that the script starts then
/// fails on a lock of this host's, instead of waiting for it in turn.
void markAsWaitedFor(QProcessEnvironment& environment);

} // namespace Quemora
