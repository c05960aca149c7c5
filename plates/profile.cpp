// Plates of the frontal, profile and ground-line planes with the profile and ground-line planes.
#include <cmath>
#include <tuple>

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
            "P", kPlaneRed,
            {WideningView(px, 0, pHigh), WideningView(px, 0, 0), WideningView(px, pDeep, 0), pFrontTop});
        b.last().pen = wide;
        const WPoint iTop = WideningView(px, qd, pHigh), iBottom = WideningView(px, qd, 0);
        const WPoint qBottomRight = WideningView(qRight, qd, 0);
        const int qRegion =
            b.region("Q", kPlaneGreen,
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

        const QList<int> caption = b.caption(
            {25, 356}, QT_TRANSLATE_NOOP("Caption", "Interseccion de\nPlano Frontal con\nPlano de Perfil"));
        const int labelPi = b.label({px + 5, labelY}, QStringLiteral("P`=i`"), {pTrace, iV});
        const int labelP = b.label({px - 24, labelY}, QStringLiteral("P="), {pTrace});
        const int labeli = b.label({px + 6, iPoint.y - 18}, QStringLiteral("i"), {pointH});
        const int labelQ = b.label({px - 30, iPoint.y + 5}, QStringLiteral("Q"), {qTrace});

        b.step(StepPlanesAndTraces(b.P(), b.Q()),
               b.notOfRole(view, Role::Line3d) + caption + QList<int>{pTrace, qTrace, labelP, labelQ});
        b.step(QT_TRANSLATE_NOOP(
                   "Steps", "La traza horizontal de P corta a la de Q en H; h` está en la línea de tierra"),
               {pointh, pointH, projH});
        b.step(StepVerticalLineFromGround(), QList<int>{iV, labelPi, labeli} + b.ofRole(view, Role::Line3d));
        return b.take();
    }();
    return model;
}

