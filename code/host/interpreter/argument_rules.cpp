/*
 * Checks the arguments of a command line against the command's table of rules and refuses at the
 * first one that fails. A first pass goes over the arguments given, for unknown keys, repeats and
 * bad values. A second pass goes over the rules, for what is missing, so conditions are judged on
 * values that have already passed.
 */
#include "interpreter/argument_rules.h"

#include "database/fonts.h"
#include "database/symbol_library.h"
#include "system/numbers.h"

#include <algorithm>
#include <string_view>

namespace Quemora {
namespace {

bool isAmong(const QString& value, std::string_view words)
{
    // For "yes|no" the rounds take "yes" at 0 to 3 and "no" at 4 to 6, where `end` reaches the
    // size and the loop stops. Whole words are compared, and case counts. An empty list matches
    // nothing.
    for (std::size_t start = 0, end = 0; end != words.size(); start = end + 1) {
        end = std::min(words.find('|', start), words.size());
        const std::string_view word = words.substr(start, end - start);
        if (value == QLatin1String(word.data(), static_cast<int>(word.size())))
            return true;
    }
    return false;
}

/// What the value should have been; null when it is that.
QString expectation(const ArgumentRule& rule, const QString& value, bool metric)
{
    // The null string stands for a good value, and checkArguments tests for exactly that.
    const auto unless = [](bool good, const char* wanted) { return good ? QString() : QString(wanted); };
    switch (rule.kind) {
    case ValueKind::Text:
        break;
    case ValueKind::Number:
        return unless(parseNumber<double>(value).has_value(), "a finite number");
    case ValueKind::Size:
        // An empty optional compares as less than any number, so text that does not parse fails
        // here as well.
        return unless(parseNumber<double>(value) >= 0.0, "a finite number of 0 or more");
    case ValueKind::Integer:
        return unless(parseNumber<int>(value).has_value(), "a whole number");
    case ValueKind::Count:
        return unless(parseNumber<int>(value) >= 0, "a whole number of 0 or more");
    case ValueKind::Word:
        return isAmong(value, rule.words) ? QString() : "one of " + QString(rule.words).replace('|', ", ");
    case ValueKind::Symbol:
        return unless(isValidSymbol(value, metric), "a symbol of the library");
    case ValueKind::Font:
        return unless(fontNames().contains(value), "a font of the library");
    }
    return {};
}

bool isNeeded(const ArgumentRule& rule, const Line& line)
{
    // optional() leaves the condition key null, which must be tested before the words are read.
    return rule.required
           || (rule.conditionKey && isAmong(line.value(rule.conditionKey), rule.conditionWords));
}

} // namespace

int checkArguments(const Line& line, std::span<const ArgumentRule> rules, bool metric)
{
    for (const Line::Argument& argument : line.arguments) {
        const auto rule = std::ranges::find_if(rules, [&](const ArgumentRule& candidate) {
            return argument.key == QLatin1String(candidate.key);
        });
        if (rule == rules.end())
            return line.refuse(QStringLiteral("there is no argument \"%1\"").arg(argument.key));
        // Compares addresses, not values: find() gives one argument for a key, so another with the
        // same key lies elsewhere. The loop must therefore go by reference; a copy would always
        // look like a repeat.
        if (line.find(rule->key) != &argument.value)
            return line.refuse(QStringLiteral("the argument \"%1\" is given twice").arg(argument.key));
        if (const QString wanted = expectation(*rule, argument.value, metric); !wanted.isNull())
            return line.refuse(
                QStringLiteral("%1=\"%2\" is not %3").arg(argument.key, argument.value, wanted));
    }
    for (const ArgumentRule& rule : rules) {
        if (isNeeded(rule, line) && !line.find(rule.key))
            return line.refuse(QStringLiteral("the argument \"%1\" is missing").arg(rule.key));
    }
    return 0;
}

} // namespace Quemora
