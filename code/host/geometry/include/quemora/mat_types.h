#pragma once

#include <cstddef>

// The records of the geometry library. Lengths are host units (400 to a micron) and the y axis points up.
// An arc that ends where it starts is a full circle.

struct mat_point
{
    int x = 0;
    int y = 0;

    bool operator==(const mat_point&) const = default;
};

/// A box. It starts empty, so that the first point or box that expands it becomes the box.
struct mat_limits
{
    int xmin = 2147483647;
    int ymin = 2147483647;
    int xmax = -2147483647;
    int ymax = -2147483647;

    bool operator==(const mat_limits&) const = default;
};

/// The rotation code of a transform that turns by its `angle`.
inline constexpr int mat_free_rotation = -1;

/// A turn about the origin, clockwise.
struct mat_transform
{
    int reserved1[4] = {};
    int rotation = 0; ///< 0 to 3 quarter turns, or mat_free_rotation
    int reserved2[3] = {};
    double angle = 0; ///< degrees; counts only with mat_free_rotation
    int reserved3[4] = {};
};
static_assert(offsetof(mat_transform, rotation) == 16 && offsetof(mat_transform, angle) == 32);
static_assert(sizeof(mat_transform) == 56);

/// A circular arc.
struct mat_curve
{
    mat_point start = {};
    mat_point end = {};
    mat_point centre = {};
    unsigned clockwise : 1 = 0;
};
static_assert(offsetof(mat_curve, end) == 8 && offsetof(mat_curve, centre) == 16 && sizeof(mat_curve) == 28);

/// An arc by its angles, in radians counter-clockwise from the x axis.
struct mat_curve_angles
{
    double diameter = 0;
    double start = 0; ///< from 0 up to 2 pi
    double sweep = 0; ///< signed: negative for a clockwise arc, so a length needs its absolute value
};

/// The width word of a stroke: its width made even, with bit 0 set for square ends in place of round ones.
/// Both kinds of end reach half the width beyond the end point. Arcs always have round ends.
constexpr int mat_width_word(int width, bool squareEnds)
{
    return width / 2 * 2 | int(squareEnds);
}

enum class mat_edge_kind : unsigned { None = 0, Start = 2, Line = 3, Arc = 4 };

/// One element of a polygon. Only arcs use `centre` and `clockwise`.
struct mat_edge
{
    mat_edge_kind kind = mat_edge_kind::None;
    mat_point start = {};
    mat_point end = {};
    mat_point centre = {};
    unsigned clockwise : 1 = 0;
    unsigned external : 1 = 0; ///< free for the writer of the record; the library ignores it
};
static_assert(offsetof(mat_edge, start) == 4 && offsetof(mat_edge, end) == 12);
static_assert(offsetof(mat_edge, centre) == 20 && sizeof(mat_edge) == 32);

enum class mat_poly_shape_kind : int { Line = 2, Arc = 4 };

/// A line or arc to add to a polygon. A line uses only the start and the end of `curve`.
struct mat_poly_shape
{
    mat_poly_shape_kind kind = mat_poly_shape_kind::Line;
    int reserved = 0;
    mat_curve curve = {};
};
static_assert(offsetof(mat_poly_shape, curve) == 8 && sizeof(mat_poly_shape) == 36);

enum class mat_cont_kind : unsigned { Polygon = 1, Contour = 5 };

/// The readable head of a polygon or a contour; only the library makes, changes and frees them.
/// A polygon is a chain of edges and a contour is a set of closed polygons. A closed polygon also serves as
/// a contour of one polygon, which is why one handle type stands for both.
struct mat_cont
{
    mat_cont_kind kind = mat_cont_kind::Polygon;
    int reserved1[5] = {};
    unsigned island : 1 = 0; ///< of a closed polygon: counter-clockwise, an outer boundary; else a hole
    unsigned closed : 1 = 0;
    int reserved2 = 0;
    mat_edge first = {}; ///< of a polygon with edges: a Start element at the first edge's start
};
static_assert(offsetof(mat_cont, reserved2) == 28 && offsetof(mat_cont, first) == 32);

using mat_poly = mat_cont;

enum class mat_shape_kind : int { Point = 1, Line = 8, Arc = 128, Contour = 512 };

/// A line drawn with a pen.
struct mat_line_stroke
{
    mat_point start;
    mat_point end;
    int widthWord;
};

/// An arc drawn with a pen.
struct mat_arc_stroke
{
    mat_curve curve;
    int widthWord;
};

#pragma pack(push, 4)
/// Any geometry object; made from the member that it is to hold: `mat_shape shape(mat_point{x, y})`.
struct mat_shape
{
    explicit mat_shape(mat_point value)
        : kind(mat_shape_kind::Point)
        , point(value)
    {}
    explicit mat_shape(const mat_line_stroke& value)
        : kind(mat_shape_kind::Line)
        , line(value)
    {}
    explicit mat_shape(const mat_arc_stroke& value)
        : kind(mat_shape_kind::Arc)
        , arc(value)
    {}
    explicit mat_shape(const mat_cont* value)
        : kind(mat_shape_kind::Contour)
        , contour(value)
    {}

    mat_shape_kind kind;
    union {
        mat_point point;
        mat_line_stroke line;
        mat_arc_stroke arc;
        const mat_cont* contour; ///< not owned
    };
};
#pragma pack(pop)
static_assert(offsetof(mat_shape, line.widthWord) == 20 && offsetof(mat_shape, arc.widthWord) == 32);
