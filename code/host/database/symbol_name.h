#pragma once

#include <quemora/dml_symbols.h>

#include <QByteArray>
#include <QStringView>

#include <optional>
#include <vector>

// The form that the names of all symbols share: a prefix, numbers joined by "x", and a suffix.

namespace Quemora {

/// Host units in the unit of a name's sizes: a micron or a mil.
double symbolSizeUnit(bool metric);

/// The numbers of a name of that form: without a sign, and with up to three decimals.
std::optional<std::vector<double>> splitSymbolName(QStringView name, const char* prefix, const char* suffix);

/// Rounds each number to three decimals. Fails, and leaves the name empty, when it would be too long.
int joinSymbolName(const char* prefix, const std::vector<double>& numbers, const char* suffix,
                   dml_symbol_name& name);

} // namespace Quemora
