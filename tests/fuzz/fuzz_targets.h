#pragma once

#include <QByteArray>

// Each target hands any bytes to one reader and uses what that accepts. It returns whether the input was
// accepted, and ends the process when a result is wrong.

namespace Testing {

bool fuzzModel(const QByteArray& input);
bool fuzzJob(const QByteArray& input);
bool fuzzLine(const QByteArray& input);
bool fuzzSymbol(const QByteArray& input);
bool fuzzFilter(const QByteArray& input);

struct FuzzTarget
{
    const char* name; ///< also that of its folder in corpus/
    bool (*run)(const QByteArray& input);
};

inline constexpr FuzzTarget fuzzTargets[] = {
    {"model", fuzzModel},   {"job", fuzzJob},       {"line", fuzzLine},
    {"symbol", fuzzSymbol}, {"filter", fuzzFilter},
};

inline void require(bool holds, const char* statement)
{
    if (!holds)
        qFatal("This does not hold: %s", statement);
}

} // namespace Testing
