/*
 * Feeds small jobs to parseJob and compares the refusals, the parsed repeats and the text that
 * formatJob writes back. Other tests put a job file into a TestHost, open a step and ask the
 * C-style functions for its profile and limits, or run a model on it. Lengths are given in mm in
 * the job and come out as whole units. The last test converts such units to display text and back.
 */
#include "database/job.h"
#include "support/contours.h"
#include "support/printers.h"
#include "support/test_host.h"

#include <quemora/dml_data.h>
#include <quemora/mat_contour.h>

#include <QJsonDocument>

#include <gmock/gmock.h>

#include <numbers>

using testing::HasSubstr;

namespace {

// Units in a millimetre. An int therefore ends at about 5368 mm, which is why 6000 is refused
// below.
constexpr int mm = 400'000;

/// A job in mm, written with single quotes.
QByteArray jobWith(QByteArray members)
{
    return "{\"units\": \"mm\",\n" + members.replace('\'', '"') + '}';
}

QByteArray stepWith(const QByteArray& members)
{
    // The members land in steps[1], the panel, while steps[0] is a bare pcb that repeats can name.
    return jobWith("'steps': [{'name': 'pcb'}, {'name': 'panel', " + members + "}]");
}

int stepId(const char* name)
{
    // The first lookup puts the job's id into id, the second takes it as the parent and overwrites
    // it with the step's.
    bool exists = false;
    int id = -1;
    dml__data_exists(dml_kind::Job, "demo", -1, &exists, &id);
    dml__data_exists(dml_kind::Step, name, id, &exists, &id);
    return id;
}

} // namespace

