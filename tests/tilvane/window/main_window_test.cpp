/*
 * Works the main window through its actions, docks and canvas and checks the state a user would
 * then see. Each test reaches the window through a Designer, and where files or the log matter, a
 * TestHost is made first so that it outlives the window. Two helpers serve the checks: one gathers
 * Qt's messages during a window's life, the other judges whether the panel fills the view.
 */
#include "graphics/qz_gshapes/qz_panel_gshape.h"
#include "model/qz_command/qz_feature_reference.h"
#include "support/designer.h"
#include "support/modal.h"
#include "support/printers.h"
#include "support/test_host.h"

#include <QAction>
#include <QDockWidget>
#include <QFile>
#include <QMenu>
#include <QToolBar>

#include <gmock/gmock.h>

using namespace Tilvane;
using namespace Testing;

namespace {

/// Collects Qt's warnings while it lives.
class QtWarnings
{
public:
    // The handler is global to the process, so the former one is kept here and put back by the
    // destructor.
    QtWarnings() { mFormer = qInstallMessageHandler(collect); }
    ~QtWarnings() { qInstallMessageHandler(mFormer); }

    // Static because the handler is a plain function without an object. The constructor does not
    // clear it, so a second collector in the same process would start with the lines of the first.
    static inline QStringList lines;

private:
    static void collect(QtMsgType /*type*/, const QMessageLogContext& /*context*/, const QString& text)
    {
        // The offscreen platform tells what it cannot do.
        if (!text.startsWith("This plugin does not support"))
            lines.append(text);
    }

    QtMessageHandler mFormer;
};

// Fitted means that the panel lies wholly in the viewport and takes more than 95 % of its width or
// its height. In a view of 800 x 600, a panel of 500 x 580 passes, as 580 > 570, while one of 700
// x 500 does not.
bool panelIsFitted(const MainGraphicsView& canvas)
{
    const QRect panel = canvas.mapFromScene(canvas.getPanelItem()->sceneBoundingRect()).boundingRect();
    const QRect view = canvas.viewport()->rect();
    return view.contains(panel)
           && (panel.width() > 0.95 * view.width() || panel.height() > 0.95 * view.height());
}

} // namespace

TEST(MainWindow, OpensWithItsPicturesAFittedPanelAndNoComplaint)
{
    TestHost host;
    // Stands outside the inner block so that messages from the window's destruction are collected
    // too.
    const QtWarnings warnings;
    {
        const Designer designer;
        for (const QToolBar* bar : designer.window.findChildren<QToolBar*>()) {
            for (const QAction* action : bar->actions())
                EXPECT_TRUE(action->isSeparator() || !action->icon().pixmap(22).isNull())
                    << action->text().toStdString();
        }
        EXPECT_EQ(designer.child<QMenu>("menuDock_Widgets").actions().size(), 4);
        EXPECT_TRUE(panelIsFitted(designer.canvas));

        // Zooming in has to spoil the fit first, or the check after the new template would pass
        // without a new fit.
        designer.trigger("action_ZoomIn");
        EXPECT_FALSE(panelIsFitted(designer.canvas));
        designer.trigger("action_NewTemplate");
        EXPECT_TRUE(panelIsFitted(designer.canvas));
        EXPECT_EQ(designer.window.windowTitle(), "Orvanel: new");

        // The window goes while a cell is being edited.
        designer.add("Add Moat");
        EXPECT_TRUE(designer.openEditor("lineWidth"));
    }
    EXPECT_EQ(QtWarnings::lines, QStringList());
    EXPECT_EQ(host.log().text(), "");
}

