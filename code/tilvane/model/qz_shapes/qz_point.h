#pragma once

#include "model/qz_gen/qz_host_types.h"

#include <quemora/mat_types.h>
#include <quemora/xml_helper.h>

namespace Tilvane {

/// A position in host units, with the y axis up. Its arithmetic saturates instead of overflowing.
class Point : public XML_Interface
{
public:
    Point() = default;
    Point(int x, int y)
        : mX(x)
        , mY(y)
    {}
    explicit Point(mat_point point)
        : Point(point.x, point.y)
    {}

    int x() const { return mX; }
    int y() const { return mY; }
    void setX(int x) { mX = x; }
    void setY(int y) { mY = y; }
    mat_point toHost() const { return {mX, mY}; }

    /// Reflects x about the vertical line through the point.
    void mirrorX(const Point& axis);
    /// Reflects y about the horizontal line through the point.
    void mirrorY(const Point& axis);
    /// Counter-clockwise. Adds a half and truncates, so a negative coordinate ends up to a unit too high.
    void rotate(float degrees, const Point& centre);

    Point& operator+=(const Point& other);
    friend Point operator+(Point first, const Point& second) { return first += second; }
    bool operator==(const Point& other) const { return mX == other.mX && mY == other.mY; }

    int readXml(XmlHelper& xml) override;
    int writeXml(XmlHelper& xml) override;
    /// Writes the point as a child of the current element.
    int writeChild(XmlHelper& xml, const char* name);

private:
    int mX = 0;
    int mY = 0;
};

} // namespace Tilvane
