/*
 * Feeds bytes to the model reader, then updates, saves and runs what it accepts. The saved file
 * must open again, and a run on a demo job must leave that job's step in place. The run goes
 * through a command registered with the host, whose handler finds the model in a shared pointer.
 */
#include "fuzz/fuzz_targets.h"
#include "model/qz_template/qz_template_registry.h"
#include "support/test_host.h"

#include <quemora/dml_data.h>
#include <quemora/gen_line.h>

#include <QScopedValueRollback>

namespace Testing {
namespace {

using namespace Tilvane;

// The handler's signature has no room for the model, so it is passed here. Set only while the host
// runs the command.
TilvaneTemplate* runningModel = nullptr;

int runModelOnDemo(int /*handle*/)
{
    TemplateRunParams params;
    params.mJobName = "demo";
    params.mPanelName = "panel";
    bool exists = false;
    int group = -1;
    LineModeCommandRunner runner;
    // The order matters: the second lookup needs the job's ID from the first, and the group needs
    // both IDs.
    require(dml__data_exists(dml_kind::Job, "demo", -1, &exists, &params.mJobDID) == 0
                && dml__data_exists(dml_kind::Step, "panel", params.mJobDID, &exists, &params.mPanelDID) == 0
                && openEditorGroup(params, runner, group) == 0,
            "the panel opens");
    return runningModel->run(params, runner);
}

/// As one line of the host, so that the job is read and saved once.
void runWithoutScripts(TestHost& host, TilvaneTemplate& model)
{
    static constexpr gen_line_comm command{.name = "fuzz_run", .handler = runModelOnDemo};
    // Static, so the command is registered once per process and not again for the next input.
    static const int registration = gen__line_add_comms(&command, 1, 0);
    require(registration == 0, "the host takes the command");

    // Takes the commands out and puts back those that are not scripts, so a script in the input is
    // not run.
    for (auto& each : model.takeCommands()) {
        if (each->commType() != CommandType::RunScript)
            model.addCommand(std::move(each));
    }
    host.addJob();
    const QScopedValueRollback running(runningModel, &model);
    host.run(command.name);
    require(!host.step().isEmpty(), "the job is whole after a run");
}

} // namespace

bool fuzzModel(const QByteArray& input)
{
    TestHost host;
    const QByteArray path = host.writeFile("model.xml", input).toUtf8();
    TilvaneTemplate model;
    if (model.readFromFile(path, UnitsEnum::Pixel) != 0)
        return false;
    for (const auto& command : model.commands())
        command->update();

    // A refused write is accepted. After a successful one, a fresh template must read the file,
    // which has replaced the input.
    if (model.writeToFile(path, model.units()) == 0)
        require(TilvaneTemplate().readFromFile(path, UnitsEnum::Pixel) == 0, "a saved model opens");
    runWithoutScripts(host, model);
    return true;
}

} // namespace Testing
