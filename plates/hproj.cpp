// Plates of the horizontally projecting plane with each plane kind after it.
#include <cmath>

#include "plates/elements.h"
#include "plates/model.h"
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

}  // namespace

// Two horizontally projecting planes. P (palette 12) stands on the ground line at p0, its
// horizontal trace falling to the right at 45 degrees; Q (palette 10) stands at q0, its
// horizontal trace falling to the left at 45 degrees. The horizontal traces cross halfway
// between, (q0 - p0) / 2 below the ground line: there i, a vertical line, meets the horizontal
// projection plane.
const PlateModel &Model44()
{
    static const PlateModel model = [] {
        const int p0 = 50, q0 = 180;            // the traces leave the ground line here
        const int top = 70;                     // the vertical traces and i` end at this height
        const int run = 120;                    // horizontal traces run this far across and down
        const int ix = (p0 + q0) / 2;           // i` stands here
        const WPoint H{ix, kGround + ix - p0};  // the horizontal traces cross: i
        const WPoint foot{ix, kGround};         // i` on the ground line
        const Plane P = Plane::horizontallyProjecting(p0, 1, kPlaneRed);
        const Plane Q = Plane::horizontallyProjecting(q0, -1, kPlaneGreen);
        ModelBuilder b(44, P, Q);

        // 3-D view, in plan: P runs (1, 1) from pX, Q runs (-2, 1) from qX; they meet (qX - pX) / 3
        // deep, where their feet cross.
        const int pX = 40, qX = 205, s = (qX - pX) / 3;
        const int pTall = 120, qTall = 150;
        const WPoint pBack = Floor(pX, 0), pFront = Floor(pX + s + 25, s + 25);
        const WPoint qFar = Floor(qX, 0), qNear = Floor(qX - 2 * (s + 30), s + 30);
        const WPoint iFoot = Meet(pBack, pFront, qFar, qNear), iTop = Up(iFoot, pTall);
        // Behind the intersection Q shows beyond P's near edge: there its foot line meets that edge.
        const WPoint qBehind = AtX(qFar, iFoot, pFront.x);

        // The regions are outlined with the traces' wide pen.
        QList<int> view = {b.region("P", kPlaneRed, {pBack, Up(pBack, pTall), Up(pFront, pTall), pFront})};
        b.last().pen = {0, 3};
        view << b.region(
            "Q", kPlaneGreen,
            {iTop, iFoot, qNear, Up(qNear, qTall), Up(qFar, qTall), qFar, qBehind, Up(pFront, pTall), iTop});
        b.last().pen = {0, 3};
        view << b.line3d(iFoot, iTop, kLineWhite, 3)
             << b.line3d({iFoot.x + 1, iFoot.y}, {iTop.x + 1, iTop.y}, kYellow, 1);

        const int pV = b.trace("P", On::V, kPlaneRed, {p0, kGround}, {p0, top});
        const int pH = b.trace("P", On::H, kPlaneRed, {p0, kGround}, {p0 + run, kGround + run});
        const int qV = b.trace("Q", On::V, kPlaneGreen, {q0, kGround}, {q0, top});
        const int qH = b.trace("Q", On::H, kPlaneGreen, {q0, kGround}, {q0 - run, kGround + run});
        const int iV = b.projection(On::V, foot, {ix, top});

        const int pointh = b.point("h`", foot, {double(ix), 0, 0});
        const int pointH = b.point("H", H, {double(ix), double(H.y - kGround), 0});
        const int projH = b.projector({H.x, H.y - 2}, {foot.x, foot.y + 2});

        const QList<int> traceLabels = {
            b.label({p0 - 22, top - 4}, QStringLiteral("P`"), {pV}),
            b.label({p0 + run + 4, kGround + run - 16}, QStringLiteral("P"), {pH}),
            b.label({q0 + 6, top - 4}, QStringLiteral("Q`"), {qV}),
            b.label({q0 - run - 15, kGround + run - 17}, QStringLiteral("Q"), {qH})};
        const int labeliV = b.label({ix + 6, (kGround + top) / 2 - 8}, QStringLiteral("i`"), {iV});
        const int labeliH = b.label({ix - 2, H.y + 6}, QStringLiteral("i"), {pointH});
        const QList<int> caption = b.caption(
            {25, 356}, QT_TRANSLATE_NOOP("Caption", "Interseccion de \nProy.Horizontal y\nProy. Horizontal"));

        b.step(StepPlanesAndTraces(b.P(), b.Q()),
               b.notOfRole(view, Role::Line3d) + caption + QList<int>{pV, pH, qV, qH} + traceLabels);
        b.step(StepVerticalLineMeets(), {pointH, labeliH});
        b.step(StepVerticalLineFromGround(),
               QList<int>{pointh, projH, iV, labeliV} + b.ofRole(view, Role::Line3d));
        return b.take();
    }();
    return model;
}

