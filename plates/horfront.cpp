// Plates of the horizontal and frontal planes with the planes after them.
#include "plates/elements.h"
#include "plates/plates.h"
#include "plates/view3d.h"

namespace plates {

namespace {

void Line(delgraph::DrawingContext &dc, WPoint a, WPoint b, int colour)
{
    dc.WorldLine(a.x, a.y, b.x, b.y, colour);
}

}  // namespace

// Two horizontal planes: P (palette 10) high, Q (palette 12) low. Both have only a vertical
// trace, parallel to the ground line; they never meet.
void Plate55(delgraph::DrawingContext &dc)
{
    const int left = 30, right = 200;  // both traces, and both planes in space, span these x
    const int zP = 95, zQ = 45;        // heights of P and Q
    const int depth = 110;             // both planes reach this far in front of the vertical plane

    // Seen from above, the higher plane P lies over Q. P is laid in two passes that share three
    // corners; the second runs P's back edge, its vertical trace in space, a few units further
    // along the vertical plane.
    const int overrun = 5;
    Region(dc, kPlaneRed,
           {WideningView(left, 0, zQ), WideningView(right, 0, zQ), WideningView(right, depth, zQ),
            WideningView(left, depth, zQ)});
    Region(dc, kPlaneGreen,
           {WideningView(left, 0, zP), WideningView(right, 0, zP), WideningView(right, depth, zP),
            WideningView(left, depth, zP)});
    Region(dc, kPlaneGreen,
           {WideningView(left, 0, zP), WideningView(right + overrun, 0, zP), WideningView(right, depth, zP),
            WideningView(left, depth, zP)});

    Trace(dc, kPlaneGreen, {left, kGround - zP}, {right, kGround - zP});
    Trace(dc, kPlaneRed, {left, kGround - zQ}, {right, kGround - zQ});

    const int middle = (left + right) / 2;
    TextPen(dc);
    Caption(dc, {40, 360}, {QStringLiteral("Son paralelos")});
    Label(dc, {middle - 7, kGround - zP - 20}, QStringLiteral("P`"));
    Label(dc, {middle - 7, kGround - zQ - 20}, QStringLiteral("Q`"));
}

// P horizontal, Q frontal: i is parallel to the ground line, at P's height and Q's depth. Its
// vertical projection lies on P's vertical trace (palette 9), its horizontal projection on Q's
// horizontal trace (palette 13); i itself and P's visible parts are drawn in palette 12.
void Plate56(delgraph::DrawingContext &dc)
{
    const int left = 40, right = 190;  // both planes end here in space, and so does i
    const int zP = 70;                 // P's height
    const int yQ = 50;                 // Q's depth
    const int yP = 120;                // P reaches this far forward
    const int qTop = 125;              // Q's height, enough to hide P behind it

    const WPoint backLeft = WideningView(left, 0, zP), backRight = WideningView(right, 0, zP);
    const WPoint frontLeft = WideningView(left, yP, zP), frontRight = WideningView(right, yP, zP);
    const WPoint iLeft = WideningView(left, yQ, zP), iRight = WideningView(right, yQ, zP);
    // Q's left edge rises straight up from i's left end and crosses P's back edge here.
    const WPoint behindQ = Meet(backLeft, backRight, iLeft, {iLeft.x, iLeft.y - 1});

    // P's outline first: Q then stands across it, and only where Q does not cover it, it shows.
    SetPen(dc, kConstruction1, 0, 1);
    Line(dc, backLeft, backRight, kConstruction1);
    Line(dc, backLeft, frontLeft, kConstruction1);
    Line(dc, backRight, frontRight, kConstruction1);
    Line(dc, frontLeft, frontRight, kConstruction1);
    Region(dc, kLineWhite,
           {WideningView(left, yQ, 0), WideningView(left, yQ, qTop), WideningView(right, yQ, qTop),
            WideningView(right, yQ, 0)});
    // Of P behind Q, the corner left of Q's left edge shows; all of P in front of Q shows.
    Region(dc, kPlaneRed, {backLeft, behindQ});
    Region(dc, kPlaneRed, {backLeft, behindQ, iLeft});
    Region(dc, kPlaneRed, {iLeft, iRight, frontRight, frontLeft});
    SetPen(dc, kPlaneRed, 0, 3);
    Line(dc, iLeft, iRight, kPlaneRed);
    SetPen(dc, kYellow, 0, 1);
    Line(dc, iLeft, iRight, kYellow);

    Trace(dc, kLineWhite, {22, kGround + yQ}, {212, kGround + yQ});
    Trace(dc, kLightBlue, {22, kGround - zP}, {212, kGround - zP});
    const WPoint vLeft{left, kGround - zP}, vRight{right, kGround - zP};  // i' over P's trace
    const WPoint hLeft{left, kGround + yQ}, hRight{right, kGround + yQ};  // i over Q's trace
    SetPen(dc, kPlaneRed, 0, 3);
    Line(dc, vLeft, vRight, kPlaneRed);
    Line(dc, hLeft, hRight, kPlaneRed);

    Projector(dc, hLeft, vLeft);
    Projector(dc, hRight, vRight);
    PointMarks(dc, {vLeft, vRight, hLeft, hRight});

    const int middle = (left + right) / 2;
    TextPen(dc);
    Label(dc, {middle - 18, vLeft.y - 20}, QStringLiteral("P`=i`"));
    Label(dc, {middle - 14, hLeft.y - 20}, QStringLiteral("Q=i"));
    // This caption's second and third lines stand 21 and 41 units under the first.
    Caption(dc, {25, 356}, {QStringLiteral("Interseccion de")});
    Caption(dc, {25, 377}, {QStringLiteral("Horizontal con"), QStringLiteral("Frontal")});
}

// P profile, the other plane horizontal (palette 11, no letter): i is perpendicular to the
// vertical plane. Its vertical projection is a point on the horizontal plane's trace straight
// above P's line; its horizontal projection is P's horizontal trace.
void Plate57(delgraph::DrawingContext &dc)
{
    const int px = 100;                  // P's line
    const int zH = 80;                   // the horizontal plane's height
    const int hLeft = 40, hRight = 200;  // the horizontal plane's extent in space
    const int depth = 110;               // both planes reach this far forward; so does i
    const int top = 130;                 // P's height in space

    const WPoint hBackLeft = WideningView(hLeft, 0, zH), hFrontLeft = WideningView(hLeft, depth, zH);
    const WPoint iBack = WideningView(px, 0, zH), iFront = WideningView(px, depth, zH);
    const WPoint foot = WideningView(px, 0, 0), frontFoot = WideningView(px, depth, 0);
    // P's back edge rises straight up from its foot and goes under the horizontal plane here.
    const WPoint underH = Meet(foot, {foot.x, foot.y - 1}, hBackLeft, hFrontLeft);

    Region(dc, kLightCyan,
           {hBackLeft, WideningView(hRight, 0, zH), WideningView(hRight, depth, zH), hFrontLeft});
    // P above the horizontal plane stands on it; below it, P shows under the plane's left and
    // front edges.
    Region(dc, kPlaneRed, {iBack, WideningView(px, 0, top), WideningView(px, depth, top), iFront});
    Region(dc, kPlaneRed, {foot, underH, hFrontLeft, iFront, frontFoot});
    SetPen(dc, kLineWhite, 0, 3);
    Line(dc, iBack, iFront, kLineWhite);
    SetPen(dc, kYellow, 0, 3);  // the yellow line keeps the width of the white one
    dc.WorldLine(iBack.x, iBack.y - 1, iFront.x, iFront.y - 1, kYellow);

    Trace(dc, kLightCyan, {22, kGround - zH}, {212, kGround - zH});
    Trace(dc, kPlaneRed, {px, kGround}, {px, kGround + depth});
    const WPoint iV{px, kGround - zH};  // i seen end-on
    SetPen(dc, kPlaneRed, 0, 1);
    PointMark(dc, iV);
    Projector(dc, {px, kGround}, iV);

    TextPen(dc);
    Label(dc, {px + 6, iV.y - 46}, QStringLiteral("P=P`"));
    Label(dc, {px + 4, iV.y - 21}, QStringLiteral("i`"));
    Label(dc, {px + 6, kGround + depth / 2}, QStringLiteral("i"));
    Caption(dc, {25, 356},
            {QStringLiteral("Interseccion de"), QStringLiteral("Horizontal y"),
             QStringLiteral("Plano de Perfil")});
}

// P horizontal (palette 12), Q through the ground line (palette 10), fixed by its point a: i is
// parallel to the ground line at P's height. Its depth comes from a profile view on the
// projector of a: there a point stands at its own height and as far right of the profile line
// as it lies in front of the vertical plane, and arcs about the profile line's foot turn a
// depth into that distance and back.
void Plate58(delgraph::DrawingContext &dc)
{
    const int ax = 110;                    // a's projector: the profile line
    const int ya = 45, za = 100;           // a's depth and height
    const int zP = 60;                     // P's height
    const int yi = zP * ya / za;           // 27: i's depth, where Q reaches P's height
    const int qTop = 120;                  // Q's profile trace runs on to this height
    const int qTopDepth = qTop * ya / za;  // 54: Q's depth there
    const int left = 60, right = 200;      // P's extent in space, and i's
    const int qLeft = 20;                  // Q reaches further left than P
    const int yP = 120;                    // P reaches this far forward, past i

    // 3-D view. Q rises forward from the ground edge at a's slope; seen from above and in
    // front, it stands over P's back part, and P hides the part of Q under it except left of
    // P's left edge.
    const WPoint pBackLeft = WideningView(left, 0, zP), pFrontLeft = WideningView(left, yP, zP);
    const WPoint iLeft = WideningView(left, yi, zP), iRight = WideningView(right, yi, zP);
    const WPoint qFoot = WideningView(qLeft, 0, 0);
    const WPoint edgeCrossing = Meet(pBackLeft, pFrontLeft, qFoot, WideningView(right, 0, 0));
    SetPen(dc, kPlaneRed, 0, 3);
    Region(dc, kPlaneRed, {pBackLeft, WideningView(right, 0, zP), WideningView(right, yP, zP), pFrontLeft});
    Region(dc, kPlaneGreen,
           {iLeft, iRight, WideningView(right, qTopDepth, qTop), WideningView(qLeft, qTopDepth, qTop), qFoot,
            edgeCrossing, iLeft});
    SpaceLine(dc, iLeft, iRight, iLeft, iRight);

    // Traces: P's vertical trace; both of Q's lie on the ground line.
    Trace(dc, kPlaneRed, {22, kGround - zP}, {212, kGround - zP});
    Trace(dc, kPlaneGreen, {18, kGround}, {214, kGround});

    // The point a and its projector, the profile line, in Q's colour.
    const WPoint aH{ax, kGround + ya}, aV{ax, kGround - za};
    const WPoint foot{ax, kGround};
    SetPen(dc, kPlaneGreen, 0, 1);
    PointMark(dc, aH);
    PointMark(dc, aV);
    AuxLine(dc, aH, aV, kPlaneGreen, 2);

    // a in the profile view: its depth carried round to the ground line, then up to its height.
    const WPoint aProfile{ax + ya, kGround - za};
    Arc(dc, foot, ya, kPlaneGreen);
    AuxLine(dc, aV, aProfile, kPlaneGreen, 2);
    AuxLine(dc, {ax + ya, kGround}, aProfile, kPlaneGreen, 2);
    SetPen(dc, kPlaneGreen, 0, 1);  // the mark is solid again
    PointMark(dc, aProfile);
    // Q's profile trace: from the foot through a's profile projection, on to qTop.
    Trace(dc, kPlaneGreen, foot, {ax + qTopDepth, kGround - qTop});

    // i in the profile view, where Q's profile trace reaches P's height; its depth is carried
    // back round on to the profile line.
    const WPoint iProfile{ax + yi, kGround - zP};
    AuxLine(dc, iProfile, {ax + yi, kGround}, kPlaneGreen, 2);
    Arc(dc, foot, yi, kPlaneGreen);

    const WPoint vLeft{left, kGround - zP}, vRight{right, kGround - zP};
    const WPoint hLeft{left, kGround + yi}, hRight{right, kGround + yi};
    Projection(dc, vLeft, vRight);
    Projection(dc, hLeft, hRight);
    PointMarks(dc, {iProfile, {ax, kGround + yi}, vLeft, vRight, hLeft, hRight});
    Projector(dc, hLeft, vLeft);
    Projector(dc, hRight, vRight);

    TextPen(dc);
    Label(dc, {56, vLeft.y - 20}, QStringLiteral("P`=i`"));
    Label(dc, {18, kGround - 24}, QStringLiteral("Q=Q`"));
    Label(dc, {aV.x - 16, aV.y - 19}, QStringLiteral("a`"));
    Label(dc, {aH.x - 13, aH.y - 10}, QStringLiteral("a"));
    Label(dc, {aProfile.x + 5, aProfile.y - 3}, QStringLiteral("a``"));
    Label(dc, {ax + qTopDepth + 4, kGround - qTop - 15}, QStringLiteral("Q``"));
    Label(dc, {75, kGround + 3}, QStringLiteral("i"));
    Caption(dc, {25, 356},
            {QStringLiteral("Interseccion de"), QStringLiteral("Horizontal con"),
             QStringLiteral("p.q.pasa por l.t.")});
}

// Two frontal planes: P (palette 12) near the vertical plane, Q (palette 10) further forward.
// Both have only a horizontal trace, parallel to the ground line; they never meet.
void Plate66(delgraph::DrawingContext &dc)
{
    const int left = 30, right = 200;  // both traces, and both planes in space, span these x
    const int yP = 40, yQ = 90;        // depths of P and Q
    const int top = 110;               // both planes' height in space

    // Q stands in front of P and covers it.
    Region(dc, kPlaneRed,
           {WideningView(left, yP, 0), WideningView(left, yP, top), WideningView(right, yP, top),
            WideningView(right, yP, 0)});
    Region(dc, kPlaneGreen,
           {WideningView(left, yQ, 0), WideningView(left, yQ, top), WideningView(right, yQ, top),
            WideningView(right, yQ, 0)});

    Trace(dc, kPlaneGreen, {left, kGround + yQ}, {right, kGround + yQ});
    Trace(dc, kPlaneRed, {left, kGround + yP}, {right, kGround + yP});

    const int middle = (left + right) / 2;
    TextPen(dc);
    Caption(dc, {40, 360}, {QStringLiteral("Son Paralelos")});
    Label(dc, {middle - 4, kGround + yP - 20}, QStringLiteral("P"));
    Label(dc, {middle - 4, kGround + yQ - 20}, QStringLiteral("Q"));
}

}  // namespace plates