// Frontal plane Q and the plane P through the ground line, fixed by its point a. i is parallel
// to the ground line at Q's distance in front of the vertical projection plane; a profile view
// on the projector of a finds its height where the profile traces of P and Q meet: its
// profile line is a's projector, and the arcs carry depth to the right of it.
const PlateModel &Model68()
{
    static const PlateModel model = [] {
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
        const Vec3 a{double(ax), double(aD), double(aHigh)};
        const Vec3 iStartSpace{double(iLeft), double(qd), double(iHigh)},
            iEndSpace{double(iRight), double(qd), double(iHigh)};
        const Plane P = Plane::throughGroundLine(a, kPlaneRed);
        const Plane Q = Plane::frontal(qd, kPlaneGreen);
        ModelBuilder b(68, P, Q);
        b.profileView(ax, 1);

        // 3-D view: P leans back from the ground edge; Q, drawn second, leaves out the band where P
        // passes in front of it, between i and P's left and top edges. Both outlines are 3 wide.
        const ModelPen wide{0, 3};
        const WPoint pFarLeft = WideningView(pLeft, pFar, pTopHigh),
                     pFarRight = WideningView(pRight, pFar, pTopHigh);
        const int pRegion = b.region("P", kPlaneRed,
                                     {WideningView(pLeft, 0, 0), WideningView(pRight, 0, 0), pFarRight,
                                      pFarLeft, WideningView(pLeft, 0, 0)});
        b.last().pen = wide;
        const WPoint iStart = WideningView(pLeft, qd, iHigh), iEnd = WideningView(iRight, qd, iHigh);
        const WPoint qTopRight = WideningView(iRight, qd, qHigh), qBottomRight = WideningView(iRight, qd, 0);
        const int qRegion = b.region(
            "Q", kPlaneGreen,
            {iStart, pFarLeft, Meet(pFarLeft, pFarRight, qBottomRight, qTopRight), qTopRight,
             WideningView(qLeft, qd, qHigh), WideningView(qLeft, qd, 0), qBottomRight, iEnd, iStart});
        b.last().pen = wide;

        const int qTrace = b.trace("Q", On::H, kPlaneGreen, {16, kGround + qd}, {217, kGround + qd});
        // One stroke for both of P's traces, on the ground line.
        const int pTrace = b.trace("P", On::V, kPlaneRed, {16, kGround}, {217, kGround});
        // The intersection line of the 3-D view, drawn after the traces.
        const QList<int> line = {b.line3d(iStart, iEnd, kLineWhite, 3),
                                 b.line3d({iStart.x, iStart.y - 1}, {iEnd.x, iEnd.y - 1}, kYellow, 1)};

        // Point a and its projector, the profile line.
        const QList<int> pointA = {b.point("a`", aV, a, kPlaneRed), b.point("a", aH, a, kPlaneRed)};
        const int projA = b.projector(aV, aH, kPlaneRed);

        // Profile view of a: its distance in front turned about the foot of the profile line.
        const QList<int> profileA = {b.arc(centre, aD, kPlaneRed), b.projector(aV, aProfile, kPlaneRed),
                                     b.auxiliary({aProfile.x, kGround}, aProfile, kPlaneRed, 2),
                                     b.point("a``", aProfile, a, kPlaneRed)};
        // P's profile trace runs from the foot through a`` and a little beyond Q's.
        const int pProfile =
            b.trace("P", On::Profile, kPlaneRed, centre, {ax + qd + 7, kGround - (qd + 7) * aHigh / aD});

        // Q's profile trace: its distance in front turned onto the ground line, then straight up.
        const int arcQ = b.arc(centre, qd, kPlaneGreen);
        const int qProfile = b.trace("Q", On::Profile, kPlaneGreen, {iProfile.x, kGround}, iProfile);

        const int iV = b.projection(On::V, {iLeft, iProfile.y}, iProfile);
        const int iH = b.projection(On::H, {iLeft, kGround + qd}, {iRight, kGround + qd});
        const QList<int> ends = {b.point("b`", {iLeft, iProfile.y}, iStartSpace)};
        // The right end of i` is also i``, where the profile traces meet.
        const int iPoint = b.point("c`=i``", iProfile, iEndSpace);
        const QList<int> endsH = {b.point("b", {iLeft, kGround + qd}, iStartSpace),
                                  b.point("c", {iRight, kGround + qd}, iEndSpace)};
        const QList<int> projectors = {b.projector({iLeft, iProfile.y}, {iLeft, kGround + qd}),
                                       b.projector(iProfile, {iRight, kGround + qd})};

        const int labelP = b.label({58, kGround - 19}, QStringLiteral("P=P`"), {pTrace});
        const int labelQi = b.label({17, kGround + qd - 21}, QStringLiteral("Q=i"), {qTrace, iH});
        const int labeliV = b.label({75, iProfile.y + 3}, QStringLiteral("i`"), {iV});
        const QList<int> aLabels = {b.label({ax - 18, aV.y - 17}, QStringLiteral("a`"), {pointA[0]}),
                                    b.label({ax - 13, aH.y - 9}, QStringLiteral("a"), {pointA[1]})};
        const int labelaProfile =
            b.label({aProfile.x - 20, aProfile.y - 18}, QStringLiteral("a``"), {profileA.last()});
        const int labelpProfile =
            b.label({ax + qd + 12, kGround - iHigh - 26}, QStringLiteral("P``"), {pProfile});
        const int labelqProfile =
            b.label({iProfile.x + 4, kGround - iHigh / 2}, QStringLiteral("Q``"), {qProfile});
        // The third line stands lower than the step and three units to the left.
        const QList<int> caption =
            b.caption({{25, 356}, {25, 376}, {22, 397}},
                      QT_TRANSLATE_NOOP("Caption", "Interseccion de\nFrontal con plano\nque pasa por l.t."));

        b.step(StepPlanesAndTraces(b.P(), b.Q()),
               QList<int>{pRegion, qRegion, qTrace, pTrace, labelP} + caption);
        b.step(StepPlaneByPoint(QStringLiteral("P")), QList<int>{projA} + pointA + aLabels);
        b.step(QT_TRANSLATE_NOOP("Steps",
                                 "Perfil de a: un arco lleva su alejamiento y da a`` a la altura de a`"),
               profileA + QList<int>{labelaProfile});
        b.step(QT_TRANSLATE_NOOP("Steps",
                                 "La traza de perfil de P sale del pie de la línea de perfil y pasa por a``"),
               {pProfile, labelpProfile});
        b.step(QT_TRANSLATE_NOOP(
                   "Steps", "Un arco lleva el alejamiento de Q; su traza de perfil corta a la de P en i``"),
               {arcQ, qProfile, iPoint, labelqProfile});
        b.step(QT_TRANSLATE_NOOP("Steps",
                                 "i` pasa por i`` paralela a la línea de tierra; i va sobre la traza de Q"),
               QList<int>{iV, iH, labelQi, labeliV} + line + ends + endsH + projectors);
        return b.take();
    }();
    return model;
}

