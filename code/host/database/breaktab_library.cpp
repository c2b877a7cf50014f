/*
 * Describes break tabs by type, checks their parameters and converts them to and from a symbol
 * string. The type code is an index shared by the traits table and the list of type names, so
 * their orders must agree. The constructor writes the name and the values joined by plus signs,
 * and dml__brktab_get_breaktab_info reads them back by the same table of members. The traits
 * decide which parameters a type uses, and only those are checked beyond the type and the length.
 */
#include "database/breaktab_library.h"

#include "system/log.h"
#include "system/numbers.h"

#include <QStringList>

namespace Quemora {
namespace {

/// By type code.
constexpr BreaktabTraits traitsByType[] = {
    {},
    {.holes = true},
    {.holes = true, .edgeHoles = true},
    {.exitEntryLength = true},
    {.holes = true, .exitEntryLength = true},
    {.exitEntryLength = true, .exitEntryAngle = true},
    {.holes = true, .exitEntryLength = true, .exitEntryAngle = true},
};

/// In the order in which they follow the type's name in a symbol.
constexpr int dml_brktab_params::*symbolValues[] = {
    &dml_brktab_params::length,     &dml_brktab_params::exitEntryLength, &dml_brktab_params::exitEntryAngle,
    &dml_brktab_params::holeCount,  &dml_brktab_params::holeDiameter,    &dml_brktab_params::holeSpacing,
    &dml_brktab_params::holeOffset, &dml_brktab_params::edgeDiameter,    &dml_brktab_params::edgeEntry,
};

// The table has seven entries, so types 0 to 6 are known. A negative type becomes a large unsigned
// number and fails the same comparison.
bool isKnown(dml_brktab_type type)
{
    return unsigned(type) < std::size(traitsByType);
}

} // namespace

const std::vector<Breaktab>& breaktabLibrary()
{
    // Built on the first call and kept, so the reference returned stays valid until the program
    // ends.
    static const std::vector<Breaktab> library = [] {
        // Lengths are whole numbers with 400 to the micron, so the length of 5000 microns is
        // stored as 2,000,000.
        constexpr int micron = 400;
        std::vector<Breaktab> breaktabs;
        breaktabs.reserve(Breaktab::breaktabTypeToName.size());
        for (const char* name : Breaktab::breaktabTypeToName) {
            // The size is read before the new element is added, so the first name gets type 0, the
            // second type 1 and so on.
            breaktabs.emplace_back(name, dml_brktab_params{.type = dml_brktab_type(breaktabs.size()),
                                                           .length = 5000 * micron,
                                                           .exitEntryLength = 1000 * micron,
                                                           .exitEntryAngle = 30,
                                                           .holeCount = 5,
                                                           .holeDiameter = 500 * micron,
                                                           .holeSpacing = 800 * micron,
                                                           .edgeDiameter = 800 * micron});
        }
        return breaktabs;
    }();
    return library;
}

BreaktabTraits breaktabTraits(dml_brktab_type type)
{
    // An unknown type uses nothing, which lets callers ask for traits before they have checked the
    // type.
    return isKnown(type) ? traitsByType[int(type)] : BreaktabTraits{};
}

// Gives the reason for refusing the parameters, or an empty string when they are acceptable.
QString breaktabRefusal(const dml_brktab_params& params)
{
    const BreaktabTraits uses = breaktabTraits(params.type);
    // The conditions are all evaluated when the table is built, but only the first broken rule is
    // reported, so the order decides which message wins. Values that the type does not use cannot
    // break a rule. With five holes of diameter 500 and spacing 400 the holes overlap; with a
    // single hole the spacing does not matter, and with none the diameter does not either.
    const struct
    {
        bool broken;
        const char* reason;
    } rules[] = {
        {!isKnown(params.type), "There is no such type of break tab."},
        {params.length <= 0, "The length of the break tab must be above 0."},
        {uses.exitEntryLength && params.exitEntryLength < 0,
         "The length of exit and entry must not be negative."},
        {uses.exitEntryAngle && (params.exitEntryAngle <= 0 || params.exitEntryAngle >= 180),
         "The angle of exit and entry must lie between 0 and 180 degrees."},
        {uses.holes && params.holeCount < 0, "The number of holes must not be negative."},
        {uses.holes && params.holeCount > 0 && params.holeDiameter <= 0,
         "The diameter of the holes must be above 0."},
        {uses.holes && params.holeCount > 1 && params.holeSpacing < params.holeDiameter,
         "The holes overlap: their spacing must be at least their diameter."},
        {uses.edgeHoles && params.edgeDiameter < 0, "The diameter of the edge holes must not be negative."},
    };
    for (const auto& rule : rules) {
        if (rule.broken)
            return rule.reason;
    }
    return {};
}

} // namespace Quemora

