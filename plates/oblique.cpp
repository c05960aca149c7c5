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

        const QList<int> caption =
            b.caption({25, 356}, {QStringLiteral("Interseccion de"), QStringLiteral("Plano Oblicuo "),
                                  QStringLiteral("con Oblicuo")});
        const QList<int> traceLabels = {
            b.label({92, 100}, QStringLiteral("P`"), {pV}), b.label({144, 259}, QStringLiteral("P"), {pH}),
            b.label({165, 107}, QStringLiteral("Q`"), {qV}), b.label({157, 203}, QStringLiteral("Q"), {qH})};
        const int labeliV = b.label({119, 135}, QStringLiteral("i`"), {iV});
        const int labeliH = b.label({112, 188}, QStringLiteral("i"), {iH});

        b.step(QStringLiteral("Los planos P y Q en el espacio se cortan en la recta i"), view + caption);
        b.step(QStringLiteral("Trazas de los planos P y Q"), QList<int>{pV, pH, qV, qH} + traceLabels);
        b.step(QStringLiteral("Las trazas verticales se cortan en V; su proyección horizontal v está en la "
                              "línea de tierra"),
               {pointV, pointv, projV});
        b.step(QStringLiteral("Las trazas horizontales se cortan en H; su proyección vertical h` está en la "
                              "línea de tierra"),
               {pointH, pointh, projH});
        b.step(QStringLiteral("i` une V con h`; i une H con v"), {iV, iH, labeliV, labeliH});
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

// One more piece of the region just drawn, in the fill and pen as they stand; its last corner
// is repeated as Region repeats it.
void Piece(delgraph::DrawingContext &dc, std::initializer_list<WPoint> corners)
{
    delgraph::PointBlock block{};
    int n = 0;
    for (const WPoint &c : corners) block[size_t(n++)] = {dc.WorldX(c.x), dc.WorldY(c.y)};
    block[size_t(n)] = block[size_t(n - 1)];
    dc.DrawPolygon(std::uint16_t(n + 1), block);
}

}  // namespace

// A plane P parallel to the ground line (palette 12) and an oblique plane Q (palette 10). P's
// traces run parallel to the ground line, 81 units above it and 85 below; V and H are where
// Q's traces cross them.
void Plate12(delgraph::DrawingContext &dc)
{
    const int pHeight = 81, pDepth = 85;     // P's vertical and horizontal traces
    const int pLeft = 42, pRight = 187;      // both run between these x
    const WPoint qFootV{39, kGround};        // Q's vertical trace leaves the ground line here,
    const WPoint qFootH{40, kGround};        // its horizontal trace a unit further on
    const WPoint V{156, kGround - pHeight};  // Q's vertical trace: 81 up over 117, about 35 degrees
    const WPoint H{83, kGround + pDepth};    // Q's horizontal trace: 85 down over 43, about 63
    const WPoint vFoot{V.x, kGround}, hFoot{H.x, kGround};
    const WPoint qTop = Along(qFootV, V, 13.0 / 9);  // up to the top right of the panel
    const WPoint qFront = Along(qFootH, H, 1.7);

    // 3-D view: P leans from the vertical plane onto the horizontal one. Q shows in front of P
    // beyond i, and again left of P's left side, where P ends before Q's corner on the ground.
    const WPoint pLeftV = OnV({pLeft, V.y}), pLeftH = OnH({pLeft, H.y});
    Region(dc, kPlaneRed, {pLeftV, OnV({pRight, V.y}), OnH({pRight, H.y}), pLeftH});
    Region(dc, kPlaneGreen, {OnH(H), OnV(V), OnV(qTop), OffPlanes(qTop, qFootH, qFront, 0.7), OnH(qFront)});
    Piece(dc, {Meet(OnV(qFootV), OnV(V), pLeftV, pLeftH), OnV(qFootV), OnH(qFootH),
               Meet(OnH(qFootH), OnH(H), pLeftV, pLeftH)});
    SpaceLine(dc, OnH(H), OnV(V), {OnH(H).x + 1, OnH(H).y}, {OnV(V).x + 1, OnV(V).y});

    Trace(dc, kPlaneRed, {pLeft, V.y}, {pRight, V.y});
    Trace(dc, kPlaneRed, {pLeft, H.y}, {pRight, H.y});
    Trace(dc, kPlaneGreen, qFootV, qTop);
    Trace(dc, kPlaneGreen, qFootH, qFront);

    // i' joins H' to V; i joins H to V'.
    Projection(dc, hFoot, V);
    Projection(dc, H, vFoot);
    PointMarks(dc, {V, vFoot, H, hFoot});
    Projector(dc, H, hFoot);
    Projector(dc, vFoot, V);

    TextPen(dc);
    Label(dc, {192, 86}, QStringLiteral("P`"));
    Label(dc, {110, 277}, QStringLiteral("P"));
    Label(dc, {38, 56}, QStringLiteral("Q`"));
    Label(dc, {40, 214}, QStringLiteral("Q"));
    Label(dc, {127, 140}, QStringLiteral("i`"));
    Label(dc, {112, 206}, QStringLiteral("i"));
    Caption(dc, {25, 356},
            {QStringLiteral("Interseccion de"), QStringLiteral("Plano Oblicuo con"),
             QStringLiteral("Paralelo a l.t.")});
}

