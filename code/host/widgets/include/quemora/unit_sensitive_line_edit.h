#pragma once

#include <quemora/gen_units.h>

#include <QLineEdit>

#include <optional>

/// A field for a length, which it holds in host units and shows in inch or mm.
class UnitSensitiveLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    using ToText = QString (*)(int pixels, gen_units_enum units);
    using ToPixels = int (*)(const QString& text, gen_units_enum units, int* pixels);

    using QLineEdit::QLineEdit;

    /// Until it has its conversions, the field shows and takes no length.
    void init(gen_units_enum units, ToText toText, ToPixels toPixels);
    /// Shows the same length in other units.
    void setUnits(gen_units_enum units);

    /// Nothing while the text is no length.
    std::optional<int> pixels() const;
    void setPixels(int pixels);

private:
    gen_units_enum mUnits = gen_units_enum::None;
    ToText mToText = nullptr;
    ToPixels mToPixels = nullptr;
};
