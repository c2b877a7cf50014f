/*
 * Creates and empties the reports of a step, each a JSON object with title, categories and items,
 * kept under its name. Whatever alters a report also sets the step's reportsChanged.
 */
#include "database/entity_ids.h"

#include <quemora/dml_data.h>

#include <QJsonArray>

#include <span>

using namespace Quemora;

int dml__rep_create(int stepId, const char* name, const char* title, int categoryCount,
                    const char* const* categories)
{
    Step* step = stepOf(stepId);
    if (!step)
        return 1;
    QJsonArray texts;
    for (const char* category : std::span(categories, categoryCount))
        texts.append(category);
    // An existing report of this name is replaced, items included.
    step->reports.insert(name, QJsonObject{{"title", title}, {"categories", texts}, {"items", QJsonArray()}});
    step->reportsChanged = true;
    return 0;
}

int dml__rep_clear(int reportId)
{
    const EntityName* entity = entityOf(reportId, dml_kind::Report);
    Step* step = entity ? JobStore::instance().step(entity->owner) : nullptr;
    if (!step)
        return 1;
    // This is a copy, so the changed report has to be inserted again below.
    QJsonObject report = step->reports.value(entity->report).toObject();
    // A report that is empty already does not mark the step as changed.
    if (report.value("items") != QJsonArray()) {
        report.insert("items", QJsonArray());
        step->reports.insert(entity->report, report);
        step->reportsChanged = true;
    }
    return 0;
}
