/*
 * Runs the installed program as a child process and works its windows through xdotool. Focusing
 * and saving both rest on waitUntil, so they fail rather than hang when the program dies.
 */
#include "program/designer_program.h"

#include "support/paths.h"
#include "support/test_host.h"

#include <QRegularExpression>
#include <QTest>

namespace Testing {

// Only a reference to the display is kept, so it must outlive this object.
DesignerProgram::DesignerProgram(const XDisplay& display, const QStringList& arguments)
    : mDisplay(display)
{
    mProcess.setProcessEnvironment(display.environment());
    mProcess.start(installedPath("quemora"), arguments);
}

bool DesignerProgram::waitUntil(const std::function<bool()>& condition)
{
    // The state is tested inside the wait to stop early, and after it because an ended program
    // also ends the wait with true.
    return QTest::qWaitFor([&] { return mProcess.state() == QProcess::NotRunning || condition(); }, 120'000)
           && mProcess.state() != QProcess::NotRunning;
}

bool DesignerProgram::focusWindow(const QString& title)
{
    return waitUntil([&] {
        const QString id = mDisplay.xdotool({"search", "--onlyvisible", "--name", title});
        return !id.isEmpty() && mDisplay.xdotool({"windowfocus", id, "getwindowfocus"}) == id;
    });
}

bool DesignerProgram::saveAs(const QString& name)
{
    if (!focusWindow("^Save QXM"))
        return false;
    mDisplay.xdotool({"type", name});
    mDisplay.xdotool({"key", "Return"});
    return focusWindow("^Orvanel.*/" + name + "\\.xml$");
}

QByteArray DesignerProgram::end()
{
    mProcess.terminate();
    mProcess.waitForFinished();
    return mProcess.readAllStandardError();
}

QStringList savedTitles(const TestHost& host, const QString& model)
{
    QStringList titles;
    const QString text = host.readFile("sys/QXM_Models/" + model + ".xml");
    // Depends on value following name directly, and leaves XML escapes as they are.
    auto matches = QRegularExpression("name=\"title\" value=\"([^\"]*)\"").globalMatch(text);
    while (matches.hasNext())
        titles.append(matches.next().captured(1));
    return titles;
}

} // namespace Testing
