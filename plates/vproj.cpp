// Plates of the vertically projecting plane with each plane kind after it.
#include <cmath>

#include "plates/elements.h"
#include "plates/plates.h"
#include "plates/view3d.h"

namespace plates {

namespace {

// A point of space in the units of the 2-D panel: x along the ground line (the panel's x),
// depth in front of the vertical projection plane, height over the horizontal one.
struct Space {
    double x, depth, height;
};

// This family's points of space stand in the 3-D view through the perspective camera.
WPoint Pic(Space s)
{
    return PerspectiveView(s.x, s.depth, s.height);
}

// Points of the panel: a vertical projection `height` above the ground line, a horizontal
// projection `depth` below it.
WPoint Up(int x, int height)
{
    return {x, kGround - height};
}
WPoint Down(int x, int depth)
{
    return {x, kGround + depth};
}

}  // namespace

// Two vertically projecting planes: P's vertical trace rises to the right from p0, Q's to the
// left from q0, both at 45 degrees, so they cross midway between p0 and q0, half that distance
// above the ground line. Both planes stand square to the vertical projection plane and so does
// i: its vertical projection is that crossing and its horizontal projection is perpendicular to
// the ground line below it.
void Plate33(delgraph::DrawingContext &dc)
{
    const int p0 = 50;            // P's traces leave the ground line here
    const int q0 = 180;           // Q's traces leave the ground line here
    const int m = (p0 + q0) / 2;  // i stands midway between them...
    const int h = (q0 - p0) / 2;  // ...as high as the vertical traces cross
    const int reach = 110;        // how far each vertical trace rises
    const int length = 120;       // length of the horizontal traces and of i
    const int far = 170;          // how far forward the planes are shown

    // 3-D view: P whole; Q's part above i covers it, Q's part below i lies under P and shows
    // again beyond P's front edge.
    const WPoint pWall = Pic({p0 + reach, 0, reach}), pFrontTop = Pic({p0 + reach, far, reach});
    const WPoint pFront = Pic({p0, far, 0});
    const WPoint iBack = Pic({m, 0, h}), iFront = Pic({m, far, h});
    const WPoint qGround = Pic({q0, 0, 0}), qFront = Pic({q0, far, 0});
    Region(dc, kPlaneRed, {Pic({p0, 0, 0}), pWall, pFrontTop, pFront});
    Region(dc, kPlaneGreen, {iBack, Pic({q0 - reach, 0, reach}), Pic({q0 - reach, far, reach}), iFront});
    Region(dc, kPlaneGreen,
           {Meet(pFront, pFrontTop, iFront, qFront), qFront, Meet(pFront, pFrontTop, qFront, qGround)});
    SpaceLine(dc, iBack, iFront, iBack, iFront);

    Trace(dc, kPlaneRed, Up(p0, 0), Up(p0 + reach, reach));
    Trace(dc, kPlaneRed, Down(p0, 0), Down(p0, length));
    Trace(dc, kPlaneGreen, Up(q0, 0), Up(q0 - reach, reach));
    Trace(dc, kPlaneGreen, Down(q0, 0), Down(q0, length));
    Projection(dc, Down(m, 1), Down(m, length));

    PointMarks(dc, {Up(m, h), Up(m, 0)});
    Projector(dc, Up(m, 0), Up(m, h));

    TextPen(dc);
    Label(dc, {62, 140}, QStringLiteral("P`"));
    Label(dc, {24, 268}, QStringLiteral("P"));
    Label(dc, {155, 140}, QStringLiteral("Q`"));
    Label(dc, {197, 268}, QStringLiteral("Q"));
    Label(dc, {127, 113}, QStringLiteral("i`"));
    Label(dc, {122, 268}, QStringLiteral("i"));
    Caption(dc, {25, 356},
            {QStringLiteral("Interseccion de"), QStringLiteral("Proy.Vertical con"),
             QStringLiteral("Proy.Vertical")});
}

// A horizontally projecting plane P (its vertical trace perpendicular to the ground line at
// p0, its horizontal trace falling to the left at 45 degrees) and a vertically projecting plane
// Q (its vertical trace rising to the right from q0 at 45 degrees, its horizontal trace
// perpendicular). The vertical traces cross d = p0 - q0 above p0 (V), the horizontal traces d
// below q0 (H): i' runs along Q's vertical trace and i along P's horizontal trace.
void Plate34(delgraph::DrawingContext &dc)
{
    const int q0 = 50;      // Q's traces leave the ground line here
    const int p0 = 150;     // P's traces leave the ground line here
    const int d = p0 - q0;  // height of V over p0, depth of H in front of q0
    const int reach = 125;  // length of the traces
    const int far = 115;    // P's sheet and Q are shown this far forward

    // 3-D view: P an upright sheet standing on its horizontal trace; Q's part in front of P
    // and to its right covers it, Q's part behind P shows beyond P's front edge.
    const WPoint V = Pic({p0, 0, d}), H = Pic({q0, d, 0});
    const WPoint pFrontTop = Pic({p0 - far, far, reach}), pFront = Pic({p0 - far, far, 0});
    const WPoint qGround = Pic({q0, 0, 0});
    Region(dc, kPlaneRed, {Pic({p0, 0, 0}), Pic({p0, 0, reach}), pFrontTop, pFront});
    Region(dc, kPlaneGreen,
           {V, Pic({q0 + reach, 0, reach}), Pic({q0 + reach, far, reach}), Pic({q0, far, 0}), H});
    Region(dc, kPlaneGreen,
           {qGround, Meet(qGround, V, pFrontTop, pFront), Meet(qGround, H, pFrontTop, pFront)});
    SpaceLine(dc, H, V, H, V);

    Trace(dc, kPlaneRed, Up(p0, 0), Up(p0, reach));
    Trace(dc, kPlaneRed, Down(p0, 0), Down(p0 - reach, reach));
    Trace(dc, kPlaneGreen, Up(q0, 0), Up(q0 + reach, reach));
    Trace(dc, kPlaneGreen, Down(q0, 0), Down(q0, reach));
    Projection(dc, Up(q0, 0), Up(p0, d));      // i' from H' up to V
    Projection(dc, Down(q0, d), Down(p0, 0));  // i from H up to V'

    PointMarks(dc, {Up(p0, 0), Up(p0, d), Down(q0, d), Up(q0, 0)});
    Projector(dc, Down(q0, d), Down(q0, 0));
    Projector(dc, Up(p0, 0), Up(p0, d));

    TextPen(dc);
    Label(dc, {156, 112}, QStringLiteral("P`"));
    Label(dc, {104, 246}, QStringLiteral("P=i"));
    Label(dc, {26, 268}, QStringLiteral("Q"));
    Label(dc, {56, 118}, QStringLiteral("Q`=i`"));
    Caption(dc, {25, 356},
            {QStringLiteral("Interseccion de "), QStringLiteral("Proy.Vertical con"),
             QStringLiteral("Proy. Horizontal")});
}

// A vertically projecting plane P (vertical trace rising to the right from p0 at 45 degrees)
// and a horizontal plane `level` above the ground line. The horizontal plane stands square to
// the vertical projection plane too, so i does: its vertical projection is where P's vertical
// trace meets the horizontal plane's trace, `level` to the right of p0.
void Plate35(delgraph::DrawingContext &dc)
{
    const int p0 = 60;                 // P's traces leave the ground line here
    const int level = 55;              // height of the horizontal plane
    const int ix = p0 + level;         // i' and i stand here
    const int reach = 120;             // length of P's traces
    const int far = 150;               // the planes are shown this far forward
    const int left = 45, right = 200;  // the horizontal plane's sheet across the picture

    // 3-D view: the horizontal sheet, P's part above it, and P's part below it where it shows
    // under the sheet's left and front sides.
    const WPoint sheetBack = Pic({left, 0, level}), sheetCorner = Pic({left, far, level});
    const WPoint iBack = Pic({ix, 0, level}), iFront = Pic({ix, far, level});
    const WPoint pGround = Pic({p0, 0, 0});
    Region(dc, kPlaneGreen, {sheetBack, Pic({right, 0, level}), Pic({right, far, level}), sheetCorner});
    Region(dc, kPlaneRed, {iBack, Pic({p0 + reach, 0, reach}), Pic({p0 + reach, far, reach}), iFront});
    Region(dc, kPlaneRed,
           {pGround, Meet(pGround, iBack, sheetBack, sheetCorner), sheetCorner, iFront, Pic({p0, far, 0})});
    SpaceLine(dc, iBack, iFront, iBack, iFront);

    Trace(dc, kPlaneRed, Up(p0, 0), Up(p0 + reach, reach));
    Trace(dc, kPlaneRed, Down(p0, 0), Down(p0, reach));
    Trace(dc, kPlaneGreen, Up(20, level), Up(212, level));
    Projection(dc, Down(ix, 1), Down(ix, 100));

    PointMarks(dc, {Up(ix, level)});
    Projector(dc, Up(ix, 0), Up(ix, level));

    // White texts; the projector's dotted line kind stays with them.
    SetPen(dc, kText, 2, 1);
    Caption(dc, {25, 356},
            {QStringLiteral("Interseccion de"), QStringLiteral("Horizontal con"),
             QStringLiteral("Proy. Vertical")});
    Label(dc, {68, 147}, QStringLiteral("P`"));
    Label(dc, {44, 268}, QStringLiteral("p"));
    Label(dc, {120, 108}, QStringLiteral("i`"));
}

// A vertically projecting plane P (vertical trace rising to the right from p0 at 45 degrees)
// and a frontal plane Q `front` in front of the vertical projection plane. i is the frontal
// line of P at that depth: i' lies on P's vertical trace, i on Q's trace, from P's horizontal
// trace to the right; its right end and i''s upper end lie straight above one another.
void Plate36(delgraph::DrawingContext &dc)
{
    const int p0 = 45;                 // P's traces leave the ground line here
    const int front = 72;              // depth of Q
    const int top = 95;                // i' rises this high: it ends straight above i's right end
    const int reach = 120;             // length of P's traces
    const int far = 150;               // P is shown this far forward
    const int left = 15, right = 180;  // Q across the picture

    // 3-D view: P; Q's part above P stands in front of it, its right side along i; Q's part
    // under P shows again beyond P's front edge.
    const WPoint pFront = Pic({p0, far, 0}), pFrontTop = Pic({p0 + reach, far, reach});
    const WPoint iFoot = Pic({p0, front, 0}), iTop = Pic({p0 + top, front, top});
    const WPoint qRight = Pic({right, front, 0});
    Region(dc, kPlaneRed, {Pic({p0, 0, 0}), Pic({p0 + reach, 0, reach}), pFrontTop, pFront});
    Region(dc, kPlaneGreen, {Pic({left, front, 0}), Pic({left, front, top}), iTop, iFoot});
    Region(dc, kPlaneGreen,
           {Meet(iFoot, qRight, pFront, pFrontTop), qRight,
            Meet(qRight, Pic({right, front, top}), pFront, pFrontTop)});
    SpaceLine(dc, iFoot, iTop, iFoot, iTop);

    Trace(dc, kPlaneRed, Up(p0, 0), Up(p0 + reach, reach));
    Trace(dc, kPlaneRed, Down(p0, 0), Down(p0, reach));
    Trace(dc, kPlaneGreen, Down(18, front), Down(212, front));
    Projection(dc, Down(p0, front), Down(p0 + top, front));
    Projection(dc, Up(p0, 0), Up(p0 + top, top));

    PointMarks(dc, {Up(p0, 0), Down(p0, front), Down(p0 + top, front), Up(p0 + top, top)});
    Projector(dc, Down(p0, front), Down(p0, 0));
    Projector(dc, Down(p0 + top, front), Up(p0 + top, top));

    TextPen(dc);
    Label(dc, {55, 118}, QStringLiteral("P`=i`"));
    Label(dc, {28, 290}, QStringLiteral("P"));
    Label(dc, {160, 266}, QStringLiteral("Q=i"));
    Caption(dc, {25, 356},
            {QStringLiteral("Interseccion de"), QStringLiteral("Plano Frontal con"),
             QStringLiteral("Proy. Vertical")});
}

// A profile plane P (one line perpendicular to the ground line at p0) and a vertically
// projecting plane Q (vertical trace rising to the right from q0 at 45 degrees). Both stand
// square to the vertical projection plane, so i does: i' is where Q's vertical trace crosses
// P's line, p0 - q0 above the ground line, and i lies on P's line below the ground line.
void Plate37(delgraph::DrawingContext &dc)
{
    const int q0 = 50;      // Q's traces leave the ground line here
    const int p0 = 125;     // P's line
    const int h = p0 - q0;  // height of i'
    const int reach = 120;  // length of the traces
    const int tall = 105;   // P's sheet
    const int far = 130;    // the planes are shown this far forward

    // 3-D view: P an upright sheet; Q's part beyond P shows above the sheet's top and beyond
    // its front side; Q's part on this side of P stands in front of it.
    const WPoint qGround = Pic({q0, 0, 0}), qWall = Pic({q0 + reach, 0, reach});
    const WPoint sheetTop = Pic({p0, 0, tall}), sheetFrontTop = Pic({p0, far, tall});
    const WPoint iBack = Pic({p0, 0, h}), iFront = Pic({p0, far, h});
    Region(dc, kPlaneRed, {Pic({p0, 0, 0}), sheetTop, sheetFrontTop, Pic({p0, far, 0})});
    Region(dc, kPlaneGreen,
           {Meet(sheetTop, sheetFrontTop, qGround, qWall), qWall, Pic({q0 + reach, far, reach}), iFront,
            sheetFrontTop});
    Region(dc, kPlaneGreen, {qGround, iBack, iFront, Pic({q0, far, 0})});

    Trace(dc, kPlaneRed, Up(p0, reach), Down(p0, reach));  // both traces on one line
    Trace(dc, kPlaneGreen, Up(q0, 0), Up(q0 + reach, reach));
    Trace(dc, kPlaneGreen, Down(q0, 0), Down(q0, reach));
    Projection(dc, Down(p0, 1), Down(p0, 95));

    PointMarks(dc, {Up(p0, h)});
    Projector(dc, Up(p0, 0), Up(p0, h));

    TextPen(dc);
    Label(dc, {107, 48}, QStringLiteral("P=P`"));
    Label(dc, {65, 130}, QStringLiteral("Q`"));
    Label(dc, {30, 268}, QStringLiteral("Q"));
    Label(dc, {132, 116}, QStringLiteral("i`"));
    Caption(dc, {25, 356},
            {QStringLiteral("Interseccion de "), QStringLiteral("Proy.Vertical con"),
             QStringLiteral("Plano de Perfil")});
}

// A vertically projecting plane P (vertical trace rising to the right from p0 at 45 degrees)
// and a plane Q through the ground line, fixed by its point a. i passes through p0, a point of
// both planes; a second point comes from the horizontal line of Q through a, whose projections
// run parallel to the ground line through a' and a. P's vertical trace meets the upper one
// aHeight to the right of p0, and the point of i lies there, aHeight high and aDepth forward.
void Plate38(delgraph::DrawingContext &dc)
{
    const int p0 = 40;                    // P's traces leave the ground line here
    const int ax = 175;                   // a' and a stand here
    const int aHeight = 55, aDepth = 71;  // a' above the ground line, a below it
    const int mx = p0 + aHeight;          // the second point of i
    const int reach = 120;                // length of P's traces
    const int tall = 80;                  // P's height in the 3-D view
    const int qFar = 180, pFar = 220;     // Q and P are shown this far forward
    const int qLeft = 15, qRight = 190;   // Q across the picture

    // 3-D view: Q rising gently forward from the ground edge, more gently than through a so
    // that the sheet shows its face; P's part above Q covers it, P's part below Q shows in
    // front of Q's front edge. i runs from the ground edge along both planes.
    const double slope = 0.15;  // Q's rise per unit forward
    const WPoint origin = Pic({p0, 0, 0});
    const WPoint qFrontLeft = Pic({qLeft, qFar, slope * qFar});
    const WPoint qFrontRight = Pic({qRight, qFar, slope * qFar});
    const WPoint iEnd = Pic({p0 + slope * qFar, qFar, slope * qFar});  // i leaves Q's front
    const WPoint iOut = Pic({p0 + slope * pFar, pFar, slope * pFar});  // its line at P's front
    const WPoint pFront = Pic({p0, pFar, 0});
    Region(dc, kPlaneRed, {Pic({qLeft, 0, 0}), Pic({qRight, 0, 0}), qFrontRight, qFrontLeft});
    Region(dc, kPlaneGreen, {origin, Pic({p0 + tall, 0, tall}), Pic({p0 + tall, pFar, tall}), iOut});
    Region(dc, kPlaneGreen, {Meet(qFrontLeft, qFrontRight, origin, pFront), iEnd, iOut, pFront});
    SpaceLine(dc, origin, iEnd, origin, iEnd);

    Trace(dc, kPlaneGreen, Up(p0, 0), Up(p0 + reach, reach));
    Trace(dc, kPlaneGreen, Down(p0, 0), Down(p0, reach));
    Trace(dc, kPlaneRed, {20, kGround}, {213, kGround});
    SetPen(dc, kPlaneRed, 0, 1);
    PointMark(dc, Up(ax, aHeight));
    PointMark(dc, Down(ax, aDepth));
    AuxLine(dc, Up(ax, aHeight), Down(ax, aDepth), kPlaneRed, 2);
    AuxLine(dc, Up(18, aHeight), Up(214, aHeight));
    AuxLine(dc, Down(18, aDepth), Down(214, aDepth));
    AuxLine(dc, Down(mx, 1), Down(mx, aDepth + 20));
    // i runs from p0 through the point found and 2/5 of the way again beyond it.
    Projection(dc, Down(p0, 0), Down(p0 + aHeight * 7 / 5, aDepth * 7 / 5));
    Projection(dc, Up(p0, 0), Up(p0 + aHeight * 7 / 5, aHeight * 7 / 5));
    PointMarks(dc, {Up(mx, aHeight), Down(mx, aDepth)});
    Projector(dc, Up(mx, 0), Up(mx, aHeight));

    TextPen(dc);
    Label(dc, {70, 98}, QStringLiteral("P`=i`"));
    Label(dc, {24, 290}, QStringLiteral("P"));
    Label(dc, {150, 190}, QStringLiteral("Q=Q`"));
    Label(dc, {182, 112}, QStringLiteral("a`"));
    Label(dc, {182, 262}, QStringLiteral("a"));
    Label(dc, {112, 296}, QStringLiteral("i"));
    Caption(dc, {25, 356},
            {QStringLiteral("Interseccion de"), QStringLiteral("p.q.pasa por l.t."),
             QStringLiteral("con proy.Vertical")});
}

}  // namespace plates
