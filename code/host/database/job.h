#pragma once

#include "geometry/outline.h"

#include <quemora/units.h>

#include <QJsonObject>
#include <QMap>

#include <optional>
#include <vector>

namespace Quemora {

using QuemoraGenerics::Units::UnitsEnum;

/// A layer of a job. Each field holds one of the bits of dml_layer.
struct Layer
{
    QString name;
    int context = 0;
    int type = 0;
    int side = 0;
    int parity = 0;
    int polarity = 0;
    int drill = 0;
};

/// One line of a step-and-repeat table, in host units.
struct Repeat
{
    QString step;
    mat_point origin;
    mat_point pitch;
    int nx = 1;
    int ny = 1;
    double angle = 0; ///< degrees clockwise
};

/// The values of attributes by their names; a flag's is empty.
using AttributeValues = QMap<QString, QString>;

/// A command that edited a step, with the state that it ran in.
struct Entry
{
    QString line;
    UnitsEnum units;
    QStringList layers;
    AttributeValues attributes;
};

struct Step
{
    QString name;
    Outline profile; ///< empty for a step without one
    std::vector<Outline> holes;
    std::vector<Repeat> repeats;

    int savedEntryCount = 0;
    std::vector<Entry> newEntries;
    QJsonObject reports; ///< by name
    bool reportsChanged = false;

    bool isChanged() const { return reportsChanged || !newEntries.empty(); }
};

/// A job as it was read, with what has been added since.
struct Job
{
    UnitsEnum units = UnitsEnum::Mm;
    std::vector<Layer> layers;
    std::vector<Step> steps;
    QJsonObject document; ///< all of the file, so that keys which the host does not know are kept

    Step* findStep(const QString& name);
    bool isChanged() const;
};

/// Whether a job or a step may have that name. No other name reaches the file system.
bool isValidEntityName(const QString& name);

/// Nothing, after a log line that names `path` and the place, for a bad document.
std::optional<Job> parseJob(const QByteArray& bytes, const QString& path);

/// The job's file with its new entries and its reports.
QByteArray formatJob(const Job& job);

} // namespace Quemora