TEST(JobFile, ABadOneIsRefusedWithItsPlaceAndValue)
{
    // Two cases need arithmetic. The arc from (0,0) to (4,0) about (1,0) has radii of 1 and 3, so
    // no circle fits it. A corner at 6000 mm would be 2,400,000,000 units, more than an int holds.
    const struct
    {
        QByteArray bytes;
        const char* message;
    } cases[] = {
        {"", "j.json:1: "},
        {jobWith("'layers': [],\n'steps': [{'name"), "j.json:3: "},
        {jobWith("'x': " + QByteArray(100'000, '[')), "j.json:2: too deeply nested"},
        {"[]", "the document is []"},
        {"{}", "units is missing"},
        {R"({"units": "yard"})", R"(units is "yard")"},
        {jobWith("'layers': 3"), "layers is 3"},
        {jobWith("'layers': [{'name': 'a', 'type': 'gold', 'side': 'top'}]"), R"(layers[0].type is "gold")"},
        {jobWith("'steps': [{'name': 'a'}, {'name': 'a'}]"), R"(steps[1].name is "a")"},
        {jobWith("'steps': [{'name': '../a'}]"), R"(steps[0].name is "../a")"},
        {stepWith("'profile': [[0,0], [1]]"), "steps[1].profile[1] is [1]"},
        {stepWith("'profile': [[0,0], [6000,0]]"), "steps[1].profile[1][0] is 6000"},
        {stepWith("'profile': [[0,0], [4,0, 1,0, 'cw']]"), "equally far from its centre"},
        {stepWith("'repeats': [{'step': 'pcb', 'nx': 1.5}]"), "steps[1].repeats[0].nx is 1.5"},
        {stepWith("'repeats': [{'step': 'pcb', 'x': '15'}]"), R"(repeats[0].x is "15")"},
        {stepWith("'repeats': [{'step': 'coupon'}]"), R"(repeats[0].step is "coupon")"},
        {stepWith("'repeats': [{'step': 'pcb', 'nx': 3}]"),
         "steps[1].repeats[0].dx is missing; it must be a number, since nx is 3"},
        {stepWith("'repeats': [{'step': 'pcb', 'dx': 90, 'nx': 2, 'ny': 2}]"),
         "steps[1].repeats[0].dy is missing"},
        {stepWith("'entries': {}"), "steps[1].entries is {}"},
    };
    for (const auto& [bytes, message] : cases) {
        // A new capture for each case, made before parsing, so that the first error and the count
        // of one line belong to this case alone.
        const Quemora::LogCapture log;
        EXPECT_FALSE(Quemora::parseJob(bytes, "j.json")) << message;
        EXPECT_THAT(log.firstError().toStdString(), HasSubstr(message));
        EXPECT_EQ(log.lines().size(), 1);
    }
}

TEST(JobFile, ARepeatMayLeaveOutWhatItsCountsDoNotNeed)
{
    // A pitch is needed only along an axis whose count is above 1. Missing counts become 1 and
    // missing offsets 0, but a count of 0 that is written out stays 0.
    const struct
    {
        QByteArray repeat;
        mat_point origin;
        mat_point pitch;
        int nx;
        int ny;
    } cases[] = {
        {"{'step': 'pcb'}", {0, 0}, {0, 0}, 1, 1},
        {"{'step': 'pcb', 'x': 5, 'ny': 3, 'dy': 60}", {5 * mm, 0}, {0, 60 * mm}, 1, 3},
        {"{'step': 'pcb', 'nx': 0, 'ny': 1}", {0, 0}, {0, 0}, 0, 1},
        {"{'step': 'pcb', 'dx': 90, 'dy': 60, 'nx': 2, 'ny': 2}", {0, 0}, {90 * mm, 60 * mm}, 2, 2},
    };
    for (const auto& [repeat, origin, pitch, nx, ny] : cases) {
        SCOPED_TRACE(repeat.toStdString());
        const std::optional<Quemora::Job> job =
            Quemora::parseJob(stepWith("'repeats': [" + repeat + ']'), "j.json");
        ASSERT_TRUE(job);
        const Quemora::Repeat& read = job->steps[1].repeats.at(0);
        EXPECT_EQ(read.origin, origin);
        EXPECT_EQ(read.pitch, pitch);
        EXPECT_EQ(std::pair(read.nx, read.ny), std::pair(nx, ny));
        EXPECT_EQ(read.angle, 0);
    }
}

TEST(JobFile, ARunRefusesARepeatWithoutItsPitchAndLeavesTheJobAsItWas)
{
    const Testing::TestHost host;
    host.addSamples();
    const QByteArray job = host.readFile("jobs/demo.json");
    // Without this check a change to the sample's spacing would make the replacement do nothing,
    // and the run would start from a sound job.
    ASSERT_TRUE(job.contains(R"("dx": 90, )"));
    host.writeFile("jobs/demo.json", QByteArray(job).replace(R"("dx": 90, )", ""));
    // Read after the edit, since the run must leave the broken job as it found it.
    const QByteArray before = host.readFile("jobs/demo.json");

    const Testing::ProgramResult run = host.runModel("two_by_two");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.log.toStdString(), HasSubstr("steps[1].repeats[0].dx is missing"));
    EXPECT_EQ(run.output, QStringList());
    EXPECT_EQ(host.readFile("jobs/demo.json"), before);
}

TEST(JobFile, IsWrittenWithAllItsKeysAndACornerToALine)
{
    // The keys lot, entries and the quoted one go through with a number beyond 32 bits, a letter
    // outside ASCII, escaped quotes, empty containers and deep nesting.
    const QByteArray bytes =
        stepWith("'profile': [[0,0], [0.1,0], [0,25.4]], 'lot': 123456789012, 'entries': [{'by': 'Zoë'}],"
                 "'a \\'key\\'': [[], {}, [[[{'deep': null}]]], true]");
    const QByteArray written = Quemora::formatJob(Quemora::parseJob(bytes, "j.json").value());
    // Comparing documents leaves spacing free; the next check fixes the line of a corner.
    EXPECT_EQ(QJsonDocument::fromJson(written), QJsonDocument::fromJson(bytes));
    EXPECT_THAT(written.toStdString(), HasSubstr(" [0.1,0],\n"));
}

TEST(StepProfile, TheSampleBoardHasItsArcsNotchAndHole)
{
    Testing::TestHost host;
    host.addSamples();

    mat_cont* contour = nullptr;
    bool found = false;
    ASSERT_EQ(dml__stp_prf_get_poly_no_simplify(stepId("pcb"), nullptr, &contour, &found), 0);
    // Takes the contour at once, so that it is freed even if an assertion below ends the test.
    const mat_cont_ptr owner(contour);
    ASSERT_TRUE(found);
    const Testing::ContourMeasures measures = Testing::measure(contour);
    EXPECT_EQ(measures.islands, 1);
    EXPECT_EQ(measures.holes, 1);
    EXPECT_EQ(measures.lines, 8);
    // Less four corners and a hole of radius 3, and a notch of 6 x 12.
    constexpr double circle = 9 * std::numbers::pi;
    // The circle terms cancel: 4000 - 36 - 72 leaves 3892 square mm.
    EXPECT_NEAR(measures.area / mm / mm, 80 * 50 - (36 - circle) - circle - 6 * 12, 1e-6);
}

TEST(StepProfile, LimitsIncludeTheBulgeOfAnArcAndTheIdMinusOneIsTheRepeatedStep)
{
    Testing::TestHost host;
    // The arc runs anticlockwise from (10,0) to (10,4) about (10,2), so it passes through (12,2)
    // and the limits reach 12 mm although no corner lies beyond 10. The panel has no profile of
    // its own, hence the zeros for its id.
    host.writeFile(
        "jobs/demo.json",
        jobWith("'steps': [{'name': 'pcb', 'profile': [[0,0], [10,0], [10,4, 10,2, 'ccw'], [0,4]]},"
                "{'name': 'panel', 'repeats': [{'step': 'pcb'}]}]"));
    mat_limits limits;
    host.openStep("demo", "panel");
    EXPECT_EQ(dml__stp_prf_limits(-1, &limits), 0);
    EXPECT_EQ(limits, (mat_limits{0, 0, 12 * mm, 4 * mm}));
    EXPECT_EQ(dml__stp_prf_limits(stepId("panel"), &limits), 0);
    EXPECT_EQ(limits, (mat_limits{0, 0, 0, 0}));

    host.openStep("demo", "pcb");
    // The open step repeats nothing, so -1 has no step to stand for.
    EXPECT_EQ(dml__stp_prf_limits(-1, &limits), 1);
}

TEST(DisplayValue, IsShortAndReadsBackAsTheSameLength)
{
    EXPECT_EQ(dml__data_pixels_to_val_str(-1'016'000, gen_units_enum::Metric), "-2.54");
    EXPECT_EQ(dml__data_pixels_to_val_str(1'016'000, gen_units_enum::Imperial), "0.1");
    int pixels = 0;
    for (const gen_units_enum units : {gen_units_enum::Imperial, gen_units_enum::Metric}) {
        // 400'001 is 1.0000025 mm, so rounding the text to a few decimals would lose the last
        // unit.
        for (const int length : {0, 1, 400'001, 2'000'000'003}) {
            EXPECT_EQ(dml__data_val_to_pixels(dml__data_pixels_to_val_str(length, units), units, &pixels), 0);
            EXPECT_EQ(pixels, length);
        }
    }
    for (const char* text : {"", "1,5", "nan", "6000", "-6000"})
        EXPECT_EQ(dml__data_val_to_pixels(text, gen_units_enum::Metric, &pixels), 1) << text;
}
