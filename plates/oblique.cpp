// Plates of the oblique plane with each plane kind.
#include <cmath>
#include <cstdint>

#include "plates/elements.h"
#include "plates/model.h"
#include "plates/plates.h"
#include "plates/view3d.h"

namespace plates {

// Two oblique planes. P (palette 12) has its traces leaving the ground line at x 45 at 45
// degrees, mirror images of each other; Q (palette 10) has them leaving it at x 189, leaning
// left: the vertical trace steep (2 up per unit, about 63 degrees) and the horizontal one
// shallow (half a unit down per unit, about 27 degrees). Their vertical traces cross at V and
// their horizontal traces at H: i joins them.
const PlateModel &Model11()
{
    static const PlateModel model = [] {
        const int p0 = 45;   // P's traces leave the ground line here
        const int q0 = 189;  // Q's traces leave the ground line here
        const Plane P = Plane::oblique(p0, 1, 1, kPlaneRed);
        const Plane Q = Plane::oblique(q0, -2, -0.5, kPlaneGreen);
        const WPoint V{141, 91};               // vertical traces cross: vertical trace of i
        const WPoint H{94, 235};               // horizontal traces cross: horizontal trace of i
        const WPoint vFoot{V.x, kGround - 1};  // v on the ground line
        const WPoint hFoot{H.x, kGround - 1};  // h` on the ground line
        ModelBuilder b(11, P, Q);

        // 3-D view: Q is drawn second and covers P on the near side of the intersection line.
        const QList<int> view = {
            b.region("P", kPlaneRed, {{447, 107}, {264, 253}, {506, 330}, {605, 109}}),
            b.region("Q", kPlaneGreen, {{378, 106}, {410, 138}, {445, 310}, {412, 376}, {297, 108}}),
            b.line3d({444, 311}, {410, 137}, kLineWhite, 3), b.line3d({445, 311}, {410, 136}, kYellow, 1)};

        // Traces: P's rise and fall 109 and 125 units over as many across (45 degrees).
        const int pV = b.trace("P", On::V, kPlaneRed, {p0, kGround - 1}, {p0 + 109, kGround - 1 - 109});
        const int pH = b.trace("P", On::H, kPlaneRed, {p0 + 125, kGround + 125}, {p0, kGround});
        const int qV = b.trace("Q", On::V, kPlaneGreen, {q0, kGround}, {124, 58});
        const int qH = b.trace("Q", On::H, kPlaneGreen, {42, 261}, {q0, kGround});

        const int pointV = b.point("V", V, {141, 0, 96}), pointv = b.point("v", vFoot, {141, 0, 0});
        const int pointH = b.point("H", H, {94, 48, 0}), pointh = b.point("h`", hFoot, {94, 0, 0});
        const int projH = b.projector(H, {H.x, kGround - 2});
        const int projV = b.projector({V.x, kGround - 2}, {V.x, V.y - 1});

        // i` joins h` to V; i joins H to v.
        const int iV = b.projection(On::V, {hFoot.x + 1, kGround - 4}, {V.x - 2, V.y + 1});
        const int iH = b.projection(On::H, {H.x + 2, H.y - 2}, {vFoot.x, kGround + 1});

        const QList<int> caption = b.caption(
            {25, 356}, QT_TRANSLATE_NOOP("Caption", "Interseccion de\nPlano Oblicuo \ncon Oblicuo"));
        const QList<int> traceLabels = {
            b.label({92, 100}, QStringLiteral("P`"), {pV}), b.label({144, 259}, QStringLiteral("P"), {pH}),
            b.label({165, 107}, QStringLiteral("Q`"), {qV}), b.label({159, 204}, QStringLiteral("Q"), {qH})};
        const int labeliV = b.label({121, 136}, QStringLiteral("i`"), {iV});
        const int labeliH = b.label({115, 191}, QStringLiteral("i"), {iH});

        b.step(StepPlanesAndTraces(b.P(), b.Q()),
               b.notOfRole(view, Role::Line3d) + caption + QList<int>{pV, pH, qV, qH} + traceLabels);
        b.step(StepVerticalTracesMeet(), {pointV, pointv, projV});
        b.step(StepHorizontalTracesMeet(), {pointH, pointh, projH});
        b.step(StepJoinVAndH(), QList<int>{iV, iH, labeliV, labeliH} + b.ofRole(view, Role::Line3d));
        return b.take();
    }();
    return model;
}

namespace {

// Where a point of the panel stands in the 3-D view: on the vertical projection plane if it
// lies above the ground line, on the horizontal one if it lies below it.
WPoint OnV(WPoint panel)
{
    return FlatView(panel.x, 0, kGround - panel.y);
}
WPoint OnH(WPoint panel)
{
    return FlatView(panel.x, panel.y - kGround, 0);
}

// The corner of a plane's region off both projection planes: from `onV`, a point of its
// vertical trace, s times the way from the trace's ground-line point `foot` to `onH`, a point
// of its horizontal trace.
WPoint OffPlanes(WPoint onV, WPoint foot, WPoint onH, double s)
{
    return FlatView(onV.x + s * (onH.x - foot.x), s * (onH.y - kGround), kGround - onV.y);
}

// The point t of the way from a to b; past b for t over 1.
WPoint Along(WPoint a, WPoint b, double t)
{
    return {int(std::lround(a.x + t * (b.x - a.x))), int(std::lround(a.y + t * (b.y - a.y)))};
}

}  // namespace

// A plane P parallel to the ground line (palette 12) and an oblique plane Q (palette 10). P's
// traces run parallel to the ground line, 81 units above it and 85 below; V and H are where
// Q's traces cross them.
const PlateModel &Model12()
{
    static const PlateModel model = [] {
        const int pHeight = 81, pDepth = 85;     // P's vertical and horizontal traces
        const int pLeft = 42, pRight = 187;      // both run between these x
        const WPoint qFootV{39, kGround};        // Q's vertical trace leaves the ground line here,
        const WPoint qFootH{40, kGround};        // drawn from a unit further on below it
        const WPoint V{156, kGround - pHeight};  // Q's vertical trace: 81 up over 117, about 35 degrees
        const WPoint H{83, kGround + pDepth};    // Q's horizontal trace: 85 down over 44, about 63
        const WPoint vFoot{V.x, kGround}, hFoot{H.x, kGround};
        const WPoint qTop = Along(qFootV, V, 13.0 / 9);  // up to the top right of the panel
        const WPoint qFront = Along(qFootH, H, 1.7);
        const Plane P = Plane::parallelToGround(pHeight, pDepth, kPlaneRed);
        const Plane Q = Plane::oblique(qFootV.x, double(pHeight) / (V.x - qFootV.x),
                                       double(pDepth) / (H.x - qFootV.x), kPlaneGreen);
        ModelBuilder b(12, P, Q);

        // 3-D view: P leans from the vertical plane onto the horizontal one. Q shows in front of
        // P beyond i, and again left of P's left side, where P ends before Q's corner on the
        // ground.
        const WPoint pLeftV = OnV({pLeft, V.y}), pLeftH = OnH({pLeft, H.y});
        const QList<int> view = {
            b.region("P", kPlaneRed, {pLeftV, OnV({pRight, V.y}), OnH({pRight, H.y}), pLeftH}),
            b.region("Q", kPlaneGreen,
                     {OnH(H), OnV(V), OnV(qTop), OffPlanes(qTop, qFootH, qFront, 0.7), OnH(qFront)}),
            b.piece({Meet(OnV(qFootV), OnV(V), pLeftV, pLeftH), OnV(qFootV), OnH(qFootH),
                     Meet(OnH(qFootH), OnH(H), pLeftV, pLeftH)}),
            b.line3d(OnH(H), OnV(V), kLineWhite, 3),
            b.line3d({OnH(H).x + 1, OnH(H).y}, {OnV(V).x + 1, OnV(V).y}, kYellow, 1)};

        const int pV = b.trace("P", On::V, kPlaneRed, {pLeft, V.y}, {pRight, V.y});
        const int pH = b.trace("P", On::H, kPlaneRed, {pLeft, H.y}, {pRight, H.y});
        const int qV = b.trace("Q", On::V, kPlaneGreen, qFootV, qTop);
        const int qH = b.trace("Q", On::H, kPlaneGreen, qFootH, qFront);

        // i` joins h` to V; i joins H to v.
        const int iV = b.projection(On::V, hFoot, V);
        const int iH = b.projection(On::H, H, vFoot);
        const QList<int> atV = {b.point("V", V, {double(V.x), 0, pHeight}),
                                b.point("v", vFoot, {double(V.x), 0, 0})};
        const QList<int> atH = {b.point("H", H, {double(H.x), pDepth, 0}),
                                b.point("h`", hFoot, {double(H.x), 0, 0})};
        const int projH = b.projector(H, hFoot);
        const int projV = b.projector(vFoot, V);

        const QList<int> traceLabels = {
            b.label({46, 86}, QStringLiteral("P`"), {pV}), b.label({110, 277}, QStringLiteral("P"), {pH}),
            b.label({166, 66}, QStringLiteral("Q`"), {qV}), b.label({39, 214}, QStringLiteral("Q"), {qH})};
        const QList<int> iLabels = {b.label({128, 141}, QStringLiteral("i`"), {iV}),
                                    b.label({112, 206}, QStringLiteral("i"), {iH})};
        const QList<int> caption = b.caption(
            {25, 356}, QT_TRANSLATE_NOOP("Caption", "Interseccion de\nPlano Oblicuo con\nParalelo a l.t."));

        b.step(StepPlanesAndTraces(b.P(), b.Q()),
               b.notOfRole(view, Role::Line3d) + caption + QList<int>{pV, pH, qV, qH} + traceLabels);
        b.step(StepVerticalTracesMeet(), atV + QList<int>{projV});
        b.step(StepHorizontalTracesMeet(), atH + QList<int>{projH});
        b.step(StepJoinVAndH(), QList<int>{iV, iH} + iLabels + b.ofRole(view, Role::Line3d));
        return b.take();
    }();
    return model;
}

// A vertically projecting plane P (palette 12) and an oblique plane Q (palette 10). All of P
// projects onto its vertical trace, so i` lies on it, from P's ground-line point (h`) to V.
const PlateModel &Model13()
{
    static const PlateModel model = [] {
        const WPoint pFoot{50, kGround};   // P's traces leave the ground line here
        const WPoint qFoot{184, kGround};  // Q's traces leave it here
        // P's vertical trace rises to the right at 45 degrees and Q's to the left: V lies halfway.
        const int half = (qFoot.x - pFoot.x) / 2;
        const WPoint V{pFoot.x + half, kGround - half};
        const int hDepth = 100;
        const WPoint H{pFoot.x, kGround + hDepth};  // on P's horizontal trace, straight below P's foot
        const WPoint vFoot{V.x, kGround};
        const WPoint pTop{pFoot.x + 120, kGround - 120}, pFront{pFoot.x, kGround + 130};
        const WPoint qTop{qFoot.x - 125, kGround - 125};
        const WPoint qFront = Along(qFoot, H, 1.15);  // 100 down over 134 across, about 37 degrees
        const Plane P = Plane::verticallyProjecting(pFoot.x, 1, kPlaneRed);
        const Plane Q = Plane::oblique(qFoot.x, -1, -double(hDepth) / (qFoot.x - H.x), kPlaneGreen);
        ModelBuilder b(13, P, Q);

        // 3-D view: P stands upright on its horizontal trace; Q shows in front of it, left of i.
        const int pRegion =
            b.region("P", kPlaneRed, {OnV(pFoot), OnV(pTop), OffPlanes(pTop, pFoot, pFront, 1), OnH(pFront)});
        const WPoint v3 = Meet(OnV(pFoot), OnV(pTop), OnV(qFoot), OnV(qTop));
        const WPoint h3 = Meet(OnH(pFoot), OnH(pFront), OnH(qFoot), OnH(qFront));
        const QList<int> view = {
            pRegion,
            b.region("Q", kPlaneGreen,
                     {h3, v3, OnV(qTop), OffPlanes(qTop, qFoot, qFront, 0.45), OnH(qFront)}),
            b.line3d(h3, v3, kLineWhite, 3), b.line3d({h3.x + 1, h3.y}, {v3.x + 1, v3.y}, kYellow, 1)};

        const int pV = b.trace("P", On::V, kPlaneRed, pFoot, pTop);
        const int pH = b.trace("P", On::H, kPlaneRed, pFoot, pFront);
        const int qV = b.trace("Q", On::V, kPlaneGreen, qFoot, qTop);
        const int qH = b.trace("Q", On::H, kPlaneGreen, qFoot, qFront);

        // i` over P's vertical trace from h` up to V; i from H up to v.
        const int iV = b.projection(On::V, pFoot, V);
        const int iH = b.projection(On::H, H, vFoot);
        const QList<int> atV = {b.point("V", V, {double(V.x), 0, double(half)}),
                                b.point("v", vFoot, {double(V.x), 0, 0})};
        const QList<int> atH = {b.point("h`", pFoot, {double(H.x), 0, 0}),
                                b.point("H", H, {double(H.x), double(hDepth), 0})};
        const int projV = b.projector({V.x, kGround + 2}, V);
        const int projH = b.projector(H, pFoot);

        // Texts in white; the plate ends on the projectors' dotted pen.
        const ModelPen dotted{2, 1};
        const QList<int> traceLabels = {b.label({174, 58}, QStringLiteral("P`"), {pV}, dotted),
                                        b.label({34, 240}, QStringLiteral("P"), {pH}, dotted),
                                        b.label({39, 55}, QStringLiteral("Q`"), {qV}, dotted),
                                        b.label({106, 249}, QStringLiteral("Q"), {qH}, dotted)};
        const QList<int> iLabels = {b.label({83, 158}, QStringLiteral("i`"), {iV}, dotted),
                                    b.label({119, 191}, QStringLiteral("i"), {iH}, dotted)};
        const QList<int> caption = b.caption(
            {25, 356}, QT_TRANSLATE_NOOP("Caption", "Interseccion de \nPlano Oblicuo con\nProy. Vertical"),
            dotted);

        b.step(StepPlanesAndTraces(b.P(), b.Q()),
               b.notOfRole(view, Role::Line3d) + caption + QList<int>{pV, pH, qV, qH} + traceLabels);
        b.step(StepVerticalTracesMeet(), atV + QList<int>{projV});
        b.step(QT_TRANSLATE_NOOP("Steps",
                                 "Las trazas horizontales se cortan en H; h` es el pie de las trazas de P"),
               atH + QList<int>{projH});
        b.step(QT_TRANSLATE_NOOP("Steps", "i` une h` con V sobre la traza vertical de P; i une H con v"),
               QList<int>{iV, iH} + iLabels + b.ofRole(view, Role::Line3d));
        return b.take();
    }();
    return model;
}

// An oblique plane P (palette 12) and a horizontally projecting plane Q (palette 10). All of Q
// projects onto its horizontal trace, so i lies on it, from v down to H.
const PlateModel &Model14()
{
    static const PlateModel model = [] {
        const WPoint pFoot{45, kGround};                         // P's traces leave the ground line here
        const WPoint qFoot{149, kGround};                        // Q's traces leave it here
        const WPoint V{qFoot.x, kGround - (qFoot.x - pFoot.x)};  // P's 45-degree trace at Q's upright one
        const int hDepth = 69;
        const WPoint H{qFoot.x - hDepth, kGround + hDepth};  // Q's horizontal trace falls at 45 degrees
        const WPoint vFoot{V.x, kGround}, hFoot{H.x, kGround};
        const WPoint pTop{pFoot.x + 125, kGround - 125};
        const WPoint pFront = Along(pFoot, H, 2);  // through H: 69 down over 35 across, about 63 degrees
        const WPoint qTop{qFoot.x, kGround - 122};
        const WPoint qFront{qFoot.x - 105, kGround + 105};
        const Plane P = Plane::oblique(pFoot.x, 1, double(hDepth) / (H.x - pFoot.x), kPlaneRed);
        const Plane Q = Plane::horizontallyProjecting(qFoot.x, -1, kPlaneGreen);
        ModelBuilder b(14, P, Q);

        // 3-D view: Q stands upright on its horizontal trace, which runs flatter there than in
        // the panel: at 45 degrees it would lie along the line of sight and Q would show
        // edge-on. P shows in front of Q beyond i, and again left of Q's front side, near its
        // own foot.
        const WPoint qFront3{qFoot.x - 128, kGround + 60};
        const WPoint qSideLow = OnH(qFront3), qSideHigh = OffPlanes(qTop, qFoot, qFront3, 1);
        const int qRegion = b.region("Q", kPlaneGreen, {OnV(qFoot), OnV(qTop), qSideHigh, qSideLow});
        const WPoint v3 = Meet(OnV(pFoot), OnV(pTop), OnV(qFoot), OnV(qTop));
        const WPoint h3 = Meet(OnH(pFoot), OnH(pFront), OnH(qFoot), qSideLow);
        const QList<int> view = {
            qRegion,
            b.region("P", kPlaneRed, {h3, v3, OnV(pTop), OffPlanes(pTop, pFoot, pFront, 0.5), OnH(pFront)}),
            b.piece({Meet(OnV(pFoot), OnV(pTop), qSideLow, qSideHigh), OnV(pFoot),
                     Meet(OnH(pFoot), OnH(pFront), qSideLow, qSideHigh)}),
            b.line3d(h3, v3, kLineWhite, 3), b.line3d(h3, v3, kYellow, 1)};

        const int pV = b.trace("P", On::V, kPlaneRed, pFoot, pTop);
        const int pH = b.trace("P", On::H, kPlaneRed, pFoot, pFront);
        const int qV = b.trace("Q", On::V, kPlaneGreen, qFoot, qTop);
        const int qH = b.trace("Q", On::H, kPlaneGreen, qFoot, qFront);

        // i over Q's horizontal trace from v down to H; i` from V down to h`.
        const int iH = b.projection(On::H, vFoot, H);
        const int iV = b.projection(On::V, V, hFoot);
        const QList<int> atV = {b.point("V", V, {double(V.x), 0, double(qFoot.x - pFoot.x)}),
                                b.point("v", vFoot, {double(V.x), 0, 0})};
        const QList<int> atH = {b.point("H", H, {double(H.x), double(hDepth), 0}),
                                b.point("h`", hFoot, {double(H.x), 0, 0})};
        const int projV = b.projector(vFoot, V);
        const int projH = b.projector(H, hFoot);

        // Texts in white; the plate ends on the projectors' dotted pen.
        const ModelPen dotted{2, 1};
        const QList<int> caption = b.caption(
            {25, 356}, QT_TRANSLATE_NOOP("Caption", "Interseccion de\nPlano Oblicuo con\nProy. Horizontal"),
            dotted);
        const QList<int> traceLabels = {b.label({100, 90}, QStringLiteral("P`"), {pV}, dotted),
                                        b.label({113, 292}, QStringLiteral("P"), {pH}, dotted)};
        const int labelQi = b.label({118, 222}, QStringLiteral("Q=i"), {qH, iH}, dotted);
        const int labelQV = b.label({155, 100}, QStringLiteral("Q`"), {qV}, dotted);
        const int labeliV = b.label({122, 132}, QStringLiteral("i`"), {iV}, dotted);

        b.step(StepPlanesAndTraces(b.P(), b.Q()),
               b.notOfRole(view, Role::Line3d) + caption + QList<int>{pV, pH, qV, qH, labelQV} + traceLabels);
        b.step(StepVerticalTracesMeet(), atV + QList<int>{projV});
        b.step(StepHorizontalTracesMeet(), atH + QList<int>{projH});
        b.step(QT_TRANSLATE_NOOP("Steps", "i une H con v sobre la traza horizontal de Q; i` une V con h`"),
               QList<int>{iH, iV, labelQi, labeliV} + b.ofRole(view, Role::Line3d));
        return b.take();
    }();
    return model;
}

// An oblique plane P (palette 12) and a horizontal plane Q (palette 10), 49 units up. i is a
// horizontal line of P: i` lies on Q's vertical trace and i runs parallel to P's horizontal
// trace.
const PlateModel &Model15()
{
    static const PlateModel model = [] {
        const WPoint pFoot{58, kGround};  // P's traces leave the ground line here at 45 degrees
        const int qHeight = 49;
        const int qLeft = 66, qRight = 230;  // Q in the 3-D view
        const int traceRight = 212;          // Q's vertical trace stops inside the panel
        const WPoint V{pFoot.x + qHeight, kGround - qHeight};
        const WPoint iEnd{187, V.y};                            // b`, the right end of i`
        const WPoint iTop{V.x, kGround + 1};                    // i starts under V
        const WPoint iLow{iEnd.x, iTop.y + (iEnd.x - iTop.x)};  // and falls at 45 degrees to b
        const WPoint pTop{pFoot.x + 125, kGround - 125}, pFront{pFoot.x + 130, kGround + 130};
        const Plane P = Plane::oblique(pFoot.x, 1, 1, kPlaneRed);
        const Plane Q = Plane::horizontal(qHeight, kPlaneGreen);
        ModelBuilder b(15, P, Q);

        // 3-D view: Q hovers over the horizontal plane; P passes through it along i, shows above
        // it and again below its two front sides. In the picture Q reaches 60 forward, and P's
        // far side runs from its horizontal trace 80 forward through the point where i leaves Q.
        const double qDepth = 60, pCut = 80;
        const WPoint qBackLeft = OnV({qLeft, V.y}), qBackRight = OnV({qRight, V.y});
        const WPoint qFrontLeft = FlatView(qLeft, qDepth, qHeight);
        const int qRegion = b.region("Q", kPlaneGreen,
                                     {qBackLeft, qBackRight, FlatView(qRight, qDepth, qHeight), qFrontLeft});
        const WPoint v3 = Meet(OnV(pFoot), OnV(pTop), qBackLeft, qBackRight);
        const double iX = V.x + qDepth;  // i runs from V parallel to P's horizontal trace
        const WPoint iLeave = FlatView(iX, qDepth, qHeight);
        const double up = double(kGround - pTop.y) / qHeight;
        const WPoint pFar = FlatView(pFoot.x + pCut + up * (iX - pFoot.x - pCut), pCut + up * (qDepth - pCut),
                                     kGround - pTop.y);
        const QList<int> view = {qRegion, b.region("P", kPlaneRed, {v3, OnV(pTop), pFar, iLeave}),
                                 b.region("P", kPlaneRed,
                                          {OnV(pFoot), Meet(OnV(pFoot), v3, qBackLeft, qFrontLeft),
                                           qFrontLeft, iLeave, FlatView(pFoot.x + pCut, pCut, 0)})};

        const int pV = b.trace("P", On::V, kPlaneRed, pFoot, pTop);
        const int pH = b.trace("P", On::H, kPlaneRed, pFoot, pFront);
        const QList<int> line = {b.line3d(v3, iLeave, kLineWhite, 3),
                                 b.line3d({v3.x, v3.y - 1}, {iLeave.x, iLeave.y - 1}, kYellow, 1)};
        const int qV = b.trace("Q", On::V, kPlaneGreen, {qLeft, V.y}, {traceRight, V.y});

        // i` over Q's vertical trace from V; i from v, parallel to P's horizontal trace.
        const int iV = b.projection(On::V, V, iEnd);
        const int iH = b.projection(On::H, iTop, iLow);
        const int pointV = b.point("V", V, {double(V.x), 0, double(qHeight)});
        const int pointv = b.point("v", iTop, {double(V.x), 0, 0});
        const QList<int> atB = {b.point("b`", iEnd, {double(iEnd.x), double(iEnd.x - V.x), double(qHeight)}),
                                b.point("b", iLow, {double(iEnd.x), double(iEnd.x - V.x), double(qHeight)})};
        const int projV = b.projector(iTop, V);
        const int projB = b.projector(iLow, iEnd);

        const QList<int> traceLabels = {b.label({118, 82}, QStringLiteral("P`"), {pV}),
                                        b.label({54, 198}, QStringLiteral("P"), {pH})};
        const int labelQi = b.label({134, 118}, QStringLiteral("Q`=i`"), {qV, iV});
        const int labeli = b.label({148, 210}, QStringLiteral("i"), {iH});
        const QList<int> caption = b.caption(
            {25, 356}, QT_TRANSLATE_NOOP("Caption", "Intersección de \nHorizontal con\nPlano Oblicuo"));

        b.step(StepPlanesAndTraces(b.P(), b.Q()), view + caption + QList<int>{pV, pH, qV} + traceLabels);
        b.step(StepVerticalTracesMeet(), {pointV, pointv, projV});
        b.step(QT_TRANSLATE_NOOP(
                   "Steps",
                   "i` va sobre la traza vertical de Q; i sale de v, paralela a la traza horizontal de P"),
               QList<int>{iV, iH, labelQi, labeli} + line);
        b.step(QT_TRANSLATE_NOOP("Steps", "b (b`, b) es otro punto de i, la recta horizontal de P y Q"),
               QList<int>{projB} + atB);
        return b.take();
    }();
    return model;
}

// An oblique plane P (palette 12) and a frontal plane Q (palette 10), 49 units forward. i is a
// frontal line of P: i lies on Q's horizontal trace and i` runs parallel to P's vertical trace.
const PlateModel &Model16()
{
    static const PlateModel model = [] {
        const WPoint pFoot{57, kGround};  // P's traces leave the ground line here at 45 degrees
        const int qDepth = 49;
        const int qLeft = 29, qRight = 208;  // Q's horizontal trace
        const WPoint H{pFoot.x + qDepth, kGround + qDepth};
        const WPoint hFoot{H.x, kGround};
        const WPoint iEnd{190, H.y};                              // b, the right end of i
        const WPoint iTop{iEnd.x, kGround - (iEnd.x - hFoot.x)};  // i` rises from h` at 45 degrees to b`
        const WPoint pTop{pFoot.x + 125, kGround - 125}, pFront{pFoot.x + 130, kGround + 130};
        const Plane P = Plane::oblique(pFoot.x, 1, 1, kPlaneRed);
        const Plane Q = Plane::frontal(qDepth, kPlaneGreen);
        ModelBuilder b(16, P, Q);

        // 3-D view: Q stands upright over its horizontal trace, in front of P left of i; its top
        // side is level, 100 up where it meets i.
        const int qTall = 100;
        const int pRegion = b.region(
            "P", kPlaneRed, {OnV(pFoot), OnV(pTop), OffPlanes(pTop, pFoot, pFront, 0.5), OnH(pFront)});
        const WPoint qLow = OnH({qLeft, H.y});
        const WPoint h3 = Meet(OnH(pFoot), OnH(pFront), qLow, OnH({qRight, H.y}));
        const WPoint iHigh = FlatView(H.x + qTall, qDepth, qTall);  // i rises in P at 45 degrees
        const QList<int> view = {pRegion, b.region("Q", kPlaneGreen, {qLow, {qLow.x, iHigh.y}, iHigh, h3}),
                                 b.line3d(h3, iHigh, kLineWhite, 3),
                                 b.line3d({h3.x + 1, h3.y}, {iHigh.x + 1, iHigh.y}, kYellow, 1)};

        const int pV = b.trace("P", On::V, kPlaneRed, pFoot, pTop);
        const int pH = b.trace("P", On::H, kPlaneRed, pFoot, pFront);
        const int qH = b.trace("Q", On::H, kPlaneGreen, {qLeft, H.y}, {qRight, H.y});

        // i over Q's horizontal trace from H; i` from h`, parallel to P's vertical trace.
        const int iH = b.projection(On::H, H, iEnd);
        const int iV = b.projection(On::V, hFoot, iTop);
        const QList<int> atH = {b.point("h`", hFoot, {double(H.x), 0, 0}),
                                b.point("H", H, {double(H.x), double(qDepth), 0})};
        const double bHeight = iEnd.x - hFoot.x;
        const QList<int> atB = {b.point("b", iEnd, {double(iEnd.x), double(qDepth), bHeight}),
                                b.point("b`", iTop, {double(iEnd.x), double(qDepth), bHeight})};
        const int projH = b.projector(H, hFoot);
        const int projB = b.projector(iEnd, iTop);

        const int labelPV = b.label({110, 100}, QStringLiteral("P`"), {pV});
        const QList<int> iLabels = {b.label({138, 122}, QStringLiteral("i`"), {iV}),
                                    b.label({136, 216}, QStringLiteral("Q=i"), {qH, iH})};
        const int labelPH = b.label({180, 288}, QStringLiteral("P"), {pH});
        const QList<int> caption = b.caption(
            {25, 356}, QT_TRANSLATE_NOOP("Caption", "Interseccion de\nPlano Oblicuo \ncon Frontal"));

        b.step(StepPlanesAndTraces(b.P(), b.Q()),
               b.notOfRole(view, Role::Line3d) + caption + QList<int>{pV, pH, qH, labelPV, labelPH});
        b.step(StepHorizontalTracesMeet(), atH + QList<int>{projH});
        b.step(QT_TRANSLATE_NOOP(
                   "Steps",
                   "i va sobre la traza horizontal de Q; i` sale de h`, paralela a la traza vertical de P"),
               QList<int>{iH, iV} + iLabels + b.ofRole(view, Role::Line3d));
        b.step(QT_TRANSLATE_NOOP("Steps", "b (b`, b) es otro punto de i, la recta frontal de P y Q"),
               QList<int>{projB} + atB);
        return b.take();
    }();
    return model;
}

// An oblique plane P (palette 12) and a profile plane Q (palette 10). Q's traces lie on one
// line perpendicular to the ground line, and so do both projections of i, from V to H.
const PlateModel &Model17()
{
    static const PlateModel model = [] {
        const WPoint pFoot{45, kGround};  // P's traces leave the ground line here at 45 degrees
        const WPoint qFoot{133, kGround};
        const int d = qFoot.x - pFoot.x;  // V and H lie as far above and below the ground line
        const WPoint V{qFoot.x, kGround - d}, H{qFoot.x, kGround + d};
        const WPoint qTop{qFoot.x, kGround - 114}, qBottom{qFoot.x, kGround + 122};
        const WPoint pTop{pFoot.x + 125, kGround - 125}, pFront{pFoot.x + 130, kGround + 130};
        const Plane P = Plane::oblique(pFoot.x, 1, 1, kPlaneRed);
        const Plane Q = Plane::profile(qFoot.x, kPlaneGreen);
        ModelBuilder b(17, P, Q);

        // 3-D view: Q stands across both projection planes; it shows in front of P beyond i.
        const int pRegion = b.region(
            "P", kPlaneRed, {OnV(pFoot), OnV(pTop), OffPlanes(pTop, pFoot, pFront, 0.5), OnH(pFront)});
        const WPoint v3 = Meet(OnV(pFoot), OnV(pTop), OnV(qFoot), OnV(qTop));
        const WPoint h3 = Meet(OnH(pFoot), OnH(pFront), OnH(qFoot), OnH(qBottom));
        const QList<int> view = {
            pRegion,
            b.region("Q", kPlaneGreen, {v3, OnV(qTop), OffPlanes(qTop, qFoot, qBottom, 1), OnH(qBottom), h3}),
            b.line3d(v3, h3, kLineWhite, 3), b.line3d({v3.x + 1, v3.y}, {h3.x + 1, h3.y}, kYellow, 1)};

        const int pV = b.trace("P", On::V, kPlaneRed, pFoot, pTop);
        const int pH = b.trace("P", On::H, kPlaneRed, pFoot, pFront);
        // One stroke draws both of Q's traces, above and below the ground line.
        const int qVH = b.trace("Q", On::V, kPlaneGreen, qTop, qBottom);

        // Both projections of i on Q's line, from V down to H, drawn as one; a projector would lie
        // on it too.
        const int iVH = b.projection(On::V, V, H);
        const QList<int> points = {b.point("V", V, {double(V.x), 0, double(d)}),
                                   b.point("v=h`", qFoot, {double(V.x), 0, 0}),
                                   b.point("H", H, {double(H.x), double(d), 0})};

        const QList<int> traceLabels = {b.label({85, 110}, QStringLiteral("P`"), {pV}),
                                        b.label({96, 252}, QStringLiteral("P"), {pH})};
        const int labelQi = b.label({58, 76}, QStringLiteral("Q=Q`=i=i`"), {qVH, iVH});
        const QList<int> caption = b.caption(
            {25, 356}, QT_TRANSLATE_NOOP("Caption", "Interseccion de\nPlano Oblicuo con\nPlano de Perfil"));

        b.step(StepPlanesAndTraces(b.P(), b.Q()),
               b.notOfRole(view, Role::Line3d) + caption + QList<int>{pV, pH, qVH} + traceLabels);
        b.step(QT_TRANSLATE_NOOP("Steps",
                                 "Las trazas de Q cortan a las de P en V y en H, en una misma perpendicular"),
               points);
        b.step(QT_TRANSLATE_NOOP("Steps", "i` une V con h` e i une H con v, las dos sobre las trazas de Q"),
               QList<int>{iVH, labelQi} + b.ofRole(view, Role::Line3d));
        return b.take();
    }();
    return model;
}

// An oblique plane P (palette 10) and a plane Q through the ground line (palette 12), fixed by
// its point a. i passes through P's ground-line point, which lies in both planes. A second
// point b: h, the horizontal line of P at a's height, meets the line of Q through a parallel to
// the ground line; both lie in the horizontal plane through a.
const PlateModel &Model18()
{
    static const PlateModel model = [] {
        const WPoint pFoot{62, kGround};  // P's traces leave the ground line here at 45 degrees
        const int qLeft = 39, qRight = 191;
        const int aHeight = 54, aDepth = 74;
        const WPoint a1{53, kGround - aHeight}, a{a1.x, kGround + aDepth};  // a` and a
        const WPoint hV{pFoot.x + aHeight, a1.y};  // h's vertical trace, on P's vertical trace
        const WPoint hFoot{hV.x, kGround};
        const WPoint bH{hFoot.x + aDepth, a.y};  // b: h runs parallel to P's horizontal trace
        const WPoint b1{bH.x, a1.y};
        const int lineEnd = 178, pieceEnd = 208;  // the lines through a, and their extensions past b
        const WPoint pTop{pFoot.x + 120, kGround - 120}, pFront{pFoot.x + 130, kGround + 130};
        const Plane P = Plane::oblique(pFoot.x, 1, 1, kPlaneGreen);
        const Plane Q = Plane::throughGroundLine({double(a.x), aDepth, aHeight}, kPlaneRed);
        ModelBuilder b(18, P, Q);
        b.auxiliaryPlane(Plane::horizontal(aHeight, kAuxGrey));

        // 3-D view: Q rises from the ground edge toward the front. It rises more steeply than in
        // the panel: at a's slope it would lie along the line of sight of the picture. In the
        // picture Q's upper side is 40 forward and 110 up, and a 20 forward and 55 up; P meets Q
        // in x = P's foot + (1 + 110 / 40) * depth.
        const double qFront3 = 40, qUp3 = 110, a3Depth = 20, a3Height = 55;
        const double qLeft3 = 30, qRight3 = 220;
        const double slope = 1 + qUp3 / qFront3;
        const WPoint qHighLeft = FlatView(qLeft3, qFront3, qUp3),
                     qHighRight = FlatView(qRight3, qFront3, qUp3);
        const int qRegion = b.region(
            "Q", kPlaneRed, {FlatView(qLeft3, 0, 0), FlatView(qRight3, 0, 0), qHighRight, qHighLeft});
        const WPoint top = FlatView(pFoot.x + slope * qFront3, qFront3, qUp3);  // i leaves Q here
        const QList<int> view = {
            qRegion,
            b.region("P", kPlaneGreen,
                     {OnV(pFoot), top, Meet(OnV(pFoot), OnV(pTop), qHighLeft, qHighRight), OnV(pTop),
                      OffPlanes(pTop, pFoot, pFront, 0.45), OnH(pFront)}),
            b.line3d(OnV(pFoot), top, kLineWhite, 3),
            b.line3d({OnV(pFoot).x + 1, OnV(pFoot).y}, {top.x + 1, top.y}, kYellow, 1)};

        const int qTrace = b.trace("Q", On::V, kPlaneRed, {qLeft, kGround}, {qRight, kGround});
        const int pV = b.trace("P", On::V, kPlaneGreen, pFoot, pTop);
        const int pH = b.trace("P", On::H, kPlaneGreen, pFoot, pFront);

        const QList<int> pointA = {b.point("a`", a1, {double(a.x), aDepth, aHeight}, kPlaneRed),
                                   b.point("a", a, {double(a.x), aDepth, aHeight}, kPlaneRed)};

        // The construction, in grey: in the 3-D view the line of Q through a, from the left, and
        // h, from the lower right, meet on i.
        const double b3x = pFoot.x + slope * a3Depth;
        const WPoint b3 = FlatView(b3x, a3Depth, a3Height);
        const QList<int> view2 = {b.auxiliary(FlatView(qLeft3 + 10, a3Depth, a3Height), b3),
                                  b.auxiliary(FlatView(b3x + 45, a3Depth + 45, a3Height), b3)};
        const QList<int> throughA = {b.auxiliary({a1.x + 3, a1.y}, {lineEnd, a1.y}),
                                     b.auxiliary({a.x + 3, a.y}, {lineEnd + 1, a.y})};
        const int lineH = b.auxiliary(hFoot, Along(hFoot, bH, 1.2));
        const QList<int> extensions = {b.auxiliary({lineEnd - 8, a1.y}, {pieceEnd - 1, a1.y}),
                                       b.auxiliary({lineEnd - 8, a.y}, {pieceEnd + 1, a.y})};
        const double bX = bH.x;
        const QList<int> pointsH = {b.point("Vh", hV, {double(hV.x), 0, aHeight}, kAuxGrey),
                                    b.point("vh", hFoot, {double(hV.x), 0, 0}, kAuxGrey)};
        const QList<int> pointB = {b.point("b", bH, {bX, aDepth, aHeight}, kAuxGrey),
                                   b.point("b`", b1, {bX, aDepth, aHeight}, kAuxGrey)};
        const int projHV = b.projector({hV.x, kGround - 2}, hV, kAuxGrey);
        const int projA = b.projector(a, a1, kAuxGrey);
        const int projB = b.projector(bH, b1, kAuxGrey);

        // i` from P's foot to b`, i from P's foot to b.
        const int iV = b.projection(On::V, pFoot, b1);
        const int iH = b.projection(On::H, pFoot, bH);

        const QList<int> traceLabels = {b.label({155, 58}, QStringLiteral("P`"), {pV}),
                                        b.label({198, 306}, QStringLiteral("P"), {pH}),
                                        b.label({140, 166}, QStringLiteral("Q=Q`"), {qTrace})};
        const QList<int> aLabels = {b.label({38, 114}, QStringLiteral("a`"), {pointA[0]}),
                                    b.label({39, 243}, QStringLiteral("a"), {pointA[1]})};
        const QList<int> iLabels = {b.label({126, 137}, QStringLiteral("i`"), {iV}),
                                    b.label({99, 191}, QStringLiteral("i"), {iH})};
        const int labelh = b.label({166, 212}, QStringLiteral("h"), {lineH});
        const QList<int> bLabels = {b.label({177, 265}, QStringLiteral("b"), {pointB[0]}),
                                    b.label({194, 116}, QStringLiteral("b`"), {pointB[1]})};
        const QList<int> caption = b.caption(
            {25, 356}, QT_TRANSLATE_NOOP("Caption", "Interseccion de\np. que pasa por \nl.t. con oblicuo"));

        b.step(StepPlanesAndTraces(b.P(), b.Q()),
               b.notOfRole(view, Role::Line3d) + caption + QList<int>{pV, pH, qTrace} + traceLabels);
        b.step(StepPlaneByPoint(), QList<int>{projA} + pointA + aLabels);
        b.step(QT_TRANSLATE_NOOP(
                   "Steps", "Un plano horizontal por a corta a Q en la paralela a la línea de tierra por a"),
               throughA + view2.mid(0, 1));
        b.step(
            QT_TRANSLATE_NOOP("Steps", "El mismo plano corta a P en su horizontal h, de traza vertical Vh"),
            QList<int>{lineH, projHV, labelh} + pointsH + view2.mid(1));
        b.step(
            QT_TRANSLATE_NOOP("Steps", "h y la paralela por a se cortan en b (b`, b), un segundo punto de i"),
            QList<int>{projB} + extensions + pointB + bLabels);
        b.step(QT_TRANSLATE_NOOP("Steps",
                                 "i` une b` con el pie de las trazas de P; i une b con ese mismo punto"),
               QList<int>{iV, iH} + iLabels + b.ofRole(view, Role::Line3d));
        return b.take();
    }();
    return model;
}

}  // namespace plates
