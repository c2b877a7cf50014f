#pragma once

#include "model/qz_command/qz_command.h"
#include "model/qz_gen/qz_length.h"
#include "model/qz_shapes/qz_polygon.h"

namespace Tilvane {

/// The boards of the panel as the editor shows them: one outline, repeated in a grid. It sends nothing.
class SimpleSnRCommand : public Copyable<SimpleSnRCommand, Command>
{
public:
    /// The offsets are from the panel's lower left corner and the spacings are the gaps between boards, both
    /// in the command's units.
    struct Values
    {
        float xOffset = 0;
        float yOffset = 0;
        int numX = 0;
        int numY = 0;
        float xSpacing = 0;
        float ySpacing = 0;
        Polygon boardProfile = {};

        bool operator==(const Values&) const = default;
    };

    explicit SimpleSnRCommand(TilvaneTemplate* parent = nullptr);
    SimpleSnRCommand(float xOffset, float yOffset, int numX, int numY, float xSpacing, float ySpacing,
                     Polygon boardProfile);

    const Values& values() const { return mValues; }
    void setValues(Values values) { mValues = std::move(values); }

    float xOffset(UnitsEnum wanted) const { return narrowed(converted(mValues.xOffset, wanted)); }
    float yOffset(UnitsEnum wanted) const { return narrowed(converted(mValues.yOffset, wanted)); }
    float xSpacing(UnitsEnum wanted) const { return narrowed(converted(mValues.xSpacing, wanted)); }
    float ySpacing(UnitsEnum wanted) const { return narrowed(converted(mValues.ySpacing, wanted)); }
    int numX() const { return mValues.numX; }
    int numY() const { return mValues.numY; }
    const Polygon& boardProfile() const { return mValues.boardProfile; }

    /// There is at least one board, and it has an outline.
    bool isValid() const { return numX() >= 1 && numY() >= 1 && !boardProfile().isEmpty(); }

    int run(const TemplateRunParams& /*params*/, LineModeCommandRunner& /*runner*/) override { return 0; }

    void getProperties(QList<BaseProperty*>& list) override;
    bool providerFlag() const override { return true; }

    bool operator==(const SimpleSnRCommand& other) const
    {
        return Command::operator==(other) && mValues == other.mValues;
    }

private:
    Values mValues;
};

} // namespace Tilvane