// Two profile planes: parallel, they do not meet. P stands left of Q along the ground line.
const PlateModel &Model77()
{
    static const PlateModel model = [] {
        const int px = 70, qx = 150;  // the two profile lines
        // Both planes reach as high above the ground line as they reach in front of the vertical
        // projection plane.
        const int reach = 110;
        const Plane P = Plane::profile(px, kPlaneGreen);
        const Plane Q = Plane::profile(qx, kPlaneRed);
        ModelBuilder b(77, P, Q);

        const QList<int> view = {b.region("Q", kPlaneRed,
                                          {WideningView(qx, 0, reach), WideningView(qx, 0, 0),
                                           WideningView(qx, reach, 0), WideningView(qx, reach, reach)}),
                                 b.region("P", kPlaneGreen,
                                          {WideningView(px, 0, reach), WideningView(px, 0, 0),
                                           WideningView(px, reach, 0), WideningView(px, reach, reach)})};

        // One stroke draws both traces of each plane, across the ground line.
        const int pTrace = b.trace("P", On::V, kPlaneGreen, {px, kGround - reach}, {px, kGround + reach});
        const int qTrace = b.trace("Q", On::V, kPlaneRed, {qx, kGround - reach}, {qx, kGround + reach});

        const int labelP = b.label({px - 44, kGround - reach - 2}, QStringLiteral("P=P`"), {pTrace});
        const int labelQ = b.label({qx + 6, kGround + 30}, QStringLiteral("Q=Q`"), {qTrace});
        const QList<int> caption = b.caption({40, 360}, QT_TRANSLATE_NOOP("Caption", "Son Paralelos"));

        b.step(StepPlanesAndTraces(b.P(), b.Q()), view + caption + QList<int>{pTrace, qTrace});
        b.step(QT_TRANSLATE_NOOP("Steps", "Las trazas de P están en una perpendicular a la línea de tierra"),
               {labelP});
        b.step(QT_TRANSLATE_NOOP("Steps", "Las de Q, en otra: los planos son paralelos y no hay recta i"),
               {labelQ});
        return b.take();
    }();
    return model;
}

