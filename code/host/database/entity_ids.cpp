/*
 * Numbers jobs, steps and reports by their place in one table that only grows: the first gets
 * firstId, 2, and the next 3, so removing or reordering entries would change ids already given
 * out.
 */
#include "database/entity_ids.h"

#include "system/log.h"

#include <algorithm>
#include <deque>

namespace Quemora {
namespace {

constexpr int firstId = libraryJobId + 1;

std::deque<EntityName> entities;

} // namespace

int idOf(const EntityName& entity)
{
    const auto index = std::ranges::find(entities, entity) - entities.begin();
    if (std::size_t(index) == entities.size())
        entities.push_back(entity);
    return firstId + static_cast<int>(index);
}

const EntityName* entityOf(int id, dml_kind kind)
{
    // The pointer outlasts later idOf calls, since appending to a deque moves no element.
    if (id >= firstId && std::size_t(id - firstId) < entities.size() && entities[id - firstId].kind == kind)
        return &entities[id - firstId];
    fail(QStringLiteral("%1 is not the id of an entity of the kind %2").arg(id).arg(static_cast<int>(kind)));
    return nullptr;
}

Step* stepOf(int id)
{
    const EntityName* entity = entityOf(id, dml_kind::Step);
    return entity ? JobStore::instance().step(entity->owner) : nullptr;
}

} // namespace Quemora
