#pragma once

#include "interpreter/line.h"

#include <span>

namespace Quemora {

enum class ValueKind {
    Text,
    Number, ///< finite
    Size,   ///< a finite number that is not negative
    Integer,
    Count, ///< a whole number that is not negative
    Word,
    Symbol,
    Font,
};

/// What one argument of a command may be.
struct ArgumentRule
{
    constexpr ArgumentRule(const char* key, ValueKind kind = ValueKind::Text)
        : key(key)
        , kind(kind)
    {}
    /// One of the words, which are separated by "|".
    constexpr ArgumentRule(const char* key, const char* words)
        : key(key)
        , kind(ValueKind::Word)
        , words(words)
    {}

    constexpr ArgumentRule optional() const { return neededWith(nullptr, nullptr); }

    /// Needed only when another argument is one of those words.
    constexpr ArgumentRule neededWith(const char* otherKey, const char* otherWords) const
    {
        ArgumentRule rule = *this;
        rule.required = false;
        rule.conditionKey = otherKey;
        rule.conditionWords = otherWords;
        return rule;
    }

    const char* key;
    ValueKind kind;
    const char* words = nullptr;
    bool required = true;
    const char* conditionKey = nullptr;
    const char* conditionWords = nullptr;
};

inline constexpr const char* yesOrNo = "yes|no";

/// Refuses an unknown, repeated or missing key and a value that is not of its kind. Symbol names give their
/// sizes in micron when `metric`.
int checkArguments(const Line& line, std::span<const ArgumentRule> rules, bool metric = false);

} // namespace Quemora
