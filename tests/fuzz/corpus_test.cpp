/*
 * Replays the stored fuzz inputs as ordinary tests, one test for each target. The target's name
 * selects the folder, and the bytes of each file there go to the target's run function, which ends
 * the process on a wrong result.
 */
#include "fuzz/fuzz_targets.h"
#include "support/paths.h"

#include <QDir>

#include <gtest/gtest.h>

namespace Testing {
namespace {

class FuzzCorpus : public testing::TestWithParam<FuzzTarget>
{};

// The inputs named seed_* must be accepted, or the fuzzer would start from nothing.
TEST_P(FuzzCorpus, NoInputHarmsItsReader)
{
    const QFileInfoList inputs =
        QDir(projectPath("tests/fuzz/corpus/") + GetParam().name).entryInfoList(QDir::Files);
    // A missing folder lists no files, and the test would then pass without having read anything.
    ASSERT_FALSE(inputs.isEmpty());
    for (const QFileInfo& input : inputs) {
        QFile file(input.filePath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const bool accepted = GetParam().run(file.readAll());
        EXPECT_TRUE(accepted || !input.fileName().startsWith("seed_")) << qPrintable(input.fileName());
    }
}

INSTANTIATE_TEST_SUITE_P(Each, FuzzCorpus, testing::ValuesIn(fuzzTargets), testing::PrintToStringParamName());

} // namespace

// Gives the tests their names, so the target "job" yields a test ending in "/job".
void PrintTo(const FuzzTarget& target, std::ostream* stream)
{
    *stream << target.name;
}

} // namespace Testing
