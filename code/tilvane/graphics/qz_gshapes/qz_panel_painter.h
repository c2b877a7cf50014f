#pragma once

#include "graphics/qz_gshapes/qz_fill_picture.h"
#include "graphics/qz_gshapes/qz_memo.h"
#include "graphics/qz_gshapes/qz_panel_layout.h"

#include <QImage>
#include <QPainter>

#include <map>

namespace Tilvane {

class AddBreakTabCommand;
class AddFeatureCommand;
class AddVCutsCommand;
class Command;
class CreateMoatCommand;
class PanelGShape;

/// Draws a panel with its boards and commands. Between frames it keeps what is costly to make, and finds
/// out by comparing values whether that still holds.
class PanelPainter
{
public:
    explicit PanelPainter(const PanelGShape& panel)
        : mPanel(panel)
    {}

    void paint(QPainter& painter);

private:
    /// How a painter turns the panel into pixels.
    struct View
    {
        QTransform transform;
        QRect window;
        qreal pixelRatio;
        qreal opacity;
        QPainter::RenderHints hints;

        bool operator==(const View&) const = default;
    };

    /// What is kept for one command on the present layout.
    struct Kept
    {
        Memo<std::pair<FillPicture, View>, QImage> fillImage;
        Memo<std::pair<int, int>, std::vector<QPainterPath>> moatStrokes; ///< by growth and width
        Memo<int, Polygon> tabOutline;                                    ///< by growth
    };

    /// Hands over what the last frame kept for the command.
    Kept& keptFor(const Command& command);

    void paintCommand(QPainter& painter, const Command& command);
    void paintMoat(QPainter& painter, const CreateMoatCommand& moat);
    void paintVCuts(QPainter& painter, const AddVCutsCommand& vCuts) const;
    void paintBreakTabs(QPainter& painter, const AddBreakTabCommand& tabs);
    void paintFeature(QPainter& painter, const AddFeatureCommand& feature) const;
    void paintPatternFill(QPainter& painter, const PatternFillCommand& fill);
    /// Draws the paths of one board on each board that is in view.
    void paintOnBoards(QPainter& painter, const std::vector<QPainterPath>& paths) const;

    const PanelGShape& mPanel;
    PanelLayout mLayout;
    QRectF mVisible;
    QBrush mFillBrush;
    // By command UID. What a frame does not ask for is dropped at its end.
    std::map<int, Kept> mKept;
    std::map<int, Kept> mKeptFromLastFrame;
};

} // namespace Tilvane
