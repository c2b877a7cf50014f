#pragma once

#include <QDialog>
#include <QMessageBox>
#include <QTimer>

#include <deque>
#include <functional>

namespace Testing {

/// A message box, a dialog or a popup menu that came up.
struct Modal
{
    QString title;
    QString text;                                 ///< of a message box
    QMessageBox::Icon icon = QMessageBox::NoIcon; ///< of a message box
    QStringList entries;                          ///< of a menu, without its separators
};

/// Stands in for the user, for as long as it lives, at whatever blocks in an event loop of its own. It notes
/// each modal dialog and popup menu, and gives it the next of the answers that were queued. Without an answer
/// it dismisses it.
class ModalUser
{
public:
    ModalUser();
    /// Fails the test when an answer is left over.
    ~ModalUser();

    /// Picks the menu's entry with that text.
    void choose(const QString& entry);
    /// Clicks that button of a message box.
    void click(QMessageBox::StandardButton button);
    /// Lets `use` work the dialog, which may bring up further ones. It is rejected if it is then still open.
    void answer(std::function<void(QDialog&)> use);

    const QList<Modal>& seen() const { return mSeen; }
    /// The newest; an empty one when nothing came up.
    Modal last() const { return mSeen.value(mSeen.size() - 1); }

private:
    void poll();
    void serve(QWidget& widget);

    QTimer mTimer;
    std::deque<std::function<void(QWidget&)>> mAnswers;
    QList<QWidget*> mBeingServed;
    QList<Modal> mSeen;
};

} // namespace Testing