// Profile plane P and the plane Q through the ground line, fixed by its point a. The line of Q
// through a parallel to the ground line meets P at b; i joins b to the point where P's line
// crosses the ground line, so both its projections lie on P's line.
const PlateModel &Model78()
{
    static const PlateModel model = [] {
        const int px = 130;             // P's line, perpendicular to the ground line
        const int reach = 120;          // P's extent above and below the ground line
        const int ax = 60;              // a, left of P's line ...
        const int aHigh = 90, aD = 70;  // ... at this height and this far in front
        const WPoint aV{ax, kGround - aHigh}, aH{ax, kGround + aD};
        const WPoint bV{px, aV.y}, bH{px, aH.y};  // b: on P, at a's height and distance
        const int qLeft = 85, qRight = 200;       // Q's region along the ground edge
        const Vec3 a{double(ax), double(aD), double(aHigh)}, bSpace{double(px), double(aD), double(aHigh)};
        const Plane P = Plane::profile(px, kPlaneGreen);
        const Plane Q = Plane::throughGroundLine(a, kPlaneRed);
        ModelBuilder b(78, P, Q);

        // 3-D view: Q is the strip of its plane between the ground edge and the parallel through
        // a. P, drawn second, leaves out where Q passes in front of it: the cut between P's back
        // edge, Q's left and far edges, and i, which runs from the ground edge up to b. Both
        // outlines are 3 wide.
        const ModelPen wide{0, 3};
        const WPoint qFarLeft = WideningView(qLeft, aD, aHigh);
        const int qRegion = b.region("Q", kPlaneRed,
                                     {WideningView(qLeft, 0, 0), WideningView(qRight, 0, 0),
                                      WideningView(qRight, aD, aHigh), qFarLeft});
        b.last().pen = wide;
        const WPoint ground = WideningView(px, 0, 0), b3 = WideningView(px, aD, aHigh),
                     backTop = WideningView(px, 0, reach);
        const int pRegion =
            b.region("P", kPlaneGreen,
                     {ground, WideningView(px, reach, 0), WideningView(px, reach, reach), backTop,
                      Meet(ground, backTop, WideningView(qLeft, 0, 0), qFarLeft), qFarLeft, b3, ground});
        b.last().pen = wide;
        const QList<int> view = {qRegion, pRegion, b.line3d(ground, b3, kLineWhite, 3),
                                 b.line3d({ground.x + 1, ground.y}, {b3.x + 1, b3.y}, kYellow, 1)};

        // One stroke draws both of P's traces across the ground line; both of Q's lie on it.
        const int pTrace = b.trace("P", On::V, kPlaneGreen, {px, kGround - reach}, {px, kGround + reach});
        const int qTrace = b.trace("Q", On::V, kPlaneRed, {16, kGround}, {217, kGround});
        const QList<int> pointA = {b.point("a`", aV, a, kPlaneRed), b.point("a", aH, a, kPlaneRed)};
        const QList<int> pointB = {b.point("b`", bV, bSpace, kPlaneRed), b.point("b", bH, bSpace, kPlaneRed)};
        // The projector of a, and the line of Q through a parallel to the ground line.
        const int projA = b.projector(aV, aH);
        const QList<int> parallel = {b.auxiliary(aV, bV, kYellow, 2), b.auxiliary(aH, bH, kYellow, 2)};
        const int iV = b.projection(On::V, {px, kGround}, bV);
        const int iH = b.projection(On::H, {px, kGround}, bH);

        const int labelAll = b.label({px + 6, kGround - 40}, QStringLiteral("P=P`=i=i`"), {pTrace, iV, iH});
        const int labelQ = b.label({18, kGround - 22}, QStringLiteral("Q=Q`"), {qTrace});
        const QList<int> aLabels = {b.label({ax - 18, aV.y - 17}, QStringLiteral("a`"), {pointA[0]}),
                                    b.label({ax - 13, aH.y - 8}, QStringLiteral("a"), {pointA[1]})};
        const QList<int> bLabels = {b.label({px + 6, bV.y - 17}, QStringLiteral("b`"), {pointB[0]}),
                                    b.label({px + 6, bH.y + 3}, QStringLiteral("b"), {pointB[1]})};
        const QList<int> caption =
            b.caption({25, 356},
                      QT_TRANSLATE_NOOP("Caption", "Interseccion de\np.de perfil con p.\nque pasa por l.t."));

        b.step(StepPlanesAndTraces(b.P(), b.Q()),
               b.notOfRole(view, Role::Line3d) + caption + QList<int>{pTrace, qTrace, labelQ});
        b.step(StepPlaneByPoint(), QList<int>{projA} + pointA + aLabels);
        b.step(QT_TRANSLATE_NOOP("Steps",
                                 "La paralela a la línea de tierra por a está en Q y corta a P en b (b`, b)"),
               parallel + pointB + bLabels);
        b.step(QT_TRANSLATE_NOOP(
                   "Steps", "i` va sobre la traza vertical de P hasta b`; i, sobre la horizontal hasta b"),
               QList<int>{iV, iH, labelAll} + b.ofRole(view, Role::Line3d));
        return b.take();
    }();
    return model;
}