// A vertically projecting plane P (palette 12) and an oblique plane Q (palette 10). All of P
// projects onto its vertical trace, so i' lies on it, from P's ground-line point (H') to V.
void Plate13(delgraph::DrawingContext &dc)
{
    const WPoint pFoot{50, kGround};   // P's traces leave the ground line here
    const WPoint qFoot{184, kGround};  // Q's traces leave it here
    // P's vertical trace rises to the right at 45 degrees and Q's to the left: V lies halfway.
    const int half = (qFoot.x - pFoot.x) / 2;
    const WPoint V{pFoot.x + half, kGround - half};
    const WPoint H{pFoot.x, kGround + 100};  // on P's horizontal trace, straight below P's foot
    const WPoint vFoot{V.x, kGround};
    const WPoint pTop{pFoot.x + 120, kGround - 120}, pFront{pFoot.x, kGround + 130};
    const WPoint qTop{qFoot.x - 125, kGround - 125};
    const WPoint qFront = Along(qFoot, H, 1.15);  // 100 down over 134 across, about 37 degrees

    // 3-D view: P stands upright on its horizontal trace; Q shows in front of it, left of i.
    Region(dc, kPlaneRed, {OnV(pFoot), OnV(pTop), OffPlanes(pTop, pFoot, pFront, 1), OnH(pFront)});
    const WPoint v3 = Meet(OnV(pFoot), OnV(pTop), OnV(qFoot), OnV(qTop));
    const WPoint h3 = Meet(OnH(pFoot), OnH(pFront), OnH(qFoot), OnH(qFront));
    Region(dc, kPlaneGreen, {h3, v3, OnV(qTop), OffPlanes(qTop, qFoot, qFront, 0.45), OnH(qFront)});
    SpaceLine(dc, h3, v3, {h3.x + 1, h3.y}, {v3.x + 1, v3.y});

    Trace(dc, kPlaneRed, pFoot, pTop);
    Trace(dc, kPlaneRed, pFoot, pFront);
    Trace(dc, kPlaneGreen, qFoot, qTop);
    Trace(dc, kPlaneGreen, qFoot, qFront);

    // i' over P's vertical trace from H' up to V; i from H up to V'.
    Projection(dc, pFoot, V);
    Projection(dc, H, vFoot);
    PointMarks(dc, {V, vFoot, pFoot, H});
    Projector(dc, {V.x, kGround + 2}, V);
    Projector(dc, H, pFoot);

    SetPen(dc, kText, 2, 1);  // texts in white; the plate ends on the projectors' dotted pen
    Label(dc, {174, 58}, QStringLiteral("P`"));
    Label(dc, {34, 240}, QStringLiteral("P"));
    Label(dc, {40, 56}, QStringLiteral("Q`"));
    Label(dc, {106, 249}, QStringLiteral("Q"));
    Label(dc, {64, 140}, QStringLiteral("i`"));
    Label(dc, {122, 190}, QStringLiteral("i"));
    Caption(dc, {25, 356},
            {QStringLiteral("Interseccion de "), QStringLiteral("Plano Oblicuo con"),
             QStringLiteral("Proy. Vertical")});
}

