#pragma once

#include <quemora/units.h>

#include <QStringList>

namespace QuemoraGenerics {

/// Sends line-mode commands to the host's interpreter and keeps the answer to the last.
class LineModeCommandRunner
{
public:
    explicit LineModeCommandRunner(Units::UnitsEnum units = Units::UnitsEnum::None)
        : mUnits(units)
    {}

    /// Each argument is one "key=value", cut at its first "="; none is parsed any further. `traced` lets
    /// the command into the host's trace. Gives 0 when the host carried the command out.
    int exec(const QString& command, const QStringList& arguments, bool traced);

    const QString& response() const { return mResponse; }
    /// The last command's own status, such as a script's exit code.
    int status() const { return mStatus; }

    /// The commands that follow give their lengths in inch or in mm, whichever goes with these units.
    /// With None they follow the host's own setting.
    void setUnits(Units::UnitsEnum units) { mUnits = units; }
    Units::UnitsEnum units() const { return mUnits; }

    /// The commands that follow act on that editor group instead of the selected one.
    void setEditorGroup(int group) { mEditorGroup = group; }

private:
    Units::UnitsEnum mUnits;
    int mEditorGroup = -1;
    QString mResponse;
    int mStatus = 0;
};

} // namespace QuemoraGenerics
