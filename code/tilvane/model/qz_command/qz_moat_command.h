#pragma once

#include "model/qz_command/qz_command_ext.h"

namespace Tilvane {

enum class CapEnding : int { Round = 0, Square = 1 };

/// Has the host draw a moat around each board.
class CreateMoatCommand : public Copyable<CreateMoatCommand, CommandExt>
{
public:
    struct Values
    {
        CapEnding capEnding = CapEnding::Round;
        bool allowOverlap = true;
        float lineWidth = 0; ///< in the command's units

        bool operator==(const Values&) const = default;
    };

    explicit CreateMoatCommand(TilvaneTemplate* parent = nullptr);

    const Values& values() const { return mValues; }
    void setParameters(float lineWidth, CapEnding capEnding, bool allowOverlap);

    int run(const TemplateRunParams& params, LineModeCommandRunner& runner) override;

    void getProperties(QList<BaseProperty*>& list) override;
    QStringList getPropertyOptions(const QString& name, bool fullList) const override;

    bool operator==(const CreateMoatCommand& other) const
    {
        return CommandExt::operator==(other) && mValues == other.mValues;
    }

private:
    Values mValues;
};

} // namespace Tilvane
