#pragma once

#include <QBrush>

namespace Tilvane {

enum class CommandType : int;

enum class ColourGroup : int {
    None = 0,
    SceneItems = 1,
    MoatsAndVCuts = 2,
    BreakTabs = 3,
    Features = 4,
    PatternFills = 5,
};

/// The brushes in which the canvas and the entity inspector show each kind of thing.
class BrushPalette
{
public:
    /// Solid gray for a group without brushes.
    static QBrush normalBrush(ColourGroup group);
    /// Solid blue for a group without brushes.
    static QBrush selectedBrush(ColourGroup group);
    static QBrush brush(ColourGroup group, bool selected);

    /// The colour that the brush shows in the scene, where its gradient has ended after one host unit.
    static QColor visibleColour(ColourGroup group, bool selected);

    /// None for the commands that are not drawn.
    static ColourGroup groupOf(CommandType type);
};

/// A gradient from the box's corner with the smallest coordinates to the opposite one.
QLinearGradient diagonalGradient(const QRectF& box, const QColor& from, const QColor& to);

/// The red and white brush of a reference marker that fills the box.
QBrush markerBrush(const QRectF& box);

} // namespace Tilvane
