#pragma once

#include <quemora/dml_breaktab.h>

#include <vector>

namespace Quemora {

/// One break tab of each type, in the order of the type codes and named after its type.
const std::vector<Breaktab>& breaktabLibrary();

/// Which values a type uses, besides its length.
struct BreaktabTraits
{
    bool holes = false;     ///< their count, diameter, spacing and offset
    bool edgeHoles = false; ///< the edge diameter and edge entry
    bool exitEntryLength = false;
    bool exitEntryAngle = false;
};

BreaktabTraits breaktabTraits(dml_brktab_type type);

/// A sentence on why the break tab cannot be cut; empty when it can. Values that its type doesn't use are
/// free.
QString breaktabRefusal(const dml_brktab_params& params);

} // namespace Quemora
