#include "program/designer_program.h"
#include "support/designer.h"
#include "support/printers.h"
#include "support/test_host.h"

#include <QDockWidget>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

using namespace Testing;

namespace {

// In mm: A4 on the grid of 0.1 inch.
constexpr double panelWidth = 8.3 * 25.4;
constexpr double panelHeight = 11.7 * 25.4;

/// Leaves the settings of a user who works in mm and has closed the Layers dock, which makes room for the
/// tool box. Gives the picture of the round fiducial's row.
QImage prepareSettings(const TestHost& host)
{
    Designer designer;
    designer.switchUnits();
    designer.child<QDockWidget>("layerFilterDockWidget").hide();
    designer.window.close();
    QSettings(host.userFolder() + "/QXM_WindowSettings.ini", QSettings::IniFormat).remove("geometry");

    const auto& toolBox = designer.child<QTreeWidget>("toolBoxTreeWidget");
    const QTreeWidgetItem* row = toolBox.findItems("Round", Qt::MatchRecursive).first();
    return row->icon(0).pixmap(toolBox.iconSize()).toImage();
}

bool isPanelColour(const QColor& colour)
{
    return colour.green() > colour.red() + 40 && colour.green() > colour.blue() + 40;
}

/// The panel's box, which crosses the middle of the window; empty until it is painted.
QRect findPanel(const QImage& screen)
{
    constexpr int middle = 555;
    constexpr int belowToolBars = 80;
    const auto inPanel = [&](int x, int y) {
        return screen.valid(x, y) && isPanelColour(screen.pixel(x, y));
    };

    QRect panel;
    for (int y = belowToolBars; y < screen.height(); ++y)
        panel |= inPanel(middle, y) ? QRect(middle, y, 1, 1) : QRect();
    while (inPanel(panel.left() - 1, panel.top() + 3))
        panel.setLeft(panel.left() - 1);
    while (inPanel(panel.right() + 1, panel.top() + 3))
        panel.setRight(panel.right() + 1);
    return panel;
}

double argument(const QString& line, const QString& key)
{
    return QRegularExpression(',' + key + "=([^,]+)").match(line).captured(1).toDouble();
}

} // namespace

TEST(DesignerOnX, AFeatureDraggedInAndMovedIsSentWhereItWasPut)
{
    const TestHost host;
    host.addJob();
    const QImage fiducial = prepareSettings(host);
    const XDisplay display;

    DesignerProgram program(display, {"--root", host.root(), "-c", "qz_window_open"});

    QRect panel;
    QPoint row;
    ASSERT_TRUE(program.waitUntil([&] {
        const QImage screen = display.screen();
        const QRect before = std::exchange(panel, findPanel(screen));
        row = findPicture(screen, {0, 80, 60, 800}, fiducial);
        // The screen may be read while it is half painted.
        const bool isWhole =
            panel == before && std::abs(panel.height() - panel.width() * panelHeight / panelWidth) < 4;
        return isWhole && panel.width() > 300 && !row.isNull();
    })) << program.end().toStdString();
    ASSERT_TRUE(program.focusWindow("^Orvanel"));

    // A drag starts after a few moves, and a busy program takes several for one.
    const QPoint dropPoint = panel.bottomLeft() + QPoint(40, -40);
    display.moveMouse(row + QPoint(40, 0));
    display.xdotool({"mousedown", "1"});
    int moves = 0;
    const auto seesDraggedPicture = [&] {
        display.moveMouse(dropPoint + QPoint(++moves % 2, 0));
        return !findPicture(display.screen(), {dropPoint - QPoint(30, 30), QSize(60, 60)}, fiducial).isNull();
    };
    ASSERT_TRUE(program.waitUntil(seesDraggedPicture));
    display.xdotool({"mouseup", "1"});

    // The new feature is selected, and so blue. It is measured from the corner that is nearest to the drop.
    const auto seesFeatureAt = [&](const QPoint& centre) {
        return program.waitUntil([&] {
            const QColor colour = display.screen().pixel(centre + QPoint(3, 2));
            return colour.blue() > std::max(colour.red(), colour.green()) + 100;
        });
    };
    const QPoint target = panel.bottomLeft() + QPoint(panel.width() / 4, -panel.height() / 5);
    ASSERT_TRUE(seesFeatureAt(dropPoint));
    display.moveMouse(dropPoint);
    display.xdotool({"mousedown", "1"});
    display.moveMouse(target);
    ASSERT_TRUE(seesFeatureAt(target));
    display.xdotool({"mouseup", "1", "key", "ctrl+s"});
    ASSERT_TRUE(program.saveAs("moved"));
    EXPECT_EQ(program.end(), "");

    const ProgramResult batch = host.runModel("moved");
    EXPECT_EQ(batch.exitCode, 0) << batch.log.toStdString();
    const QStringList features = batch.output.filter("qzt_add_feature");
    ASSERT_EQ(features.size(), 1);
    EXPECT_TRUE(features.first().contains("ref_type=panel,ref_pos=bottom_left"));
    // A pixel is about 0.5 mm.
    EXPECT_NEAR(argument(features.first(), "x"), panelWidth / 4, 1.5);
    EXPECT_NEAR(argument(features.first(), "y"), panelHeight / 5, 1.5);
}

