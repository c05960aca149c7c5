// Where a construction's points of space land in the picture: the one mapping from space to the
// world units of the 2-D panel, with the panel's edges. A construction is computed in space and
// knows nothing of the sheet; the renderer, the labels and the checks all map through here, so
// that a point and the line through it can never be drawn by two different formulas.
//
// The 3-D view of the picture will get a mapping of its own (a camera over the same space) that
// sits beside this one in View; the panel's does not change for it.
#pragma once

#include <QPointF>
#include <QRectF>

#include "plates/construction.h"

namespace plates {

class PanelView {
public:
    // The background picture's panel: ground line at picture::kGroundY, edges at its frame.
    PanelView();
    // Another panel, for a sheet laid out otherwise; `bounds` in world units, y growing down.
    PanelView(double groundY, const QRectF &bounds);

    double groundY() const { return m_ground; }
    // The panel's edges in world units (left 13, top 46, right 220, bottom 345 for the picture).
    const QRectF &bounds() const { return m_bounds; }
    bool contains(QPointF world, double margin = 0) const;

    // A point's vertical projection: (x, G − height).
    QPointF vertical(const Vec3 &p) const;
    // Its horizontal projection: (x, G + depth).
    QPointF horizontal(const Vec3 &p) const;
    // Its profile projection in the view `profile`: (x_profile + side·depth, G − height).
    QPointF profile(const Vec3 &p, const ConstructionProfile &profile) const;
    // The projection an element is drawn in; a profile projection without a view has no place
    // and maps to the vertical one.
    QPointF project(const Vec3 &p, Projection projection, const ConstructionProfile *profile = nullptr) const;

private:
    double m_ground;
    QRectF m_bounds;
};

// The part of the segment a–b inside `r` (Liang–Barsky), written back into a and b; false when
// nothing of it is inside.
bool ClipSegment(QPointF &a, QPointF &b, const QRectF &r);

// Every way the picture shows space. Today the panel only; the 3-D view's camera joins it.
struct View {
    PanelView panel;
};

}  // namespace plates