// The horizontal plane P (palette 10) at height z, and the
// horizontally projecting plane Q (palette 12) standing on the ground line at q0, its
// horizontal trace falling to the right at 45 degrees. i is horizontal: its vertical projection
// lies on P's trace from Q's vertical trace on, its horizontal projection on Q's horizontal
// trace from the ground line to the point straight below the end of i`.
const PlateModel &Model45()
{
    static const PlateModel model = [] {
        const int z = 60;            // P's height over the horizontal projection plane
        const int q0 = 60;           // Q's traces leave the ground line here
        const int end = 170;         // i is drawn as far as this
        const int pY = kGround - z;  // P's vertical trace
        const WPoint V{q0, pY};      // i meets the vertical projection plane
        const WPoint vEnd{end, pY};  // the far end of i`
        const WPoint vFoot{q0, kGround};
        const WPoint hEnd{end, kGround + end - q0};  // the far end of i, on Q's trace
        const Plane P = Plane::horizontal(z, kPlaneGreen);
        const Plane Q = Plane::horizontallyProjecting(q0, 1, kPlaneRed);
        ModelBuilder b(45, P, Q);

        // 3-D view: P spans plan x 30..205 and depth 0..120 at pHigh pixels; Q runs (1, 1) from qX
        // and ends inside P's span, so it cuts P over its whole length.
        const int pHigh = 110, qTall = 180;
        const int qX = 60, qRun = 110;
        const WPoint pBackLeft = Up(Floor(30, 0), pHigh), pBackRight = Up(Floor(205, 0), pHigh);
        const WPoint pFrontRight = Up(Floor(205, 120), pHigh), pFrontLeft = Up(Floor(30, 120), pHigh);
        const WPoint qBack = Floor(qX, 0), qFront = Floor(qX + qRun, qRun);

        const QList<int> view = {
            b.region("P", kPlaneGreen, {pBackLeft, pBackRight, pFrontRight, pFrontLeft}),
            // Q above P, standing on the intersection line.
            b.region("Q", kPlaneRed,
                     {Up(qBack, pHigh), Up(qFront, pHigh), Up(qFront, qTall), Up(qBack, qTall)}),
            // Q below P, showing under P's two near edges.
            b.piece({qBack, qFront, AtX(pFrontLeft, pFrontRight, qFront.x), pFrontLeft,
                     AtX(pBackLeft, pFrontLeft, qBack.x)}),
            b.line3d(Up(qBack, pHigh), Up(qFront, pHigh), kLineWhite, 3),
            b.line3d(Up(qBack, pHigh + 1), Up(qFront, pHigh + 1), kYellow, 1)};

        const int pV = b.trace("P", On::V, kPlaneGreen, {20, pY}, {212, pY});
        const int qV = b.trace("Q", On::V, kPlaneRed, {q0, kGround}, {q0, 70});
        const int qH = b.trace("Q", On::H, kPlaneRed, {q0, kGround}, {q0 + 130, kGround + 130});
        const int iV = b.projection(On::V, V, vEnd);
        const int iH = b.projection(On::H, vFoot, hEnd);

        // The marks in the marks' yellow, to show on the near-white projections of i.
        const double iEnd = end;
        const int pointV = b.point("V", V, {double(q0), 0, double(z)});
        const int pointbV = b.point("b`", vEnd, {iEnd, iEnd - q0, double(z)});
        const int pointv = b.point("v", vFoot, {double(q0), 0, 0});
        const int pointb = b.point("b", hEnd, {iEnd, iEnd - q0, double(z)});
        const int projB = b.projector({hEnd.x, hEnd.y - 2}, {vEnd.x, vEnd.y + 2});
        // Over Q's wide vertical trace, where V and v stand.
        const int projV = b.projector({q0, kGround - 2}, {q0, pY + 2});

        const int labelPi = b.label({(q0 + end) / 2 - 16, pY - 19}, QStringLiteral("P`=i`"), {pV, iV});
        const int labelQ = b.label({q0 - 20, 64}, QStringLiteral("Q`"), {qV});
        const WPoint iMid{(q0 + end) / 2, kGround + (end - q0) / 2};
        const int labeli = b.label({iMid.x + 8, iMid.y - 22}, QStringLiteral("i"), {iH});
        const int labelIsQ = b.label({iMid.x + 13, iMid.y - 20}, QStringLiteral("=Q"), {qH});
        const QList<int> caption = b.caption(
            {25, 356}, QT_TRANSLATE_NOOP("Caption", "Intersección de \nHorizontal con\nProy. Horizontal"));

        b.step(StepPlanesAndTraces(b.P(), b.Q()),
               b.notOfRole(view, Role::Line3d) + caption + QList<int>{pV, qV, qH, labelQ});
        b.step(StepVerticalTracesMeet(), {pointV, pointv, projV});
        b.step(QT_TRANSLATE_NOOP(
                   "Steps", "i` va sobre la traza vertical de P desde V; i, sobre la traza de Q desde v"),
               QList<int>{iV, iH, labelPi, labeli, labelIsQ} + b.ofRole(view, Role::Line3d));
        b.step(QT_TRANSLATE_NOOP("Steps", "b (b`, b) es otro punto de i, la recta horizontal de P y Q"),
               {pointbV, pointb, projB});
        return b.take();
    }();
    return model;
}