using namespace Quemora;

Breaktab::Breaktab(const QString& userName, const dml_brktab_params& params)
    : mUserName(userName)
    , mParams(params)
{
    // No name exists for an unknown type, so no symbol is composed.
    if (!isKnown(params.type))
        return;

    QByteArray symbol = breaktabTypeToName[int(params.type)];
    // The values carry no labels, so their order is part of the format. For the library's defaults
    // the text after the name begins with +2000000+400000+30+5.
    for (const auto value : symbolValues)
        symbol += '+' + QByteArray::number(params.*value);
    // Cuts off what does not fit the fixed array and ends it with a null.
    qstrncpy(mSymbol.data(), symbol.constData(), uint(mSymbol.size()));
}

// Fills in the parameters from the symbol. A status of 1 means that the symbol is not that of a
// break tab, and leaves the parameters as they were.
int dml__brktab_get_breaktab_info(dml_brktab_info* info)
{
    // The length is bounded by the array's size, so a symbol that fills it without a terminating
    // null is still read correctly.
    const QStringList parts =
        QString::fromLatin1(info->symbol.data(),
                            int(qstrnlen(info->symbol.data(), uint(info->symbol.size()))))
            .split('+');
    const auto& names = Breaktab::breaktabTypeToName;
    const auto name = std::find(names.begin(), names.end(), parts.front());
    // A symbol has exactly ten parts: the name and nine values.
    if (name == names.end() || parts.size() != 1 + std::ssize(symbolValues))
        return 1;

    // The position of the name in the list is the type code.
    dml_brktab_params params = {.type = dml_brktab_type(name - names.begin())};
    for (int i = 1; i < parts.size(); ++i) {
        const std::optional<int> value = parseNumber<int>(parts[i]);
        if (!value)
            return 1;
        // Part 0 is the name, so part 1 belongs to the first member in the table, the length.
        params.*symbolValues[i - 1] = *value;
    }
    // Assigned only after each part has been read, so a bad number leaves no half-filled result.
    info->params = params;
    return 0;
}

int dml__brktab_validate_brk_params(dml_brktab_type type, int length, int width, int exitLength, int angle,
                                    int holeCount, int holeDiameter, int holeSpacing, int edgeDiameter,
                                    int entryLength, bool report)
{
    // The width is checked here because the parameters have no member for it. The exit and entry
    // lengths share one rule, and passing the smaller catches a negative value in either: 1000 and
    // -5 are checked as -5.
    const QString reason = width < 0 ? "The width of the rout path must not be negative."
                                     : breaktabRefusal({.type = type,
                                                        .length = length,
                                                        .exitEntryLength = std::min(exitLength, entryLength),
                                                        .exitEntryAngle = angle,
                                                        .holeCount = holeCount,
                                                        .holeDiameter = holeDiameter,
                                                        .holeSpacing = holeSpacing,
                                                        .edgeDiameter = edgeDiameter});
    if (reason.isEmpty())
        return 0;
    // Without report the caller gets only the status, and no message is written.
    return report ? fail(reason) : 1;
}
