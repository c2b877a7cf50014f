#pragma once

#include "model/qz_command/qz_simple_snr_command.h"

#include <QSize>

#include <optional>

// How the layout actions put boards on a panel. Sizes and grid steps are in host units.

namespace Tilvane {

class ODB2Panel;

/// The sub ids of ActionId::PanelLayout.
enum class Layout : int { OneByOne = 0, TwoByOne = 1, TwoByTwo = 2, Custom = 3 };

/// An A4 page, rounded to the grid.
Polygon defaultPanelOutline(QSize grid);

/// The present board, or without one a third of the panel each way, spread evenly with its offsets on the
/// grid. Nothing when the boards are already repeated that way, or the layout is none of the first three.
std::optional<SimpleSnRCommand> presetLayout(Layout layout, QSize panel, const SimpleSnRCommand& present,
                                             QSize grid, UnitsEnum units);

struct StepLayout
{
    Polygon outline;
    SimpleSnRCommand boards;
};

/// The step that the reader has read, moved to the origin. A bare board gets a panel of two by two; nothing
/// when that panel would be wider or higher than the largest host length.
std::optional<StepLayout> layoutOfStep(const ODB2Panel& reader, QSize grid, UnitsEnum units);

} // namespace Tilvane
