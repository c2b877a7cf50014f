#pragma once

namespace Tilvane {

/// The perforation holes of a break tab. Lengths are in the units of the command that has the tab; the
/// defaults are inch values, whatever those units are.
struct MouseBitesParams
{
    int count = 3;
    float diameter = 0.001f;
    float edgeDiameter = 0.002f;
    float edgeEntry = 0;
    float offsetFromBoardProfile = 0;
    float spacingBetweenBytes = 0.002f;

    bool operator==(const MouseBitesParams&) const = default;
};

/// What a break tab from the tool box starts with.
inline constexpr MouseBitesParams defaultMouseBites;

} // namespace Tilvane
