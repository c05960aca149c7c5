// Plates of the frontal, profile and ground-line planes with the profile and ground-line planes.
#include "plates/elements.h"
#include "plates/model.h"
#include "plates/plates.h"
#include "plates/view3d.h"

namespace plates {

// Frontal plane Q and profile plane P: they meet in a vertical line i that stands on Q's
// horizontal trace where P's line crosses it. P is green and Q red in the 3-D view, the other
// way round in the panel.
const PlateModel &Model67()
{
    static const PlateModel model = [] {
        const int px = 80;      // P's line, perpendicular to the ground line
        const int pHigh = 110;  // P reaches this high above the ground line ...
        const int pDeep = 90;   // ... and this far in front of the vertical projection plane
        const int qd = 56;      // Q's distance in front of the vertical projection plane
        const int qLeft = 20, qRight = 210, qHigh = 141;  // Q's extent in the 3-D view
        const WPoint iFoot{px, kGround};                  // i` leaves the ground line here: h`
        const WPoint iPoint{px, kGround + qd};            // i seen from above: H, on Q's trace
        const int iShort = 10;                            // i` stops this far below the top of P's line
        const int labelY = 120;                           // "P=" and "P`=i`" read across P's line here
        const Plane P = Plane::profile(px, kPlaneRed);
        const Plane Q = Plane::frontal(qd, kPlaneGreen);
        ModelBuilder b(67, P, Q);

        // 3-D view: Q, drawn second, covers P in front of i; behind i it shows only beyond P's
        // front edge and above P's top edge. Both outlines are 3 wide.
        const ModelPen wide{0, 3};
        const WPoint pFrontTop = WideningView(px, pDeep, pHigh);
        const int pRegion = b.region(
            "P", kPlaneGreen,
            {WideningView(px, 0, pHigh), WideningView(px, 0, 0), WideningView(px, pDeep, 0), pFrontTop});
        b.last().pen = wide;
        const WPoint iTop = WideningView(px, qd, pHigh), iBottom = WideningView(px, qd, 0);
        const WPoint qBottomRight = WideningView(qRight, qd, 0);
        const int qRegion =
            b.region("Q", kPlaneRed,
                     {iTop, iBottom, WideningView(qLeft, qd, 0), WideningView(qLeft, qd, qHigh),
                      WideningView(qRight, qd, qHigh), qBottomRight,
                      Meet(iBottom, qBottomRight, WideningView(px, pDeep, 0), pFrontTop), pFrontTop, iTop});
        b.last().pen = wide;
        const QList<int> view = {pRegion, qRegion, b.line3d(iTop, iBottom, kLineWhite, 3),
                                 b.line3d({iTop.x + 1, iTop.y}, {iBottom.x + 1, iBottom.y}, kYellow, 1)};

        // Panel: one stroke draws both of P's traces across the ground line; Q's trace runs
        // across the panel.
        const int pTrace = b.trace("P", On::V, kPlaneRed, {px, kGround - pHigh}, {px, kGround + pDeep});
        const int qTrace = b.trace("Q", On::H, kPlaneGreen, {16, iPoint.y}, {217, iPoint.y});
        const int iV = b.projection(On::V, iFoot, {px, kGround - pHigh + iShort});
        const int pointh = b.point("h`", iFoot, {double(px), double(qd), 0});
        const int pointH = b.point("H", iPoint, {double(px), double(qd), 0});
        const int projH = b.projector(iFoot, iPoint);

        const QList<int> caption =
            b.caption({25, 356}, {QStringLiteral("Interseccion de"), QStringLiteral("Plano Frontal con"),
                                  QStringLiteral("Plano de Perfil")});
        const int labelPi = b.label({px + 5, labelY}, QStringLiteral("P`=i`"), {pTrace, iV});
        const int labelP = b.label({px - 24, labelY}, QStringLiteral("P="), {pTrace});
        const int labeli = b.label({px + 6, iPoint.y - 18}, QStringLiteral("i"), {pointH});
        const int labelQ = b.label({px - 30, iPoint.y + 5}, QStringLiteral("Q"), {qTrace});

        b.step(StepPlanesAndTraces(b.P(), b.Q()),
               b.notOfRole(view, Role::Line3d) + caption + QList<int>{pTrace, qTrace, labelP, labelQ});
        b.step(QStringLiteral("La traza de P corta a la de Q en H; h` está en la línea de tierra"),
               {pointh, pointH, projH});
        b.step(StepVerticalLineFromGround(), QList<int>{iV, labelPi, labeli} + b.ofRole(view, Role::Line3d));
        return b.take();
    }();
    return model;
}

// Frontal plane Q and the plane P through the ground line, fixed by its point a. i is parallel
// to the ground line at Q's distance in front of the vertical projection plane; a profile view
// on the projector of a finds its height where the profile traces of P and Q meet.
void Plate68(delgraph::DrawingContext &dc)
{
    const int ax = 100;             // a's projector: the profile line
    const int aHigh = 60, aD = 35;  // a's height and its distance in front
    const int qd = 56;              // Q's horizontal trace lies this far below the ground line
    // In the profile view P's trace rises aHigh for every aD it runs out: at Q it is this high.
    const int iHigh = qd * aHigh / aD;
    const WPoint centre{ax, kGround};  // the arcs turn about the foot of the profile line
    const WPoint aV{ax, kGround - aHigh}, aH{ax, kGround + aD};
    const WPoint aProfile{ax + aD, aV.y};
    const WPoint iProfile{ax + qd, kGround - iHigh};
    const int iLeft = 50, iRight = iProfile.x;  // the ends of both projections of i, and of i
    const int pFar = 80;                        // P's region runs out to this distance in front
    const int pLeft = iLeft, pRight = 175;      // P's region along the ground edge
    const int qLeft = 15, qHigh = 141;          // Q's region: it ends where i does, on the right
    const int pTopHigh = pFar * aHigh / aD;

    // 3-D view: P leans back from the ground edge; Q, drawn second, leaves out the band where P
    // passes in front of it, between i and P's left and top edges.
    SetPen(dc, kPlaneRed, 0, 3);  // both outlines 3 wide
    const WPoint pFarLeft = WideningView(pLeft, pFar, pTopHigh),
                 pFarRight = WideningView(pRight, pFar, pTopHigh);
    Region(dc, kPlaneRed,
           {WideningView(pLeft, 0, 0), WideningView(pRight, 0, 0), pFarRight, pFarLeft,
            WideningView(pLeft, 0, 0)});
    const WPoint iStart = WideningView(pLeft, qd, iHigh), iEnd = WideningView(iRight, qd, iHigh);
    const WPoint qTopRight = WideningView(iRight, qd, qHigh), qBottomRight = WideningView(iRight, qd, 0);
    Region(dc, kPlaneGreen,
           {iStart, pFarLeft, Meet(pFarLeft, pFarRight, qBottomRight, qTopRight), qTopRight,
            WideningView(qLeft, qd, qHigh), WideningView(qLeft, qd, 0), qBottomRight, iEnd, iStart});

    Trace(dc, kPlaneGreen, {16, kGround + qd}, {217, kGround + qd});
    Trace(dc, kPlaneRed, {16, kGround}, {217, kGround});
    AuxLine(dc, iStart, iEnd, kLineWhite, 0, 3);

    // Point a and its projector, the profile line.
    SetPen(dc, kPlaneRed, 0, 1);
    PointMark(dc, aV);
    PointMark(dc, aH);
    AuxLine(dc, aV, aH, kPlaneRed, 2);

    // Profile view of a: its distance in front turned about the foot of the profile line.
    Arc(dc, centre, aD, kPlaneRed);
    AuxLine(dc, aV, aProfile, kPlaneRed, 2);
    AuxLine(dc, {aProfile.x, kGround}, aProfile, kPlaneRed, 2);
    SetPen(dc, kPlaneRed, 0, 1);
    PointMark(dc, aProfile);
    // P's profile trace runs from the foot through a'' and a little beyond Q's.
    Trace(dc, kPlaneRed, centre, {ax + qd + 7, kGround - (qd + 7) * aHigh / aD});

    // Q's profile trace: its distance in front turned onto the ground line, then straight up.
    Arc(dc, centre, qd, kPlaneGreen);
    Trace(dc, kPlaneGreen, {iProfile.x, kGround}, iProfile);

    Projection(dc, {iLeft, iProfile.y}, iProfile);
    Projection(dc, {iLeft, kGround + qd}, {iRight, kGround + qd});
    PointMarks(dc, {{iLeft, iProfile.y}, iProfile, {iLeft, kGround + qd}, {iRight, kGround + qd}});
    Projector(dc, {iLeft, iProfile.y}, {iLeft, kGround + qd});
    Projector(dc, iProfile, {iRight, kGround + qd});

    TextPen(dc);
    Label(dc, {58, kGround - 19}, QStringLiteral("P=P`"));
    Label(dc, {16, kGround + qd - 22}, QStringLiteral("Q=i"));
    Label(dc, {75, iProfile.y + 3}, QStringLiteral("i`"));
    Label(dc, {ax - 18, aV.y - 17}, QStringLiteral("a`"));
    Label(dc, {ax - 12, aH.y - 8}, QStringLiteral("a"));
    Caption(dc, {25, 356}, {QStringLiteral("Interseccion de"), QStringLiteral("Frontal con plano")});
    Caption(dc, {22, 397}, {QStringLiteral("que pasa por l.t.")});
}

// Two profile planes: parallel, they do not meet. P stands left of Q along the ground line.
void Plate77(delgraph::DrawingContext &dc)
{
    const int px = 70, qx = 150;  // the two profile lines
    // Both planes reach as high above the ground line as they reach in front of the vertical
    // projection plane.
    const int reach = 110;

    Region(dc, kPlaneRed,
           {WideningView(qx, 0, reach), WideningView(qx, 0, 0), WideningView(qx, reach, 0),
            WideningView(qx, reach, reach)});
    Region(dc, kPlaneGreen,
           {WideningView(px, 0, reach), WideningView(px, 0, 0), WideningView(px, reach, 0),
            WideningView(px, reach, reach)});

    Trace(dc, kPlaneGreen, {px, kGround - reach}, {px, kGround + reach});
    Trace(dc, kPlaneRed, {qx, kGround - reach}, {qx, kGround + reach});

    TextPen(dc);
    Label(dc, {px - 44, kGround - reach - 2}, QStringLiteral("P=P`"));
    Label(dc, {qx + 6, kGround + 30}, QStringLiteral("Q=Q`"));
    Caption(dc, {40, 360}, {QStringLiteral("Son Paralelos")});
}

// Profile plane P and the plane Q through the ground line, fixed by its point a. The line of Q
// through a parallel to the ground line meets P at b; i joins b to the point where P's line
// crosses the ground line, so both its projections lie on P's line.
void Plate78(delgraph::DrawingContext &dc)
{
    const int px = 130;             // P's line, perpendicular to the ground line
    const int reach = 120;          // P's extent above and below the ground line
    const int ax = 60;              // a, left of P's line ...
    const int aHigh = 90, aD = 70;  // ... at this height and this far in front
    const WPoint aV{ax, kGround - aHigh}, aH{ax, kGround + aD};
    const WPoint bV{px, aV.y}, bH{px, aH.y};  // b: on P, at a's height and distance
    const int qLeft = 85, qRight = 200;       // Q's region along the ground edge

    // 3-D view: Q is the strip of its plane between the ground edge and the parallel through
    // a. P, drawn second, leaves out where Q passes in front of it: the cut between P's back
    // edge, Q's left and far edges, and i, which runs from the ground edge up to b.
    SetPen(dc, kPlaneRed, 0, 3);  // both outlines 3 wide
    const WPoint qFarLeft = WideningView(qLeft, aD, aHigh);
    Region(
        dc, kPlaneRed,
        {WideningView(qLeft, 0, 0), WideningView(qRight, 0, 0), WideningView(qRight, aD, aHigh), qFarLeft});
    const WPoint ground = WideningView(px, 0, 0), b = WideningView(px, aD, aHigh),
                 backTop = WideningView(px, 0, reach);
    Region(dc, kPlaneGreen,
           {ground, WideningView(px, reach, 0), WideningView(px, reach, reach), backTop,
            Meet(ground, backTop, WideningView(qLeft, 0, 0), qFarLeft), qFarLeft, b, ground});
    SpaceLine(dc, ground, b, {ground.x + 1, ground.y}, {b.x + 1, b.y});

    Trace(dc, kPlaneGreen, {px, kGround - reach}, {px, kGround + reach});
    Trace(dc, kPlaneRed, {16, kGround}, {217, kGround});
    SetPen(dc, kPlaneRed, 0, 1);
    PointMark(dc, aV);
    PointMark(dc, aH);
    PointMark(dc, bV);
    PointMark(dc, bH);
    // The projector of a, and the line of Q through a parallel to the ground line.
    Projector(dc, aV, aH);
    AuxLine(dc, aV, bV, kYellow, 2);
    AuxLine(dc, aH, bH, kYellow, 2);
    Projection(dc, {px, kGround}, bV);
    Projection(dc, {px, kGround}, bH);

    TextPen(dc);
    Label(dc, {px + 6, kGround - 40}, QStringLiteral("P=P`=i=i`"));
    Label(dc, {18, kGround - 22}, QStringLiteral("Q=Q`"));
    Label(dc, {ax - 18, aV.y - 17}, QStringLiteral("a`"));
    Label(dc, {ax - 13, aH.y - 8}, QStringLiteral("a"));
    Caption(dc, {25, 356},
            {QStringLiteral("Interseccion de"), QStringLiteral("p.de perfil con p."),
             QStringLiteral("que pasa por l.t.")});
}

// Two planes through the ground line: they meet in the ground line itself, which carries all
// four traces.
void Plate88(delgraph::DrawingContext &dc)
{
    const int left = 40, right = 190;  // both regions stand on this stretch of the ground edge
    // P rises 130 over the 30 it runs out in front, leaning back steeply; Q rises as far as it
    // runs out, leaning back less, and stands in front of P.
    const int pOut = 30, pUp = 130, qOut = 80, qUp = 80;

    Region(dc, kPlaneRed,
           {WideningView(left, 0, 0), WideningView(right, 0, 0), WideningView(right, pOut, pUp),
            WideningView(left, pOut, pUp)});
    Region(dc, kPlaneGreen,
           {WideningView(left, 0, 0), WideningView(right, 0, 0), WideningView(right, qOut, qUp),
            WideningView(left, qOut, qUp)});

    // One unit below and above the ground line, so that both colours show along it.
    Trace(dc, kPlaneRed, {20, kGround + 1}, {213, kGround + 1});
    Trace(dc, kPlaneGreen, {20, kGround - 1}, {213, kGround - 1});

    TextPen(dc);
    Label(dc, {18, kGround - 22}, QStringLiteral("P=P`=Q=Q`=i=i`"));
    Caption(dc, {25, 356},
            {QStringLiteral("Interseccion de"), QStringLiteral("p.q.pasa por l.t y"),
             QStringLiteral("p.q.pasa por l.t.")});
}

}  // namespace plates
