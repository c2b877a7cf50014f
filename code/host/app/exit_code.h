#pragma once

namespace Quemora {

enum ExitCode : int {
    Success = 0,
    LineFailed = 1,
    CannotStart = 2,
    FailureLogged = 3, ///< by a line that gave the status 0
};

} // namespace Quemora
