#include "plates/constructionrender.h"

#include <QLineF>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "plates/elements.h"

namespace plates {

namespace {

using Role = ConstructionElement::Role;

// The paint order: what is drawn later stays on top where lines cross, so that i and its points
// are never hidden under the lines that found them.
enum class Layer { Traces, Auxiliaries, Projectors, Line, Points };

Layer layerOf(Role role)
{
    switch (role) {
        case Role::Trace:
        case Role::ProfileTrace:
            return Layer::Traces;
        case Role::AuxiliaryTrace:
        case Role::AuxiliaryLine:
            return Layer::Auxiliaries;
        case Role::Projector:
        case Role::DepthArc:  // carries a point over, as a projector does
            return Layer::Projectors;
        case Role::LineProjection:
            return Layer::Line;
        case Role::LinePoint:
        case Role::PlanePoint:
            break;
    }
    return Layer::Points;
}

// P is always red and Q always green, whatever their kinds: a student follows each plane by its
// colour from step to step and from plate to plate.
int planeColour(const QString &plane)
{
    if (plane == QLatin1String("P")) return kPlaneRed;
    if (plane == QLatin1String("Q")) return kPlaneGreen;
    return kYellow;
}

struct Pen {
    int colour = kYellow;
    int width = 1;
    delgraph::PenStyle style = delgraph::PenStyle::Solid;
};

Pen penOf(const ConstructionElement &e)
{
    Pen pen;
    switch (e.role) {
        case Role::Trace:
        case Role::ProfileTrace:
            pen = {planeColour(e.plane), kTraceWidth};
            break;
        case Role::AuxiliaryTrace:
        case Role::AuxiliaryLine:
            pen = {kAuxGrey, 1};
            break;
        case Role::DepthArc:
            // The arc carries a depth of its plane's trace, or of i: the plane's colour tells which.
            pen = {planeColour(e.plane), 1, delgraph::PenStyle::Dot};
            break;
        case Role::Projector:
            pen = {kYellow, 1, delgraph::PenStyle::Dot};
            break;
        case Role::LineProjection:
            pen = {kLineWhite, kLineWidth};
            break;
        case Role::LinePoint:
        case Role::PlanePoint:
            pen = {kYellow, 1};
            break;
    }
    if (e.hidden) pen.style = delgraph::PenStyle::Dash;
    return pen;
}

class Painter {
public:
    Painter(delgraph::DrawingContext &dc, const PanelView &view)
        : m_dc(dc), m_inside(view.bounds().adjusted(kPanelInset, kPanelInset, -kPanelInset, -kPanelInset))
    {
    }

    void use(const Pen &pen)
    {
        m_pen = pen;
        m_dc.SetDrawColor(pen.colour);
        m_dc.SetLineKind(std::uint8_t(pen.style), 0, std::uint16_t(pen.width));
    }

    // A piece of line, clipped to the panel; a dashed one as separate dashes, because the canvas
    // draws a wide pen solid whatever its style, and hidden parts of i are as wide as the rest.
    void segment(QPointF a, QPointF b)
    {
        if (!ClipSegment(a, b, m_inside)) return;
        if (m_pen.style != delgraph::PenStyle::Dash) {
            draw(a, b);
            return;
        }
        DrawDashes(m_dc, a, b);
    }

    // An arc about `centre` from `from` to the point at the same radius `to`, the shorter way.
    void arc(QPointF centre, QPointF from, QPointF to)
    {
        const double radius = QLineF(centre, from).length();
        if (radius < 0.5) return;
        const double start = std::atan2(from.y() - centre.y(), from.x() - centre.x());
        double sweep = std::atan2(to.y() - centre.y(), to.x() - centre.x()) - start;
        if (sweep > std::numbers::pi) sweep -= 2 * std::numbers::pi;
        if (sweep < -std::numbers::pi) sweep += 2 * std::numbers::pi;
        // Pieces of about 3 units: round at the picture's scale, and each clipped on its own.
        const int pieces = std::max(4, int(std::ceil(std::fabs(sweep) * radius / 3)));
        const auto at = [&](int k) {
            const double t = start + sweep * k / pieces;
            return centre + QPointF(radius * std::cos(t), radius * std::sin(t));
        };
        for (int k = 0; k < pieces; ++k) segment(at(k), at(k + 1));
    }

    // A mark on a point; none for a point off the panel, which only a label could show.
    void mark(QPointF at, int radius)
    {
        if (!m_inside.adjusted(radius, radius, -radius, -radius).contains(at)) return;
        m_dc.DrawCircle(m_dc.WorldX(at.x()), m_dc.WorldY(at.y()), std::uint16_t(m_dc.WorldX(radius)));
    }

private:
    void draw(QPointF a, QPointF b)
    {
        m_dc.DrawLine(m_dc.WorldX(a.x()), m_dc.WorldY(a.y()), m_dc.WorldX(b.x()), m_dc.WorldY(b.y()));
    }

    delgraph::DrawingContext &m_dc;
    QRectF m_inside;
    Pen m_pen;
};

void drawElement(Painter &painter, const ConstructionElement &e, const PanelView &view,
                 const ConstructionProfile *profile)
{
    // A profile element without a profile view cannot be placed.
    if (e.projection == Projection::Profile && !profile) return;
    painter.use(penOf(e));
    const auto at = [&](const Vec3 &p) { return view.project(p, e.projection, profile); };
    switch (e.shape) {
        case ConstructionElement::Point:
            // A line seen end on shows as a mark of its own weight.
            painter.mark(at(e.a), e.role == Role::LineProjection ? kPointRadius + 1 : kPointRadius);
            return;
        case ConstructionElement::Segment:
            if (e.role == Role::Projector) {
                // Across the ground line from the vertical projection to the horizontal one; in a
                // profile view, level from the profile projection to the vertical one.
                const bool fromProfile = e.projection == Projection::Profile;
                painter.segment(at(e.a), fromProfile ? view.vertical(e.a) : view.horizontal(e.a));
            } else {
                painter.segment(at(e.a), at(e.b));
            }
            return;
        case ConstructionElement::Arc: {
            // About the profile plane's foot on the ground line, from the horizontal projection
            // to the profile view's ground line.
            const QPointF centre(profile->x, view.groundY());
            const QPointF from = view.horizontal(e.a);
            const QPointF to(profile->x + profile->side * e.a.depth, view.groundY());
            painter.arc(centre, QPointF(profile->x, from.y()), to);
            return;
        }
    }
}

}  // namespace

void RenderConstruction(delgraph::DrawingContext &dc, const Construction &c, const PanelView &view,
                        int upToStep)
{
    QList<bool> shown(c.elements.size(), false);
    const int steps = upToStep < 0 ? int(c.steps.size()) : std::min(upToStep, int(c.steps.size()));
    for (int s = 0; s < steps; ++s)
        for (const int k : c.steps[s].elements)
            if (k >= 0 && k < shown.size()) shown[k] = true;
    const ConstructionProfile *profile = c.profile ? &*c.profile : nullptr;
    // A dotted or dashed line's gaps show what lies under it, and a mark's inside too.
    dc.SetFillPattern(0, 0);
    Painter painter(dc, view);
    for (const Layer layer :
         {Layer::Traces, Layer::Auxiliaries, Layer::Projectors, Layer::Line, Layer::Points})
        for (int k = 0; k < c.elements.size(); ++k)
            if (shown[k] && layerOf(c.elements[k].role) == layer)
                drawElement(painter, c.elements[k], view, profile);
}

}  // namespace plates