// The horizontally projecting plane P (palette 12) standing on the ground line at p0, its
// horizontal trace falling to the right at 45 degrees, and the frontal plane Q (palette 10) with
// its one trace d below the ground line. The horizontal traces cross d to the right of p0: i
// stands there, vertical.
const PlateModel &Model46()
{
    static const PlateModel model = [] {
        const int p0 = 45;                    // P's traces leave the ground line here
        const int d = 70;                     // Q's depth
        const int top = 70;                   // P's vertical trace ends at this height
        const WPoint H{p0 + d, kGround + d};  // the horizontal traces cross: i
        const WPoint foot{H.x, kGround};      // i` on the ground line
        const WPoint iTop{H.x, 90};
        const Plane P = Plane::horizontallyProjecting(p0, 1, kPlaneRed);
        const Plane Q = Plane::frontal(d, kPlaneGreen);
        ModelBuilder b(46, P, Q);

        // 3-D view: Q spans plan x 20..205 at depth qD; P runs (1, 1) from pX past it.
        const int pX = 45, qD = 70, pTall = 150, qTall = 110;
        const WPoint pBack = Floor(pX, 0), pFront = Floor(pX + qD + 35, qD + 35);
        const WPoint qLeft = Floor(20, qD), qRight = Floor(205, qD);
        const WPoint iFoot = Meet(pBack, pFront, qLeft, qRight);
        // Behind P, Q shows only beyond P's near edge.
        const WPoint qBehind = AtX(qLeft, qRight, pFront.x);

        const QList<int> view = {
            b.region("P", kPlaneRed, {pBack, Up(pBack, pTall), Up(pFront, pTall), pFront}),
            b.region("Q", kPlaneGreen, {qLeft, iFoot, Up(iFoot, qTall), Up(qLeft, qTall)}),
            b.piece({Up(qBehind, qTall), Up(qRight, qTall), qRight, qBehind, Up(qBehind, qTall)}),
            b.line3d(iFoot, Up(iFoot, qTall), kLineWhite, 3),
            b.line3d({iFoot.x - 1, iFoot.y}, {iFoot.x - 1, iFoot.y - qTall}, kYellow, 1)};

        const int pV = b.trace("P", On::V, kPlaneRed, {p0, kGround}, {p0, top});
        const int pH = b.trace("P", On::H, kPlaneRed, {p0, kGround}, {p0 + 125, kGround + 125});
        const int qH = b.trace("Q", On::H, kPlaneGreen, {20, H.y}, {212, H.y});
        const int iV = b.projection(On::V, foot, iTop);

        const int pointh = b.point("h`", foot, {double(H.x), 0, 0});
        const int pointH = b.point("H", H, {double(H.x), double(d), 0});
        const int projH = b.projector({H.x, H.y - 2}, {foot.x, foot.y + 2});

        const int labelP1 = b.label({p0 + 6, top - 4}, QStringLiteral("P`"), {pV});
        const int labeliV = b.label({iTop.x + 6, iTop.y - 4}, QStringLiteral("i`"), {iV});
        const int labeliH = b.label({H.x - 7, H.y + 9}, QStringLiteral("i"), {pointH});
        const int labelP = b.label({p0 + 100, kGround + 80}, QStringLiteral("P"), {pH});
        const int labelQ = b.label({H.x + 40, H.y - 20}, QStringLiteral("Q"), {qH});
        const QList<int> caption = b.caption(
            {25, 356}, QT_TRANSLATE_NOOP("Caption", "Interseccion de\nFrontal con\nProy. Horizontal"));

        b.step(StepPlanesAndTraces(b.P(), b.Q()),
               b.notOfRole(view, Role::Line3d) + caption + QList<int>{pV, pH, qH, labelP1, labelP, labelQ});
        b.step(StepVerticalLineMeets(), {pointH, labeliH});
        b.step(StepVerticalLineFromGround(),
               QList<int>{pointh, projH, iV, labeliV} + b.ofRole(view, Role::Line3d));
        return b.take();
    }();
    return model;
}

