/*
 * Keeps the open undo brackets of each editor group and takes back entries that its step has
 * gained since a bracket was opened. A bracket is known by the entry count at its opening, so
 * undoing cuts the new entries back to that count. The functions give 0 for success.
 */
#include "database/editor_groups.h"
#include "database/entity_ids.h"
#include "system/log.h"

#include <quemora/dml_data.h>

#include <algorithm>

// The undo identifier of a step is the number of its entries.

using namespace Quemora;

namespace {

// Brackets opened after this one go with it: closing 5 in 3, 5, 8 leaves only 3.
int closeBracket(EditorGroup& group, std::int64_t id)
{
    const auto bracket = std::ranges::find(group.openBrackets, id);
    if (bracket == group.openBrackets.end())
        return fail(QStringLiteral("No undo bracket is open at %1").arg(id));
    group.openBrackets.erase(bracket, group.openBrackets.end());
    return 0;
}

} // namespace

int dml__data_undo_id(int group, int* id)
{
    const EditorGroup* editor = EditorGroups::instance().find(group);
    const Step* step = editor ? JobStore::instance().step(editor->step) : nullptr;
    if (!step)
        return 1;
    *id = step->savedEntryCount + static_cast<int>(step->newEntries.size());
    return 0;
}

int dml__data_undo_push(int stepId, int group, int id, dml_undo_kind kind, const dml_undo_record* record)
{
    EditorGroup* editor = EditorGroups::instance().find(group);
    const EntityName* step = entityOf(stepId, dml_kind::Step);
    if (!editor || !step)
        return 1;
    if (step->owner != editor->step)
        return fail(QStringLiteral("The editor group %1 does not edit the step ").arg(group)
                    + step->owner.step);
    // Only closing reads the record, which must not be null then; the bracket is named by its
    // openingId, not by `id`.
    if (kind == dml_undo_kind::Close)
        return closeBracket(*editor, record->openingId);
    editor->openBrackets.push_back(id);
    return 0;
}

int dml__data_undo_pop(int group, int id)
{
    EditorGroup* editor = EditorGroups::instance().find(group);
    Step* step = editor ? JobStore::instance().step(editor->step) : nullptr;
    if (!step || closeBracket(*editor, id) != 0)
        return 1;
    // With 12 saved entries, 15 keeps 3 new ones, while 10 keeps none, as saved entries are not
    // taken back here.
    const std::size_t kept = std::max(id - step->savedEntryCount, 0);
    step->newEntries.resize(std::min(kept, step->newEntries.size()));
    return 0;
}
