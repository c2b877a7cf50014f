#pragma once

#include <QBrush>
#include <QPainterPath>

#include <vector>

class QPainter;

namespace Tilvane {

class PatternFillCommand;
struct PanelLayout;

/// All that decides how a pattern fill looks on a given layout, in host units. Equal pictures draw alike.
struct FillPicture
{
    enum class Kind { Solid, Stripes, Tiles };

    /// `panelBrush` shows where a solid fill is negative, `negativeTileBrush` where a pattern is.
    FillPicture(const PatternFillCommand& fill, const QBrush& panelBrush, const QBrush& negativeTileBrush);

    /// Erases what must stay clear, so the painter's device is a transparent image of the fill's own.
    void draw(QPainter& painter, const PanelLayout& layout) const;

    bool operator==(const FillPicture&) const = default;

    Kind kind = Kind::Tiles;
    QBrush background;
    int profileSpacing = 0;
    int boardSpacing = 0;
    int minStripeHeight = 0;

    std::vector<QPainterPath>
        tileShapes; ///< those of the tile at (0, 0); none for a pattern that is not drawn
    QBrush tileBrush;
    QSizeF tileSize;
    QSizeF tileStep;
    int maxTilesAcross = 0;
    bool cutsTiles = false;

    /// Points stand in for a pattern that is too fine to draw.
    QColor pointColour;
    QSizeF minPointStep;
};

} // namespace Tilvane
