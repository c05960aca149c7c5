// Where two lines of the screen cross.
#include "plates/elements.h"

#include <cmath>

namespace plates {

WPoint Meet(WPoint a, WPoint b, WPoint c, WPoint d)
{
    const double rx = b.x - a.x, ry = b.y - a.y, sx = d.x - c.x, sy = d.y - c.y;
    const double t = ((c.x - a.x) * sy - (c.y - a.y) * sx) / (rx * sy - ry * sx);
    return {int(std::lround(a.x + t * rx)), int(std::lround(a.y + t * ry))};
}

}  // namespace plates
