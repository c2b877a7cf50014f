#pragma once

#include <QPolygonF>
#include <QStringList>

#include <vector>

namespace Quemora {

/// The library job's fonts, "standard" first. A font's id is its index plus 1.
QStringList fontNames();

/// The strokes of a character, each a chain of points, within the square from (0, 0) to (1, 1).
using Glyph = std::vector<QPolygonF>;

/// A stroke font of the printable ASCII characters.
class Font
{
public:
    /// Reads the font when it is first asked for. Null, after a log line, for an unknown id or a missing
    /// file.
    static const Font* byId(int id);

    /// A question mark stands for a character that the font lacks.
    const Glyph& glyph(char32_t character) const;

private:
    std::vector<Glyph> mGlyphs;
};

} // namespace Quemora
