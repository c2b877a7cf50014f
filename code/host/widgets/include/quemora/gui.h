#pragma once

#include <QPixmap>
#include <QRgb>

class QMainWindow;

/// True when the host runs without windows.
bool gui__x_windows_off();

/// Shows the help window on a topic, whose text is all/help/TOPIC.md in the installation folder.
int gui__util_help_show(const char* topic);

/// Writes the window's geometry, docks and tool bars to a file.
int gui__qt_main_window_save_state(const QMainWindow* window, const char* path);
/// Leaves the window as it is when the file holds no state.
int gui__qt_main_window_restore_state(QMainWindow* window, const char* path);

/// The picture of that name in all/pixmaps, or a null one. It is scaled to fit `width` by `height`
/// unless these are -1; the last two take the size that it then has.
QPixmap gui__qt_x_find_pixmap(const char* name, int width, int height, int* actualWidth, int* actualHeight);

/// The colour in which the host shows layers of a type, one bit of a layer filter's types. It has two
/// decimal digits, 00 to 99, for each of red, green and blue. Layers outside the board are grey.
int jxv__gdisp_type2rrggbb(int isBoardLayer, int layerType);

/// The RGB value of such a colour.
QRgb getRgb(int rrggbb);
