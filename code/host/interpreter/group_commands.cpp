/*
 * Answers commands about jobs, steps, editor groups and units. Lookups go to JobStore, while
 * EditorGroups opens and selects groups. Answers go into the reply's text, and the returned status
 * is 0 for success. The units belong to the editor group, so the two commands for them need one.
 */
#include "interpreter/host_command.h"

namespace Quemora {
namespace {

constexpr ArgumentRule openJobRules[] = {{"job"}};

int openJob(const Call& call)
{
    return JobStore::instance().job(call.line.value("job")) ? 0 : 1;
}

constexpr ArgumentRule entityRules[] = {
    {"type", "job|step"},
    {"name"},
    ArgumentRule("parent_job").neededWith("type", "step"),
    ArgumentRule("parent_step").optional(),
    {"op", "list|yesno"},
};

// With steps "a" and "b", op="list" answers "a;b" for the name "*", "a" for "a", and leaves the
// text alone for "c", still with status 0. Only an unknown parent job gives 1.
int entityExist(const Call& call)
{
    QStringList names;
    if (call.line.value("type") == "job") {
        names = JobStore::instance().jobNames();
    } else if (const Job* job = JobStore::instance().job(call.line.value("parent_job"))) {
        for (const Step& step : job->steps)
            names.append(step.name);
    } else {
        return 1;
    }

    const QString name = call.line.value("name");
    // Tested first, so with "yesno" a "*" is looked up as an ordinary name.
    if (call.line.value("op") == "yesno")
        call.reply.text = names.contains(name) ? "yes" : "no";
    else if (name == "*")
        call.reply.text = names.join(';');
    else if (names.contains(name))
        call.reply.text = name;
    return 0;
}

constexpr ArgumentRule editorGroupRules[] = {{"job"}, ArgumentRule("is_step", "yes").optional(), {"name"}};

int editorGroup(const Call& call)
{
    const StepName step{call.line.value("job"), call.line.value("name")};
    // Keeps a group from being opened on a step that doesn't exist.
    if (!JobStore::instance().step(step))
        return 1;
    call.reply.text = QString::number(EditorGroups::instance().open(step));
    return 0;
}

constexpr ArgumentRule setGroupRules[] = {{"group", ValueKind::Count}};

int setGroup(const Call& call)
{
    return EditorGroups::instance().select(call.line.value("group").toInt());
}

int getUnits(const Call& call)
{
    call.reply.text = QLatin1String(QuemoraGenerics::Units::enum2Name(call.units));
    return 0;
}

constexpr ArgumentRule unitsRules[] = {{"type", "inch|mm"}};

int setUnits(const Call& call)
{
    // Changes the group, not `call.units`, which is a copy made for this call.
    call.group->units = QuemoraGenerics::Units::name2Enum(call.line.value("type"));
    return 0;
}

// get_units changes nothing but still has the Group scope, since `call.units` is filled in only
// for such commands.
constexpr HostCommand commands[] = {
    {"open_job", CommandScope::Query, openJobRules, openJob},
    {"entity_exist", CommandScope::Query, entityRules, entityExist},
    {"editor_group", CommandScope::Query, editorGroupRules, editorGroup},
    {"set_group", CommandScope::Query, setGroupRules, setGroup},
    {"get_units", CommandScope::Group, {}, getUnits},
    {"units", CommandScope::Group, unitsRules, setUnits},
};

} // namespace

std::span<const HostCommand> groupCommands()
{
    return commands;
}

} // namespace Quemora