// An oblique plane P (palette 12) and a horizontally projecting plane Q (palette 10). All of Q
// projects onto its horizontal trace, so i lies on it, from V' down to H.
void Plate14(delgraph::DrawingContext &dc)
{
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

    // 3-D view: Q stands upright on its horizontal trace, which runs flatter there than in the
    // panel: at 45 degrees it would lie along the line of sight and Q would show edge-on. P
    // shows in front of Q beyond i, and again left of Q's front side, near its own foot.
    const WPoint qFront3{qFoot.x - 128, kGround + 60};
    const WPoint qSideLow = OnH(qFront3), qSideHigh = OffPlanes(qTop, qFoot, qFront3, 1);
    Region(dc, kPlaneGreen, {OnV(qFoot), OnV(qTop), qSideHigh, qSideLow});
    const WPoint v3 = Meet(OnV(pFoot), OnV(pTop), OnV(qFoot), OnV(qTop));
    const WPoint h3 = Meet(OnH(pFoot), OnH(pFront), OnH(qFoot), qSideLow);
    Region(dc, kPlaneRed, {h3, v3, OnV(pTop), OffPlanes(pTop, pFoot, pFront, 0.5), OnH(pFront)});
    Piece(dc, {Meet(OnV(pFoot), OnV(pTop), qSideLow, qSideHigh), OnV(pFoot),
               Meet(OnH(pFoot), OnH(pFront), qSideLow, qSideHigh)});
    SpaceLine(dc, h3, v3, h3, v3);

    Trace(dc, kPlaneRed, pFoot, pTop);
    Trace(dc, kPlaneRed, pFoot, pFront);
    Trace(dc, kPlaneGreen, qFoot, qTop);
    Trace(dc, kPlaneGreen, qFoot, qFront);

    // i over Q's horizontal trace from V' down to H; i' from V down to H'.
    Projection(dc, vFoot, H);
    Projection(dc, V, hFoot);
    PointMarks(dc, {V, vFoot, H, hFoot});
    Projector(dc, vFoot, V);
    Projector(dc, H, hFoot);

    SetPen(dc, kText, 2, 1);  // texts in white; the plate ends on the projectors' dotted pen
    Caption(dc, {25, 356},
            {QStringLiteral("Interseccion de"), QStringLiteral("Plano Oblicuo con"),
             QStringLiteral("Proy. Horizontal")});
    Label(dc, {100, 90}, QStringLiteral("P`"));
    Label(dc, {113, 292}, QStringLiteral("P"));
    Label(dc, {118, 222}, QStringLiteral("Q=i"));
    Label(dc, {155, 100}, QStringLiteral("Q`"));
    Label(dc, {122, 132}, QStringLiteral("i`"));
}

