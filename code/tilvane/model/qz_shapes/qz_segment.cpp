/*
 * Measures, moves and stores a segment, which is a straight line or an arc given by its ends,
 * centre and direction. For an arc, the length, the middle and the rectangle go through anglesOf,
 * where the library turns the curve into a start, a sweep and a diameter, and each caller has its
 * own result for a failure. The bounding box is taken from a stroke instead, which carries the
 * width as well.
 */
#include "model/qz_shapes/qz_segment.h"

#include "model/qz_gen/qz_length.h"
#include "model/qz_gen/qz_status.h"
#include "model/qz_gen/qz_text.h"

#include <quemora/mat_transform.h>

#include <numbers>

namespace Tilvane {
namespace {

using std::numbers::pi;

std::optional<mat_curve_angles> anglesOf(mat_curve curve)
{
    mat_curve_angles angles;
    if (QZ_LOG_FAILURE(mat__trans_curve_representation(&curve, mat_curve_mode::ToAngles, &angles)) != 0)
        return std::nullopt;
    return angles;
}

} // namespace

// With isCurve false, the centre and direction are stored, but the length, middle and box do not
// use them.
Segment::Segment(int x1, int y1, int x2, int y2, bool isCurve, int cx, int cy, bool clockWise)
    : mStart(x1, y1)
    , mEnd(x2, y2)
    , mCentre(cx, cy)
    , mIsCurve(isCurve)
    , mClockWise(clockWise)
{}

Segment::Segment(const Point& start, const Point& end)
    : mStart(start)
    , mEnd(end)
{}

Segment::Segment(const Point& start, const Point& end, const Point& centre, bool clockWise)
    : mStart(start)
    , mEnd(end)
    , mCentre(centre)
    , mIsCurve(true)
    , mClockWise(clockWise)
{}

int Segment::length() const
{
    if (!mIsCurve) {
        const double dx = double(mEnd.x()) - mStart.x();
        const double dy = double(mEnd.y()) - mStart.y();
        return truncated(std::sqrt(dx * dx + dy * dy));
    }
    const std::optional<mat_curve_angles> angles = anglesOf(curve());
    // The length is the sweep in radians times the radius: half a circle of diameter 10 gives
    // 3.14159 * 5 = 15.7, cut to 15. The sweep has a sign, hence the absolute value.
    return angles ? truncated(std::abs(angles->sweep) * angles->diameter / 2) : 0;
}

Point Segment::midPoint() const
{
    if (!mIsCurve)
        return {truncated((double(mStart.x()) + mEnd.x()) / 2),
                truncated((double(mStart.y()) + mEnd.y()) / 2)};

    mat_curve half = curve();
    std::optional<mat_curve_angles> angles = anglesOf(half);
    if (!angles)
        return {};
    // An arc from the same start with half the sweep ends at the middle of the whole one, so a
    // quarter turn becomes an eighth and its end is the answer.
    angles->sweep /= 2;
    if (QZ_LOG_FAILURE(mat__trans_curve_representation(&half, mat_curve_mode::FromAngles, &*angles)) != 0)
        return {};
    return Point(half.end);
}

bool Segment::arcRect(int& x, int& y, int& diameter, float& startAngle, float& spanAngle) const
{
    x = y = diameter = 0;
    startAngle = spanAngle = 0;
    if (!mIsCurve)
        return false;
    // The result only tells whether this is an arc, so it stays true when the angles cannot be
    // had, and the outputs are then zero.
    if (const std::optional<mat_curve_angles> angles = anglesOf(curve())) {
        diameter = truncated(angles->diameter);
        // The rectangle is that of the full circle, not of the arc: centre (50, 50) and diameter
        // 20 give x = y = 40.
        x = truncated(mCentre.x() - angles->diameter * 0.5);
        y = truncated(mCentre.y() - angles->diameter * 0.5);
        startAngle = narrowed(angles->start * 180 / pi);
        spanAngle = narrowed(angles->sweep * 180 / pi);
    }
    return true;
}

ShapeRect Segment::boundingRect() const
{
    const mat_shape stroke = mIsCurve
                                 ? mat_shape(mat_arc_stroke{curve(), widthWord()})
                                 : mat_shape(mat_line_stroke{mStart.toHost(), mEnd.toHost(), widthWord()});
    mat_limits limits;
    mat__trans_shape_limits(stroke, &limits);
    return ShapeRect::fromLimits(limits);
}

void Segment::mirrorX(const Point& axis)
{
    for (Point* point : {&mStart, &mEnd, &mCentre})
        point->mirrorX(axis);
    // A reflection reverses the sense of turning. Without this the arc would take the other way
    // round the circle between its ends.
    mClockWise = !mClockWise;
}

void Segment::mirrorY(const Point& axis)
{
    for (Point* point : {&mStart, &mEnd, &mCentre})
        point->mirrorY(axis);
    // Flipped as in mirrorX, so mirroring both ways restores the direction, as the half turn that
    // it amounts to requires.
    mClockWise = !mClockWise;
}

void Segment::rotate(float degrees, const Point& centre)
{
    // Turning keeps the arc's direction. The points are rounded one by one, so the ends can come
    // out at slightly different distances from the centre.
    for (Point* point : {&mStart, &mEnd, &mCentre})
        point->rotate(degrees, centre);
}

void Segment::translate(int dx, int dy)
{
    const Point offset(dx, dy);
    mStart += offset;
    mEnd += offset;
    if (mIsCurve)
        mCentre += offset;
}

int Segment::readXml(XmlHelper& xml)
{
    QZ_TRY(xml.readAttribute("IsCurve", mIsCurve));
    QZ_TRY(xml.readAttribute("ClockWise", mClockWise));
    QZ_TRY(xml.readAttribute("LineWidth", mLineWidth));
    // The width from the file goes through the setter, like one set from code.
    setLineWidth(mLineWidth);
    return QZ_LOG_FAILURE(xml.forEachChild([&](const QString& name) {
        if (sameName(name, "StartPoint"))
            return mStart.readXml(xml);
        if (sameName(name, "EndPoint"))
            return mEnd.readXml(xml);
        return sameName(name, "CenterPoint") ? mCentre.readXml(xml) : 0;
    }));
}

int Segment::writeXml(XmlHelper& xml)
{
    QZ_TRY(Shape::writeXml(xml));
    QZ_TRY(xml.writeAttribute("LineWidth", mLineWidth));
    // A line leaves out the arc's attributes and its centre, so IsCurve is written only when it is
    // true.
    if (mIsCurve) {
        QZ_TRY(xml.writeAttribute("IsCurve", true));
        QZ_TRY(xml.writeAttribute("ClockWise", mClockWise));
        QZ_TRY(mCentre.writeChild(xml, "CenterPoint"));
    }
    QZ_TRY(mStart.writeChild(xml, "StartPoint"));
    return QZ_LOG_FAILURE(mEnd.writeChild(xml, "EndPoint"));
}

} // namespace Tilvane
