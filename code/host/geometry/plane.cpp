/*
 * Turns a point clockwise, using sine and cosine only for what remains after whole quarter turns.
 */
#include "geometry/plane.h"

#include <quemora/mat_transform.h>

namespace Quemora {

QPointF turnedClockwise(QPointF point, double degrees)
{
    // 120 degrees becomes one exact quarter step and a rest of 30.
    double rest = mat__trans_mod_rot(degrees);
    for (; rest >= 90; rest -= 90)
        point = -turnedLeft(point);
    if (rest == 0)
        return point;

    const QPointF turn = direction(rest * halfTurn / 180);
    return point * turn.x() - turnedLeft(point) * turn.y();
}

} // namespace Quemora