// An oblique plane P (palette 12) and a horizontal plane Q (palette 10), 49 units up. i is a
// horizontal line of P: i' lies on Q's vertical trace and i runs parallel to P's horizontal
// trace.
void Plate15(delgraph::DrawingContext &dc)
{
    const WPoint pFoot{58, kGround};  // P's traces leave the ground line here at 45 degrees
    const int qHeight = 49;
    const int qLeft = 66, qRight = 230;  // Q's vertical trace
    const WPoint V{pFoot.x + qHeight, kGround - qHeight};
    const WPoint iEnd{187, V.y};                            // right end of i'
    const WPoint iTop{V.x, kGround + 1};                    // i starts under V
    const WPoint iLow{iEnd.x, iTop.y + (iEnd.x - iTop.x)};  // and falls at 45 degrees
    const WPoint pTop{pFoot.x + 125, kGround - 125}, pFront{pFoot.x + 130, kGround + 130};

    // 3-D view: Q hovers over the horizontal plane; P passes through it along i, shows above it
    // and again below its two front sides. In the picture Q reaches 60 forward, and P's far
    // side runs from its horizontal trace 80 forward through the point where i leaves Q.
    const double qDepth = 60, pCut = 80;
    const WPoint qBackLeft = OnV({qLeft, V.y}), qBackRight = OnV({qRight, V.y});
    const WPoint qFrontLeft = FlatView(qLeft, qDepth, qHeight);
    Region(dc, kPlaneGreen, {qBackLeft, qBackRight, FlatView(qRight, qDepth, qHeight), qFrontLeft});
    const WPoint v3 = Meet(OnV(pFoot), OnV(pTop), qBackLeft, qBackRight);
    const double iX = V.x + qDepth;  // i runs from V parallel to P's horizontal trace
    const WPoint iLeave = FlatView(iX, qDepth, qHeight);
    const double up = double(kGround - pTop.y) / qHeight;
    const WPoint pFar =
        FlatView(pFoot.x + pCut + up * (iX - pFoot.x - pCut), pCut + up * (qDepth - pCut), kGround - pTop.y);
    Region(dc, kPlaneRed, {v3, OnV(pTop), pFar, iLeave});
    Region(dc, kPlaneRed,
           {OnV(pFoot), Meet(OnV(pFoot), v3, qBackLeft, qFrontLeft), qFrontLeft, iLeave,
            FlatView(pFoot.x + pCut, pCut, 0)});

    Trace(dc, kPlaneRed, pFoot, pTop);
    Trace(dc, kPlaneRed, pFoot, pFront);

    // The intersection line in the colour of P, the plane it runs along.
    SetPen(dc, kPlaneRed, 0, 3);
    dc.WorldLine(v3.x, v3.y, iLeave.x, iLeave.y, kPlaneRed);
    SetPen(dc, kYellow, 0, 1);
    dc.WorldLine(v3.x, v3.y - 1, iLeave.x, iLeave.y - 1, kYellow);

    Trace(dc, kPlaneGreen, {qLeft, V.y}, {qRight, V.y});

    // i' over Q's vertical trace from V; i from under V, parallel to P's horizontal trace.
    Projection(dc, V, iEnd);
    Projection(dc, iTop, iLow);
    PointMarks(dc, {V, iTop, iEnd, iLow});
    Projector(dc, iTop, V);
    Projector(dc, iLow, iEnd);

    TextPen(dc);
    Label(dc, {118, 82}, QStringLiteral("P`"));
    Label(dc, {54, 198}, QStringLiteral("P"));
    Label(dc, {132, 116}, QStringLiteral("Q`=i`"));
    Label(dc, {148, 210}, QStringLiteral("i"));
    Caption(dc, {25, 356},
            {QStringLiteral("Intersección de "), QStringLiteral("Horizontal con"),
             QStringLiteral("Plano Oblicuo")});
}

// An oblique plane P (palette 12) and a frontal plane Q (palette 10), 49 units forward. i is a
// frontal line of P: i lies on Q's horizontal trace and i' runs parallel to P's vertical trace.
void Plate16(delgraph::DrawingContext &dc)
{
    const WPoint pFoot{57, kGround};  // P's traces leave the ground line here at 45 degrees
    const int qDepth = 49;
    const int qLeft = 29, qRight = 208;  // Q's horizontal trace
    const WPoint H{pFoot.x + qDepth, kGround + qDepth};
    const WPoint hFoot{H.x, kGround};
    const WPoint iEnd{190, H.y};                              // right end of i
    const WPoint iTop{iEnd.x, kGround - (iEnd.x - hFoot.x)};  // i' rises from H' at 45 degrees
    const WPoint pTop{pFoot.x + 125, kGround - 125}, pFront{pFoot.x + 130, kGround + 130};

    // 3-D view: Q stands upright over its horizontal trace, in front of P left of i; its top
    // side is level, 100 up where it meets i.
    const int qTall = 100;
    Region(dc, kPlaneRed, {OnV(pFoot), OnV(pTop), OffPlanes(pTop, pFoot, pFront, 0.5), OnH(pFront)});
    const WPoint qLow = OnH({qLeft, H.y});
    const WPoint h3 = Meet(OnH(pFoot), OnH(pFront), qLow, OnH({qRight, H.y}));
    const WPoint iHigh = FlatView(H.x + qTall, qDepth, qTall);  // i rises in P at 45 degrees
    Region(dc, kPlaneGreen, {qLow, {qLow.x, iHigh.y}, iHigh, h3});
    SpaceLine(dc, h3, iHigh, {h3.x + 1, h3.y}, {iHigh.x + 1, iHigh.y});

    Trace(dc, kPlaneRed, pFoot, pTop);
    Trace(dc, kPlaneRed, pFoot, pFront);
    Trace(dc, kPlaneGreen, {qLeft, H.y}, {qRight, H.y});

    // i over Q's horizontal trace from H; i' from H', parallel to P's vertical trace.
    Projection(dc, H, iEnd);
    Projection(dc, hFoot, iTop);
    PointMarks(dc, {hFoot, H, iEnd, iTop});
    Projector(dc, H, hFoot);
    Projector(dc, iEnd, iTop);

    TextPen(dc);
    Label(dc, {110, 100}, QStringLiteral("P`"));
    Label(dc, {138, 122}, QStringLiteral("i`"));
    Label(dc, {144, 216}, QStringLiteral("i"));
    Label(dc, {180, 288}, QStringLiteral("P"));
    Caption(
        dc, {25, 356},
        {QStringLiteral("Interseccion de"), QStringLiteral("Plano Oblicuo "), QStringLiteral("con Frontal")});
}