// The horizontally projecting plane P (palette 10) standing on the ground line at p0, its
// horizontal trace falling to the right 0.6 units per unit, and the profile plane Q (palette 12)
// whose traces lie on one perpendicular to the ground line at qx. P's horizontal trace crosses
// it 0.6 (qx - p0) below the ground line: there i stands, vertical, on Q's line.
const PlateModel &Model47()
{
    static const PlateModel model = [] {
        const int p0 = 35, qx = 150;                      // P's traces leave the ground line at p0; Q's line
        const int run = 170;                              // P's horizontal trace runs this far across
        const int top = 70;                               // tops of P's vertical trace and of Q's line
        const WPoint H{qx, kGround + (qx - p0) * 3 / 5};  // i on the horizontal projection plane
        const WPoint pEnd{p0 + run, kGround + run * 3 / 5};
        const Plane P = Plane::horizontallyProjecting(p0, 0.6, kPlaneGreen);
        const Plane Q = Plane::profile(qx, kPlaneRed);
        ModelBuilder b(47, P, Q);

        // 3-D view: Q spans depth 0..qDeep at plan x qX; P runs (1, 1) from pX past Q's near edge.
        // Both stand tall pixels high, so P's top edge meets Q's at the intersection.
        const int pX = 80, qX = 150, qDeep = 130, tall = 120;
        const WPoint qBack = Floor(qX, 0), qNear = Floor(qX, qDeep);
        const WPoint pBack = Floor(pX, 0), pFront = Floor(205, 205 - pX);
        const WPoint iFoot = Meet(pBack, pFront, qBack, qNear), iTop = Up(iFoot, tall);

        const QList<int> view = {
            b.region("Q", kPlaneRed, {qBack, qNear, Up(qNear, tall), Up(qBack, tall)}),
            b.region("P", kPlaneGreen, {pBack, iFoot, iTop, Up(pBack, tall)}),
            // Beyond Q's near edge and above its top edge P shows again.
            b.piece({iTop, Up(pFront, tall), pFront, AtX(iFoot, pFront, qNear.x), Up(qNear, tall)}),
            b.line3d(iFoot, iTop, kLineWhite, 3),
            b.line3d({iFoot.x - 1, iFoot.y}, {iTop.x - 1, iTop.y}, kYellow, 1)};

        // Q's two traces are one line, drawn once: it is checked as the vertical one, and the
        // horizontal trace of a profile plane lies on the same perpendicular.
        const int qVH = b.trace("Q", On::V, kPlaneRed, {qx, 320}, {qx, top});
        const int pV = b.trace("P", On::V, kPlaneGreen, {p0, kGround}, {p0, top});
        const int pH = b.trace("P", On::H, kPlaneGreen, {p0, kGround}, pEnd);
        const int iV = b.projection(On::V, {qx, kGround}, {qx, top + 10});

        const int pointH = b.point("H", H, {double(qx), double(H.y - kGround), 0});
        const int projH = b.projector({H.x, H.y - 2}, {H.x, kGround});

        const int labelP1 = b.label({p0 + 6, top - 4}, QStringLiteral("P`"), {pV});
        const int labelP = b.label({pEnd.x - 12, pEnd.y + 4}, QStringLiteral("P"), {pH});
        const int labelQi = b.label({qx - 62, 120}, QStringLiteral("Q=Q`=i`"), {qVH, iV});
        const int labeliH = b.label({H.x + 4, H.y - 16}, QStringLiteral("i"), {pointH});
        const QList<int> caption = b.caption(
            {25, 356}, QT_TRANSLATE_NOOP("Caption", "Interseccion de \nProy. Horizontal\ny Plano de Perfil"));

        b.step(StepPlanesAndTraces(b.P(), b.Q()),
               b.notOfRole(view, Role::Line3d) + caption + QList<int>{qVH, pV, pH, labelP1, labelP});
        b.step(StepVerticalLineMeets(), {pointH, labeliH});
        b.step(QT_TRANSLATE_NOOP("Steps",
                                 "i` sale de la línea de tierra sobre las trazas de Q, perpendicular a ella"),
               QList<int>{projH, iV, labelQi} + b.ofRole(view, Role::Line3d));
        return b.take();
    }();
    return model;
}

