// Plates of the vertically projecting plane with each plane kind after it, as construction models.
#include "plates/elements.h"
#include "plates/model.h"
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
const PlateModel &Model33()
{
    static const PlateModel model = [] {
        const int p0 = 50;            // P's traces leave the ground line here
        const int q0 = 180;           // Q's traces leave the ground line here
        const int m = (p0 + q0) / 2;  // i stands midway between them...
        const int h = (q0 - p0) / 2;  // ...as high as the vertical traces cross
        const int reach = 110;        // how far each vertical trace rises
        const int length = 120;       // length of the horizontal traces and of i
        const int far = 170;          // how far forward the planes are shown
        const Plane P = Plane::verticallyProjecting(p0, 1, kPlaneRed);
        const Plane Q = Plane::verticallyProjecting(q0, -1, kPlaneGreen);
        ModelBuilder b(33, P, Q);

        // 3-D view: P whole; Q's part above i covers it, Q's part below i lies under P and shows
        // again beyond P's front edge.
        const WPoint pWall = Pic({p0 + reach, 0, reach}), pFrontTop = Pic({p0 + reach, far, reach});
        const WPoint pFront = Pic({p0, far, 0});
        const WPoint iBack = Pic({m, 0, h}), iFront = Pic({m, far, h});
        const WPoint qGround = Pic({q0, 0, 0}), qFront = Pic({q0, far, 0});
        const QList<int> view = {
            b.region("P", kPlaneRed, {Pic({p0, 0, 0}), pWall, pFrontTop, pFront}),
            b.region("Q", kPlaneGreen,
                     {iBack, Pic({q0 - reach, 0, reach}), Pic({q0 - reach, far, reach}), iFront}),
            b.piece(
                {Meet(pFront, pFrontTop, iFront, qFront), qFront, Meet(pFront, pFrontTop, qFront, qGround)}),
            b.line3d(iBack, iFront, kLineWhite, 3), b.line3d(iBack, iFront, kYellow, 1)};

        const int pV = b.trace("P", On::V, kPlaneRed, Up(p0, 0), Up(p0 + reach, reach));
        const int pH = b.trace("P", On::H, kPlaneRed, Down(p0, 0), Down(p0, length));
        const int qV = b.trace("Q", On::V, kPlaneGreen, Up(q0, 0), Up(q0 - reach, reach));
        const int qH = b.trace("Q", On::H, kPlaneGreen, Down(q0, 0), Down(q0, length));
        const int iH = b.projection(On::H, Down(m, 1), Down(m, length));

        // i meets the vertical projection plane where the vertical traces cross: i` is that
        // point, and v lies under it on the ground line.
        const int iV = b.point("i`", Up(m, h), {double(m), 0, double(h)});
        const int v = b.point("v", Up(m, 0), {double(m), 0, 0});
        const int projV = b.projector(Up(m, 0), Up(m, h));

        const QList<int> traceLabels = {
            b.label({62, 140}, QStringLiteral("P`"), {pV}), b.label({26, 266}, QStringLiteral("P"), {pH}),
            b.label({155, 139}, QStringLiteral("Q`"), {qV}), b.label({195, 266}, QStringLiteral("Q"), {qH})};
        const int labeliV = b.label({128, 114}, QStringLiteral("i`"), {iV});
        const int labeliH = b.label({122, 268}, QStringLiteral("i"), {iH});
        const QList<int> caption = b.caption(
            {25, 356}, QT_TRANSLATE_NOOP("Caption", "Interseccion de\nProy.Vertical con\nProy.Vertical"));

        b.step(StepPlanesAndTraces(b.P(), b.Q()),
               b.notOfRole(view, Role::Line3d) + caption + QList<int>{pV, pH, qV, qH} + traceLabels);
        b.step(QT_TRANSLATE_NOOP("Steps",
                                 "Las trazas verticales se cortan en i`, un punto: i es una recta de punta"),
               {iV, v, projV, labeliV});
        b.step(QT_TRANSLATE_NOOP("Steps", "i sale de v, perpendicular a la línea de tierra"),
               QList<int>{iH, labeliH} + b.ofRole(view, Role::Line3d));
        return b.take();
    }();
    return model;
}