// An oblique plane P (palette 12) and a profile plane Q (palette 10). Q's traces lie on one
// line perpendicular to the ground line, and so do both projections of i, from V to H.
void Plate17(delgraph::DrawingContext &dc)
{
    const WPoint pFoot{45, kGround};  // P's traces leave the ground line here at 45 degrees
    const WPoint qFoot{133, kGround};
    const int d = qFoot.x - pFoot.x;  // V and H lie as far above and below the ground line
    const WPoint V{qFoot.x, kGround - d}, H{qFoot.x, kGround + d};
    const WPoint qTop{qFoot.x, kGround - 114}, qBottom{qFoot.x, kGround + 122};
    const WPoint pTop{pFoot.x + 125, kGround - 125}, pFront{pFoot.x + 130, kGround + 130};

    // 3-D view: Q stands across both projection planes; it shows in front of P beyond i.
    Region(dc, kPlaneRed, {OnV(pFoot), OnV(pTop), OffPlanes(pTop, pFoot, pFront, 0.5), OnH(pFront)});
    const WPoint v3 = Meet(OnV(pFoot), OnV(pTop), OnV(qFoot), OnV(qTop));
    const WPoint h3 = Meet(OnH(pFoot), OnH(pFront), OnH(qFoot), OnH(qBottom));
    Region(dc, kPlaneGreen, {v3, OnV(qTop), OffPlanes(qTop, qFoot, qBottom, 1), OnH(qBottom), h3});
    SpaceLine(dc, v3, h3, {v3.x + 1, v3.y}, {h3.x + 1, h3.y});

    Trace(dc, kPlaneRed, pFoot, pTop);
    Trace(dc, kPlaneRed, pFoot, pFront);
    Trace(dc, kPlaneGreen, qTop, qBottom);

    // Both projections of i on Q's line, from V down to H; a projector would lie on it too.
    Projection(dc, V, H);
    PointMarks(dc, {V, qFoot, H});

    TextPen(dc);
    Label(dc, {85, 110}, QStringLiteral("P`"));
    Label(dc, {96, 252}, QStringLiteral("P"));
    Label(dc, {58, 76}, QStringLiteral("Q=Q`=i=i`"));
    Caption(dc, {25, 356},
            {QStringLiteral("Interseccion de"), QStringLiteral("Plano Oblicuo con"),
             QStringLiteral("Plano de Perfil")});
}

