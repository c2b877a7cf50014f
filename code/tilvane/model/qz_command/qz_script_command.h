#pragma once

#include "model/qz_command/qz_command_ext.h"

namespace Tilvane {

enum class ScriptLocation : int { AnyDirectory = 0, SystemScripts = 1, UserScripts = 2 };

/// Has the host run a script, whose environment names the job, the panel step and the model.
class RunScriptCommand : public Copyable<RunScriptCommand, CommandExt>
{
public:
    struct Values
    {
        QString scriptPath = {};
        QString scriptArgs = {};
        ScriptLocation scriptLocation = ScriptLocation::AnyDirectory;

        bool operator==(const Values&) const = default;
    };

    explicit RunScriptCommand(TilvaneTemplate* parent = nullptr);
    RunScriptCommand(ScriptLocation location, const QString& path);

    const Values& values() const { return mValues; }
    void setValues(const Values& values) { mValues = values; }

    /// Gives the script's status.
    int run(const TemplateRunParams& params, LineModeCommandRunner& runner) override;

    void getProperties(QList<BaseProperty*>& list) override;
    QStringList getPropertyOptions(const QString& name, bool fullList) const override;
    bool providerFlag() const override { return true; }

    bool operator==(const RunScriptCommand& other) const
    {
        return CommandExt::operator==(other) && mValues == other.mValues;
    }

private:
    Values mValues;
};

} // namespace Tilvane
