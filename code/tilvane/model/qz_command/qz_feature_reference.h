#pragma once

namespace Tilvane {

/// The box that a feature is placed against: the panel's, each board's, or the one around all boards.
enum class RefElement : int { ReferToPanel = 0, ReferToSnR = 1, ReferToSnRLimits = 2 };

/// The nine points of that box, row by row. "Top" is the largest y.
enum class RefPoint : int {
    TopLeft = 0,
    TopCenter = 1,
    TopRight = 2,
    CenterLeft = 3,
    CenterCenter = 4,
    CenterRight = 5,
    BottomLeft = 6,
    BottomCenter = 7,
    BottomRight = 8,
};

enum class Polarity : int { Positive = 0, Negative = 1 };

} // namespace Tilvane
