#pragma once

#include "model/qz_command/qz_command.h"
#include "model/qz_shapes/qz_layout_margins.h"

namespace Tilvane {

/// Has the host fill the panel step with boards. It comes only from model files.
class AutomaticSnR : public Copyable<AutomaticSnR, Command>
{
public:
    /// Whether the panel's size is given, or follows from the numbers of boards.
    enum class CalcBy : int { WidthAndHeight = 0, Counts = 1 };
    enum class Orientation : int { Any = -1, Horizontal = 0, Vertical = 1 };
    enum class GoldPlating : int { None = -1, Top = 0, Bottom = 1, Left = 2, Right = 3 };

    /// Lengths are in host units, whatever the command's.
    struct Values
    {
        CalcBy calcBy = CalcBy::WidthAndHeight;
        float sizeX = 0;
        float sizeY = 0;
        int numX = 0;
        int numY = 0;
        LayoutMargins margins = {};
        Orientation orientation = Orientation::Any;
        GoldPlating goldPlating = GoldPlating::None;

        bool operator==(const Values&) const = default;
    };

    explicit AutomaticSnR(TilvaneTemplate* parent = nullptr);

    const Values& values() const { return mValues; }
    void setValues(const Values& values) { mValues = values; }

    int run(const TemplateRunParams& params, LineModeCommandRunner& runner) override;

    int readXml(XmlHelper& xml) override;
    int writeXml(XmlHelper& xml) override;

    bool operator==(const AutomaticSnR& other) const
    {
        return Command::operator==(other) && mValues == other.mValues;
    }

private:
    int takeSizeFromCounts(int boardStepId);
    int readParameters(XmlHelper& xml);
    int writeParameters(XmlHelper& xml) const;

    Values mValues;
};

} // namespace Tilvane
