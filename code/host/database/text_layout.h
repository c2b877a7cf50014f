#pragma once

#include <quemora/dml_feature.h>

#include <QPointF>
#include <QSizeF>
#include <QString>

#include <optional>
#include <vector>

namespace Quemora {

class Font;

/// A line of a text or barcode, in host units.
struct TextStroke
{
    QPointF start;
    QPointF end;
    double width = 0;
    dml_pen pen = dml_pen::Round;
};

/// A text or barcode before it is turned, mirrored and placed: its box has the lower left corner at the
/// origin.
struct TextLayout
{
    QSizeF size;
    std::vector<TextStroke> strokes;
};

/// A row of cells, one for each character. The strokes stay within their cells unless the pen is wider than
/// those.
TextLayout layOutText(const QString& text, const Font& font, QSizeF cell, double penWidth);

/// A Code 39 barcode between its quiet zones. None, after a log line, for a text that it cannot hold.
std::optional<TextLayout> layOutBarcode(const QString& text, const Font& font, const dml_text_param& param);

} // namespace Quemora
