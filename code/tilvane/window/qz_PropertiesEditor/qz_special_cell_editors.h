#pragma once

#include "window/qz_PropertiesEditor/qz_property_cell.h"

/// The editors of the module's own property classes, which are dialogs or open one.
namespace Tilvane::CellEditors {

extern const CellEditor layerFilter;
extern const CellEditor attributes;
/// A library symbol, or the tab of a break-tab command.
extern const CellEditor symbol;

} // namespace Tilvane::CellEditors
