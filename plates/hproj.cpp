// Plates of the horizontally projecting plane with each plane kind after it.
#include <cmath>

#include "plates/elements.h"
#include "plates/plates.h"
#include "plates/view3d.h"

namespace plates {

namespace {

// A point of the picture's horizontal projection plane.
WPoint Floor(int x, int depth)
{
    return FlatView(x, depth, 0);
}

// A point raised straight up in the picture: vertical edges of planes stay vertical.
WPoint Up(WPoint p, int pixels)
{
    return {p.x, p.y - pixels};
}

// The point of the line through a and b straight above or below x.
WPoint AtX(WPoint a, WPoint b, int x)
{
    return {x, int(std::lround(a.y + double(b.y - a.y) * (x - a.x) / (b.x - a.x)))};
}

// A dotted thin line in a colour of its own, perpendicular to the ground line.
void ColouredProjector(delgraph::DrawingContext &dc, int colour, WPoint a, WPoint b)
{
    AuxLine(dc, a, b, colour, 2, 1);
}

}  // namespace

// Two horizontally projecting planes. P (palette 12) stands on the ground line at p0, its
// horizontal trace falling to the right at 45 degrees; Q (palette 10) stands at q0, its
// horizontal trace falling to the left at 45 degrees. The horizontal traces cross halfway
// between, (q0 - p0) / 2 below the ground line: there i, a vertical line, meets the horizontal
// projection plane.
void Plate44(delgraph::DrawingContext &dc)
{
    const int p0 = 50, q0 = 180;            // the traces leave the ground line here
    const int top = 70;                     // the vertical traces and i` end at this height
    const int run = 120;                    // horizontal traces run this far across and down
    const int ix = (p0 + q0) / 2;           // i` stands here
    const WPoint H{ix, kGround + ix - p0};  // the horizontal traces cross: i
    const WPoint foot{ix, kGround};         // i` on the ground line

    // 3-D view, in plan: P runs (1, 1) from pX, Q runs (-2, 1) from qX; they meet (qX - pX) / 3
    // deep, where their feet cross.
    const int pX = 40, qX = 205, s = (qX - pX) / 3;
    const int pTall = 120, qTall = 150;
    const WPoint pBack = Floor(pX, 0), pFront = Floor(pX + s + 25, s + 25);
    const WPoint qFar = Floor(qX, 0), qNear = Floor(qX - 2 * (s + 30), s + 30);
    const WPoint iFoot = Meet(pBack, pFront, qFar, qNear), iTop = Up(iFoot, pTall);
    // Behind the intersection Q shows beyond P's near edge: there its foot line meets that edge.
    const WPoint qBehind = AtX(qFar, iFoot, pFront.x);

    SetPen(dc, kPlaneRed, 0, 3);
    Region(dc, kPlaneRed, {pBack, Up(pBack, pTall), Up(pFront, pTall), pFront});
    Region(dc, kPlaneGreen,
           {iTop, iFoot, qNear, Up(qNear, qTall), Up(qFar, qTall), qFar, qBehind, Up(pFront, pTall), iTop});
    SpaceLine(dc, iFoot, iTop, {iFoot.x + 1, iFoot.y}, {iTop.x + 1, iTop.y});

    Trace(dc, kPlaneRed, {p0, kGround}, {p0, top});
    Trace(dc, kPlaneRed, {p0, kGround}, {p0 + run, kGround + run});
    Trace(dc, kPlaneGreen, {q0, kGround}, {q0, top});
    Trace(dc, kPlaneGreen, {q0, kGround}, {q0 - run, kGround + run});
    Projection(dc, foot, {ix, top});

    PointMarks(dc, {foot, H});
    Projector(dc, {H.x, H.y - 2}, {foot.x, foot.y + 2});

    TextPen(dc);
    Label(dc, {p0 - 22, top - 4}, QStringLiteral("P`"));
    Label(dc, {p0 + run + 4, kGround + run - 16}, QStringLiteral("P"));
    Label(dc, {q0 + 6, top - 4}, QStringLiteral("Q`"));
    Label(dc, {q0 - run - 14, kGround + run - 16}, QStringLiteral("Q"));
    Label(dc, {ix + 6, (kGround + top) / 2 - 8}, QStringLiteral("i`"));
    Label(dc, {ix - 2, H.y + 6}, QStringLiteral("i"));
    Caption(dc, {25, 356},
            {QStringLiteral("Interseccion de "), QStringLiteral("Proy.Horizontal y"),
             QStringLiteral("Proy. Horizontal")});
}

// The horizontal plane P (region palette 10, trace palette 14) at height z, and the
// horizontally projecting plane Q (palette 12) standing on the ground line at q0, its
// horizontal trace falling to the right at 45 degrees. i is horizontal: its vertical projection
// lies on P's trace from Q's vertical trace on, its horizontal projection on Q's horizontal
// trace from the ground line to the point straight below the end of i`.
void Plate45(delgraph::DrawingContext &dc)
{
    const int z = 60;            // P's height over the horizontal projection plane
    const int q0 = 60;           // Q's traces leave the ground line here
    const int end = 170;         // i is drawn as far as this
    const int pY = kGround - z;  // P's vertical trace
    const WPoint V{q0, pY};      // i meets the vertical projection plane
    const WPoint vEnd{end, pY};  // the far end of i`
    const WPoint vFoot{q0, kGround};
    const WPoint hEnd{end, kGround + end - q0};  // the far end of i, on Q's trace

    // 3-D view: P spans plan x 30..205 and depth 0..120 at pHigh pixels; Q runs (1, 1) from qX
    // and ends inside P's span, so it cuts P over its whole length.
    const int pHigh = 110, qTall = 180;
    const int qX = 60, qRun = 110;
    const WPoint pBackLeft = Up(Floor(30, 0), pHigh), pBackRight = Up(Floor(205, 0), pHigh);
    const WPoint pFrontRight = Up(Floor(205, 120), pHigh), pFrontLeft = Up(Floor(30, 120), pHigh);
    const WPoint qBack = Floor(qX, 0), qFront = Floor(qX + qRun, qRun);

    Region(dc, kPlaneGreen, {pBackLeft, pBackRight, pFrontRight, pFrontLeft});
    // Q above P, standing on the intersection line.
    Region(dc, kPlaneRed, {Up(qBack, pHigh), Up(qFront, pHigh), Up(qFront, qTall), Up(qBack, qTall)});
    // Q below P, showing under P's two near edges.
    Region(dc, kPlaneRed,
           {qBack, qFront, AtX(pFrontLeft, pFrontRight, qFront.x), pFrontLeft,
            AtX(pBackLeft, pFrontLeft, qBack.x)});
    SpaceLine(dc, Up(qBack, pHigh), Up(qFront, pHigh), Up(qBack, pHigh + 1), Up(qFront, pHigh + 1));

    Trace(dc, kYellow, {20, pY}, {212, pY});
    Trace(dc, kPlaneRed, {q0, kGround}, {q0, 70});
    Trace(dc, kPlaneRed, {q0, kGround}, {q0 + 130, kGround + 130});
    Projection(dc, V, vEnd);
    Projection(dc, vFoot, hEnd);

    // The marks take the colour of the line before them, thin.
    SetPen(dc, kLineWhite, 0, 1);
    PointMark(dc, V);
    PointMark(dc, vEnd);
    PointMark(dc, vFoot);
    PointMark(dc, hEnd);
    ColouredProjector(dc, kPlaneGreen, {hEnd.x, hEnd.y - 2}, {vEnd.x, vEnd.y + 2});
    ColouredProjector(dc, kPlaneGreen, {q0 + 4, kGround + 2}, {q0 + 4, pY + 2});

    TextPen(dc);
    Label(dc, {(q0 + end) / 2 - 16, pY - 19}, QStringLiteral("P`=i`"));
    Label(dc, {q0 - 18, 66}, QStringLiteral("Q`"));
    const WPoint iMid{(q0 + end) / 2, kGround + (end - q0) / 2};
    Label(dc, {iMid.x + 8, iMid.y - 22}, QStringLiteral("i"));
    Label(dc, {iMid.x + 13, iMid.y - 20}, QStringLiteral("=Q"));
    Caption(dc, {25, 356},
            {QStringLiteral("Intersección de "), QStringLiteral("Horizontal con"),
             QStringLiteral("Proy. Horizontal")});
}

// The horizontally projecting plane P (palette 12) standing on the ground line at p0, its
// horizontal trace falling to the right at 45 degrees, and the frontal plane Q (palette 10) with
// its one trace d below the ground line. The horizontal traces cross d to the right of p0: i
// stands there, vertical.
void Plate46(delgraph::DrawingContext &dc)
{
    const int p0 = 45;                    // P's traces leave the ground line here
    const int d = 70;                     // Q's depth
    const int top = 70;                   // P's vertical trace ends at this height
    const WPoint H{p0 + d, kGround + d};  // the horizontal traces cross: i
    const WPoint foot{H.x, kGround};      // i` on the ground line
    const WPoint iTop{H.x, 90};

    // 3-D view: Q spans plan x 20..205 at depth qD; P runs (1, 1) from pX past it.
    const int pX = 45, qD = 70, pTall = 150, qTall = 110;
    const WPoint pBack = Floor(pX, 0), pFront = Floor(pX + qD + 35, qD + 35);
    const WPoint qLeft = Floor(20, qD), qRight = Floor(205, qD);
    const WPoint iFoot = Meet(pBack, pFront, qLeft, qRight);
    // Behind P, Q shows only beyond P's near edge.
    const WPoint qBehind = AtX(qLeft, qRight, pFront.x);

    Region(dc, kPlaneRed, {pBack, Up(pBack, pTall), Up(pFront, pTall), pFront});
    Region(dc, kPlaneGreen, {qLeft, iFoot, Up(iFoot, qTall), Up(qLeft, qTall)});
    Region(dc, kPlaneGreen, {Up(qBehind, qTall), Up(qRight, qTall), qRight, qBehind, Up(qBehind, qTall)});
    SpaceLine(dc, iFoot, Up(iFoot, qTall), {iFoot.x - 1, iFoot.y}, {iFoot.x - 1, iFoot.y - qTall});

    Trace(dc, kPlaneRed, {p0, kGround}, {p0, top});
    Trace(dc, kPlaneRed, {p0, kGround}, {p0 + 125, kGround + 125});
    Trace(dc, kPlaneGreen, {20, H.y}, {212, H.y});
    Projection(dc, foot, iTop);

    PointMarks(dc, {foot, H});
    Projector(dc, {H.x, H.y - 2}, {foot.x, foot.y + 2});

    TextPen(dc);
    Label(dc, {p0 + 6, top - 4}, QStringLiteral("P`"));
    Label(dc, {iTop.x + 6, iTop.y - 4}, QStringLiteral("i`"));
    Label(dc, {H.x - 12, H.y + 4}, QStringLiteral("i"));
    Label(dc, {p0 + 100, kGround + 80}, QStringLiteral("P"));
    Label(dc, {H.x + 40, H.y - 20}, QStringLiteral("Q"));
    Caption(dc, {25, 356},
            {QStringLiteral("Interseccion de"), QStringLiteral("Frontal con"),
             QStringLiteral("Proy. Horizontal")});
}

// The horizontally projecting plane P (palette 10) standing on the ground line at p0, its
// horizontal trace falling to the right 0.6 units per unit, and the profile plane Q (palette 12)
// whose traces lie on one perpendicular to the ground line at qx. P's horizontal trace crosses
// it 0.6 (qx - p0) below the ground line: there i stands, vertical, on Q's line.
void Plate47(delgraph::DrawingContext &dc)
{
    const int p0 = 35, qx = 150;                      // P's traces leave the ground line at p0; Q's line
    const int run = 170;                              // P's horizontal trace runs this far across
    const int top = 70;                               // tops of P's vertical trace and of Q's line
    const WPoint H{qx, kGround + (qx - p0) * 3 / 5};  // i on the horizontal projection plane
    const WPoint pEnd{p0 + run, kGround + run * 3 / 5};

    // 3-D view: Q spans depth 0..qDeep at plan x qX; P runs (1, 1) from pX past Q's near edge.
    // Both stand tall pixels high, so P's top edge meets Q's at the intersection.
    const int pX = 80, qX = 150, qDeep = 130, tall = 120;
    const WPoint qBack = Floor(qX, 0), qNear = Floor(qX, qDeep);
    const WPoint pBack = Floor(pX, 0), pFront = Floor(205, 205 - pX);
    const WPoint iFoot = Meet(pBack, pFront, qBack, qNear), iTop = Up(iFoot, tall);

    Region(dc, kPlaneRed, {qBack, qNear, Up(qNear, tall), Up(qBack, tall)});
    Region(dc, kPlaneGreen, {pBack, iFoot, iTop, Up(pBack, tall)});
    // Beyond Q's near edge and above its top edge P shows again.
    Region(dc, kPlaneGreen, {iTop, Up(pFront, tall), pFront, AtX(iFoot, pFront, qNear.x), Up(qNear, tall)});
    SpaceLine(dc, iFoot, iTop, {iFoot.x - 1, iFoot.y}, {iTop.x - 1, iTop.y});

    Trace(dc, kPlaneRed, {qx, 320}, {qx, top});
    Trace(dc, kPlaneGreen, {p0, kGround}, {p0, top});
    Trace(dc, kPlaneGreen, {p0, kGround}, pEnd);
    Projection(dc, {qx, kGround}, {qx, top + 10});

    PointMarks(dc, {H});
    Projector(dc, {H.x, H.y - 2}, {H.x, kGround});

    TextPen(dc);
    Label(dc, {p0 + 6, top - 4}, QStringLiteral("P`"));
    Label(dc, {pEnd.x - 12, pEnd.y + 4}, QStringLiteral("P"));
    Label(dc, {qx - 62, 120}, QStringLiteral("Q=Q`=i`"));
    Label(dc, {H.x + 5, H.y - 17}, QStringLiteral("i"));
    Caption(dc, {25, 356},
            {QStringLiteral("Interseccion de "), QStringLiteral("Proy. Horizontal"),
             QStringLiteral("y Plano de Perfil")});
}

// The horizontally projecting plane P (palette 10) standing on the ground line at p0, its
// horizontal trace falling to the right at 45 degrees, and the plane Q (palette 12) through the
// ground line, fixed by its point a, height aZ and depth aY. i passes through p0 on the ground
// line, common to both planes. The line of Q through a parallel to the ground line has its
// projections aZ above and aY below the ground line; it meets P's horizontal trace at b, aY to
// the right of p0, and i` runs from p0 through b`.
void Plate48(delgraph::DrawingContext &dc)
{
    const int p0 = 40;                     // P's traces leave the ground line here
    const int aX = 160, aZ = 60, aY = 50;  // point a of Q
    const WPoint aV{aX, kGround - aZ}, aH{aX, kGround + aY};
    const WPoint bH{p0 + aY, kGround + aY};  // on P's horizontal trace and on a's line
    const WPoint bV{bH.x, kGround - aZ};     // straight above it, on a`'s line
    const WPoint o{p0, kGround};             // both planes pass through it
    const int run = 140;                     // P's horizontal trace runs this far down
    // i` goes on past b` by half as far again: (o to b`) times 3/2.
    const WPoint iVEnd{p0 + aY * 3 / 2, kGround - aZ * 3 / 2};
    const WPoint iHEnd{p0 + 70, kGround + 70};

    // 3-D view: Q rises from the ground edge (plan x 50..215) to qDeep in front at qHigh
    // pixels; P runs (1, 1) from pX. The intersection climbs from P's foot on the ground edge
    // to Q's near edge; where Q lies in front of P, P is left out.
    const int qDeep = 80, qHigh = 140, pX = 80, pTall = 170, pRun = 90;
    const WPoint qBackLeft = Floor(50, 0), qBackRight = Floor(215, 0);
    const WPoint qNearLeft = Up(Floor(50, qDeep), qHigh), qNearRight = Up(Floor(215, qDeep), qHigh);
    const WPoint pFoot = Floor(pX, 0), pFront = Floor(pX + pRun, pRun);
    // i leaves Q at its near edge, straight above where P's foot crosses the foot of that edge.
    const WPoint iHigh = Up(Meet(pFoot, pFront, Floor(50, qDeep), Floor(215, qDeep)), qHigh);
    const WPoint notch = AtX(qBackLeft, qNearLeft, pFoot.x);

    SetPen(dc, kPlaneRed, 0, 3);
    Region(dc, kPlaneRed, {qBackLeft, qBackRight, qNearRight, qNearLeft});
    Region(dc, kPlaneGreen,
           {notch, Up(pFoot, pTall), Up(pFront, pTall), pFront, pFoot, iHigh, qNearLeft, notch});
    SpaceLine(dc, pFoot, iHigh, pFoot, iHigh);

    Trace(dc, kPlaneGreen, o, {p0, 70});
    Trace(dc, kPlaneGreen, o, {p0 + run, kGround + run});
    Trace(dc, kPlaneRed, {20, kGround}, {212, kGround});

    // Point a: its marks take the colour of Q's traces, thin.
    SetPen(dc, kPlaneRed, 0, 1);
    PointMark(dc, aV);
    PointMark(dc, aH);
    ColouredProjector(dc, kPlaneRed, {aV.x, aV.y + 2}, {aH.x, aH.y - 2});

    AuxLine(dc, {22, aV.y}, {205, aV.y});
    AuxLine(dc, {22, aH.y}, {205, aH.y});
    AuxLine(dc, o, {p0 + run - 10, kGround + run - 10});

    PointMarks(dc, {bH, bV});
    Projector(dc, {bH.x, bH.y - 2}, {bV.x, bV.y + 2});

    Projection(dc, o, iVEnd);
    Projection(dc, o, iHEnd);

    TextPen(dc);
    Label(dc, {p0 - 22, 66}, QStringLiteral("P`"));
    Label(dc, {p0 + run / 2 + 10, kGround + run / 2 - 18}, QStringLiteral("P=i"));
    Label(dc, {bH.x + 14, kGround - 18}, QStringLiteral("Q=Q`"));
    Label(dc, {aV.x - 6, aV.y - 20}, QStringLiteral("a`"));
    Label(dc, {aH.x + 6, aH.y - 6}, QStringLiteral("a"));
    Label(dc, {iVEnd.x - 16, iVEnd.y - 8}, QStringLiteral("i`"));
    Caption(dc, {25, 356},
            {QStringLiteral("Interseccion de"), QStringLiteral("Proy.Horizontal y"),
             QStringLiteral("p.q.pasa por l.t.")});
}

}  // namespace plates