// A horizontally projecting plane P (its vertical trace perpendicular to the ground line at
// p0, its horizontal trace falling to the left at 45 degrees) and a vertically projecting plane
// Q (its vertical trace rising to the right from q0 at 45 degrees, its horizontal trace
// perpendicular). The vertical traces cross d = p0 - q0 above p0 (V), the horizontal traces d
// below q0 (H): i` runs along Q's vertical trace and i along P's horizontal trace.
const PlateModel &Model34()
{
    static const PlateModel model = [] {
        const int q0 = 50;      // Q's traces leave the ground line here
        const int p0 = 150;     // P's traces leave the ground line here
        const int d = p0 - q0;  // height of V over p0, depth of H in front of q0
        const int reach = 125;  // length of the traces
        const int far = 115;    // P's sheet and Q are shown this far forward
        const Plane P = Plane::horizontallyProjecting(p0, -1, kPlaneRed);
        const Plane Q = Plane::verticallyProjecting(q0, 1, kPlaneGreen);
        ModelBuilder b(34, P, Q);

        // 3-D view: P an upright sheet standing on its horizontal trace; Q's part in front of P
        // and to its right covers it, Q's part behind P shows beyond P's front edge.
        const WPoint V3 = Pic({p0, 0, d}), H3 = Pic({q0, d, 0});
        const WPoint pFrontTop = Pic({p0 - far, far, reach}), pFront = Pic({p0 - far, far, 0});
        const WPoint qGround = Pic({q0, 0, 0});
        const QList<int> view = {
            b.region("P", kPlaneRed, {Pic({p0, 0, 0}), Pic({p0, 0, reach}), pFrontTop, pFront}),
            b.region("Q", kPlaneGreen,
                     {V3, Pic({q0 + reach, 0, reach}), Pic({q0 + reach, far, reach}), Pic({q0, far, 0}), H3}),
            b.piece({qGround, Meet(qGround, V3, pFrontTop, pFront), Meet(qGround, H3, pFrontTop, pFront)}),
            b.line3d(H3, V3, kLineWhite, 3), b.line3d(H3, V3, kYellow, 1)};

        const int pV = b.trace("P", On::V, kPlaneRed, Up(p0, 0), Up(p0, reach));
        const int pH = b.trace("P", On::H, kPlaneRed, Down(p0, 0), Down(p0 - reach, reach));
        const int qV = b.trace("Q", On::V, kPlaneGreen, Up(q0, 0), Up(q0 + reach, reach));
        const int qH = b.trace("Q", On::H, kPlaneGreen, Down(q0, 0), Down(q0, reach));
        const int iV = b.projection(On::V, Up(q0, 0), Up(p0, d));      // i` from h` up to V
        const int iH = b.projection(On::H, Down(q0, d), Down(p0, 0));  // i from H up to v

        const QList<int> atV = {b.point("v", Up(p0, 0), {double(p0), 0, 0}),
                                b.point("V", Up(p0, d), {double(p0), 0, double(d)})};
        const QList<int> atH = {b.point("H", Down(q0, d), {double(q0), double(d), 0}),
                                b.point("h`", Up(q0, 0), {double(q0), 0, 0})};
        const int projH = b.projector(Down(q0, d), Down(q0, 0));
        const int projV = b.projector(Up(p0, 0), Up(p0, d));

        const int labelPV = b.label({156, 112}, QStringLiteral("P`"), {pV});
        const int labelPi = b.label({104, 246}, QStringLiteral("P=i"), {pH, iH});
        const int labelQH = b.label({28, 266}, QStringLiteral("Q"), {qH});
        const int labelQi = b.label({56, 118}, QStringLiteral("Q`=i`"), {qV, iV});
        const QList<int> caption = b.caption(
            {25, 356}, QT_TRANSLATE_NOOP("Caption", "Interseccion de \nProy.Vertical con\nProy. Horizontal"));

        b.step(StepPlanesAndTraces(b.P(), b.Q()),
               b.notOfRole(view, Role::Line3d) + caption + QList<int>{pV, pH, qV, qH, labelPV, labelQH});
        b.step(StepVerticalTracesMeet(), atV + QList<int>{projV});
        b.step(StepHorizontalTracesMeet(), atH + QList<int>{projH});
        b.step(QT_TRANSLATE_NOOP("Steps",
                                 "i` une h` con V sobre la traza vertical de Q; i une H con v sobre la de P"),
               QList<int>{iV, iH, labelPi, labelQi} + b.ofRole(view, Role::Line3d));
        return b.take();
    }();
    return model;
}

