#pragma once

#include "graphics/qz_gshapes/qz_panel_gshape.h"
#include "graphics/qz_gview/qz_gview.h"
#include "model/qz_command/qz_command.h"

// What tests do to a canvas, with or without a window around it.

namespace Testing {

/// A shown canvas of its own with the default panel fitted in it: 8.3 x 11.7 inch, with one board of
/// 2.8 x 3.9 at (2.8, 3.9).
class BareCanvas : public MainGraphicsView
{
public:
    BareCanvas();
};

/// Performs a tool-box action and gives the panel's last command.
Tilvane::Command* perform(MainGraphicsView& canvas, Tilvane::ActionId action, int subId = 0);
/// Adds a round pad of 0.2 inch, that many inches from the panel's corner, as one step of undo.
Tilvane::AddFeatureCommand* addPad(MainGraphicsView& canvas, float x, float y);

/// The file that Save would write.
QByteArray savedText(const MainGraphicsView& canvas);
/// Loads a model file with that content, and gives the status.
int openText(MainGraphicsView& canvas, const QByteArray& model);

/// The viewport's pixel over a point of the scene that is given in inches.
QPoint pixelAt(const MainGraphicsView& canvas, double x, double y);
/// QTest's own move goes through the window system, which the offscreen platform does not follow.
void moveMouse(MainGraphicsView& canvas, const QPoint& pixel, Qt::MouseButtons held = {});

} // namespace Testing
