#include "app/windows.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace Quemora {
namespace {

QList<QPointer<QWidget>> mainWindows()
{
    QList<QPointer<QWidget>> windows;
    for (QWidget* window : QApplication::topLevelWidgets()) {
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
            QTimer::singleShot(0, this, [] {
                if (!isAnyWindowOpen())
                    QApplication::quit();
            });
        }
        return false;
    }
};

} // namespace

bool hasDisplay()
{
    return !std::ranges::all_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"},
                                qEnvironmentVariableIsEmpty);
}

void runWhileWindowsAreOpen()
{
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