// A vertically projecting plane P (vertical trace rising to the right from p0 at 45 degrees)
// and a horizontal plane `level` above the ground line. The horizontal plane stands square to
// the vertical projection plane too, so i does: its vertical projection is where P's vertical
// trace meets the horizontal plane's trace, `level` to the right of p0.
const PlateModel &Model35()
{
    static const PlateModel model = [] {
        const int p0 = 60;                 // P's traces leave the ground line here
        const int level = 55;              // height of the horizontal plane
        const int ix = p0 + level;         // i` and i stand here
        const int reach = 120;             // length of P's traces
        const int far = 150;               // the planes are shown this far forward
        const int left = 45, right = 200;  // the horizontal plane's sheet across the picture
        const Plane P = Plane::verticallyProjecting(p0, 1, kPlaneRed);
        const Plane Q = Plane::horizontal(level, kPlaneGreen);
        ModelBuilder b(35, P, Q);

        // 3-D view: the horizontal sheet, P's part above it, and P's part below it where it shows
        // under the sheet's left and front sides.
        const WPoint sheetBack = Pic({left, 0, level}), sheetCorner = Pic({left, far, level});
        const WPoint iBack = Pic({ix, 0, level}), iFront = Pic({ix, far, level});
        const WPoint pGround = Pic({p0, 0, 0});
        const QList<int> view = {
            b.region("Q", kPlaneGreen,
                     {sheetBack, Pic({right, 0, level}), Pic({right, far, level}), sheetCorner}),
            b.region("P", kPlaneRed,
                     {iBack, Pic({p0 + reach, 0, reach}), Pic({p0 + reach, far, reach}), iFront}),
            b.piece({pGround, Meet(pGround, iBack, sheetBack, sheetCorner), sheetCorner, iFront,
                     Pic({p0, far, 0})}),
            b.line3d(iBack, iFront, kLineWhite, 3), b.line3d(iBack, iFront, kYellow, 1)};

        const int pV = b.trace("P", On::V, kPlaneRed, Up(p0, 0), Up(p0 + reach, reach));
        const int pH = b.trace("P", On::H, kPlaneRed, Down(p0, 0), Down(p0, reach));
        const int qV = b.trace("Q", On::V, kPlaneGreen, Up(20, level), Up(212, level));
        const int iH = b.projection(On::H, Down(ix, 1), Down(ix, 100));

        // i meets the vertical projection plane where the traces cross: i` is that point.
        const int iV = b.point("i`", Up(ix, level), {double(ix), 0, double(level)});
        const int projV = b.projector(Up(ix, 0), Up(ix, level));

        // White texts; the projector's dotted line kind stays with them.
        const ModelPen dotted{2, 1};
        const QList<int> caption = b.caption(
            {25, 356}, QT_TRANSLATE_NOOP("Caption", "Interseccion de\nHorizontal con\nProy. Vertical"),
            dotted);
        const QList<int> traceLabels = {
            b.label({66, 145}, QStringLiteral("P`"), {pV}, dotted),
            b.label({44, 268}, QStringLiteral("P"), {pH}, dotted),
            b.label({179, kGround - level - 19}, QStringLiteral("Q`"), {qV}, dotted)};
        const int labeliV = b.label({105, 115}, QStringLiteral("i`"), {iV}, dotted);
        const int labeliH = b.label({ix + 6, kGround + 40}, QStringLiteral("i"), {iH}, dotted);

        b.step(StepPlanesAndTraces(b.P(), b.Q()),
               b.notOfRole(view, Role::Line3d) + caption + QList<int>{pV, pH, qV} + traceLabels);
        b.step(QT_TRANSLATE_NOOP(
                   "Steps", "La traza de Q corta a la traza vertical de P en i`, un punto: i es de punta"),
               {iV, projV, labeliV});
        b.step(QT_TRANSLATE_NOOP("Steps", "i es perpendicular a la línea de tierra, bajo i`"),
               QList<int>{iH, labeliH} + b.ofRole(view, Role::Line3d));
        return b.take();
    }();
    return model;
}

