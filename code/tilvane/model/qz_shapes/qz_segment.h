#pragma once

#include "model/qz_shapes/qz_shape.h"

namespace Tilvane {

/// A straight line or a circular arc, drawn with a pen of some width.
class Segment : public ShapeOf<Segment, ShapeType::Segment>
{
public:
    /// A line at the origin.
    Segment() = default;
    Segment(int x1, int y1, int x2, int y2, bool isCurve, int cx, int cy, bool clockWise);
    Segment(const Point& start, const Point& end);
    Segment(const Point& start, const Point& end, const Point& centre, bool clockWise);

    Point startPoint() const { return mStart; }
    Point endPoint() const { return mEnd; }
    Point centerPoint() const { return mCentre; }
    bool isCurve() const { return mIsCurve; }
    bool isClockWise() const { return mClockWise; }

    /// True for a round pen, false for a square one.
    bool penFlag() const { return mPenFlag; }
    void setPenFlag(bool round) { mPenFlag = round; }
    int lineWidth() const { return mLineWidth; }
    void setLineWidth(int width) { mLineWidth = qMax(width, 0); }

    /// The segment and its pen as the geometry library takes them.
    mat_curve curve() const { return {mStart.toHost(), mEnd.toHost(), mCentre.toHost(), mClockWise}; }
    int widthWord() const { return mat_width_word(mLineWidth, !mPenFlag); }

    /// Along the line or the arc, and never negative. 0 for an arc without a radius.
    int length() const;
    /// (0, 0) for an arc without a radius.
    Point midPoint() const;
    /// The square around an arc's circle, and its angles in degrees counter-clockwise; the span of a
    /// clockwise arc is negative. All are 0 for an arc without a radius, and for a line, which gives false.
    bool arcRect(int& x, int& y, int& diameter, float& startAngle, float& spanAngle) const;

    ShapeRect boundingRect() const override;
    void mirrorX(const Point& axis) override;
    void mirrorY(const Point& axis) override;
    void rotate(float degrees, const Point& centre) override;
    void translate(int dx, int dy) override;

    int readXml(XmlHelper& xml) override;
    int writeXml(XmlHelper& xml) override;

    bool operator==(const Segment&) const = default;

private:
    Point mStart;
    Point mEnd;
    Point mCentre;
    bool mIsCurve = false;
    bool mClockWise = false;
    bool mPenFlag = true;
    int mLineWidth = 0;
};

} // namespace Tilvane