TEST(MainWindow, TheCanvasIsInTheModeOfTheCheckedAction)
{
    const Designer designer;
    EXPECT_EQ(designer.canvas.mouseMode(), MouseMode::SelectFeatures);
    // The starting mode comes last, so that its action has to make a real change as well.
    const std::pair<const char*, MouseMode> modes[] = {{"action_ZoomArea", MouseMode::ZoomArea},
                                                       {"actionSelectByArea", MouseMode::SelectByArea},
                                                       {"action_SelectFeatures", MouseMode::SelectFeatures}};
    for (const auto& [action, mode] : modes) {
        designer.trigger(action);
        EXPECT_EQ(designer.canvas.mouseMode(), mode) << action;
    }
}

TEST(MainWindow, TheGridMenuOffersTheTwoOtherModes)
{
    const Designer designer;
    // The steps build on each other: the grid starts hidden, and each choice decides which two
    // modes the next step is offered. The chosen entry also becomes the text of the action.
    const struct
    {
        QStringList offered;
        const char* choice;
        GridMode mode;
    } steps[] = {
        {{"Show Grid (No Snapping)", "Snap to Grid"}, "Show Grid (No Snapping)", GridMode::Shown},
        {{"Hide Grid", "Snap to Grid"}, "Snap to Grid", GridMode::Snapping},
        {{"Hide Grid", "Show Grid (No Snapping)"}, "Hide Grid", GridMode::Hidden},
    };
    for (const auto& [offered, choice, mode] : steps) {
        ModalUser user;
        // The choice is set before the trigger, because the entries and the new mode are read
        // straight after it.
        user.choose(choice);
        designer.trigger("action_ShowGrid");
        EXPECT_EQ(user.last().entries, offered);
        EXPECT_EQ(designer.canvas.gridMode(), mode);
        EXPECT_EQ(designer.child<QAction>("action_ShowGrid").text(), choice);
    }
}

TEST(MainWindow, ANewPanelShowsTheCheckedAnchorPoints)
{
    const Designer designer;
    // Checked before the new panel exists, so the panel has to take its visible points from the
    // action and not from a later signal.
    designer.trigger("action_ShowAnchorPointsOfSnRLimits");
    designer.trigger("action_NewTemplate");

    const PanelGShape& panel = *designer.canvas.getPanelItem();
    EXPECT_TRUE(panel.isHotspotVisible(RefElement::ReferToSnRLimits, RefPoint::TopLeft));
    EXPECT_FALSE(panel.isHotspotVisible(RefElement::ReferToSnR, RefPoint::TopLeft));
}

TEST(MainWindow, OnlyTheCloseBoxKeepsTheSettingsAndTheLayoutNeedsBothFiles)
{
    // Outlives every window below, which is how the second one finds the files that the first one
    // left.
    const TestHost host;
    const QString settings = host.userFolder() + "/QXM_Settings.xml";
    {
        Designer designer;
        designer.switchUnits();
        designer.click(designer.inspector.topLevelItem(0));
        designer.enter("gridYStep", "0.5");
        designer.child<QDockWidget>("layerFilterDockWidget").hide();

        // The action hides the window without writing the settings. The window object lives on, so
        // it can be shown again and then closed in the way that does write them.
        designer.trigger("action_Close");
        EXPECT_FALSE(designer.window.isVisible() || QFile::exists(settings));
        designer.window.showWindow();
        designer.window.close();
    }
    {
        const Designer designer;
        EXPECT_EQ(designer.canvas.units(), UnitsEnum::Mm);
        // Nobody typed an X step, so this is the 0.1 inch default converted to mm. It may carry a
        // rounding error, unlike the 0.5 that was typed in mm.
        EXPECT_FLOAT_EQ(designer.canvas.gridStepX(), 2.54f);
        EXPECT_EQ(designer.canvas.gridStepY(), 0.5f);
        EXPECT_FALSE(designer.child<QDockWidget>("layerFilterDockWidget").isVisible());
        EXPECT_TRUE(panelIsFitted(designer.canvas));
    }
    // Just the settings go; whatever else the closed window wrote stays, and yet the hidden dock
    // is visible again.
    QFile::remove(settings);
    EXPECT_TRUE(Designer().child<QDockWidget>("layerFilterDockWidget").isVisible());
}