// A vertically projecting plane P (vertical trace rising to the right from p0 at 45 degrees)
// and a frontal plane Q `front` in front of the vertical projection plane. i is the frontal
// line of P at that depth: i` lies on P's vertical trace, i on Q's trace, from P's horizontal
// trace to the right; its right end and i`'s upper end lie straight above one another.
const PlateModel &Model36()
{
    static const PlateModel model = [] {
        const int p0 = 45;                 // P's traces leave the ground line here
        const int front = 72;              // depth of Q
        const int top = 95;                // i` rises this high: it ends straight above i's right end
        const int reach = 120;             // length of P's traces
        const int far = 150;               // P is shown this far forward
        const int left = 15, right = 180;  // Q across the picture
        const Plane P = Plane::verticallyProjecting(p0, 1, kPlaneRed);
        const Plane Q = Plane::frontal(front, kPlaneGreen);
        ModelBuilder b(36, P, Q);

        // 3-D view: P; Q's part above P stands in front of it, its right side along i; Q's part
        // under P shows again beyond P's front edge.
        const WPoint pFront = Pic({p0, far, 0}), pFrontTop = Pic({p0 + reach, far, reach});
        const WPoint iFoot = Pic({p0, front, 0}), iTop = Pic({p0 + top, front, top});
        const WPoint qRight = Pic({right, front, 0});
        const QList<int> view = {
            b.region("P", kPlaneRed, {Pic({p0, 0, 0}), Pic({p0 + reach, 0, reach}), pFrontTop, pFront}),
            b.region("Q", kPlaneGreen, {Pic({left, front, 0}), Pic({left, front, top}), iTop, iFoot}),
            b.piece({Meet(iFoot, qRight, pFront, pFrontTop), qRight,
                     Meet(qRight, Pic({right, front, top}), pFront, pFrontTop)}),
            b.line3d(iFoot, iTop, kLineWhite, 3), b.line3d(iFoot, iTop, kYellow, 1)};

        const int pV = b.trace("P", On::V, kPlaneRed, Up(p0, 0), Up(p0 + reach, reach));
        const int pH = b.trace("P", On::H, kPlaneRed, Down(p0, 0), Down(p0, reach));
        const int qH = b.trace("Q", On::H, kPlaneGreen, Down(18, front), Down(212, front));
        const int iH = b.projection(On::H, Down(p0, front), Down(p0 + top, front));
        const int iV = b.projection(On::V, Up(p0, 0), Up(p0 + top, top));

        const QList<int> atH = {b.point("h`", Up(p0, 0), {double(p0), 0, 0}),
                                b.point("H", Down(p0, front), {double(p0), double(front), 0})};
        const Vec3 end{double(p0 + top), double(front), double(top)};  // i's upper end, on both planes
        const QList<int> atB = {b.point("b", Down(p0 + top, front), end),
                                b.point("b`", Up(p0 + top, top), end)};
        const int projH = b.projector(Down(p0, front), Down(p0, 0));
        const int projB = b.projector(Down(p0 + top, front), Up(p0 + top, top));

        const int labelPi = b.label({55, 118}, QStringLiteral("P`=i`"), {pV, iV});
        const int labelPH = b.label({28, 290}, QStringLiteral("P"), {pH});
        const int labelQi = b.label({160, 266}, QStringLiteral("Q=i"), {qH, iH});
        const QList<int> caption = b.caption(
            {25, 356}, QT_TRANSLATE_NOOP("Caption", "Interseccion de\nPlano Frontal con\nProy. Vertical"));

        b.step(StepPlanesAndTraces(b.P(), b.Q()),
               b.notOfRole(view, Role::Line3d) + caption + QList<int>{pV, pH, qH, labelPH});
        b.step(StepHorizontalTracesMeet(), atH + QList<int>{projH});
        b.step(QT_TRANSLATE_NOOP(
                   "Steps", "i va sobre la traza de Q desde H; i`, sobre la traza vertical de P desde h`"),
               QList<int>{iH, iV, labelPi, labelQi} + b.ofRole(view, Role::Line3d));
        b.step(QT_TRANSLATE_NOOP("Steps",
                                 "Otro punto de i: b` sobre la traza vertical de P y b sobre la traza de Q"),
               atB + QList<int>{projB});
        return b.take();
    }();
    return model;
}

