#include "window/qz_PropertiesEditor/qz_opening_click_guard.h"

#include <QApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWidget>

namespace Tilvane {

void OpeningClickGuard::protect(QWidget& editor, const QMouseEvent& openingClick)
{
    new OpeningClickGuard(editor, openingClick.timestamp());
}

OpeningClickGuard::OpeningClickGuard(QWidget& editor, ulong openedAt)
    : QObject(&editor)
    , mEditor(editor)
    , mOpenedAt(openedAt)
{
    // A dialog's buttons are no children of the view, so the events are watched where they all pass.
    qApp->installEventFilter(this);
}

bool OpeningClickGuard::eventFilter(QObject* receiver, QEvent* event)
{
    const QEvent::Type type = event->type();
    const bool isPress = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
    if ((!isPress && type != QEvent::MouseButtonRelease && type != QEvent::MouseMove)
        || !isInEditor(receiver))
        return false;

    // Time stamps, unlike the clock, tell when the user clicked however busy the program was; the platform
    // finds double-clicks by them too.
    const auto& mouse = static_cast<const QMouseEvent&>(*event);
    const auto interval = static_cast<ulong>(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    const bool isLate = mouse.timestamp() - mOpenedAt >= interval;
    if (isPress && !isLate) {
        mSwallowsButton = true;
        return true;
    }
    if (mSwallowsButton) {
        // What the swallowed press started, its moves and its release, goes nowhere either.
        mSwallowsButton = type != QEvent::MouseButtonRelease || mouse.buttons() != Qt::NoButton;
        return true;
    }
    if (isLate)
        finish();
    return false;
}

bool OpeningClickGuard::isInEditor(const QObject* receiver) const
{
    const auto* widget = qobject_cast<const QWidget*>(receiver);
    return widget && (widget == &mEditor || mEditor.isAncestorOf(widget));
}

void OpeningClickGuard::finish()
{
    qApp->removeEventFilter(this);
    deleteLater();
}

} // namespace Tilvane
