#pragma once

#include <quemora/dml_breaktab.h>

#include <QPainterPath>

namespace Quemora {

/// What is cut away around a break tab: the rout path on both sides of it, and its holes. The board lies
/// above the x axis. The path's width is only an example, since the moat decides it.
QPainterPath breaktabPicture(const dml_brktab_params& params);

} // namespace Quemora