// A profile plane P (one line perpendicular to the ground line at p0) and a vertically
// projecting plane Q (vertical trace rising to the right from q0 at 45 degrees). Both stand
// square to the vertical projection plane, so i does: i` is where Q's vertical trace crosses
// P's line, p0 - q0 above the ground line, and i lies on P's line below the ground line.
const PlateModel &Model37()
{
    static const PlateModel model = [] {
        const int q0 = 50;      // Q's traces leave the ground line here
        const int p0 = 125;     // P's line
        const int h = p0 - q0;  // height of i`
        const int reach = 120;  // length of the traces
        const int tall = 105;   // P's sheet
        const int far = 130;    // the planes are shown this far forward
        const Plane P = Plane::profile(p0, kPlaneRed);
        const Plane Q = Plane::verticallyProjecting(q0, 1, kPlaneGreen);
        ModelBuilder b(37, P, Q);

        // 3-D view: P an upright sheet; Q's part beyond P shows above the sheet's top and beyond
        // its front side; Q's part on this side of P stands in front of it.
        const WPoint qGround = Pic({q0, 0, 0}), qWall = Pic({q0 + reach, 0, reach});
        const WPoint sheetTop = Pic({p0, 0, tall}), sheetFrontTop = Pic({p0, far, tall});
        const WPoint iBack = Pic({p0, 0, h}), iFront = Pic({p0, far, h});
        const QList<int> view = {
            b.region("P", kPlaneRed, {Pic({p0, 0, 0}), sheetTop, sheetFrontTop, Pic({p0, far, 0})}),
            b.region("Q", kPlaneGreen,
                     {Meet(sheetTop, sheetFrontTop, qGround, qWall), qWall, Pic({q0 + reach, far, reach}),
                      iFront, sheetFrontTop}),
            b.piece({qGround, iBack, iFront, Pic({q0, far, 0})}), b.line3d(iBack, iFront, kLineWhite, 3),
            b.line3d({iBack.x + 1, iBack.y}, {iFront.x + 1, iFront.y}, kYellow, 1)};

        // One stroke draws both of P's traces, above and below the ground line.
        const int pVH = b.trace("P", On::V, kPlaneRed, Up(p0, reach), Down(p0, reach));
        const int qV = b.trace("Q", On::V, kPlaneGreen, Up(q0, 0), Up(q0 + reach, reach));
        const int qH = b.trace("Q", On::H, kPlaneGreen, Down(q0, 0), Down(q0, reach));
        const int iH = b.projection(On::H, Down(p0, 1), Down(p0, 95));

        // i meets the vertical projection plane where Q's vertical trace crosses P's line. P's
        // line already joins i` to the ground line, so no projector is drawn over it.
        const int iV = b.point("i`", Up(p0, h), {double(p0), 0, double(h)});

        const int labelP = b.label({106, 49}, QStringLiteral("P=P`"), {pVH});
        const QList<int> qLabels = {b.label({65, 130}, QStringLiteral("Q`"), {qV}),
                                    b.label({30, 268}, QStringLiteral("Q"), {qH})};
        const int labeliV = b.label({131, 115}, QStringLiteral("i`"), {iV});
        const int labeliH = b.label({p0 + 6, kGround + 40}, QStringLiteral("i"), {iH});
        const QList<int> caption = b.caption(
            {25, 356}, QT_TRANSLATE_NOOP("Caption", "Interseccion de \nProy.Vertical con\nPlano de Perfil"));

        b.step(StepPlanesAndTraces(b.P(), b.Q()),
               b.notOfRole(view, Role::Line3d) + caption + QList<int>{qV, qH, pVH, labelP} + qLabels);
        b.step(StepEndOnLineMeets(), {iV, labeliV});
        b.step(StepEndOnLineFromGround(), QList<int>{iH, labeliH} + b.ofRole(view, Role::Line3d));
        return b.take();
    }();
    return model;
}