// The horizontally projecting plane P (palette 10) standing on the ground line at p0, its
// horizontal trace falling to the right at 45 degrees, and the plane Q (palette 12) through the
// ground line, fixed by its point a, height aZ and depth aY. i passes through p0 on the ground
// line, common to both planes. The line of Q through a parallel to the ground line has its
// projections aZ above and aY below the ground line; it meets P's horizontal trace at b, aY to
// the right of p0, and i` runs from p0 through b`.
const PlateModel &Model48()
{
    static const PlateModel model = [] {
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
        const Plane P = Plane::horizontallyProjecting(p0, 1, kPlaneGreen);
        const Plane Q = Plane::throughGroundLine({double(aX), double(aY), double(aZ)}, kPlaneRed);
        ModelBuilder b(48, P, Q);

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

        // The regions are outlined with the traces' wide pen.
        QList<int> view = {b.region("Q", kPlaneRed, {qBackLeft, qBackRight, qNearRight, qNearLeft})};
        b.last().pen = {0, 3};
        view << b.region(
            "P", kPlaneGreen,
            {notch, Up(pFoot, pTall), Up(pFront, pTall), pFront, pFoot, iHigh, qNearLeft, notch});
        b.last().pen = {0, 3};
        view << b.line3d(pFoot, iHigh, kLineWhite, 3) << b.line3d(pFoot, iHigh, kYellow, 1);

        const int pV = b.trace("P", On::V, kPlaneGreen, o, {p0, 70});
        const int pH = b.trace("P", On::H, kPlaneGreen, o, {p0 + run, kGround + run});
        const int qTrace = b.trace("Q", On::V, kPlaneRed, {20, kGround}, {212, kGround});

        // Point a: its marks take the colour of Q's traces, thin.
        const Vec3 a{double(aX), double(aY), double(aZ)};
        const QList<int> pointA = {b.point("a`", aV, a, kPlaneRed), b.point("a", aH, a, kPlaneRed)};
        const int projA = b.projector({aV.x, aV.y + 2}, {aH.x, aH.y - 2}, kPlaneRed);

        // The line of Q through a parallel to the ground line, in both projections; P's
        // horizontal trace holds the horizontal projection of every point of P, b among them.
        const QList<int> throughA = {b.auxiliary({22, aV.y}, {205, aV.y}),
                                     b.auxiliary({22, aH.y}, {205, aH.y}),
                                     b.auxiliary(o, {p0 + run - 10, kGround + run - 10})};

        const Vec3 bSpace{double(bH.x), double(aY), double(aZ)};
        const QList<int> pointB = {b.point("b", bH, bSpace), b.point("b`", bV, bSpace)};
        const int projB = b.projector({bH.x, bH.y - 2}, {bV.x, bV.y + 2});

        const int iV = b.projection(On::V, o, iVEnd);
        const int iH = b.projection(On::H, o, iHEnd);

        const int labelP1 = b.label({p0 - 22, 66}, QStringLiteral("P`"), {pV});
        const int labelPi =
            b.label({p0 + run / 2 + 7, kGround + run / 2 - 15}, QStringLiteral("P=i"), {pH, iH});
        const int labelQ = b.label({bH.x + 12, kGround - 20}, QStringLiteral("Q=Q`"), {qTrace});
        const QList<int> aLabels = {b.label({aV.x - 6, aV.y - 20}, QStringLiteral("a`"), {pointA[0]}),
                                    b.label({aH.x + 4, aH.y - 1}, QStringLiteral("a"), {pointA[1]})};
        const int labeliV = b.label({iVEnd.x - 17, iVEnd.y - 9}, QStringLiteral("i`"), {iV});
        const QList<int> caption = b.caption(
            {25, 356}, QT_TRANSLATE_NOOP("Caption", "Interseccion de\nProy.Horizontal y\np.q.pasa por l.t."));

        b.step(StepPlanesAndTraces(b.P(), b.Q()),
               b.notOfRole(view, Role::Line3d) + caption + QList<int>{pV, pH, qTrace, labelP1, labelQ});
        b.step(StepPlaneByPoint(), QList<int>{projA} + pointA + aLabels);
        b.step(QT_TRANSLATE_NOOP("Steps", "Recta de Q por a, paralela a la línea de tierra"), throughA);
        b.step(QT_TRANSLATE_NOOP(
                   "Steps", "Esa recta corta a P en b (b`, b), sobre su traza horizontal: otro punto de i"),
               QList<int>{projB} + pointB);
        b.step(QT_TRANSLATE_NOOP(
                   "Steps", "i` une con b` el pie de las trazas de P; i va sobre la traza horizontal de P"),
               QList<int>{iV, iH, labelPi, labeliV} + b.ofRole(view, Role::Line3d));
        return b.take();
    }();
    return model;
}

}  // namespace plates
