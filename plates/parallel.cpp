// Plates of the plane parallel to the ground line with each plane kind after it.
//
// In the 2-D panel such a plane has both traces parallel to the ground line: it is given by
// its height over the ground line (the vertical trace) and its depth in front of the vertical
// projection plane (the horizontal trace). In a profile view, where depth is carried to the
// right of the profile line along the ground line, its profile trace joins (depth, 0) to
// (0, height).
//
// The 3-D views place their corners with FlatViewAlongEdge(): the same heights and depths as the panel,
// set out over the two projection planes of the background picture.
#include <cmath>
#include <utility>

#include "plates/elements.h"
#include "plates/model.h"
#include "plates/plates.h"
#include "plates/view3d.h"

namespace plates {

namespace {

// Depth at which two planes parallel to the ground line meet: their profile traces
// z = high (1 - y / deep) cross there.
constexpr double MeetingDepth(double pHigh, double pDeep, double qHigh, double qDeep)
{
    return (pHigh - qHigh) / (pHigh / pDeep - qHigh / qDeep);
}

constexpr double HeightAt(double depth, double high, double deep)
{
    return high * (1 - depth / deep);
}

int Round(double v)
{
    return int(std::lround(v));
}

// The ends of i's projections, running from x `left` to `right`: a`, b` `high` above the
// ground line over a, b `deep` below it, each end standing for the point of i at `space`
// (depth, height), and the projectors joining the ends straight over each other.
struct Ends {
    QList<int> v, h, projectors;
};
Ends MarkEndsOfI(ModelBuilder &b, int left, int right, int high, int deep, std::pair<double, double> space)
{
    const auto at = [&](int x) { return Vec3{double(x), space.first, space.second}; };
    Ends ends;
    ends.v = {b.point("a`", {left, kGround - high}, at(left)),
              b.point("b`", {right, kGround - high}, at(right))};
    ends.h = {b.point("a", {left, kGround + deep}, at(left)),
              b.point("b", {right, kGround + deep}, at(right))};
    ends.projectors = {b.projector({left, kGround - high}, {left, kGround + deep}),
                       b.projector({right, kGround - high}, {right, kGround + deep})};
    return ends;
}

}  // namespace

// Two planes parallel to the ground line: P (palette 12) high and shallow, Q (palette 10) low
// and deep. Their traces never cross, so a profile view on the line x = prof finds i.
const PlateModel &Model22()
{
    static const PlateModel model = [] {
        const int pHigh = 89, pDeep = 47;  // P's traces above and below the ground line
        const int qHigh = 41, qDeep = 99;  // Q's: nearer the ground line above, farther below
        const double iDeepExact = MeetingDepth(pHigh, pDeep, qHigh, qDeep);
        const double iHighExact = HeightAt(iDeepExact, pHigh, pDeep);
        const int iDeep = Round(iDeepExact), iHigh = Round(iHighExact);

        const int left = 18, right = 215;                      // ends of the traces
        const int iLeft = 28, iRight = 207;                    // clear of the ground line's end tick
        const int prof = 90;                                   // the profile line
        const WPoint profileI{prof + iDeep, kGround - iHigh};  // profile point of i
        const WPoint profileFoot{profileI.x, kGround};
        const WPoint profileLevel{prof, profileI.y};
        const Vec3 iOnProfile{double(prof), iDeepExact, iHighExact};
        ModelBuilder b(22, Plane::parallelToGround(pHigh, pDeep, kPlaneRed),
                       Plane::parallelToGround(qHigh, qDeep, kPlaneGreen));
        b.profileView(prof, 1);  // the arcs carry depth to the right of the profile line

        // 3-D view. Q lies under P between the vertical plane and i and over it in front of i;
        // its left end reaches past P's, so Q shows behind P there up to P's left edge.
        // Q's front-left corner stands a little right of its left end, clear of the picture's H.
        const double pL = 36, qL = 12, qTipL = 18, end = 196;
        const WPoint pTopL = FlatViewAlongEdge(pL, 0, pHigh), pFootL = FlatViewAlongEdge(pL, pDeep, 0);
        const WPoint qTopL = FlatViewAlongEdge(qL, 0, qHigh), qTopR = FlatViewAlongEdge(end, 0, qHigh);
        const WPoint iL = FlatViewAlongEdge(pL, iDeepExact, iHighExact),
                     iR = FlatViewAlongEdge(end, iDeepExact, iHighExact);
        const QList<int> view = {
            b.region("P", kPlaneRed,
                     {pTopL, FlatViewAlongEdge(end, 0, pHigh), FlatViewAlongEdge(end, pDeep, 0), pFootL}),
            b.region("Q", kPlaneGreen,
                     {qTopL, FlatViewAlongEdge(qTipL, qDeep, 0), FlatViewAlongEdge(end, qDeep, 0), iR, iL,
                      Meet(pTopL, pFootL, qTopL, qTopR)}),
            b.line3d(iR, iL, kLineWhite, 3), b.line3d({iR.x + 1, iR.y}, {iL.x + 1, iL.y}, kYellow, 1)};

        const QList<int> traces = {
            b.trace("P", On::V, kPlaneRed, {left, kGround - pHigh}, {right, kGround - pHigh}),
            b.trace("P", On::H, kPlaneRed, {left, kGround + pDeep}, {right, kGround + pDeep}),
            b.trace("Q", On::V, kPlaneGreen, {left, kGround - qHigh}, {right, kGround - qHigh}),
            b.trace("Q", On::H, kPlaneGreen, {left, kGround + qDeep}, {right, kGround + qDeep})};

        // Profile view: the arcs carry the depths of the horizontal traces over to the ground line.
        const QList<int> profileLine = {
            b.auxiliary({prof, kGround - pHigh - 12}, {prof, kGround + qDeep + 10}, kConstruction1),
            b.arc({prof, kGround}, pDeep, kConstruction1), b.arc({prof, kGround}, qDeep, kConstruction1)};
        const int pProfile =
            b.trace("P", On::Profile, kPlaneRed, {prof + pDeep, kGround}, {prof, kGround - pHigh});
        const int qProfile =
            b.trace("Q", On::Profile, kPlaneGreen, {prof + qDeep, kGround}, {prof, kGround - qHigh});
        const int pointI = b.point("i``", profileI, iOnProfile);
        // ... and the depth of i back onto the profile line, its height across to it.
        const QList<int> carried = {b.point("", profileFoot, {double(prof), iDeepExact, 0}),
                                    b.point("", profileLevel, {double(prof), 0, iHighExact}),
                                    b.projector(profileI, profileFoot),
                                    b.auxiliary(profileI, profileLevel, kYellow, 2, 1),
                                    b.arc({prof, kGround}, iDeep, kConstruction1)};

        // i` at the height of the profile point, through it; i at its depth.
        const QList<int> projections = {
            b.projection(On::V, {iLeft, kGround - iHigh}, profileI),
            b.projection(On::V, profileI, {iRight, kGround - iHigh}),
            b.projection(On::H, {iLeft, kGround + iDeep}, {iRight, kGround + iDeep})};
        const Ends ends = MarkEndsOfI(b, iLeft, iRight, iHigh, iDeep, {iDeepExact, iHighExact});

        const QList<int> traceLabels = {
            b.label({20, kGround - pHigh - 18}, QStringLiteral("P`"), {traces[0]}),
            b.label({20, kGround + pDeep + 2}, QStringLiteral("P"), {traces[1]}),
            b.label({18, kGround - qHigh - 20}, QStringLiteral("Q`"), {traces[2]}),
            b.label({20, kGround + qDeep + 2}, QStringLiteral("Q"), {traces[3]})};
        const QList<int> iLabels = {
            b.label({35, kGround - iHigh + 3}, QStringLiteral("i`"), {projections[0], projections[1]}),
            b.label({36, kGround + iDeep - 18}, QStringLiteral("i"), {projections[2]})};
        const QList<int> profileLabels = {
            b.label({prof + qDeep - 7, kGround - 24}, QStringLiteral("Q``"), {qProfile}),
            b.label({prof + 13, kGround - pHigh + 4}, QStringLiteral("P``"), {pProfile})};
        const int labelI = b.label({prof + 16, profileI.y + 4}, QStringLiteral("i``"), {pointI});
        const QList<int> caption = b.caption(
            {25, 356}, QT_TRANSLATE_NOOP("Caption", "Interseccion de \nParalelo a l.t.con\nParalelo a l.t."));

        b.step(StepPlanesAndTraces(b.P(), b.Q()),
               b.notOfRole(view, Role::Line3d) + caption + traces + traceLabels);
        b.step(QT_TRANSLATE_NOOP("Steps", "Línea de perfil; los arcos llevan los alejamientos de P y de Q"),
               profileLine);
        b.step(QT_TRANSLATE_NOOP("Steps",
                                 "Trazas de perfil P`` y Q``; se cortan en i``, la recta i vista de perfil"),
               QList<int>{pProfile, qProfile, pointI, labelI} + profileLabels);
        b.step(QT_TRANSLATE_NOOP("Steps", "El alejamiento y la altura de i`` se llevan a la línea de perfil"),
               carried);
        b.step(QT_TRANSLATE_NOOP(
                   "Steps", "i` a la altura de i`` e i a su alejamiento, paralelas a la línea de tierra"),
               projections + iLabels + ends.v + ends.h + ends.projectors + b.ofRole(view, Role::Line3d));
        return b.take();
    }();
    return model;
}

// A vertically projecting plane P (palette 12) and a plane Q parallel to the ground line
// (palette 10). P's vertical trace rises at 45 degrees from x0 and its horizontal trace drops
// straight down from there; i` lies on P's vertical trace.
const PlateModel &Model23()
{
    static const PlateModel model = [] {
        const int x0 = 50;                            // P's traces leave the ground line here
        const int qHigh = 80, qDeep = 85;             // Q's traces above and below the ground line
        const int pLength = 115;                      // P's traces, across and up
        const WPoint V{x0 + qHigh, kGround - qHigh};  // on P's 45-degree trace at Q's height
        const WPoint H{x0, kGround + qDeep};          // on P's horizontal trace at Q's depth
        const WPoint vFoot{V.x, kGround}, hFoot{x0, kGround};
        const Plane P = Plane::verticallyProjecting(x0, 1, kPlaneRed);
        const Plane Q = Plane::parallelToGround(qHigh, qDeep, kPlaneGreen);
        ModelBuilder b(23, P, Q);

        // 3-D view: P is a roof rising to the right from a0 and running out from the vertical
        // plane. Q shows above it to the left of i, and again beyond P's front edge.
        const double a0 = 40, pRise = 125, pOut = 115, qL = 0, qR = 190;
        const WPoint pFront = FlatViewAlongEdge(a0, pOut, 0),
                     pFrontTop = FlatViewAlongEdge(a0 + pRise, pOut, pRise);
        const WPoint hi = FlatViewAlongEdge(a0, qDeep, 0), vi = FlatViewAlongEdge(a0 + qHigh, 0, qHigh);
        const WPoint qFrontR = FlatViewAlongEdge(qR, qDeep, 0), qTopR = FlatViewAlongEdge(qR, 0, qHigh);
        const QList<int> view = {
            b.region(
                "P", kPlaneRed,
                {FlatViewAlongEdge(a0, 0, 0), FlatViewAlongEdge(a0 + pRise, 0, pRise), pFrontTop, pFront}),
            b.region("Q", kPlaneGreen,
                     {FlatViewAlongEdge(qL, 0, qHigh), FlatViewAlongEdge(qL, qDeep, 0), hi, vi}),
            b.piece({Meet(pFront, pFrontTop, hi, qFrontR), qFrontR, Meet(pFront, pFrontTop, qFrontR, qTopR)}),
            b.line3d(hi, vi, kLineWhite, 3), b.line3d(hi, vi, kYellow, 1)};

        const int pV = b.trace("P", On::V, kPlaneRed, hFoot, {x0 + pLength, kGround - pLength});
        const int pH = b.trace("P", On::H, kPlaneRed, hFoot, {x0, kGround + pLength});
        const int qV = b.trace("Q", On::V, kPlaneGreen, {18, kGround - qHigh}, {214, kGround - qHigh});
        const int qH = b.trace("Q", On::H, kPlaneGreen, {18, kGround + qDeep}, {214, kGround + qDeep});

        // i` over P's vertical trace, from its foot to V; i from H to V's foot.
        const int iV = b.projection(On::V, {hFoot.x + 1, hFoot.y - 1}, V);
        const int iH = b.projection(On::H, H, vFoot);
        const int pointV = b.point("V", V, {double(V.x), 0, qHigh}),
                  pointv = b.point("v", vFoot, {double(V.x), 0, 0});
        const int pointH = b.point("H", H, {double(x0), qDeep, 0}),
                  pointh = b.point("h`", hFoot, {double(x0), 0, 0});
        const int projV = b.projector(vFoot, V);
        const int projH = b.projector(H, hFoot);

        const int labelPi = b.label({60, 122}, QStringLiteral("P`=i`"), {pV, iV});
        const int labelP = b.label({36, 280}, QStringLiteral("P"), {pH});
        const int labeli = b.label({95, 230}, QStringLiteral("i"), {iH});
        const QList<int> qLabels = {b.label({188, kGround - qHigh - 20}, QStringLiteral("Q`"), {qV}),
                                    b.label({190, kGround + qDeep + 2}, QStringLiteral("Q"), {qH})};
        const QList<int> caption = b.caption(
            {25, 356}, QT_TRANSLATE_NOOP("Caption", "Interseccion de\nProy.Vertical con\nParalelo a l.t."));

        b.step(StepPlanesAndTraces(b.P(), b.Q()),
               b.notOfRole(view, Role::Line3d) + caption + QList<int>{pV, pH, qV, qH, labelP} + qLabels);
        b.step(StepVerticalTracesMeet(), {pointV, pointv, projV});
        b.step(StepHorizontalTracesMeet(), {pointH, pointh, projH});
        b.step(QT_TRANSLATE_NOOP("Steps", "i` une h` con V sobre la traza vertical de P; i une H con v"),
               QList<int>{iV, iH, labelPi, labeli} + b.ofRole(view, Role::Line3d));
        return b.take();
    }();
    return model;
}

// A horizontally projecting plane P (palette 10) and a plane Q parallel to the ground line
// (palette 12). P's horizontal trace falls at 45 degrees from x0 and its vertical trace rises
// straight up from there; i lies on P's horizontal trace.
const PlateModel &Model24()
{
    static const PlateModel model = [] {
        const int x0 = 60;                 // P's traces leave the ground line here
        const int qHigh = 79, qDeep = 82;  // Q's traces above and below the ground line
        const int pLength = 115;
        const WPoint V{x0, kGround - qHigh};          // on P's vertical trace at Q's height
        const WPoint H{x0 + qDeep, kGround + qDeep};  // on P's 45-degree trace at Q's depth
        const WPoint vFoot{x0, kGround}, hFoot{H.x, kGround};
        const Plane P = Plane::horizontallyProjecting(x0, 1, kPlaneGreen);
        const Plane Q = Plane::parallelToGround(qHigh, qDeep, kPlaneRed);
        ModelBuilder b(24, P, Q);

        // 3-D view: P is an upright wall running out from the vertical plane at 45 degrees; Q
        // starts at the wall's foot. P shows above Q and, by the vertical plane, below Q's end.
        const double a0 = 50, pTop = 120, pRun = 115, qR = 200;
        const WPoint foot = FlatViewAlongEdge(a0, 0, 0), vi = FlatViewAlongEdge(a0, 0, qHigh),
                     hi = FlatViewAlongEdge(a0 + qDeep, qDeep, 0);
        const QList<int> view = {
            b.region("Q", kPlaneRed,
                     {vi, FlatViewAlongEdge(qR, 0, qHigh), FlatViewAlongEdge(qR, qDeep, 0),
                      FlatViewAlongEdge(a0, qDeep, 0)}),
            b.region("P", kPlaneGreen,
                     {FlatViewAlongEdge(a0, 0, pTop), FlatViewAlongEdge(a0 + pRun, pRun, pTop),
                      FlatViewAlongEdge(a0 + pRun, pRun, 0), hi, vi}),
            b.piece({foot, vi, Meet(foot, hi, vi, FlatViewAlongEdge(a0, qDeep, 0))}),
            b.line3d(hi, vi, kLineWhite, 3), b.line3d(hi, vi, kYellow, 1)};

        const int qV = b.trace("Q", On::V, kPlaneRed, {18, kGround - qHigh}, {214, kGround - qHigh});
        const int qH = b.trace("Q", On::H, kPlaneRed, {18, kGround + qDeep}, {214, kGround + qDeep});
        const int pV = b.trace("P", On::V, kPlaneGreen, vFoot, {x0, kGround - pLength});
        const int pH = b.trace("P", On::H, kPlaneGreen, vFoot, {x0 + pLength, kGround + pLength});

        // i` from H's foot to V; i over P's horizontal trace, from its foot to H.
        const int iV = b.projection(On::V, hFoot, V);
        const int iH = b.projection(On::H, {vFoot.x + 1, vFoot.y + 1}, H);
        const int pointh = b.point("h`", hFoot, {double(H.x), 0, 0});
        const int pointH = b.point("H", H, {double(H.x), qDeep, 0});
        const int pointV = b.point("V", V, {double(x0), 0, qHigh});
        const int pointv = b.point("v", vFoot, {double(x0), 0, 0});
        const int projV = b.projector(vFoot, V);
        const int projH = b.projector(H, hFoot);

        const int labelP = b.label({41, 83}, QStringLiteral("P`"), {pV});
        const int labelPi = b.label({110, 216}, QStringLiteral("P=i"), {pH, iH});
        const QList<int> qLabels = {b.label({188, kGround - qHigh - 20}, QStringLiteral("Q`"), {qV}),
                                    b.label({190, kGround + qDeep + 2}, QStringLiteral("Q"), {qH})};
        const int labeli = b.label({108, 135}, QStringLiteral("i`"), {iV});
        const QList<int> caption = b.caption(
            {25, 356}, QT_TRANSLATE_NOOP("Caption", "Interseccion de\nProy. Horizontal\ny Paralelo a l.t."));

        b.step(StepPlanesAndTraces(b.P(), b.Q()),
               b.notOfRole(view, Role::Line3d) + caption + QList<int>{pV, pH, qV, qH, labelP} + qLabels);
        b.step(StepVerticalTracesMeet(), {pointV, pointv, projV});
        b.step(StepHorizontalTracesMeet(), {pointH, pointh, projH});
        b.step(QT_TRANSLATE_NOOP("Steps", "i une H con v sobre la traza horizontal de P; i` une V con h`"),
               QList<int>{iV, iH, labelPi, labeli} + b.ofRole(view, Role::Line3d));
        return b.take();
    }();
    return model;
}

// A plane P parallel to the ground line (palette 10) and a horizontal plane Q (palette 12). i lies in Q, at
// Q's height, and in P, at the depth where P is as high as Q: i` lies on Q's trace and i is parallel to the
// ground line below.
const PlateModel &Model25()
{
    static const PlateModel model = [] {
        const int pHigh = 94, pDeep = 88;  // P's traces above and below the ground line
        const int qHigh = 42;              // Q's only trace
        const double iDeepExact = pDeep * double(pHigh - qHigh) / pHigh;
        const int iDeep = Round(iDeepExact);
        const int iLeft = 40, iRight = 190;  // the projections of i, shorter than the traces
        const Plane P = Plane::parallelToGround(pHigh, pDeep, kPlaneGreen);
        const Plane Q = Plane::horizontal(qHigh, kPlaneRed);
        ModelBuilder b(25, P, Q);

        // 3-D view: Q is a flat sheet at Q's height; behind i it lies under P except beyond
        // P's left end, where a notch follows P's left edge.
        const double pL = 40, qL = 10, end = 196, qOut = 150;
        const WPoint pTopL = FlatViewAlongEdge(pL, 0, pHigh), pFootL = FlatViewAlongEdge(pL, pDeep, 0);
        const WPoint qBackL = FlatViewAlongEdge(qL, 0, qHigh);
        const WPoint iL = FlatViewAlongEdge(pL, iDeepExact, qHigh),
                     iR = FlatViewAlongEdge(end, iDeepExact, qHigh);
        QList<int> view = {
            b.region("P", kPlaneGreen,
                     {pTopL, FlatViewAlongEdge(end, 0, pHigh), FlatViewAlongEdge(end, pDeep, 0), pFootL})};
        b.last().pen = {0, 3};
        view << b.region("Q", kPlaneRed,
                         {qBackL, FlatViewAlongEdge(qL, qOut, qHigh), FlatViewAlongEdge(end, qOut, qHigh), iR,
                          iL, Meet(pTopL, pFootL, qBackL, FlatViewAlongEdge(end, 0, qHigh))});
        b.last().pen = {0, 3};
        view << b.line3d(iR, iL, kLineWhite, 3) << b.line3d({iR.x + 1, iR.y}, {iL.x + 1, iL.y}, kYellow, 1);

        const int qV = b.trace("Q", On::V, kPlaneRed, {18, kGround - qHigh}, {214, kGround - qHigh});
        const int pV = b.trace("P", On::V, kPlaneGreen, {18, kGround - pHigh}, {214, kGround - pHigh});
        const int pH = b.trace("P", On::H, kPlaneGreen, {18, kGround + pDeep}, {214, kGround + pDeep});
        const int iV = b.projection(On::V, {iLeft, kGround - qHigh}, {iRight, kGround - qHigh});
        const int iH = b.projection(On::H, {iLeft, kGround + iDeep}, {iRight, kGround + iDeep});
        const QList<int> projectors = {b.projector({iLeft, kGround - qHigh}, {iLeft, kGround + iDeep}),
                                       b.projector({iRight, kGround - qHigh}, {iRight, kGround + iDeep})};
        // The ends of i.
        const auto mark = [&](const char *name, int x, int y) {
            return b.point(name, {x, y}, {double(x), iDeepExact, qHigh});
        };
        const QList<int> endsV = {mark("a`", iLeft, kGround - qHigh), mark("b`", iRight, kGround - qHigh)};
        const QList<int> endsH = {mark("a", iLeft, kGround + iDeep), mark("b", iRight, kGround + iDeep)};

        // White texts; the dotted pen stays.
        const ModelPen dotted{2, 1};
        const QList<int> pLabels = {b.label({20, kGround - pHigh - 18}, QStringLiteral("P`"), {pV}, dotted),
                                    b.label({20, kGround + pDeep + 2}, QStringLiteral("P"), {pH}, dotted)};
        const int labelQi = b.label({58, kGround - qHigh - 20}, QStringLiteral("Q`=i`"), {qV, iV}, dotted);
        const int labeli = b.label({60, kGround + iDeep - 18}, QStringLiteral("i"), {iH}, dotted);
        const QList<int> caption = b.caption(
            {25, 356}, QT_TRANSLATE_NOOP("Caption", "Intersección de\nHorizontal con \nParalelo a L.T."),
            dotted);

        // Only when stepping: the profile view that finds the depth of i, which the plate
        // gives without its construction. Q's profile trace runs along Q`, so it is named there.
        const int prof = 100;  // the profile line, right of "Q`=i`"; depth carried to the right
        b.profileView(prof, 1);
        const WPoint centre{prof, kGround};
        const QList<int> profileLine = {
            b.auxiliary({prof, kGround - pHigh - 12}, {prof, kGround + pDeep + 10}, kConstruction1),
            b.arc(centre, pDeep, kConstruction1)};
        const int pProfile =
            b.trace("P", On::Profile, kPlaneGreen, {prof + pDeep, kGround}, {prof, kGround - pHigh});
        // Beside the upper part of P``, right of it: above it P` runs on.
        const int labelPP = b.label({prof + 21, kGround - pHigh + 4}, QStringLiteral("P``"), {pProfile});
        const WPoint iProfile{prof + iDeep, kGround - qHigh};
        const int pointiP = b.point("i``", iProfile, {double(prof), iDeepExact, double(qHigh)});
        const QList<int> iSide = {
            pointiP, b.label({iProfile.x + 4, iProfile.y - 17}, QStringLiteral("i``"), {pointiP}),
            b.label({196, kGround - qHigh - 20}, QStringLiteral("Q``"), {qV})};
        const QList<int> depthBack = {b.projector(iProfile, {iProfile.x, kGround}),
                                      b.arc(centre, iDeep, kConstruction1)};

        b.step(StepPlanesAndTraces(b.P(), b.Q()),
               b.notOfRole(view, Role::Line3d) + caption + QList<int>{qV, pV, pH} + pLabels);
        b.step(QT_TRANSLATE_NOOP("Steps", "i` va sobre la traza vertical de Q: i tiene la altura de Q"),
               QList<int>{iV, labelQi} + endsV);
        b.step(QT_TRANSLATE_NOOP("Steps",
                                 "i, paralela a la línea de tierra, con el alejamiento de P a esa altura"),
               QList<int>{iH, labeli} + projectors + endsH + b.ofRole(view, Role::Line3d));
        b.step(QT_TRANSLATE_NOOP("Steps", "Perfil: un arco lleva el alejamiento de P a la línea de tierra"),
               profileLine, true);
        b.step(QT_TRANSLATE_NOOP("Steps", "Traza de perfil P``, de la altura de P` al alejamiento de P"),
               {pProfile, labelPP}, true);
        b.step(QT_TRANSLATE_NOOP("Steps", "Q`` va sobre Q` y corta a P`` en i``: la recta i vista de perfil"),
               iSide, true);
        b.step(QT_TRANSLATE_NOOP("Steps", "Un arco devuelve el alejamiento de i`` al perfil: es el de i"),
               depthBack, true);
        return b.take();
    }();
    return model;
}

// A plane P parallel to the ground line (palette 10) and a frontal plane Q (palette 12). i
// lies in Q, at Q's depth, and in P, at the height P has there: i is over Q's trace and i`
// parallel to the ground line above.
const PlateModel &Model26()
{
    static const PlateModel model = [] {
        const int pHigh = 89, pDeep = 96;  // P's traces above and below the ground line
        const int qDeep = 54;              // Q's only trace
        const double iHighExact = HeightAt(qDeep, pHigh, pDeep);
        const int iHigh = Round(iHighExact);
        const int iLeft = 40, iRight = 190;
        const Plane P = Plane::parallelToGround(pHigh, pDeep, kPlaneGreen);
        const Plane Q = Plane::frontal(qDeep, kPlaneRed);
        ModelBuilder b(26, P, Q);

        // 3-D view: Q is an upright sheet standing on the horizontal plane; P runs over it in
        // front of i and behind it above i, where Q hides P up to Q's top edge.
        // P's front-left corner stands a little right of its left end, clear of the picture's H.
        const double pL = 10, pTipL = 20, pR = 205, qL = 40, qR = 170, qTop = 115;
        const WPoint pTopL = FlatViewAlongEdge(pL, 0, pHigh), pTopR = FlatViewAlongEdge(pR, 0, pHigh);
        const WPoint qTopL = FlatViewAlongEdge(qL, qDeep, qTop), qTopR = FlatViewAlongEdge(qR, qDeep, qTop);
        const WPoint qFootR = FlatViewAlongEdge(qR, qDeep, 0);
        const WPoint iL = FlatViewAlongEdge(qL, qDeep, iHighExact),
                     iR = FlatViewAlongEdge(qR, qDeep, iHighExact);
        QList<int> view = {b.region("Q", kPlaneRed, {FlatViewAlongEdge(qL, qDeep, 0), qFootR, qTopR, qTopL})};
        b.last().pen = {0, 3};
        view << b.region(
            "P", kPlaneGreen,
            {pTopL, FlatViewAlongEdge(pTipL, pDeep, 0), FlatViewAlongEdge(pR, pDeep, 0), pTopR,
             Meet(pTopL, pTopR, qFootR, qTopR), iR, iL, qTopL, Meet(pTopL, pTopR, qTopL, qTopR)});
        b.last().pen = {0, 3};
        view << b.line3d(iR, iL, kLineWhite, 3) << b.line3d(iR, iL, kYellow, 1);

        const int qH = b.trace("Q", On::H, kPlaneRed, {18, kGround + qDeep}, {214, kGround + qDeep});
        const int pV = b.trace("P", On::V, kPlaneGreen, {18, kGround - pHigh}, {214, kGround - pHigh});
        const int pH = b.trace("P", On::H, kPlaneGreen, {18, kGround + pDeep}, {214, kGround + pDeep});
        const int iV = b.projection(On::V, {iLeft, kGround - iHigh}, {iRight, kGround - iHigh});
        const int iH = b.projection(On::H, {iLeft, kGround + qDeep}, {iRight, kGround + qDeep});
        const Ends ends = MarkEndsOfI(b, iLeft, iRight, iHigh, qDeep, {qDeep, iHighExact});

        const QList<int> pLabels = {b.label({20, kGround - pHigh - 18}, QStringLiteral("P`"), {pV}),
                                    b.label({20, kGround + pDeep + 2}, QStringLiteral("P"), {pH})};
        const int labeli = b.label({60, kGround - iHigh - 18}, QStringLiteral("i`"), {iV});
        const int labelQi = b.label({60, kGround + qDeep + 2}, QStringLiteral("Q=i"), {qH, iH});
        const QList<int> caption = b.caption(
            {25, 356}, QT_TRANSLATE_NOOP("Caption", "Interseccion de\nPlano Frontal con\nParalelo a l.t."));

        // Only when stepping: the profile view that finds the height of i, which the plate
        // gives without its construction.
        const int prof = 90;  // the profile line, depth carried to the right by the arcs
        b.profileView(prof, 1);
        const WPoint centre{prof, kGround};
        const QList<int> profileLine = {
            b.auxiliary({prof, kGround - pHigh - 12}, {prof, kGround + pDeep + 10}, kConstruction1),
            b.arc(centre, pDeep, kConstruction1), b.arc(centre, qDeep, kConstruction1)};
        const int pProfile =
            b.trace("P", On::Profile, kPlaneGreen, {prof + pDeep, kGround}, {prof, kGround - pHigh});
        const int qProfile =
            b.trace("Q", On::Profile, kPlaneRed, {prof + qDeep, kGround}, {prof + qDeep, kGround - pHigh});
        const QList<int> profileTraces = {
            pProfile, qProfile, b.label({prof + 24, kGround - pHigh + 4}, QStringLiteral("P``"), {pProfile}),
            b.label({prof + qDeep, kGround - pHigh - 20}, QStringLiteral("Q``"), {qProfile})};
        const WPoint iProfile{prof + qDeep, kGround - iHigh};
        const int pointiP = b.point("i``", iProfile, {double(prof), double(qDeep), iHighExact});
        const QList<int> iSide = {
            pointiP, b.label({iProfile.x + 4, iProfile.y - 17}, QStringLiteral("i``"), {pointiP})};
        const int heightBack = b.auxiliary(iProfile, {prof, iProfile.y}, kYellow, 2, 1);

        b.step(StepPlanesAndTraces(b.P(), b.Q()),
               b.notOfRole(view, Role::Line3d) + caption + QList<int>{qH, pV, pH} + pLabels);
        b.step(QT_TRANSLATE_NOOP("Steps", "i va sobre la traza horizontal de Q: i tiene el alejamiento de Q"),
               QList<int>{iH, labelQi} + ends.h);
        b.step(QT_TRANSLATE_NOOP("Steps",
                                 "i`, paralela a la línea de tierra, con la altura de P a ese alejamiento"),
               QList<int>{iV, labeli} + ends.v + ends.projectors + b.ofRole(view, Role::Line3d));
        b.step(QT_TRANSLATE_NOOP(
                   "Steps", "Perfil: dos arcos llevan los alejamientos de P y de Q a la línea de tierra"),
               profileLine, true);
        b.step(QT_TRANSLATE_NOOP("Steps",
                                 "Trazas de perfil P`` y Q``; Q`` es perpendicular a la línea de tierra"),
               profileTraces, true);
        b.step(QT_TRANSLATE_NOOP("Steps", "P`` y Q`` se cortan en i``: la recta i vista de perfil"), iSide,
               true);
        b.step(QT_TRANSLATE_NOOP("Steps", "La altura de i`` es la de i`, paralela a la línea de tierra"),
               {heightBack}, true);
        return b.take();
    }();
    return model;
}

// A plane P parallel to the ground line (palette 12) and a profile plane Q (palette 10). Q's
// traces and both projections of its line i with P lie on one line perpendicular to the
// ground line, at x qx; i runs there from P's vertical trace to its horizontal one.
const PlateModel &Model27()
{
    static const PlateModel model = [] {
        const int pHigh = 90, pDeep = 100;  // P's traces above and below the ground line
        const int qx = 116;                 // Q's line
        const Plane P = Plane::parallelToGround(pHigh, pDeep, kPlaneRed);
        const Plane Q = Plane::profile(qx, kPlaneGreen);
        ModelBuilder b(27, P, Q);

        // 3-D view: Q stands upright at aq; in front of P it covers P, behind it P covers Q.
        // P's front-left corner stands a little right of its left end, clear of the picture's H.
        const double end = 200, aq = 110, qTop = 125, qOut = 125, pTipL = 20;
        const WPoint vi = FlatViewAlongEdge(aq, 0, pHigh), hi = FlatViewAlongEdge(aq, pDeep, 0);
        const QList<int> view = {
            b.region("P", kPlaneRed,
                     {FlatViewAlongEdge(10, 0, pHigh), FlatViewAlongEdge(end, 0, pHigh),
                      FlatViewAlongEdge(end, pDeep, 0), FlatViewAlongEdge(pTipL, pDeep, 0)}),
            b.region("Q", kPlaneGreen,
                     {vi, FlatViewAlongEdge(aq, 0, qTop), FlatViewAlongEdge(aq, qOut, qTop),
                      FlatViewAlongEdge(aq, qOut, 0), hi}),
            b.line3d(hi, vi, kLineWhite, 3), b.line3d(hi, vi, kYellow, 1)};

        const int pV = b.trace("P", On::V, kPlaneRed, {18, kGround - pHigh}, {214, kGround - pHigh});
        const int pH = b.trace("P", On::H, kPlaneRed, {18, kGround + pDeep}, {214, kGround + pDeep});
        // Both of Q's traces lie on one line across the ground line, drawn in one stroke; so are
        // i` (from h` up to V) and i (from v down to H).
        const int qT =
            b.trace("Q", On::V, kPlaneGreen, {qx, kGround - pHigh - 20}, {qx, kGround + pDeep + 20});
        const int iVH = b.projection(On::V, {qx, kGround - pHigh}, {qx, kGround + pDeep});
        const QList<int> points = {b.point("V", {qx, kGround - pHigh}, {double(qx), 0, pHigh}),
                                   b.point("v=h`", {qx, kGround}, {double(qx), 0, 0}),
                                   b.point("H", {qx, kGround + pDeep}, {double(qx), pDeep, 0})};

        const QList<int> caption = b.caption(
            {25, 356}, QT_TRANSLATE_NOOP("Caption", "Interseccion de\nPlano de Perfil\ny Paralelo a l.t."));
        const QList<int> pLabels = {b.label({20, kGround - pHigh - 18}, QStringLiteral("P`"), {pV}),
                                    b.label({20, kGround + pDeep + 2}, QStringLiteral("P"), {pH})};
        const int labelAll = b.label({qx + 6, 150}, QStringLiteral("Q`=Q=i`=i"), {qT, iVH});

        b.step(StepPlanesAndTraces(b.P(), b.Q()),
               b.notOfRole(view, Role::Line3d) + caption + QList<int>{pV, pH, qT} + pLabels);
        b.step(QT_TRANSLATE_NOOP("Steps",
                                 "Q corta las trazas de P en V y en H; v y h` están en la línea de tierra"),
               points);
        b.step(QT_TRANSLATE_NOOP("Steps", "i` une h` con V e i une v con H, sobre las trazas de Q"),
               QList<int>{iVH, labelAll} + b.ofRole(view, Role::Line3d));
        return b.take();
    }();
    return model;
}

// A plane P parallel to the ground line (palette 10) and a plane Q through the ground line
// (palette 12), fixed by its point a. The profile view on a's projector finds i: Q's profile
// trace runs from the ground line through the profile projection of a.
const PlateModel &Model28()
{
    static const PlateModel model = [] {
        const int pHigh = 87, pDeep = 55;   // P's traces above and below the ground line
        const int aHigh = 102, aDeep = 78;  // a' above and a below the ground line
        const int ax = 100;                 // a's projector: the profile line
        // i: where P's profile trace z = pHigh (1 - y / pDeep) meets Q's z = y aHigh / aDeep.
        const double iDeepExact = pHigh / (double(aHigh) / aDeep + double(pHigh) / pDeep);
        const double iHighExact = iDeepExact * aHigh / aDeep;
        const int iDeep = Round(iDeepExact), iHigh = Round(iHighExact);
        const WPoint profileA{ax + aDeep, kGround - aHigh};
        const WPoint profileI{ax + iDeep, kGround - iHigh};
        const int iLeft = 60, iRight = 206;
        const Vec3 a{double(ax), double(aDeep), double(aHigh)};
        ModelBuilder b(28, Plane::parallelToGround(pHigh, pDeep, kPlaneGreen),
                       Plane::throughGroundLine(a, kPlaneRed));
        b.profileView(ax, 1);  // on a's projector, depth carried to the right by the arcs

        // 3-D view: Q rises from the ground edge out over the horizontal plane. P lies in front
        // of Q below i and behind it above i, where Q hides P up to Q's far edge.
        // Q's far edge half as far again as a: it rises over P's top edge there. Both outlines
        // are 3 wide, in Q's colour.
        const double pL = 10, pR = 215, qL = 50, qR = 105;
        const double qOut = 1.5 * aDeep, qUp = 1.5 * aHigh;
        const WPoint pTopL = FlatViewAlongEdge(pL, 0, pHigh), pTopR = FlatViewAlongEdge(pR, 0, pHigh);
        const WPoint qFarL = FlatViewAlongEdge(qL, qOut, qUp), qFarR = FlatViewAlongEdge(qR, qOut, qUp);
        const WPoint iL = FlatViewAlongEdge(qL, iDeepExact, iHighExact),
                     iR = FlatViewAlongEdge(qR, iDeepExact, iHighExact);
        const ModelPen wide{0, 3};
        QList<int> view = {b.region(
            "Q", kPlaneRed, {FlatViewAlongEdge(qL, 0, 0), FlatViewAlongEdge(qR, 0, 0), qFarR, qFarL})};
        b.last().pen = wide;
        view << b.region("P", kPlaneGreen,
                         {pTopL, FlatViewAlongEdge(pL, pDeep, 0), FlatViewAlongEdge(pR, pDeep, 0), pTopR,
                          Meet(pTopL, pTopR, iR, qFarR), iR, iL, qFarL, Meet(pTopL, pTopR, qFarL, qFarR)});
        b.last().pen = wide;
        view << b.line3d(iR, iL, kLineWhite, 3) << b.line3d({iR.x + 1, iR.y}, {iL.x + 1, iL.y}, kYellow, 1);

        const int pV = b.trace("P", On::V, kPlaneGreen, {18, kGround - pHigh}, {214, kGround - pHigh});
        const int pH = b.trace("P", On::H, kPlaneGreen, {18, kGround + pDeep}, {214, kGround + pDeep});
        // One stroke for both of Q's traces, on the ground line.
        const int qT = b.trace("Q", On::V, kPlaneRed, {18, kGround}, {214, kGround});
        const WPoint aV{ax, kGround - aHigh}, aH{ax, kGround + aDeep};
        const QList<int> pointA = {b.point("a", aH, a, kPlaneRed), b.point("a`", aV, a, kPlaneRed)};
        const int projA = b.projector(aV, aH, kPlaneRed);
        // a in the profile view: its depth carried round to the ground line, then up to its height.
        QList<int> aInProfile = {b.arc({ax, kGround}, aDeep, kPlaneRed),
                                 b.auxiliary({ax + aDeep, kGround}, profileA, kPlaneRed, 2),
                                 b.auxiliary(profileA, aV, kPlaneRed, 2)};
        // Q's profile trace, a sixth of the way past the profile projection of a.
        const int qProfile = b.trace("Q", On::Profile, kPlaneRed, {ax, kGround},
                                     {ax + aDeep * 7 / 6, kGround - aHigh * 7 / 6});
        aInProfile << b.point("a``", profileA, a, kPlaneRed);
        // P's profile trace, and i`` where the two meet; the arc carries i's depth back.
        const QList<int> profileP = {
            b.arc({ax, kGround}, pDeep, kPlaneRed),
            b.trace("P", On::Profile, kPlaneGreen, {ax + pDeep, kGround}, {ax, kGround - pHigh})};
        const QList<int> iInProfile = {b.auxiliary({profileI.x, kGround}, profileI, kPlaneGreen, 2),
                                       b.arc({ax, kGround}, iDeep, kPlaneGreen)};

        const QList<int> projections = {
            b.projection(On::V, {iLeft, kGround - iHigh}, {iRight, kGround - iHigh}),
            b.projection(On::H, {iLeft, kGround + iDeep}, {iRight, kGround + iDeep})};
        const Ends ends = MarkEndsOfI(b, iLeft, iRight, iHigh, iDeep, {iDeepExact, iHighExact});

        const QList<int> labels = {b.label({20, kGround - pHigh - 18}, QStringLiteral("P`"), {pV}),
                                   b.label({20, kGround + pDeep + 2}, QStringLiteral("P"), {pH}),
                                   b.label({16, kGround - 20}, QStringLiteral("Q=Q`"), {qT})};
        const QList<int> aLabels = {
            b.label({ax - 18, kGround - aHigh - 8}, QStringLiteral("a`"), {pointA[1]}),
            b.label({ax - 14, kGround + aDeep - 8}, QStringLiteral("a"), {pointA[0]})};
        const QList<int> iLabels = {
            b.label({64, kGround - iHigh - 18}, QStringLiteral("i`"), {projections[0]}),
            b.label({64, kGround + iDeep + 2}, QStringLiteral("i"), {projections[1]})};
        const QList<int> caption = b.caption(
            {25, 356}, QT_TRANSLATE_NOOP("Caption", "Interseccion de\np.q.pasa por l.t.\ny paralelo a l.t."));

        b.step(StepPlanesAndTraces(b.P(), b.Q()),
               b.notOfRole(view, Role::Line3d) + caption + QList<int>{pV, pH, qT} + labels);
        b.step(StepPlaneByPoint(), QList<int>{projA} + pointA + aLabels);
        b.step(QT_TRANSLATE_NOOP("Steps",
                                 "Perfil de a: un arco lleva su alejamiento y da a`` a la altura de a`"),
               aInProfile);
        b.step(QT_TRANSLATE_NOOP("Steps",
                                 "La traza de perfil de Q sale del pie de la línea de perfil y pasa por a``"),
               {qProfile});
        b.step(QT_TRANSLATE_NOOP(
                   "Steps", "La traza de perfil de P corta a la de Q en i``; un arco lleva su alejamiento"),
               profileP + iInProfile);
        b.step(QT_TRANSLATE_NOOP(
                   "Steps", "i` a la altura de i`` e i a su alejamiento, paralelas a la línea de tierra"),
               projections + iLabels + ends.v + ends.h + ends.projectors + b.ofRole(view, Role::Line3d));
        return b.take();
    }();
    return model;
}

}  // namespace plates
