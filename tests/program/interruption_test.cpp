/*
 * Checks that a job and a model file keep their old content when the process that writes them is
 * killed or its write fails. A limit on file size breaks the write off: the signal this raises
 * either kills the process or is ignored, and then the save reports an error. The fixture runs the
 * model once and keeps the job's bytes for the later comparison. The killing happens in the child
 * process of EXPECT_EXIT, so the test lives on to look at the files.
 */
#include "model/qz_template/qz_template.h"
#include "support/model_text.h"
#include "support/printers.h"
#include "support/test_host.h"

#include <QDir>
#include <QScopeGuard>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <cerrno>
#include <csignal>

namespace {

using namespace Testing;
using namespace Testing::ModelText;
using testing::HasSubstr;

/// Well below the size of the job and of the model, and above that of a lock file and of a log.
constexpr rlim_t halfWay = 4096;
constexpr int moatCount = 50;

const QByteArray moats =
    command("CreateMoat", property("Layer filter", "rout") + property("lineWidth", "2")).repeated(moatCount);

/// While the result lives, no file grows beyond halfWay.
[[nodiscard]] auto limitFileSize(void (*onExcess)(int))
{
    rlimit before;
    getrlimit(RLIMIT_FSIZE, &before);
    // The hard limit stays as it was, since an unprivileged process could not raise it again when
    // the guard restores the old values.
    const rlimit limited{halfWay, before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limited);
    return qScopeGuard([before, handler = std::signal(SIGXFSZ, onExcess)] {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);
    });
}

void die(int /*signal*/)
{
    std::raise(SIGKILL);
}

/// A job against which the model has run once.
class Interruption : public testing::Test
{
protected:
    void SetUp() override
    {
        host.addJob();
        ASSERT_EQ(host.runModel(modelPath).exitCode, 0);
        ASSERT_EQ(host.entryLines().size(), moatCount);
        job = host.readFile("jobs/demo.json");
    }

    void expectTheOldJobAndAWorkingNextRun()
    {
        EXPECT_EQ(host.readFile("jobs/demo.json"), job);
        EXPECT_EQ(host.runModel(modelPath).exitCode, 0);
        // The run adds its 50 entries to the 50 from SetUp, which makes 100.
        EXPECT_EQ(host.entryLines().size(), 2 * moatCount);
    }

    TestHost host;
    // Must stay below host, which has to be constructed before it can write the file.
    const QString modelPath = host.writeFile("models/moats.xml", model("mm", moats));
    QByteArray job;
};

TEST_F(Interruption, AHostKilledBeforeItSignedItsLockHoldsNobodyUp)
{
    host.writeFile("jobs/demo.json.lock", "");
    expectTheOldJobAndAWorkingNextRun();
}

TEST_F(Interruption, AHostKilledWhileItWritesTheJobLeavesTheOldOne)
{
    const auto edit = [&] {
        auto runner = host.openStep();
        runner.exec("affected_layer", {"name=rout", "mode=single", "affected=yes"}, false);
        // Set after the step is open and its filter command has run, so that neither of them meets
        // the limit.
        const auto limit = limitFileSize(die);
        host.run(host.entryLines().first());
    };
    EXPECT_EXIT(edit(), testing::KilledBySignal(SIGKILL), "");
    expectTheOldJobAndAWorkingNextRun();
}

TEST_F(Interruption, ASaveOfAModelThatFailsOrIsKilledLeavesTheOldFile)
{
    using Tilvane::UnitsEnum;

    Tilvane::TilvaneTemplate edited;
    ASSERT_EQ(edited.readFromFile(qPrintable(modelPath), UnitsEnum::Mm), 0);
    const auto save = [&](void (*onExcess)(int)) {
        const auto limit = limitFileSize(onExcess);
        return edited.writeToFile(qPrintable(modelPath), UnitsEnum::Mm);
    };

    // With SIGXFSZ ignored, the write that exceeds the limit fails with EFBIG and the process goes
    // on.
    EXPECT_NE(save(SIG_IGN), 0);
    EXPECT_THAT(host.log().firstError().toStdString(), HasSubstr(qt_error_string(EFBIG).toStdString()));
    EXPECT_EQ(QDir(host.path("models")).entryList(QDir::Files), QStringList("moats.xml"));
    EXPECT_EQ(host.readFile(modelPath), model("mm", moats));

    EXPECT_EXIT(save(die), testing::KilledBySignal(SIGKILL), "");
    // Only the content is compared here, as a killed process cannot remove a file that it had
    // begun.
    EXPECT_EQ(host.readFile(modelPath), model("mm", moats));
}

} // namespace
