#pragma once

#include <QtGlobal>

class QPainter;

namespace Tilvane {

/// Switches the host's progress display off for as long as it lives. It may be nested.
class ProgressDisplayOff
{
public:
    ProgressDisplayOff();
    ~ProgressDisplayOff();
    Q_DISABLE_COPY_MOVE(ProgressDisplayOff)
};

/// Restores a painter's state when it ends.
class SavedPainter
{
public:
    explicit SavedPainter(QPainter& painter);
    ~SavedPainter();
    Q_DISABLE_COPY_MOVE(SavedPainter)

private:
    QPainter& mPainter;
};

} // namespace Tilvane
