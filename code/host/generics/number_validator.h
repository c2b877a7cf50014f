#pragma once

#include "system/numbers.h"

#include <QRegularExpression>
#include <QValidator>

namespace Quemora {

/// Accepts exactly the texts that parseNumber reads as a number within the limits, whatever the locale.
template <class Number>
class NumberValidator : public QValidator
{
public:
    NumberValidator(Number minimum, Number maximum)
        : mMinimum(minimum)
        , mMaximum(maximum)
    {}

    State validate(QString& text, int& /*cursor*/) const override
    {
        static const QRegularExpression beginning(QRegularExpression::anchoredPattern(
            std::is_integral_v<Number> ? R"([+-]?[0-9]*)" : R"([+-]?[0-9]*\.?[0-9]*([eE][+-]?[0-9]*)?)"));

        const std::optional<Number> number = parseNumber<Number>(text);
        if (number && *number >= mMinimum && *number <= mMaximum)
            return Acceptable;
        // A comma stays in the field, where it blocks the commit. Dropping the key would turn 1,5 into 15.
        return beginning.match(QString(text).remove(',')).hasMatch() ? Intermediate : Invalid;
    }

private:
    Number mMinimum;
    Number mMaximum;
};

} // namespace Quemora
