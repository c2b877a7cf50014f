/*
 * Converts between text and host units through the two functions given to init, keeping no length
 * besides the text itself.
 */
#include <quemora/unit_sensitive_line_edit.h>

void UnitSensitiveLineEdit::init(gen_units_enum units, ToText toText, ToPixels toPixels)
{
    mUnits = units;
    mToText = toText;
    mToPixels = toPixels;
}

void UnitSensitiveLineEdit::setUnits(gen_units_enum units)
{
    // Read before the units change, or the text for 1 inch would be taken as 1 mm. Text that is no
    // length stays as typed.
    const std::optional<int> length = pixels();
    mUnits = units;
    if (length)
        setPixels(*length);
}

std::optional<int> UnitSensitiveLineEdit::pixels() const
{
    int length = 0;
    return mToPixels && mToPixels(text(), mUnits, &length) == 0 ? std::optional(length) : std::nullopt;
}

void UnitSensitiveLineEdit::setPixels(int pixels)
{
    if (mToText)
        setText(mToText(pixels, mUnits));
}
