#pragma once

namespace Quemora {

/// Whether there is anything to show windows on. Without it, Qt would abort.
bool hasDisplay();

/// Runs the event loop for as long as a window is shown; one that is only hidden counts as closed.
void runWhileWindowsAreOpen();

/// Deletes the windows that a module keeps, while the application still exists.
void deleteWindows();

} // namespace Quemora
