#pragma once

#include <QObject>

class QMouseEvent;
class QWidget;

namespace Tilvane {

/// Keeps the rest of a double-click away from the cell editor that its first click opened. The editor opens
/// under the pointer, so the second click would land in it: press a dialog's button, pick Yes or No, or
/// select one word of a value that is meant to be typed over. The editor ignores the mouse until the
/// double-click interval after the opening click has passed, and until a button pressed within it is
/// released.
class OpeningClickGuard : public QObject
{
public:
    /// The guard is the editor's child, so it ends with the editor at the latest.
    static void protect(QWidget& editor, const QMouseEvent& openingClick);

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    OpeningClickGuard(QWidget& editor, ulong openedAt);
    bool isInEditor(const QObject* receiver) const;
    void finish();

    QWidget& mEditor;
    ulong mOpenedAt; ///< the opening click's time stamp, in ms
    bool mSwallowsButton = false;
};

} // namespace Tilvane
