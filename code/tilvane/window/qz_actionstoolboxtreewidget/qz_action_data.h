#pragma once

#include <QMimeData>

namespace Tilvane {

/// What a row of the tool box carries while it is dragged: its text and the two numbers of its action.
class ActionData : public QMimeData
{
    Q_OBJECT

public:
    void setAction(int actionId, int subId);

    int actionId() const { return mActionId; }
    int subId() const { return mSubId; }

private:
    int mActionId = -1;
    int mSubId = -1;
};

} // namespace Tilvane
