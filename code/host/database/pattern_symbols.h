#pragma once

#include <QStringView>

namespace Quemora {

/// Whether the name is that of a dot or hatch pattern: its kind, then the size of a dot or line and the
/// spacing from centre to centre, as in "dots20x40" or "hatch_cross200x500".
bool isPatternSymbol(QStringView name, bool metric);

} // namespace Quemora
