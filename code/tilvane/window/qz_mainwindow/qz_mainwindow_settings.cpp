// The user's settings: the canvas's own, and the places of the window, its docks and its tool bars.

#include "graphics/qz_gview/qz_gview.h"
#include "model/qz_gen/qz_status.h"
#include "window/qz_mainwindow/qz_mainwindow.h"

#include <quemora/gen_folders.h>
#include <quemora/gui.h>
#include <quemora/xml_helper.h>

#include <QFileInfo>

using namespace Tilvane;

namespace {

constexpr const char* settingsRoot = "QXM_Settings";
// The leading slash is needed because userFile joins folder and name without a separator.
constexpr const char* settingsFile = "/QXM_Settings.xml";
constexpr const char* windowStateFile = "/QXM_WindowSettings.ini";

QString userFile(const char* name)
{
    return QString::fromLocal8Bit(gen__quemora_get_user_dir()) + name;
}

} // namespace

int TilvanerMainWindow::saveSettings()
{
    XmlHelper xml;
    xml.setGlobalUnits(canvas().units());
    QZ_TRY(xml.createNewDoc(settingsRoot));
    QZ_TRY(canvas().writeXml(xml));
    // The canvas's settings and the window's layout go to separate files. A failure here returns
    // before the layout is written.
    QZ_TRY(xml.saveAndCloseDoc(userFile(settingsFile)));
    QZ_TRY(gui__qt_main_window_save_state(this, qPrintable(userFile(windowStateFile))));
    return 0;
}

int TilvanerMainWindow::restoreSettings()
{
    // Before the first save there is no file. That counts as success, and the window's layout is
    // not restored either.
    if (!QFileInfo::exists(userFile(settingsFile)))
        return 0;

    XmlHelper xml;
    QZ_TRY(xml.openExitingFile(userFile(settingsFile)));
    QZ_TRY(xml.startTraversion(settingsRoot));
    QZ_TRY(canvas().readXml(xml));
    QZ_TRY(xml.endTraversionAndCloseDoc());
    // Only logged, not returned: by now the canvas has its settings, and a missing layout should
    // not make the whole restore fail.
    QZ_LOG_FAILURE(gui__qt_main_window_restore_state(this, qPrintable(userFile(windowStateFile))));
    return 0;
}
