#pragma once

#include "model/qz_shapes/qz_polygon.h"

#include <QString>

#include <optional>

struct dml_sr_entry;

namespace Tilvane {

/// Reads a step of a job to start a panel from: a panel step that repeats one board step, or a board step.
/// Lengths are in host units.
class ODB2Panel
{
public:
    /// A step that is of no use gives 1 and a message for the user; other failures are only logged.
    int open(const QString& jobName, const QString& stepName);

    /// Empty for a board step.
    Polygon panelProfile() const;
    /// The board's outline, turned as it is in the panel.
    Polygon nestedStepProfile() const;

    /// These six are 0 for a board step.
    int numX() const { return mNumX; }
    int numY() const { return mNumY; }
    /// Where the first board's origin lies in the panel step.
    int stepX() const { return mStepX; }
    int stepY() const { return mStepY; }
    /// The gaps between neighbouring boards.
    int stepDistanceX() const { return mStepDistanceX; }
    int stepDistanceY() const { return mStepDistanceY; }

    const QString& messageTitle() const { return mMessageTitle; }
    const QString& messageText() const { return mMessageText; }
    void setMessage(const QString& title, const QString& text);

private:
    int readStep(int stepId);
    int readPanel(int stepId, const dml_sr_entry& line);
    int refuse(const QString& title, const QString& text);

    int mPanelStepId = -1;
    int mBoardStepId = -1;
    int mNumX = 0;
    int mNumY = 0;
    int mStepX = 0;
    int mStepY = 0;
    int mStepDistanceX = 0;
    int mStepDistanceY = 0;
    std::optional<mat_transform> mTurn; ///< of the boards, when they are turned
    QString mMessageTitle;
    QString mMessageText;
};

} // namespace Tilvane
