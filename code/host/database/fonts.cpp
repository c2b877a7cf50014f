#include "database/fonts.h"

#include "system/log.h"

#include <QFile>
#include <QRectF>

#include <algorithm>
#include <optional>

namespace Quemora {
namespace {

constexpr char fontFolder[] = "/usr/share/hershey-fonts/";

constexpr struct
{
    const char* name;
    const char* file;
} fontFiles[] = {
    {"standard", "rowmans.jhf"}, {"duplex", "rowmand.jhf"}, {"serif", "timesr.jhf"},
    {"italic", "timesi.jhf"},    {"script", "scripts.jhf"},
};

constexpr char32_t firstCharacter = ' ';
constexpr char32_t lastCharacter = '~';

// Hershey's coordinates, whose y axis points down.
constexpr double capitalTop = -12;
constexpr double baseline = 9;
constexpr double descenderBottom = 16;
constexpr double capitalWidth = 16;

/// A record is a number of 5 columns, a count of 3, the two margins, and then the points. A coordinate is a
/// letter, counted from "R", and " R" lifts the pen.
Glyph parseGlyph(const QByteArray& record)
{
    constexpr int firstPoint = 10;
    Glyph glyph;
    bool isPenDown = false;
    for (int i = firstPoint; i + 1 < record.size(); i += 2) {
        if (record[i] == ' ') {
            isPenDown = false;
            continue;
        }
        if (!isPenDown)
            glyph.emplace_back();
        glyph.back().append(QPointF(record[i] - 'R', record[i + 1] - 'R'));
        isPenDown = true;
    }
    return glyph;
}

/// Centres the glyph in the unit square. What is wider or taller than a capital, or deeper than a descender,
/// is squeezed, so that nothing leaves the cell.
Glyph fittedToCell(Glyph glyph)
{
    QPolygonF points;
    for (const QPolygonF& stroke : glyph)
        points += stroke;
    const QRectF box = points.boundingRect();

    const double width = std::max(box.width(), capitalWidth);
    const double above = (baseline - capitalTop) / (baseline - std::min(box.top(), capitalTop));
    const double below = (descenderBottom - baseline) / (std::max(box.bottom(), descenderBottom) - baseline);
    for (QPolygonF& stroke : glyph) {
        for (QPointF& point : stroke) {
            const double rise = (baseline - point.y()) * (point.y() < baseline ? above : below);
            point = {0.5 + (point.x() - box.center().x()) / width,
                     (descenderBottom - baseline + rise) / (descenderBottom - capitalTop)};
        }
    }
    return glyph;
}

} // namespace

QStringList fontNames()
{
    QStringList names;
    for (const auto& font : fontFiles)
        names.append(font.name);
    return names;
}

const Font* Font::byId(int id)
{
    static std::optional<Font> fonts[std::size(fontFiles)];
    if (id < 1 || id > std::ssize(fontFiles)) {
        fail(QString("There is no font with the id %1").arg(id));
        return nullptr;
    }

    std::optional<Font>& font = fonts[id - 1];
    if (font)
        return &*font;

    QFile file(QString(fontFolder) + fontFiles[id - 1].file);
    Font read;
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        while (!file.atEnd())
            read.mGlyphs.push_back(fittedToCell(parseGlyph(file.readLine())));
    }
    if (read.mGlyphs.size() <= lastCharacter - firstCharacter) {
        fail(QString("Cannot read the font \"%1\" from %2").arg(fontFiles[id - 1].name, file.fileName()));
        return nullptr;
    }
    return &font.emplace(std::move(read));
}

const Glyph& Font::glyph(char32_t character) const
{
    const bool isKnown = character >= firstCharacter && character <= lastCharacter;
    return mGlyphs[(isKnown ? character : '?') - firstCharacter];
}

} // namespace Quemora
