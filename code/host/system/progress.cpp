/*
 * Keeps the busy cursor on while at least one ProgressDisplay lives, the display is enabled and
 * windows are on. Each change of the count or the switch ends in updateCursor, which compares the
 * wanted state with the shown one.
 */
#include "system/progress.h"

#include "system/environment.h"

#include <quemora/gen_log.h>

#include <QCursor>
#include <QGuiApplication>

namespace Quemora {
namespace {

int busyCount = 0;
bool enabled = true;
bool shown = false;

void updateCursor()
{
    const bool wanted = busyCount > 0 && enabled && !windowsOff();
    // Qt stacks override cursors, so each one set must be restored exactly once, however deeply
    // displays are nested.
    if (wanted == shown)
        return;
    shown = wanted;
    if (shown)
        QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    else
        QGuiApplication::restoreOverrideCursor();
}

} // namespace

ProgressDisplay::ProgressDisplay()
{
    ++busyCount;
    updateCursor();
}

ProgressDisplay::~ProgressDisplay()
{
    --busyCount;
    updateCursor();
}

} // namespace Quemora

void gen__com_progress_display_enable(int enable)
{
    Quemora::enabled = enable != 0;
    Quemora::updateCursor();
}
