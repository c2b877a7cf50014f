#pragma once

#include <QCheckBox>

namespace Tilvane {

class Command;

/// The editor of a command's visibility. It only asks for the change, which the canvas makes and records.
class SpecialCheckBox : public QCheckBox
{
    Q_OBJECT

public:
    SpecialCheckBox(QWidget* parent, Command* command);

signals:
    void commandVisibilityChanged(Tilvane::Command* comm, bool visability);

public slots:
    void setCommandVisibility(int state);

private:
    Command* mCommand;
};

} // namespace Tilvane
