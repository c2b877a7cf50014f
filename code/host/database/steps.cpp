/*
 * Answers queries about a step: its table of repeated steps, the limits of its profile, and the
 * profile with its holes as a contour. An id is resolved to a step in the job store first, and a
 * call whose step is not found returns 1. The limits query also takes the id -1, which stands for
 * the first step repeated in the editor group's step.
 */
#include "database/editor_groups.h"
#include "database/entity_ids.h"
#include "geometry/contour.h"
#include "system/log.h"

#include <quemora/dml_data.h>
#include <quemora/mat_transform.h>

#include <cmath>

using namespace Quemora;

namespace {

dml_sr_entry tableEntry(const QString& jobName, const Repeat& repeat)
{
    const double angle = mat__trans_mod_rot(repeat.angle);
    // A whole number of quarter turns goes into the rotation field: 270 degrees give 3. For 45
    // degrees the quotient is 0.5, so the field gets mat_free_rotation and the angle field tells
    // the turn.
    const double quarters = angle / 90;
    return {
        .stepId = idOf({dml_kind::Step, {jobName, repeat.step}}),
        .x = repeat.origin.x,
        .y = repeat.origin.y,
        .dx = repeat.pitch.x,
        .dy = repeat.pitch.y,
        .nx = repeat.nx,
        .ny = repeat.ny,
        .rotation = quarters == std::trunc(quarters) ? static_cast<int>(quarters) : mat_free_rotation,
        .angle = angle,
    };
}

const Step* firstRepeatedStep()
{
    const EditorGroup* group = EditorGroups::instance().find();
    const Step* panel = group ? JobStore::instance().step(group->step) : nullptr;
    if (!panel)
        return nullptr;
    if (panel->repeats.empty()) {
        fail(
            QStringLiteral("The step \"%1\" repeats no step to take the board's size from").arg(panel->name));
        return nullptr;
    }
    // A repeat holds just a step name, which is looked up in the panel's own job.
    return JobStore::instance().step({group->step.job, panel->repeats.front().step});
}

} // namespace

int dml__data_getv(int stepId, const dml_getv_request* requests, int count)
{
    // Callers receive a pointer into this table. It holds until the next call, for whichever step,
    // clears and refills it, and it is not theirs to free.
    static std::vector<dml_sr_entry> table;

    const EntityName* entity = entityOf(stepId, dml_kind::Step);
    const Step* step = entity ? JobStore::instance().step(entity->owner) : nullptr;
    if (!step)
        return 1;
    table.clear();
    for (const Repeat& repeat : step->repeats)
        table.push_back(tableEntry(entity->owner.job, repeat));

    for (const dml_getv_request& request : std::span(requests, count)) {
        if (qstrcmp(request.name, "sr") != 0)
            return fail(QStringLiteral("A step has no item \"%1\"").arg(request.name));
        *request.entries = table.data();
        *request.count = static_cast<int>(table.size());
    }
    return 0;
}

int dml__stp_prf_limits(int stepId, mat_limits* limits)
{
    // A step without a profile gives limits of zeros and counts as success.
    const Step* step = stepId == -1 ? firstRepeatedStep() : stepOf(stepId);
    if (!step)
        return 1;
    *limits = step->profile.empty() ? mat_limits{0, 0, 0, 0} : limitsOf(step->profile);
    return 0;
}

int dml__stp_prf_get_poly_no_simplify(int stepId, const mat_transform* transform, mat_cont** contour,
                                      bool* found)
{
    const Step* step = stepOf(stepId);
    *found = step && !step->profile.empty();
    // No profile is a success with found set to false; a missing step is a failure. Neither
    // touches the contour.
    if (!*found)
        return step ? 0 : 1;

    const mat_transform turn = transform ? *transform : mat_transform();
    // Holes go through the same transform as the profile, so they keep their place in it. The
    // finished contour is released to the caller.
    std::vector<Outline> holes;
    holes.reserve(step->holes.size());
    for (const Outline& hole : step->holes)
        holes.push_back(transformed(hole, turn));
    *contour = makeContourWithHoles(transformed(step->profile, turn), holes).release();
    return 0;
}
