/*
 * Answers dialogs and menus while the code under test is blocked in their event loops. A timer
 * polls for an open menu or modal widget, and serve() records it, runs the next queued answer and
 * dismisses whatever is still open. An answer may itself open a dialog, so poll() can run again
 * inside serve(), and mBeingServed holds the widgets in progress.
 */
#include "support/modal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

namespace Testing {
namespace {

Modal describe(const QWidget& widget)
{
    Modal modal;
    modal.title = widget.windowTitle();
    if (const auto* box = qobject_cast<const QMessageBox*>(&widget)) {
        modal.text = box->text();
        modal.icon = box->icon();
    } else if (qobject_cast<const QMenu*>(&widget)) {
        for (const QAction* action : widget.actions()) {
            if (!action->isSeparator())
                modal.entries.append(action->text());
        }
    }
    return modal;
}

} // namespace

ModalUser::ModalUser()
{
    // Queued, because a timer does not fire again while its slot waits in a further dialog.
    QObject::connect(
        &mTimer, &QTimer::timeout, &mTimer, [this] { poll(); }, Qt::QueuedConnection);
    mTimer.start(1);
}

ModalUser::~ModalUser()
{
    EXPECT_TRUE(mAnswers.empty()) << "A dialog or menu that was expected did not come up";
}

void ModalUser::choose(const QString& entry)
{
    mAnswers.emplace_back([entry](QWidget& widget) {
        auto* menu = qobject_cast<QMenu*>(&widget);
        ASSERT_TRUE(menu) << "Expected a menu";
        const QList<QAction*> actions = menu->actions();
        // The text must match exactly, including an ampersand that marks a shortcut key.
        const auto found = std::ranges::find(actions, entry, &QAction::text);
        ASSERT_TRUE(found != actions.end()) << "No menu entry " << entry.toStdString();
        menu->setActiveAction(*found);
        QTest::keyClick(menu, Qt::Key_Return);
    });
}

void ModalUser::click(QMessageBox::StandardButton button)
{
    answer([button](QDialog& dialog) {
        const auto* box = qobject_cast<QMessageBox*>(&dialog);
        ASSERT_TRUE(box && box->button(button)) << "Expected a message box with that button";
        box->button(button)->click();
    });
}

void ModalUser::answer(std::function<void(QDialog&)> use)
{
    mAnswers.emplace_back([use = std::move(use)](QWidget& widget) {
        auto* dialog = qobject_cast<QDialog*>(&widget);
        ASSERT_TRUE(dialog) << "Expected a dialog";
        use(*dialog);
    });
}

void ModalUser::poll()
{
    // A menu can be open above a modal dialog, so it is looked for first. Other popups are left
    // alone.
    QWidget* widget = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!widget)
        widget = QApplication::activeModalWidget();
    if (!widget || mBeingServed.contains(widget))
        return;
    mBeingServed.append(widget);
    serve(*widget);
    // Nested calls finish in reverse order, so the last entry is this call's own.
    mBeingServed.removeLast();
}

void ModalUser::serve(QWidget& widget)
{
    // The answer may delete the widget, and this pointer then turns null.
    const QPointer<QWidget> alive(&widget);
    mSeen.append(describe(widget));
    if (!mAnswers.empty()) {
        const auto next = std::move(mAnswers.front());
        // The answer leaves the queue before it runs, so a dialog that it opens gets the following
        // one.
        mAnswers.pop_front();
        next(widget);
    }
    if (!alive || !widget.isVisible())
        return;
    // Without this, a failed or incomplete answer would leave the blocked caller waiting.
    if (auto* dialog = qobject_cast<QDialog*>(&widget))
        dialog->reject();
    else
        widget.close();
}

} // namespace Testing
