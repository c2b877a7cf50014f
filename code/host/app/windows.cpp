/*
 * Creates the application for windows, keeps its event loop running while a main window is
 * visible, and deletes the windows at the end. A filter on the windows notices when one is hidden
 * and quits the loop once none is left.
 */
#include "app/windows.h"

#include "app/exit_code.h"
#include "system/log.h"

#include <quemora/gen_log.h>

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdlib>

namespace Quemora {
namespace {

// Guarded pointers, since deleting one window may delete others in the list; those entries then
// become null.
QList<QPointer<QWidget>> mainWindows()
{
    QList<QPointer<QWidget>> windows;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // Leaves out dialogs, popups and tool windows, which have other window types.
        if (!window->parent() && window->windowType() == Qt::Window)
            windows.append(window);
    }
    return windows;
}

bool isAnyWindowOpen()
{
    return std::ranges::any_of(mainWindows(), [](const QWidget* window) { return window->isVisible(); });
}

class HideWatcher : public QObject
{
protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::Hide) {
            // Waits for the next turn of the event loop, when the hiding is finished and a window
            // shown in its place already counts.
            QTimer::singleShot(0, this, [] {
                if (!isAnyWindowOpen())
                    QApplication::quit();
            });
        }
        // Only observes; the window still receives the event.
        return false;
    }
};

} // namespace

std::unique_ptr<QCoreApplication> createWindowsApplication(int& argc, char** argv)
{
    // Qt aborts after a fatal message, which is its only way to say that it reaches no display.
    const QtMessageHandler usual =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
            if (type == QtFatalMsg) {
                fail("There is no display to open windows on; use --no-gui to run without");
                // Ends at once, because returning from the handler would let Qt abort.
                std::_Exit(CannotStart);
            }
            gen__log_write("NONE", "%s", qUtf8Printable(message));
        });
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(usual);
    return application;
}

void runWhileWindowsAreOpen()
{
    // With no window visible no Hide event would follow, and the loop would never be told to quit.
    if (!isAnyWindowOpen())
        return;
    HideWatcher watcher;
    for (QWidget* window : mainWindows())
        window->installEventFilter(&watcher);
    QApplication::exec();
}

void deleteWindows()
{
    for (const QPointer<QWidget>& window : mainWindows())
        delete window;
}

} // namespace Quemora
