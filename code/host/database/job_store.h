#pragma once

#include "database/job.h"

#include <QLockFile>

#include <map>
#include <memory>

namespace Quemora {

/// A step by the names of its job and of itself, which outlast a reading of the job.
struct StepName
{
    QString job;
    QString step;

    bool operator==(const StepName&) const = default;
};

/// The jobs below the root. Each line reads the jobs that it needs anew, so it sees what other hosts saved.
class JobStore
{
public:
    static JobStore& instance();

    /// A line that may change jobs locks each from its reading until endLine.
    void beginLine(bool mayChange);
    /// Saves the jobs that changed, or drops their changes, and unlocks them.
    int endLine(bool keepChanges);

    QStringList jobNames() const;
    bool hasJob(const QString& name) const;

    // Null, after a log line, for what is not there or cannot be read. They last until the next line.
    Job* job(const QString& name);
    Step* step(const StepName& name);

private:
    struct OpenJob
    {
        Job job;
        QByteArray bytes; ///< of the file as it was read
        std::unique_ptr<QLockFile> lock;
    };

    static int save(const QString& name, const OpenJob& open);

    std::map<QString, OpenJob> mOpenJobs;
    bool mLocking = false;
};

} // namespace Quemora
