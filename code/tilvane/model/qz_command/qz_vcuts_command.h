/*
 * Describes V-cuts by a line width, two minimal spacings and a direction, which run() passes to
 * the host. The lengths have no units of their own, so they mean something only together with the
 * command's units.
 */
#pragma once

#include "model/qz_command/qz_command_ext.h"

namespace Tilvane {

// The numbers are fixed because they serve as positions in the table of option words; a new value
// needs a word at the same place.
enum class CutOption : int { GridCuts = 0, HorizontalCuts = 1, VerticalCuts = 2 };

/// Has the host score V-cuts across the panel. Editing keeps both spacings at least half the line width.
class AddVCutsCommand : public Copyable<AddVCutsCommand, CommandExt>
{
public:
    /// Lengths are in the command's units.
    struct Values
    {
        // A new command has no line width until setParameters() or an edit; the first edit raises
        // zero to one micron.
        float lineWidth = 0;
        float minBoardSpacing = 0;
        float minPanelSpacing = 0;
        bool cutBetween = false;
        CutOption cutOption = CutOption::GridCuts;

        bool operator==(const Values&) const = default;
    };

    explicit AddVCutsCommand(TilvaneTemplate* parent = nullptr);

    const Values& values() const { return mValues; }
    void setParameters(float lineWidth, float minBoardSpacing, float minPanelSpacing, bool cutBetween,
                       CutOption cutOption);

    int run(const TemplateRunParams& params, LineModeCommandRunner& runner) override;

    void getProperties(QList<BaseProperty*>& list) override;
    QStringList getPropertyOptions(const QString& name, bool fullList) const override;
    bool isValidProperyValue(const QString& name, const QVariant& value) const override;
    // Works from the stored values and ignores its arguments, so an edit of any property restores
    // the limits.
    void postCB(const QString& name, const QVariant& newValue, const QVariant& oldValue) override;

    bool operator==(const AddVCutsCommand& other) const
    {
        return CommandExt::operator==(other) && mValues == other.mValues;
    }

private:
    Values mValues;
};

} // namespace Tilvane
