/*
 * Gives callers a few services of the graphical host: whether windows are off, a main window's
 * layout kept in an INI file, pixmaps from the host's folder, and layer colours. Colours travel as
 * decimal numbers with two digits for each channel, which jxv__gdisp_type2rrggbb hands out and
 * getRgb turns into a QRgb.
 */
#include "system/environment.h"
#include "system/log.h"

#include <quemora/gen_folders.h>
#include <quemora/gui.h>

#include <QMainWindow>
#include <QSettings>

#include <bit>

bool gui__x_windows_off()
{
    return Quemora::windowsOff();
}

int gui__qt_main_window_save_state(const QMainWindow* window, const char* path)
{
    Quemora::prepareUserFolderFor(path);
    QSettings file(path, QSettings::IniFormat);
    file.setValue("geometry", window->saveGeometry());
    file.setValue("state", window->saveState());
    // Writes the file now, so that the status below covers the writing itself.
    file.sync();
    return file.status() == QSettings::NoError ? 0 : Quemora::fail(file.fileName() + ": cannot be written");
}

int gui__qt_main_window_restore_state(QMainWindow* window, const char* path)
{
    const QSettings file(path, QSettings::IniFormat);
    // A missing file is no error to QSettings. The values are then empty, and Qt leaves the window
    // as it is.
    window->restoreGeometry(file.value("geometry").toByteArray());
    window->restoreState(file.value("state").toByteArray());
    return file.status() == QSettings::NoError ? 0 : Quemora::fail(file.fileName() + ": cannot be read");
}

QPixmap gui__qt_x_find_pixmap(const char* name, int width, int height, int* actualWidth, int* actualHeight)
{
    QPixmap pixmap(QStringLiteral("%1/all/pixmaps/%2").arg(gen__quemora_get_epath(), name));
    // A pixmap that cannot be loaded stays null and is reported as 0 by 0. The ratio is kept, so
    // the actual size may be smaller than the one asked for.
    if (!pixmap.isNull() && width > 0 && height > 0)
        pixmap = pixmap.scaled(width, height, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    *actualWidth = pixmap.width();
    *actualHeight = pixmap.height();
    return pixmap;
}

int jxv__gdisp_type2rrggbb(int isBoardLayer, int layerType)
{
    constexpr int grey = 80'80'80;
    constexpr int colourOfBit[] = {
        99'78'35, // signal
        88'66'42, // power and ground
        92'88'45, // mixed
        45'80'60, // solder mask
        97'97'97, // silk screen
        80'80'62, // solder paste
        66'74'84, // drill
        86'70'86, // rout
    };
    // The lowest set bit picks the colour: 4 has bit 2 and gives the mixed colour. Zero has no set
    // bit and yields 32, past the table, hence grey.
    const unsigned bit = std::countr_zero(static_cast<unsigned>(layerType));
    return isBoardLayer && bit < std::size(colourOfBit) ? colourOfBit[bit] : grey;
}

QRgb getRgb(int rrggbb)
{
    // Scales 0 to 99 up to 0 to 255. For 99'78'35 the channels are 255, 200 and 90.
    const auto channel = [rrggbb](int place) { return rrggbb / place % 100 * 255 / 99; };
    return qRgb(channel(1'00'00), channel(1'00), channel(1));
}
