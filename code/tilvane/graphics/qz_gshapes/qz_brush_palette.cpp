/*
 * Chooses brushes in two steps: groupOf turns a command type into a colour group, and brushesOf
 * looks up that group's pair of normal and selected brushes. The public methods pick from this
 * pair, so a new group needs an entry in the table or it shows in the fallback colours. The
 * gradient helpers at the end also serve callers that fill a box of their own.
 */
#include "graphics/qz_gshapes/qz_brush_palette.h"

#include "model/qz_command/qz_command.h"

#include <map>

namespace Tilvane {
namespace {

struct Brushes
{
    QBrush normal;
    QBrush selected;
};

const Brushes& brushesOf(ColourGroup group)
{
    // The gradient spans a box of one unit and Qt pads it with its last colour, so larger items
    // look solid in the second colour.
    const auto gradient = [](Qt::GlobalColor from, Qt::GlobalColor to) {
        return diagonalGradient(QRectF(0, 0, 1, 1), from, to);
    };
    // Built at the first call and kept until the program ends, so the returned references stay
    // valid.
    static const std::map<ColourGroup, Brushes> palette{
        {ColourGroup::SceneItems, {gradient(Qt::green, Qt::darkGreen), gradient(Qt::cyan, Qt::blue)}},
        {ColourGroup::MoatsAndVCuts, {Qt::red, Qt::blue}},
        {ColourGroup::BreakTabs, {Qt::black, Qt::blue}},
        {ColourGroup::Features, {Qt::magenta, Qt::blue}},
        {ColourGroup::PatternFills, {gradient(Qt::yellow, Qt::darkYellow), gradient(Qt::cyan, Qt::blue)}},
    };
    static const Brushes fallback{Qt::gray, Qt::blue};

    const auto found = palette.find(group);
    return found == palette.end() ? fallback : found->second;
}

} // namespace

QBrush BrushPalette::normalBrush(ColourGroup group)
{
    return brushesOf(group).normal;
}

QBrush BrushPalette::selectedBrush(ColourGroup group)
{
    return brushesOf(group).selected;
}

QBrush BrushPalette::brush(ColourGroup group, bool selected)
{
    return selected ? selectedBrush(group) : normalBrush(group);
}

QColor BrushPalette::visibleColour(ColourGroup group, bool selected)
{
    const QBrush chosen = brush(group, selected);
    // Takes the last stop of a gradient, dark green for an unselected scene item. A solid brush
    // has no gradient and gives its own colour.
    return chosen.gradient() ? chosen.gradient()->stops().constLast().second : chosen.color();
}

ColourGroup BrushPalette::groupOf(CommandType type)
{
    switch (type) {
    case CommandType::CreateMoat:
    case CommandType::AddVCuts:
        return ColourGroup::MoatsAndVCuts;
    case CommandType::AddBreakTab:
        return ColourGroup::BreakTabs;
    case CommandType::PatternFill:
        return ColourGroup::PatternFills;
    default:
        return isFeature(type) ? ColourGroup::Features : ColourGroup::None;
    }
}

QLinearGradient diagonalGradient(const QRectF& box, const QColor& from, const QColor& to)
{
    QLinearGradient gradient(box.topLeft(), box.bottomRight());
    gradient.setColorAt(0, from);
    gradient.setColorAt(1, to);
    return gradient;
}

QBrush markerBrush(const QRectF& box)
{
    QLinearGradient gradient = diagonalGradient(box, Qt::red, Qt::darkRed);
    // Adds a stop halfway, so the marker runs from red through white to dark red.
    gradient.setColorAt(0.5, Qt::white);
    return gradient;
}

} // namespace Tilvane
