/*
 * Undoes in each destructor what the constructor did, so that early returns restore the state too.
 */
#include "graphics/qz_gshapes/qz_paint_guards.h"

#include <quemora/gen_log.h>

#include <QPainter>

namespace Tilvane {
namespace {

// Counts the living guards: the first switches the display off and the last switches it on again.
int progressDisplayHolds = 0;

} // namespace

ProgressDisplayOff::ProgressDisplayOff()
{
    if (progressDisplayHolds++ == 0)
        gen__com_progress_display_enable(0);
}

ProgressDisplayOff::~ProgressDisplayOff()
{
    if (--progressDisplayHolds == 0)
        gen__com_progress_display_enable(1);
}

SavedPainter::SavedPainter(QPainter& painter)
    : mPainter(painter)
{
    mPainter.save();
}

SavedPainter::~SavedPainter()
{
    mPainter.restore();
}

} // namespace Tilvane
