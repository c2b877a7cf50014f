#pragma once

#include "program/x_display.h"

#include <QProcess>

#include <functional>

namespace Testing {

class TestHost;

/// The real program, showing its windows on the display, and what a user waits for in it.
class DesignerProgram
{
public:
    DesignerProgram(const XDisplay& display, const QStringList& arguments);
    ~DesignerProgram() { end(); }

    /// False when the program ends first, or after two minutes.
    bool waitUntil(const std::function<bool()>& condition);

    /// Gives the keyboard to the window whose title matches.
    bool focusWindow(const QString& title);
    /// Types the name into the save dialog that Ctrl+S asked for, and waits until the window shows that file.
    bool saveAs(const QString& name);

    /// Ends the program. Gives what it logged.
    QByteArray end();

private:
    const XDisplay& mDisplay;
    QProcess mProcess;
};

/// The titles of the commands of a model in the sample's models folder, in their order.
QStringList savedTitles(const TestHost& host, const QString& model);

} // namespace Testing
