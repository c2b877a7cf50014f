#pragma once

#include <quemora/dml_symbols.h>

#include <QString>

#include <optional>
#include <span>
#include <vector>

namespace Quemora {

enum class SymbolParameterType { Size, Count, Percent, Angle };

/// One of the numbers in a symbol's name.
struct SymbolParameter
{
    const char* label;
    SymbolParameterType type;
    double example; ///< of a symbol that shows its kind well; a size in mil
};

/// A kind of symbol. Its names are the prefix, the parameters joined by "x", and the suffix.
struct SymbolKind
{
    dml_fsym_kind kind;
    const char* label;
    const char* pixmap; ///< for gui__qt_x_find_pixmap
    const char* prefix;
    const char* suffix;
    std::vector<SymbolParameter> parameters;
};

/// In the order of their codes.
std::span<const SymbolKind> symbolKinds();

/// A sentence on why the values make no symbol; empty when they do.
QString symbolRefusal(const dml_fsymlib_struc& symbol);

/// The library symbol of that name. Pattern symbols are not among them.
std::optional<dml_fsymlib_struc> parseSymbol(QStringView name, bool metric);

/// Whether the name is that of a library symbol or of a pattern symbol.
bool isValidSymbol(QStringView name, bool metric);

} // namespace Quemora
