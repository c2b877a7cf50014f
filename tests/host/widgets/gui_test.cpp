/*
 * Drives the filter dialog, the help window and the busy cursor through a running QApplication.
 * Widgets and the override cursor are shared by the whole application, so each test has to clean
 * up what it shows.
 */
#include "support/printers.h"
#include "system/progress.h"

#include <quemora/gen_log.h>
#include <quemora/gui.h>
#include <quemora/list_filter_dialog.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

TEST(ListFilterDialog, TypingNarrowsTheListUntilOneNameIsChosen)
{
    ListFilterDialog dialog(nullptr, {"panel", "pcb", "array"}, ListFilterDialog::SelectionMode::Single,
                            "List", "&Filter:");
    dialog.setFilter("*");
    auto* filter = dialog.findChild<QLineEdit*>();
    // Panel and array both match, and an ambiguous filter selects nothing. Adding n leaves only
    // panel.
    QTest::keyClicks(filter, "a");
    EXPECT_EQ(dialog.selectedItems(), QStringList());
    QTest::keyClicks(filter, "n");
    EXPECT_EQ(dialog.selectedItems(), QStringList{"panel"});
    QTest::keyClicks(filter, "x");
    EXPECT_EQ(dialog.selectedItems(), QStringList());

    // The second letter must be c or r, which leaves pcb and array. The names keep the order in
    // which they were given, so Down reaches pcb first.
    dialog.setFilter("?[cr]");
    QTest::keyClick(filter, Qt::Key_Down);
    EXPECT_EQ(dialog.selectedItems(), QStringList{"pcb"}) << "the first of the names that are shown";
}

TEST(Help, ShowsTheUserGuideAndFailsForAnUnknownTopic)
{
    EXPECT_EQ(gui__util_help_show("Nothing"), 1);
    ASSERT_EQ(gui__util_help_show("Orvanel"), 0);
    // Takes the first top-level widget for the help window, or null if there is none. Owning it
    // removes the window at the end of the test.
    const std::unique_ptr<QWidget> window(QApplication::topLevelWidgets().value(0));
    ASSERT_TRUE(window && window->isVisible());
    EXPECT_TRUE(window->findChild<QTextBrowser*>()->toPlainText().startsWith("Laying out a panel"));
}

TEST(ProgressDisplay, ShowsOnlyWhileTheHostIsBusyAndItIsEnabled)
{
    {
        // The inner scope ends the busy state before the last check, which expects the cursor to
        // be restored.
        const Quemora::ProgressDisplay busy;
        EXPECT_NE(QApplication::overrideCursor(), nullptr);
        gen__com_progress_display_enable(0);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        // Enabling again while still busy brings the cursor back, and leaves the application-wide
        // switch on for later tests.
        gen__com_progress_display_enable(1);
        EXPECT_NE(QApplication::overrideCursor(), nullptr);
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}