// An oblique plane P (palette 10) and a plane Q through the ground line (palette 12), fixed by
// its point a. i passes through P's ground-line point, which lies in both planes. A second
// point b: h, the horizontal line of P at a's height, meets the line of Q through a parallel to
// the ground line.
void Plate18(delgraph::DrawingContext &dc)
{
    const WPoint pFoot{62, kGround};  // P's traces leave the ground line here at 45 degrees
    const int qLeft = 39, qRight = 191;
    const int aHeight = 54, aDepth = 74;
    const WPoint a1{53, kGround - aHeight}, a{a1.x, kGround + aDepth};  // a' and a
    const WPoint hV{pFoot.x + aHeight, a1.y};  // h's vertical trace, on P's vertical trace
    const WPoint hFoot{hV.x, kGround};
    const WPoint b{hFoot.x + aDepth, a.y};  // h runs parallel to P's horizontal trace
    const WPoint b1{b.x, a1.y};
    const int lineEnd = 178, pieceEnd = 208;  // the lines through a, and their extensions past b
    const WPoint pTop{pFoot.x + 120, kGround - 120}, pFront{pFoot.x + 130, kGround + 130};

    // 3-D view: Q rises from the ground edge toward the front. It rises more steeply than in
    // the panel: at a's slope it would lie along the line of sight of the picture. In the
    // picture Q's upper side is 40 forward and 110 up, and a 20 forward and 55 up; P meets Q
    // in x = P's foot + (1 + 110 / 40) * depth.
    const double qFront3 = 40, qUp3 = 110, a3Depth = 20, a3Height = 55;
    const double qLeft3 = 30, qRight3 = 220;
    const double slope = 1 + qUp3 / qFront3;
    const WPoint qHighLeft = FlatView(qLeft3, qFront3, qUp3), qHighRight = FlatView(qRight3, qFront3, qUp3);
    Region(dc, kPlaneRed, {FlatView(qLeft3, 0, 0), FlatView(qRight3, 0, 0), qHighRight, qHighLeft});
    const WPoint top = FlatView(pFoot.x + slope * qFront3, qFront3, qUp3);  // i leaves Q here
    Region(dc, kPlaneGreen,
           {OnV(pFoot), top, Meet(OnV(pFoot), OnV(pTop), qHighLeft, qHighRight), OnV(pTop),
            OffPlanes(pTop, pFoot, pFront, 0.45), OnH(pFront)});
    SetPen(dc, kLineWhite, 0, 3);
    dc.WorldLine(OnV(pFoot).x, OnV(pFoot).y, top.x, top.y, kLineWhite);

    Trace(dc, kPlaneRed, {qLeft, kGround}, {qRight, kGround});
    Trace(dc, kPlaneGreen, pFoot, pTop);
    Trace(dc, kPlaneGreen, pFoot, pFront);

    SetPen(dc, kPlaneRed, 0, 1);
    PointMark(dc, a1);
    PointMark(dc, a);

    // The construction, in grey: in the 3-D view the line of Q through a, from the left, and h,
    // from the lower right, meet on i.
    const double b3x = pFoot.x + slope * a3Depth;
    const WPoint b3 = FlatView(b3x, a3Depth, a3Height);
    AuxLine(dc, FlatView(qLeft3 + 10, a3Depth, a3Height), b3);
    AuxLine(dc, FlatView(b3x + 45, a3Depth + 45, a3Height), b3);
    AuxLine(dc, {a1.x + 3, a1.y}, {lineEnd, a1.y});
    AuxLine(dc, {a.x + 3, a.y}, {lineEnd + 1, a.y});
    AuxLine(dc, hFoot, Along(hFoot, b, 1.2));
    AuxLine(dc, {lineEnd - 8, a1.y}, {pieceEnd - 1, a1.y});
    AuxLine(dc, {lineEnd - 8, a.y}, {pieceEnd + 1, a.y});
    SetPen(dc, kAuxGrey, 0, 1);
    for (const WPoint &p : {hV, hFoot, b, b1}) PointMark(dc, p);
    AuxLine(dc, {hV.x, kGround - 2}, hV, kAuxGrey, 2);
    AuxLine(dc, a, a1, kAuxGrey, 2);
    AuxLine(dc, b, b1, kAuxGrey, 2);

    // i' from P's foot to b', i from P's foot to b.
    Projection(dc, pFoot, b1);
    Projection(dc, pFoot, b);

    TextPen(dc);
    Label(dc, {155, 58}, QStringLiteral("P`"));
    Label(dc, {198, 306}, QStringLiteral("P"));
    Label(dc, {140, 166}, QStringLiteral("Q=Q`"));
    Label(dc, {38, 114}, QStringLiteral("a`"));
    Label(dc, {40, 242}, QStringLiteral("a"));
    Label(dc, {126, 136}, QStringLiteral("i`"));
    Label(dc, {98, 192}, QStringLiteral("i"));
    Caption(dc, {25, 356},
            {QStringLiteral("Interseccion de"), QStringLiteral("p. que pasa por "),
             QStringLiteral("l.t. con oblicuo")});
}

}  // namespace plates
