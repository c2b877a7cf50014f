#pragma once

#include <QtGlobal>

namespace Quemora {

/// Shows the host's progress display, the busy cursor, while it lives and no module has turned it off.
class ProgressDisplay
{
public:
    ProgressDisplay();
    ~ProgressDisplay();
    Q_DISABLE_COPY_MOVE(ProgressDisplay)
};

} // namespace Quemora
