#pragma once

#include "database/editor_groups.h"
#include "interpreter/argument_rules.h"

namespace Quemora {

/// What a command answers, besides whether it was carried out.
struct Reply
{
    QString text;
    int status = 0; ///< of what the command ran
};

/// One running of a command of the host. Its arguments have passed the command's rules.
struct Call
{
    const Line& line;
    Reply& reply;

    // Only for a command that works on an editor group.
    EditorGroup* group = nullptr;
    Job* job = nullptr;
    UnitsEnum units = UnitsEnum::None; ///< inch or mm
};

enum class CommandScope {
    Query, ///< changes no job, so it need not wait for another host's lock
    Host,
    Group, ///< works on an editor group
};

/// A line-mode command that the host answers itself.
struct HostCommand
{
    const char* name;
    CommandScope scope;
    std::span<const ArgumentRule> rules;
    int (*run)(const Call& call);
};

/// Jobs, editor groups and units.
std::span<const HostCommand> groupCommands();
/// The affected layers and the current attributes.
std::span<const HostCommand> selectionCommands();
/// Those that become entries of a step.
std::span<const HostCommand> editCommands();
std::span<const HostCommand> scriptCommands();

} // namespace Quemora
