#pragma once

#include "model/qz_command/qz_command.h"

namespace Tilvane {

/// With None, which only a command that is about to be read should have, the run fails.
enum class CornerStyle : int { None = 0, Round = 1, Chamfer = 2 };

/// Has the host round or chamfer the corners of the panel's profile.
class RoundCornersCommand : public Copyable<RoundCornersCommand, Command>
{
public:
    /// Lengths are in the command's units.
    struct Values
    {
        float radius = 0;
        float dx = 0;
        float dy = 0;
        CornerStyle style = CornerStyle::None;

        bool operator==(const Values&) const = default;
    };

    explicit RoundCornersCommand(TilvaneTemplate* parent = nullptr);

    const Values& values() const { return mValues; }
    void setParameters(float radius, float dx, float dy, CornerStyle style);

    int run(const TemplateRunParams& params, LineModeCommandRunner& runner) override;

    /// Only the lengths that the style uses; all of them without a style.
    void getProperties(QList<BaseProperty*>& list) override;
    QStringList getPropertyOptions(const QString& name, bool fullList) const override;
    bool isValidProperyValue(const QString& name, const QVariant& value) const override;
    void postCB(const QString& name, const QVariant& newValue, const QVariant& oldValue) override;

    bool operator==(const RoundCornersCommand& other) const
    {
        return Command::operator==(other) && mValues == other.mValues;
    }

private:
    Values mValues;
};

} // namespace Tilvane
