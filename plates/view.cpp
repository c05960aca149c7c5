/*
 * Maps points of space into the 2-D panel's world units, where y grows downward. The vertical and
 * profile projections put height above the ground line and the horizontal projection puts depth
 * below it. The profile view also shifts x by side·depth from its own x. project picks one of
 * these mappings for an element, and ClipSegment cuts a drawn segment down to a rectangle such as
 * the panel's bounds.
 */
#include "plates/view.h"

#include <algorithm>

#include "plates/picture.h"

namespace plates {

PanelView::PanelView()
    : PanelView(picture::kGroundY, QRectF(QPointF(picture::kPanelLeft, picture::kPanelTop),
                                          QPointF(picture::kPanelRight, picture::kPanelBottom)))
{
}

// normalized() puts left before right and top before bottom even when the corners come reversed,
// which contains relies on.
PanelView::PanelView(double groundY, const QRectF &bounds) : m_ground(groundY), m_bounds(bounds.normalized())
{
}

bool PanelView::contains(QPointF world, double margin) const
{
    // Edges count as inside. A positive margin pulls each edge inward by that much.
    return world.x() >= m_bounds.left() + margin && world.x() <= m_bounds.right() - margin &&
           world.y() >= m_bounds.top() + margin && world.y() <= m_bounds.bottom() - margin;
}

QPointF PanelView::vertical(const Vec3 &p) const
{
    return {p.x, m_ground - p.height};
}

QPointF PanelView::horizontal(const Vec3 &p) const
{
    return {p.x, m_ground + p.depth};
}

QPointF PanelView::profile(const Vec3 &p, const ConstructionProfile &profile) const
{
    return {profile.x + profile.side * p.depth, m_ground - p.height};
}

QPointF PanelView::project(const Vec3 &p, Projection projection, const ConstructionProfile *profile) const
{
    switch (projection) {
        case Projection::Horizontal:
            return horizontal(p);
        case Projection::Profile:
            if (profile) return this->profile(p, *profile);
            break;
        case Projection::Vertical:
            break;
    }
    return vertical(p);
}

bool ClipSegment(QPointF &a, QPointF &b, const QRectF &r)
{
    // Moves a parameter t from 0 at a to 1 at b. Each edge with p < 0 raises t0 and each with p >
    // 0 lowers t1. For example, a=(0,0), b=(10,0) in a rectangle spanning x 2 to 8 gives t0=0.2
    // and t1=0.8, so the segment becomes (2,0)–(8,0).
    const double du = b.x() - a.x(), dw = b.y() - a.y();
    double t0 = 0, t1 = 1;
    const auto edge = [&](double p, double q) {
        // If p is 0, the segment runs parallel to that edge: it stays only if it lies on the inner
        // side.
        if (p == 0) return q >= 0;
        const double t = q / p;
        if (p < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        return t0 <= t1;
    };
    if (!(edge(-du, a.x() - r.left()) && edge(du, r.right() - a.x()) && edge(-dw, a.y() - r.top()) &&
          edge(dw, r.bottom() - a.y())))
        return false;
    const QPointF from = a;
    a = from + QPointF(du, dw) * t0;
    b = from + QPointF(du, dw) * t1;
    // When only a single point touches the rectangle (t1 equals t0), a and b are still rewritten
    // but false is returned.
    return t1 - t0 > 0;
}

}  // namespace plates
