/*
 * Runs a private Xvfb server and gives tests its screen and mouse. The constructor starts the
 * server and learns its display number, which environment() then hands to child programs, xdotool
 * among them. Window queries and mouse moves go through xdotool, while screen() reads the
 * framebuffer file that the server keeps in mFolder. findPicture searches such an image and
 * answers in its pixel coordinates.
 */
#include "program/x_display.h"

#include <QFile>
#include <QRegularExpression>
#include <QtEndian>

#include <gtest/gtest.h>

namespace Testing {
namespace {

constexpr int patienceMs = 120'000;

/// The start of an XWD file, in which the server keeps its screen.
struct XwdHeader
{
    // The file is read straight over these big-endian fields, so their order and number must stay:
    // twenty of 4 bytes, 80 in all.
    quint32_be headerSize;
    quint32_be unused1[3];
    quint32_be width;
    quint32_be height;
    quint32_be unused2[6];
    quint32_be bytesPerLine;
    quint32_be unused3[6];
    quint32_be colourCount;
};
constexpr int xwdColourSize = 12;

} // namespace

XDisplay::XDisplay()
{
    // The server picks a free display, and prints its number once it is ready.
    mServer.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-fbdir", mFolder.path(),
                           "-nolisten", "tcp", "-noreset", "-nocursor"});
    // Output can arrive in pieces, so this waits for a whole line. waitForReadyRead gives false on
    // a timeout or when the server has ended, which stops the loop.
    while (!mServer.canReadLine() && mServer.waitForReadyRead(patienceMs)) {
    }
    EXPECT_TRUE(mServer.canReadLine()) << "Xvfb: " << mServer.readAllStandardError().toStdString();
    mName = ':' + mServer.readLine().trimmed();
}

XDisplay::~XDisplay()
{
    mServer.terminate();
    // The server has to be gone before mFolder, which is destroyed after this body, removes the
    // files it writes to.
    mServer.waitForFinished();
}

QProcessEnvironment XDisplay::environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", mName);
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("QT_XCB_GL_INTEGRATION", "none");
    for (const char* desktopSetting :
         {"QT_SCALE_FACTOR", "QT_STYLE_OVERRIDE", "QT_QPA_PLATFORMTHEME", "XDG_CURRENT_DESKTOP"})
        environment.remove(desktopSetting);
    return environment;
}

QString XDisplay::xdotool(const QStringList& arguments) const
{
    QProcess tool;
    tool.setProcessEnvironment(environment());
    tool.start("xdotool", arguments);
    EXPECT_TRUE(tool.waitForFinished(patienceMs)) << "xdotool " << arguments.join(' ').toStdString();
    return tool.readAllStandardOutput().trimmed();
}

void XDisplay::moveMouse(const QPoint& pos) const
{
    xdotool({"mousemove", QString::number(pos.x()), QString::number(pos.y())});
}

QRect XDisplay::windowGeometry(const QString& title) const
{
    const QStringList ids = xdotool({"search", "--onlyvisible", "--name", title}).split('\n');
    // Splitting an empty text still gives one empty entry, so the count alone would not show that
    // nothing was found.
    if (ids.size() != 1 || ids.first().isEmpty())
        return {};
    const QString geometry = xdotool({"getwindowgeometry", "--shell", ids.first()});
    const auto field = [&](const QString& name) {
        return QRegularExpression('^' + name + "=(-?\\d+)$", QRegularExpression::MultilineOption)
            .match(geometry)
            .captured(1)
            .toInt();
    };
    return {field("X"), field("Y"), field("WIDTH"), field("HEIGHT")};
}

QImage XDisplay::screen() const
{
    QFile file(mFolder.filePath("Xvfb_screen0"));
    XwdHeader header;
    if (!file.open(QIODevice::ReadOnly) || file.read(reinterpret_cast<char*>(&header), sizeof header) <= 0)
        return {};
    // The colour table lies between the header and the pixels; 256 colours, for example, take 256
    // * 12 = 3072 bytes.
    file.seek(header.headerSize + qint64(header.colourCount) * xwdColourSize);
    QImage image(int(header.width), int(header.height), QImage::Format_RGB32);
    EXPECT_EQ(image.bytesPerLine(), int(header.bytesPerLine));
    file.read(reinterpret_cast<char*>(image.bits()), image.sizeInBytes());
    return image;
}

QPoint findPicture(const QImage& screen, const QRect& area, const QImage& picture)
{
    QVector<QPoint> opaque;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (qAlpha(picture.pixel(x, y)) == 255)
                opaque.append({x, y});
        }
    }
    // Clipping keeps the reads inside the image. A picture larger than the area leaves an empty
    // range and so the null result.
    const QRect corners = (area & screen.rect()).adjusted(0, 0, -picture.width(), -picture.height());
    for (int y = corners.top(); y <= corners.bottom(); ++y) {
        for (int x = corners.left(); x <= corners.right(); ++x) {
            const QPoint corner(x, y);
            // An RGB32 screen reports alpha 255 for its pixels, so whole values can be compared
            // with the opaque ones.
            if (std::ranges::all_of(opaque, [&](const QPoint& point) {
                    return screen.pixel(corner + point) == picture.pixel(point);
                }))
                return corner + picture.rect().center();
        }
    }
    return {};
}

} // namespace Testing
