#pragma once

#include "window/qz_PropertiesEditor/qz_property_cell.h"

/// The editors of the host's own property classes, which fit in the cell.
namespace Tilvane::CellEditors {

extern const CellEditor integer;
extern const CellEditor number;
extern const CellEditor flag;
extern const CellEditor text;
extern const CellEditor textWithOptions;
extern const CellEditor options;

} // namespace Tilvane::CellEditors
