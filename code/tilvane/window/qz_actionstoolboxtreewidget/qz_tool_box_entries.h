#pragma once

#include <QString>

#include <span>

namespace Tilvane {

/// One row of the tool box: a group's header, a sub-header within a group, or an action.
struct ToolBoxEntry
{
    bool isChild = false;
    QString text;
    QString icon;
    int actionId = 0;
    int subId = -1;
};

/// The rows from top to bottom. No two actions have the same pair of numbers.
std::span<const ToolBoxEntry> toolBoxEntries();

} // namespace Tilvane
