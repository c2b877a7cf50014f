/*
 * Lets tests drive a canvas through its own calls and through events sent to its viewport.
 * Commands are added by action or directly, and models pass through a temporary file on their way
 * in and out. The pixels that pixelAt gives hold for the current zoom and scroll position, and
 * moveMouse takes such pixels.
 */
#include "support/canvas.h"

#include "model/qz_command/qz_feature_command.h"
#include "model/qz_template/qz_template_registry.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Tilvane;

namespace Testing {

BareCanvas::BareCanvas()
{
    resize(900, 800);
    show();
    setMouseMode(MouseMode::SelectFeatures);
    resetView();
    zoomHome();
    QApplication::processEvents();
}

Command* perform(MainGraphicsView& canvas, ActionId action, int subId)
{
    EXPECT_EQ(canvas.executeAction(static_cast<int>(action), subId), 0);
    const QList<Command*> commands = canvas.getPanelItem()->placedCommands();
    // For an empty list the index is -1, for which value() gives null instead of failing.
    return commands.value(commands.size() - 1);
}

AddFeatureCommand* addPad(MainGraphicsView& canvas, float x, float y)
{
    auto pad = std::make_unique<AddFeatureCommand>();
    pad->setUnits(UnitsEnum::Inch);
    // Here the size counts in mils, 200 of them being 0.2 inch.
    pad->setSymbol({"r200", false});
    pad->setOffset(x, y);
    pad->setName(QStringLiteral("%1,%2").arg(x).arg(y));
    return static_cast<AddFeatureCommand*>(canvas.addCommand(nullptr, std::move(pad)));
}

QByteArray savedText(const MainGraphicsView& canvas)
{
    const QTemporaryDir folder;
    QFile file(folder.filePath("model.xml"));
    EXPECT_EQ(canvas.createTemplate()->writeToFile(qPrintable(file.fileName()), canvas.units()), 0);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

int openText(MainGraphicsView& canvas, const QByteArray& model)
{
    const QTemporaryDir folder;
    QFile file(folder.filePath("model.xml"));
    file.open(QIODevice::WriteOnly);
    file.write(model);
    // Closing flushes the text to disk before loadTemplate opens the file by name.
    file.close();
    int handle = -1;
    const int status = loadTemplate(qPrintable(file.fileName()), handle, canvas.units());
    // A failed read is reported at once, and the canvas then keeps what it has.
    return status != 0 ? status : canvas.loadTemplate(handle);
}

QPoint pixelAt(const MainGraphicsView& canvas, double x, double y)
{
    return canvas.mapFromScene(Units::units2Pixels(x, UnitsEnum::Inch),
                               Units::units2Pixels(y, UnitsEnum::Inch));
}

void moveMouse(MainGraphicsView& canvas, const QPoint& pixel, Qt::MouseButtons held)
{
    QWidget* viewport = canvas.viewport();
    QMouseEvent move(QEvent::MouseMove, pixel, viewport->mapToGlobal(pixel), Qt::NoButton, held, {});
    // sendEvent delivers before it returns, so a test can check the effect right away.
    QApplication::sendEvent(viewport, &move);
}

} // namespace Testing
