/*
 * Tables that pair each fill setting's property name with the texts of its choices and, where
 * there is one, the host's word for it.
 */
#pragma once

#include "model/qz_command/qz_option_set.h"

namespace Tilvane {

// Entries carry no number, so their order must follow the enumerators of FillType. Solid and
// raster share a word; run tells them apart by "solid_type".
inline constexpr OptionSet<7> fillTypes{"FillType",
                                        {{"SolidFill", "solid"},
                                         {"RasterFill", "solid"},
                                         {"PositiveDots", "dot_pos"},
                                         {"NegativeDots", "dot_neg"},
                                         {"PositiveHatch", "hatch_pos"},
                                         {"NegativeHatch", "hatch_neg"},
                                         {"UserDefined", "pattern"}}};
inline constexpr OptionSet<2> fillPolarities{"FillPolarity",
                                             {{"PositiveFill", "positive"}, {"NegativeFill", "negative"}}};
inline constexpr OptionSet<2> fillOrigins{"OriginPoint", {{"Datum", "datum"}, {"Limits", "limits"}}};
inline constexpr OptionSet<6> hatchTypes{
    "HatchType", {{"Vertical"}, {"Horizontal"}, {"Slash"}, {"BackSlash"}, {"Cross"}, {"DiagCross"}}};

} // namespace Tilvane