// A vertically projecting plane P (vertical trace rising to the right from p0 at 45 degrees)
// and a plane Q through the ground line, fixed by its point a. i passes through p0, a point of
// both planes; a second point comes from the horizontal plane through a, which cuts Q in the
// line through a parallel to the ground line and P in a line square to the vertical projection
// plane, whose horizontal projection stands perpendicular to the ground line aHeight to the
// right of p0. The two lines meet aHeight high and aDepth forward.
const PlateModel &Model38()
{
    static const PlateModel model = [] {
        const int p0 = 40;                    // P's traces leave the ground line here
        const int ax = 175;                   // a` and a stand here
        const int aHeight = 55, aDepth = 71;  // a` above the ground line, a below it
        const int mx = p0 + aHeight;          // the second point of i
        const int reach = 120;                // length of P's traces
        const int tall = 80;                  // P's height in the 3-D view
        const int qFar = 180, pFar = 220;     // Q and P are shown this far forward
        const int qLeft = 15, qRight = 190;   // Q across the picture
        const Vec3 a{double(ax), double(aDepth), double(aHeight)};
        const Plane P = Plane::verticallyProjecting(p0, 1, kPlaneGreen);
        const Plane Q = Plane::throughGroundLine(a, kPlaneRed);
        ModelBuilder b(38, P, Q);
        b.auxiliaryPlane(Plane::horizontal(aHeight, kAuxGrey));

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
        const QList<int> view = {
            b.region("Q", kPlaneRed, {Pic({qLeft, 0, 0}), Pic({qRight, 0, 0}), qFrontRight, qFrontLeft}),
            b.region("P", kPlaneGreen,
                     {origin, Pic({p0 + tall, 0, tall}), Pic({p0 + tall, pFar, tall}), iOut}),
            b.piece({Meet(qFrontLeft, qFrontRight, origin, pFront), iEnd, iOut, pFront}),
            b.line3d(origin, iEnd, kLineWhite, 3), b.line3d(origin, iEnd, kYellow, 1)};

        const int pV = b.trace("P", On::V, kPlaneGreen, Up(p0, 0), Up(p0 + reach, reach));
        const int pH = b.trace("P", On::H, kPlaneGreen, Down(p0, 0), Down(p0, reach));
        const int qTrace = b.trace("Q", On::V, kPlaneRed, {20, kGround}, {213, kGround});
        const QList<int> pointA = {b.point("a`", Up(ax, aHeight), a, kPlaneRed),
                                   b.point("a", Down(ax, aDepth), a, kPlaneRed)};
        const int projA = b.projector(Up(ax, aHeight), Down(ax, aDepth), kPlaneRed);

        // The horizontal plane through a: its lines in Q (parallel to the ground line) and in P.
        const QList<int> throughA = {b.auxiliary(Up(18, aHeight), Up(214, aHeight)),
                                     b.auxiliary(Down(18, aDepth), Down(214, aDepth))};
        const int lineInP = b.auxiliary(Down(mx, 1), Down(mx, aDepth + 20));

        // i runs from p0 through the point found and 2/5 of the way again beyond it.
        const int iH = b.projection(On::H, Down(p0, 0), Down(p0 + aHeight * 7 / 5, aDepth * 7 / 5));
        const int iV = b.projection(On::V, Up(p0, 0), Up(p0 + aHeight * 7 / 5, aHeight * 7 / 5));
        const Vec3 second{double(mx), double(aDepth), double(aHeight)};
        const QList<int> pointB = {b.point("b`", Up(mx, aHeight), second),
                                   b.point("b", Down(mx, aDepth), second)};
        const int projB = b.projector(Up(mx, 0), Up(mx, aHeight));

        const int labelPi = b.label({70, 98}, QStringLiteral("P`=i`"), {pV, iV});
        const QList<int> traceLabels = {b.label({24, 290}, QStringLiteral("P"), {pH}),
                                        b.label({135, 190}, QStringLiteral("Q=Q`"), {qTrace})};
        const QList<int> aLabels = {b.label({181, 111}, QStringLiteral("a`"), {pointA[0]}),
                                    b.label({181, 261}, QStringLiteral("a"), {pointA[1]})};
        const int labeliH = b.label({112, 296}, QStringLiteral("i"), {iH});
        const QList<int> caption = b.caption(
            {25, 356}, QT_TRANSLATE_NOOP("Caption", "Interseccion de\np.q.pasa por l.t.\ncon proy.Vertical"));

        b.step(StepPlanesAndTraces(b.P(), b.Q()),
               b.notOfRole(view, Role::Line3d) + caption + QList<int>{pV, pH, qTrace} + traceLabels);
        b.step(StepPlaneByPoint(), QList<int>{projA} + pointA + aLabels);
        b.step(QT_TRANSLATE_NOOP("Steps",
                                 "Un plano horizontal por a corta a Q en una paralela a la línea de tierra"),
               throughA);
        b.step(QT_TRANSLATE_NOOP("Steps",
                                 "Y corta a P en una recta de punta, perpendicular a la línea de tierra"),
               {lineInP});
        b.step(QT_TRANSLATE_NOOP("Steps", "Las dos rectas se cortan en b (b`, b), un segundo punto de i"),
               pointB + QList<int>{projB});
        b.step(QT_TRANSLATE_NOOP(
                   "Steps",
                   "i` va sobre la traza vertical de P hasta b`; i une b con el pie de las trazas de P"),
               QList<int>{iV, iH, labelPi, labeliH} + b.ofRole(view, Role::Line3d));
        return b.take();
    }();
    return model;
}

}  // namespace plates
