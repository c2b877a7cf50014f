/*
 * Turns a text or a Code 39 barcode into straight pen strokes in a box whose y axis points up. For
 * a barcode, zint first gives the row of dark and light units, each run of dark ones becomes a
 * filled rectangle, and the caption goes through the same cell layout as a plain text before it is
 * shifted into place. Nothing is kept between calls.
 */
#include "database/text_layout.h"

#include "database/fonts.h"
#include "system/log.h"

#include <QRectF>

#include <zint.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace Quemora {
namespace {

/// The part of a cell's width that is left between two characters.
constexpr double characterGap = 0.15;

/// In narrow bars, as Code 39 asks.
constexpr int quietZone = 10;

// A caption's measures, as parts of the height of the bars.
constexpr double captionHeight = 0.3;
constexpr double captionCharacterWidth = 0.2;
// Left both under and over the caption, so bars 100 high ask for 30 + 2 * 5 = 40 of extra room.
constexpr double captionMargin = 0.05;

/// Whether each narrow unit of the barcode is dark.
std::optional<std::vector<bool>> encodeCode39(const QString& text, dml_barcode_flags flags)
{
    const std::unique_ptr<zint_symbol, decltype(&ZBarcode_Delete)> symbol(ZBarcode_Create(), ZBarcode_Delete);
    if (!symbol) {
        fail("Out of memory");
        return std::nullopt;
    }

    symbol->symbology = flags.fullAscii ? BARCODE_EXCODE39 : BARCODE_CODE39;
    symbol->option_2 = flags.checksum;
    const QByteArray bytes = text.toUtf8();
    // Codes below ZINT_ERROR are warnings, and the symbol is still used after one.
    if (ZBarcode_Encode(symbol.get(), reinterpret_cast<const unsigned char*>(bytes.constData()), bytes.size())
        >= ZINT_ERROR) {
        fail(QString("Code 39 cannot hold the text \"%1\": %2").arg(text, symbol->errtxt));
        return std::nullopt;
    }

    std::vector<bool> modules;
    modules.reserve(symbol->width);
    // A linear code has a single row, packed eight units to a byte with the lowest bit first: unit
    // 10 is bit 2 of byte 1.
    for (int i = 0; i < symbol->width; ++i)
        modules.push_back((symbol->encoded_data[0][i / 8] >> (i % 8)) & 1);
    return modules;
}

/// The stroke of a square pen that covers the rectangle.
TextStroke filling(const QRectF& rect)
{
    // A square pen reaches half its width beyond both ends, so the ends are drawn in by that much.
    // A rectangle of 2 by 10 at the origin gives a pen of 2 from (1, 1) to (1, 9).
    const double width = std::min(rect.width(), rect.height());
    const QPointF inset(width / 2, width / 2);
    return {rect.topLeft() + inset, rect.bottomRight() - inset, width, dml_pen::Square};
}

} // namespace

TextLayout layOutText(const QString& text, const Font& font, QSizeF cell, double penWidth)
{
    // The pen adds half its width on each side of the glyph's lines, so it is taken off first: a
    // cell of 10 by 20 with a pen of 1 leaves 7.5 by 19. The lower limit of 0 keeps a pen wider
    // than the cell from mirroring the glyph.
    const QSizeF ink =
        QSizeF(cell.width() * (1 - characterGap) - penWidth, cell.height() - penWidth).expandedTo({0, 0});

    TextLayout layout = {{0, cell.height()}, {}};
    for (const char32_t character : text.toUcs4()) {
        // The width grows by one cell per character, so here it is the left edge of the present
        // cell.
        const QPointF corner(layout.size.width() + (cell.width() - ink.width()) / 2,
                             (cell.height() - ink.height()) / 2);
        const auto placed = [&](QPointF point) {
            return corner + QPointF(point.x() * ink.width(), point.y() * ink.height());
        };
        for (const QPolygonF& chain : font.glyph(character)) {
            for (int i = 1; i < chain.size(); ++i)
                layout.strokes.push_back({placed(chain[i - 1]), placed(chain[i]), penWidth});
        }
        layout.size.rwidth() += cell.width();
    }
    return layout;
}

std::optional<TextLayout> layOutBarcode(const QString& text, const Font& font, const dml_text_param& param)
{
    const dml_barcode_flags flags = param.barcode;
    const std::optional<std::vector<bool>> modules = encodeCode39(text, flags);
    if (!modules)
        return std::nullopt;

    const double narrow = param.xSize * double(param.widthFactor);
    const double barHeight = param.ySize;
    const double barsWidth = narrow * double(modules->size());
    const double captionRoom = flags.showText ? barHeight * (captionHeight + 2 * captionMargin) : 0;

    TextLayout layout = {{barsWidth + 2 * quietZone * narrow, barHeight + captionRoom}, {}};
    if (flags.background)
        layout.strokes.push_back(filling({{0, 0}, layout.size}));

    const double barBottom = flags.textBelow ? captionRoom : 0;
    // One stroke covers a whole run. For dark, dark, light, dark at a narrow width of 2, the bars
    // start at 20 and 26 and are 4 and 2 wide.
    for (auto bar = modules->begin(); (bar = std::find(bar, modules->end(), true)) != modules->end();) {
        const auto end = std::find(bar, modules->end(), false);
        const double left = double(quietZone + (bar - modules->begin())) * narrow;
        layout.strokes.push_back(filling({left, barBottom, double(end - bar) * narrow, barHeight}));
        bar = end;
    }

    if (flags.showText) {
        // A long text gets narrower cells so that it does not outgrow the bars: 20 characters over
        // bars 200 wide and 100 high get 10 each instead of 20.
        const QSizeF cell(std::min(barHeight * captionCharacterWidth, barsWidth / text.size()),
                          barHeight * captionHeight);
        const TextLayout caption = layOutText(text, font, cell, cell.width() / 8);
        const QPointF corner((layout.size.width() - caption.size.width()) / 2,
                             barHeight * captionMargin + (flags.textBelow ? 0 : barHeight));
        for (const TextStroke& stroke : caption.strokes)
            layout.strokes.push_back({stroke.start + corner, stroke.end + corner, stroke.width});
    }
    return layout;
}

} // namespace Quemora
