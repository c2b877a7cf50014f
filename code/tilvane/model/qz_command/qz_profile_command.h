#pragma once

#include "model/qz_command/qz_command.h"
#include "model/qz_shapes/qz_polygon.h"

namespace Tilvane {

/// The outline of the panel as the editor shows it. It sends nothing.
class SetProfileCommand : public Copyable<SetProfileCommand, Command>
{
public:
    /// The four numbers are the outline's box in the command's units.
    struct Values
    {
        float llx = 0;
        float lly = 0;
        float width = 0;
        float height = 0;
        Polygon outline = {};

        bool operator==(const Values&) const = default;
    };

    explicit SetProfileCommand(TilvaneTemplate* parent = nullptr);

    const Values& values() const { return mValues; }
    const Polygon& outline() const { return mValues.outline; }
    /// The numbers follow a change made through this at the next update.
    Polygon& outline() { return mValues.outline; }
    bool isOutlineEmpty() const { return outline().isEmpty(); }
    void setOutline(const Polygon& outline);
    void setOutlineToBoundingRect(const Shape& shape);

    /// Takes the numbers from the outline or, when that is empty, the outline from the numbers.
    int update() override;
    int run(const TemplateRunParams& /*params*/, LineModeCommandRunner& /*runner*/) override { return 0; }

    void getProperties(QList<BaseProperty*>& list) override;
    bool providerFlag() const override { return true; }

    bool operator==(const SetProfileCommand& other) const
    {
        return Command::operator==(other) && mValues == other.mValues;
    }

private:
    void takeNumbersFromOutline();

    Values mValues;
};

} // namespace Tilvane