// Two planes through the ground line: they meet in the ground line itself, which carries all
// four traces.
const PlateModel &Model88()
{
    static const PlateModel model = [] {
        const int left = 40, right = 190;  // both regions stand on this stretch of the ground edge
        // The panel fixes neither plane: all their traces lie on the ground line. Their slopes
        // come from the 3-D view: P rises 130 over the 30 it runs out in front, leaning back
        // steeply; Q rises as far as it runs out, leaning back less, and stands in front of P.
        const int pOut = 30, pUp = 130, qOut = 80, qUp = 80;
        const Plane P = Plane::throughGroundLine({0, double(pOut), double(pUp)}, kPlaneRed);
        const Plane Q = Plane::throughGroundLine({0, double(qOut), double(qUp)}, kPlaneGreen);
        ModelBuilder b(88, P, Q);

        const QList<int> view = {
            b.region("P", kPlaneRed,
                     {WideningView(left, 0, 0), WideningView(right, 0, 0), WideningView(right, pOut, pUp),
                      WideningView(left, pOut, pUp)}),
            b.region("Q", kPlaneGreen,
                     {WideningView(left, 0, 0), WideningView(right, 0, 0), WideningView(right, qOut, qUp),
                      WideningView(left, qOut, qUp)}),
            // i is the ground line: both regions' common edge.
            b.line3d(WideningView(left, 0, 0), WideningView(right, 0, 0), kLineWhite, 3),
            b.line3d({WideningView(left, 0, 0).x, WideningView(left, 0, 0).y - 1},
                     {WideningView(right, 0, 0).x, WideningView(right, 0, 0).y - 1}, kYellow, 1)};

        // One stroke for both traces of each plane, one unit below and above the ground line, so
        // that both colours show along it.
        const int pTrace = b.trace("P", On::V, kPlaneRed, {20, kGround + 1}, {213, kGround + 1});
        const int qTrace = b.trace("Q", On::V, kPlaneGreen, {20, kGround - 1}, {213, kGround - 1});

        const int label = b.label({18, kGround - 22}, QStringLiteral("P=P`=Q=Q`=i=i`"), {pTrace, qTrace});
        const QList<int> caption =
            b.caption({25, 356},
                      QT_TRANSLATE_NOOP("Caption", "Interseccion de\np.q.pasa por l.t y\np.q.pasa por l.t."));

        // Only when stepping: a point of each plane fixes it, and the profile view shows both
        // planes as their profile traces through the ground line. All of it stands right of the
        // ground line's label, the profile line near the panel's right edge and depth carried
        // leftwards, so that no projector, arc or trace runs through that label.
        const int prof = 205, s = -1;
        b.profileView(prof, s);
        const WPoint centre{prof, kGround};
        // b of Q left of a of P along the ground line, a close to its profile point, so that
        // the two constructions do not interleave and each label finds room.
        const int ax = 174, bx = 137;
        const Vec3 a{double(ax), pOut * 0.8, pUp * 0.8}, bq{double(bx), qOut * 0.7, qUp * 0.7};
        const auto onPanel = [](const Vec3 &p, bool vertical) {
            return WPoint{int(std::lround(p.x)),
                          int(std::lround(vertical ? kGround - p.height : kGround + p.depth))};
        };
        const auto inProfile = [&](const Vec3 &p) {
            return WPoint{prof + s * int(std::lround(p.depth)), int(std::lround(kGround - p.height))};
        };
        const auto at = [](WPoint p, WPoint offset) { return WPoint{p.x + offset.x, p.y + offset.y}; };
        // Where each label stands from its point: vertical projection, horizontal projection,
        // profile projection.
        struct Labels {
            WPoint v, h, profile;
        };
        const Labels aLabels{{-18, -17}, {-14, -17}, {8, 3}}, bLabels{{-20, -3}, {-15, 3}, {-1, -19}};
        QList<int> points;
        for (const auto &[name, p, colour, off] :
             {std::tuple{QStringLiteral("a"), a, kPlaneRed, aLabels},
              std::tuple{QStringLiteral("b"), bq, kPlaneGreen, bLabels}}) {
            const int v = b.point(name + QStringLiteral("`"), onPanel(p, true), p, colour);
            const int h = b.point(name, onPanel(p, false), p, colour);
            points << v << h << b.projector(onPanel(p, true), onPanel(p, false), colour)
                   << b.label(at(onPanel(p, true), off.v), name + QStringLiteral("`"), {v})
                   << b.label(at(onPanel(p, false), off.h), name, {h});
        }
        QList<int> profileView = {b.auxiliary({prof, kGround - 70}, {prof, kGround + 66}, kConstruction1)};
        for (const auto &[name, p, colour, off] :
             {std::tuple{QStringLiteral("a``"), a, kPlaneRed, aLabels},
              std::tuple{QStringLiteral("b``"), bq, kPlaneGreen, bLabels}}) {
            const int depth = int(std::lround(p.depth));
            // The depth goes across to the profile line, and the arc turns it up onto the ground
            // line on the profile line's left.
            profileView << b.auxiliary(onPanel(p, false), {prof, kGround + depth}, colour, 2)
                        << b.arc(centre, depth, kConstruction1);
            b.last().fromDeg = 180;
            b.last().toDeg = 270;
            profileView << b.auxiliary({prof + s * depth, kGround}, inProfile(p), colour, 2)
                        << b.auxiliary(onPanel(p, true), inProfile(p), colour, 2);
            const int k = b.point(name, inProfile(p), p, colour);
            profileView << k << b.label(at(inProfile(p), off.profile), name, {k});
        }
        // Each profile trace runs a little past its point, clear of the panel's top edge.
        const WPoint pEnd{prof + s * 27, kGround - 117}, qEnd{prof + s * 60, kGround - 60};
        const int pProfile = b.trace("P", On::Profile, kPlaneRed, centre, pEnd);
        const int qProfile = b.trace("Q", On::Profile, kPlaneGreen, centre, qEnd);
        const QList<int> profileTraces = {
            pProfile, qProfile, b.label({pEnd.x + 4, pEnd.y - 15}, QStringLiteral("P``"), {pProfile}),
            b.label({qEnd.x - 22, qEnd.y - 19}, QStringLiteral("Q``"), {qProfile})};

        b.step(StepPlanesAndTraces(b.P(), b.Q()), view + caption + QList<int>{pTrace, qTrace});
        b.step(QT_TRANSLATE_NOOP("Steps", "Se cortan en la línea de tierra: i e i` coinciden con ella"),
               {label});
        b.step(QT_TRANSLATE_NOOP("Steps",
                                 "Un punto fija cada plano: a (a`, a) el plano P y b (b`, b) el plano Q"),
               points, true);
        b.step(QT_TRANSLATE_NOOP(
                   "Steps", "Perfil: los arcos llevan los alejamientos de a y de b; a`` y b``, a su altura"),
               profileView, true);
        b.step(
            QT_TRANSLATE_NOOP("Steps", "Trazas de perfil P`` y Q``: de la línea de tierra por a`` y por b``"),
            profileTraces, true);
        return b.take();
    }();
    return model;
}

}  // namespace plates
