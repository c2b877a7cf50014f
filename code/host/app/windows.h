#pragma once

#include <QCoreApplication>

#include <memory>

namespace Quemora {

/// Ends the process, after a message, when there is no display to show windows on.
std::unique_ptr<QCoreApplication> createWindowsApplication(int& argc, char** argv);

/// Runs the event loop for as long as a window is shown; one that is only hidden counts as closed.
void runWhileWindowsAreOpen();

/// Deletes the windows that a module keeps, while the application still exists.
void deleteWindows();

} // namespace Quemora