TEST(DesignerOnX, TypingAfterARowIsDraggedRenamesNoCommand)
{
    TestHost host;
    host.addSamples();
    // The colour dots of the break tabs and of the moat and V-cuts, which come before and after them.
    QImage tabsDot;
    QImage cutsDot;
    {
        Designer designer;
        designer.window.loadModel(host.path(TestHost::sampleModel));
        const QStringList names = designer.rowNames();
        const auto dotOf = [&](const QString& name) {
            const Tilvane::EntityTWI* row = designer.rows().value(names.indexOf(name));
            return row ? row->data(Tilvane::EntityTWI::ColourColumn, Qt::DecorationRole)
                             .value<QPixmap>()
                             .toImage()
                       : QImage();
        };
        tabsDot = dotOf("Perforated tabs");
        cutsDot = dotOf("Score lines");
        ASSERT_EQ(names.mid(1, 3), (QStringList{"Moat", "Perforated tabs", "Score lines"}));
        ASSERT_EQ(dotOf("Moat"), cutsDot);
    }
    const XDisplay display;

    DesignerProgram program(
        display, {"--root", host.root(), "-c", "qz_window_open,path=" + host.path(TestHost::sampleModel)});

    // The dot of the break tabs is black all over, like the screen around the window.
    QPoint tabs;
    QPoint cuts;
    ASSERT_TRUE(program.waitUntil([&] {
        const QImage screen = display.screen();
        const QPoint moat = findPicture(screen, {640, 0, 640, 1024}, cutsDot);
        const QRect below(moat.x() - 10, moat.y() + 4, 20, 60);
        tabs = moat.isNull() ? QPoint() : findPicture(screen, below, tabsDot);
        cuts =
            tabs.isNull() ? QPoint() : findPicture(screen, below.translated(0, tabs.y() - moat.y()), cutsDot);
        return !cuts.isNull();
    })) << program.end().toStdString();
    ASSERT_TRUE(program.focusWindow("^Orvanel"));

    // The names are left of the two columns of icons. The lower half of a row takes the rows after it.
    const QPoint name(-120, 0);
    const int rowHeight = cuts.y() - tabs.y();
    const QPoint from = tabs + name;
    const QPoint to = cuts + name + QPoint(0, rowHeight / 4);
    display.moveMouse(from);
    display.xdotool({"mousedown", "1"});
    for (int step = 1; step <= 10; ++step) {
        display.moveMouse(from + (to - from) * step / 10);
        QTest::qWait(50);
    }
    for (int wiggle = 0; wiggle < 4; ++wiggle) {
        display.moveMouse(to + QPoint(wiggle % 2, 0));
        QTest::qWait(50);
    }
    display.xdotool({"mouseup", "1"});
    ASSERT_TRUE(program.waitUntil([&] {
        return findPicture(display.screen(), {cuts - QPoint(10, 10), QSize(20, 20)}, tabsDot) == cuts;
    }));

    // An edit that a click starts waits for the double-click interval.
    QTest::qWait(1000);
    display.xdotool({"type", "xyz"});
    display.xdotool({"key", "Return", "ctrl+s"});
    ASSERT_TRUE(program.saveAs("dragged"));
    EXPECT_EQ(program.end(), "");

    QStringList expected = savedTitles(host, "two_by_two");
    expected.swapItemsAt(expected.indexOf("Perforated tabs"), expected.indexOf("Score lines"));
    EXPECT_EQ(savedTitles(host, "dragged"), expected);
}
