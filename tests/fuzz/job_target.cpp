/*
 * Feeds bytes to the job reader and puts an accepted job through what the editor does with it. The
 * last step is imported as a panel from the unchanged input, then the profiles are turned and
 * resized. Finally the job, with one new entry in each step, is formatted and parsed again to
 * check that nothing got lost.
 */
#include "database/job.h"
#include "fuzz/fuzz_targets.h"
#include "geometry/contour.h"
#include "model/qz_command/qz_odb2panel.h"
#include "support/test_host.h"

#include <QScopeGuard>

namespace Testing {
namespace {

using namespace Quemora;
namespace Units = QuemoraGenerics::Units;

void growProfile(const Step& step, double angle, double microns)
{
    const mat_transform turn{.rotation = angle == 0 ? 0 : mat_free_rotation, .angle = angle};
    std::vector<Outline> holes;
    holes.reserve(step.holes.size());
    for (const Outline& hole : step.holes)
        holes.push_back(transformed(hole, turn));

    mat_cont* contour = makeContourWithHoles(transformed(step.profile, turn), holes).release();
    // Captures the pointer by reference, because the calls below take its address and may replace
    // the contour.
    const auto release = qScopeGuard([&] { mat__cont_free(contour); });
    bool hasResult = false;
    mat__cont_make_inh(&contour);
    mat__cont_enlarge(&contour, Units::units2Pixels(microns, UnitsEnum::Micron), &hasResult);
}

/// As the editor does to start a panel from a job.
void importStep(const QByteArray& job, const QString& step)
{
    const TestHost host;
    host.writeFile("jobs/demo.json", job);
    Tilvane::ODB2Panel panel;
    if (panel.open("demo", step) != 0)
        return;
    panel.panelProfile().boundingRect();
    panel.nestedStepProfile().boundingRect();
}

} // namespace

bool fuzzJob(const QByteArray& input)
{
    std::optional<Job> job = parseJob(input, "job.json");
    if (!job)
        return false;
    if (!job->steps.empty())
        importStep(input, job->steps.back().name);

    for (Step& step : job->steps) {
        // Stands before the check for an empty profile, since the count at the end expects a new
        // entry in steps without a profile too.
        step.newEntries.push_back({"units,type=mm", UnitsEnum::Mm, {}, {}});
        if (step.profile.empty())
            continue;
        limitsOf(step.profile);
        // First grows the unturned profile by 1000 microns, then shrinks it by 300 at the angle of
        // the first repeat, if there is one.
        growProfile(step, 0, 1000);
        growProfile(step, step.repeats.empty() ? 0 : step.repeats.front().angle, -300);
    }

    const std::optional<Job> saved = parseJob(formatJob(*job), "job.json");
    require(saved && saved->steps.size() == job->steps.size(), "a saved job opens with all its steps");
    // A step read with two saved entries must come back with three.
    for (std::size_t i = 0; i < job->steps.size(); ++i)
        require(saved->steps[i].savedEntryCount == job->steps[i].savedEntryCount + 1, "no entry is lost");
    return true;
}

} // namespace Testing
