/*
 * Runs the sample model on the sample job and compares the log and the resulting entries, then
 * reads the model and writes it back to compare the bytes. Each test sets up its own host, so
 * neither sees the other's files.
 */
#include "model/qz_template/qz_template.h"
#include "support/printers.h"
#include "support/test_host.h"

#include <gtest/gtest.h>

namespace Tilvane {
namespace {

using Testing::TestHost;

TEST(SampleModel, RunsEveryCommandThatTheEditorPlacesWithoutAWarning)
{
    TestHost host;
    host.addSamples();
    const Testing::ProgramResult result = host.runModel("two_by_two");
    EXPECT_EQ(result.exitCode, 0);
    // The whole log is compared, so one additional line, such as a warning, fails the test.
    EXPECT_EQ(result.log, "Laid out step panel of job demo from the model two_by_two\n");

    const QStringList entries = host.entryLines();
    const std::pair<const char*, int> edits[] = {
        {"qzt_round_profile_corners,", 1},
        {"qzt_create_moat,", 1},
        {"qzt_add_breaktabs,", 1},
        {"qzt_add_vcuts,", 1},
        {"sr_fill,", 1},
        {"feature=pad,", 9},
        {"text_type=string,", 1},
        {"text_type=barcode,", 1},
    };
    // filter() keeps the entries that contain the text anywhere, so the count is of lines, not of
    // occurrences.
    for (const auto& [part, count] : edits)
        EXPECT_EQ(entries.filter(part).size(), count) << part;
}

TEST(SampleModel, IsInTheFormThatTheModuleWrites)
{
    TestHost host;
    host.addSamples();
    TilvaneTemplate model;
    ASSERT_EQ(model.readFromFile(qPrintable(host.path(TestHost::sampleModel)), UnitsEnum::Mm), 0);
    // Written in the unit it was read in; a change to the writer's format also needs a new sample
    // file.
    ASSERT_EQ(model.writeToFile(qPrintable(host.path("saved.xml")), UnitsEnum::Mm), 0);
    EXPECT_EQ(host.readFile("saved.xml"), host.readFile(TestHost::sampleModel));
}

} // namespace
} // namespace Tilvane
