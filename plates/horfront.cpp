// Plates of the horizontal and frontal planes with the planes after them.
#include "plates/elements.h"
#include "plates/model.h"
#include "plates/plates.h"
#include "plates/view3d.h"

namespace plates {

// Two horizontal planes: P (palette 10) high, Q (palette 12) low. Both have only a vertical
// trace, parallel to the ground line; they never meet.
const PlateModel &Model55()
{
    static const PlateModel model = [] {
        const int left = 30, right = 200;  // both traces, and both planes in space, span these x
        const int zP = 95, zQ = 45;        // heights of P and Q
        const int depth = 110;             // both planes reach this far in front of the vertical plane
        ModelBuilder b(55, Plane::horizontal(zP, kPlaneGreen), Plane::horizontal(zQ, kPlaneRed));

        // Seen from above, the higher plane P lies over Q. P is laid in two passes that share
        // three corners; the second runs P's back edge, its vertical trace in space, a few units
        // further along the vertical plane.
        const int overrun = 5;
        const QList<int> view = {b.region("Q", kPlaneRed,
                                          {WideningView(left, 0, zQ), WideningView(right, 0, zQ),
                                           WideningView(right, depth, zQ), WideningView(left, depth, zQ)}),
                                 b.region("P", kPlaneGreen,
                                          {WideningView(left, 0, zP), WideningView(right, 0, zP),
                                           WideningView(right, depth, zP), WideningView(left, depth, zP)}),
                                 b.piece({WideningView(left, 0, zP), WideningView(right + overrun, 0, zP),
                                          WideningView(right, depth, zP), WideningView(left, depth, zP)})};

        const int pV = b.trace("P", On::V, kPlaneGreen, {left, kGround - zP}, {right, kGround - zP});
        const int qV = b.trace("Q", On::V, kPlaneRed, {left, kGround - zQ}, {right, kGround - zQ});

        const int middle = (left + right) / 2;
        const QList<int> caption = b.caption({40, 360}, QT_TRANSLATE_NOOP("Caption", "Son paralelos"));
        const int labelP = b.label({middle - 7, kGround - zP - 20}, QStringLiteral("P`"), {pV});
        const int labelQ = b.label({middle - 7, kGround - zQ - 20}, QStringLiteral("Q`"), {qV});

        b.step(StepPlanesAndTraces(b.P(), b.Q()), view + caption + QList<int>{pV, qV});
        b.step(QT_TRANSLATE_NOOP(
                   "Steps", "La traza vertical de P es paralela a la línea de tierra; no tiene horizontal"),
               {labelP});
        b.step(QT_TRANSLATE_NOOP(
                   "Steps", "La de Q, más baja, también lo es: los planos son paralelos y no hay recta i"),
               {labelQ});
        return b.take();
    }();
    return model;
}

// P horizontal (palette 12), Q frontal (palette 10): i is parallel to the ground line, at P's
// height and Q's depth. Its vertical projection lies on P's vertical trace, its horizontal
// projection on Q's horizontal trace.
const PlateModel &Model56()
{
    static const PlateModel model = [] {
        const int left = 40, right = 190;  // both planes end here in space, and so does i
        const int zP = 70;                 // P's height
        const int yQ = 50;                 // Q's depth
        const int yP = 120;                // P reaches this far forward
        const int qTop = 125;              // Q's height, enough to hide P behind it
        ModelBuilder b(56, Plane::horizontal(zP, kPlaneRed), Plane::frontal(yQ, kPlaneGreen));

        const WPoint backLeft = WideningView(left, 0, zP), backRight = WideningView(right, 0, zP);
        const WPoint frontLeft = WideningView(left, yP, zP), frontRight = WideningView(right, yP, zP);
        const WPoint iLeft = WideningView(left, yQ, zP), iRight = WideningView(right, yQ, zP);
        // Q's left edge rises straight up from i's left end and crosses P's back edge here.
        const WPoint behindQ = Meet(backLeft, backRight, iLeft, {iLeft.x, iLeft.y - 1});

        // P's outline first: Q then stands across it, and only where Q does not cover it, it shows.
        const QList<int> view = {
            b.auxiliary(backLeft, backRight, kConstruction1),
            b.auxiliary(backLeft, frontLeft, kConstruction1),
            b.auxiliary(backRight, frontRight, kConstruction1),
            b.auxiliary(frontLeft, frontRight, kConstruction1),
            b.region("Q", kPlaneGreen,
                     {WideningView(left, yQ, 0), WideningView(left, yQ, qTop), WideningView(right, yQ, qTop),
                      WideningView(right, yQ, 0)}),
            // Of P behind Q, the corner left of Q's left edge shows; all of P in front of Q shows.
            b.region("P", kPlaneRed, {backLeft, behindQ}), b.piece({backLeft, behindQ, iLeft}),
            b.piece({iLeft, iRight, frontRight, frontLeft}), b.line3d(iLeft, iRight, kLineWhite, 3),
            b.line3d({iLeft.x + 1, iLeft.y}, {iRight.x + 1, iRight.y}, kYellow, 1)};

        const int qH = b.trace("Q", On::H, kPlaneGreen, {22, kGround + yQ}, {212, kGround + yQ});
        const int pV = b.trace("P", On::V, kPlaneRed, {22, kGround - zP}, {212, kGround - zP});
        const WPoint vLeft{left, kGround - zP}, vRight{right, kGround - zP};  // i` over P's trace
        const WPoint hLeft{left, kGround + yQ}, hRight{right, kGround + yQ};  // i over Q's trace
        const int iV = b.projection(On::V, vLeft, vRight);
        const int iH = b.projection(On::H, hLeft, hRight);

        const QList<int> ends = {b.projector(hLeft, vLeft),
                                 b.projector(hRight, vRight),
                                 b.point("a`", vLeft, {double(left), double(yQ), double(zP)}),
                                 b.point("b`", vRight, {double(right), double(yQ), double(zP)}),
                                 b.point("a", hLeft, {double(left), double(yQ), double(zP)}),
                                 b.point("b", hRight, {double(right), double(yQ), double(zP)})};

        const int middle = (left + right) / 2;
        const int labelV = b.label({middle - 18, vLeft.y - 20}, QStringLiteral("P`=i`"), {pV, iV});
        const int labelH = b.label({middle - 14, hLeft.y - 20}, QStringLiteral("Q=i"), {qH, iH});
        // This caption's second and third lines stand 21 and 41 units under the first.
        const QList<int> caption =
            b.caption({{25, 356}, {25, 377}, {25, 397}},
                      QT_TRANSLATE_NOOP("Caption", "Interseccion de\nHorizontal con\nFrontal"));

        b.step(StepPlanesAndTraces(b.P(), b.Q()),
               b.notOfRole(view, Role::Line3d) + caption + QList<int>{qH, pV});
        b.step(QT_TRANSLATE_NOOP("Steps",
                                 "i` va sobre la traza vertical de P; i, sobre la traza horizontal de Q"),
               QList<int>{iV, iH, labelV, labelH} + b.ofRole(view, Role::Line3d));
        b.step(QT_TRANSLATE_NOOP(
                   "Steps", "Los extremos de i` y de i, unidos por perpendiculares a la línea de tierra"),
               ends);
        return b.take();
    }();
    return model;
}

// P profile, the other plane horizontal (palette 11, no letter): i is perpendicular to the
// vertical plane. Its vertical projection is a point on the horizontal plane's trace straight
// above P's line; its horizontal projection is P's horizontal trace.
const PlateModel &Model57()
{
    static const PlateModel model = [] {
        const int px = 100;                  // P's line
        const int zH = 80;                   // the horizontal plane's height
        const int hLeft = 40, hRight = 200;  // the horizontal plane's extent in space
        const int depth = 110;               // both planes reach this far forward; so does i
        const int top = 130;                 // P's height in space
        ModelBuilder b(57, Plane::profile(px, kPlaneRed), Plane::horizontal(zH, kLightCyan));

        const WPoint hBackLeft = WideningView(hLeft, 0, zH), hFrontLeft = WideningView(hLeft, depth, zH);
        const WPoint iBack = WideningView(px, 0, zH), iFront = WideningView(px, depth, zH);
        const WPoint foot = WideningView(px, 0, 0), frontFoot = WideningView(px, depth, 0);
        // P's back edge rises straight up from its foot and goes under the horizontal plane here.
        const WPoint underH = Meet(foot, {foot.x, foot.y - 1}, hBackLeft, hFrontLeft);

        // P above the horizontal plane stands on it; below it, P shows under the plane's left
        // and front edges. The yellow line keeps the width of the white one.
        const QList<int> view = {
            b.region("Q", kLightCyan,
                     {hBackLeft, WideningView(hRight, 0, zH), WideningView(hRight, depth, zH), hFrontLeft}),
            b.region("P", kPlaneRed, {iBack, WideningView(px, 0, top), WideningView(px, depth, top), iFront}),
            b.piece({foot, underH, hFrontLeft, iFront, frontFoot}), b.line3d(iBack, iFront, kLineWhite, 3),
            b.line3d({iBack.x, iBack.y - 1}, {iFront.x, iFront.y - 1}, kYellow, 1)};

        const int qV = b.trace("Q", On::V, kLightCyan, {22, kGround - zH}, {212, kGround - zH});
        // P's traces stand on one perpendicular to the ground line, as P's in space reaches as
        // high as it reaches forward; the horizontal one is i's horizontal projection too.
        const int pV = b.trace("P", On::V, kPlaneRed, {px, kGround - top}, {px, kGround});
        const int pH = b.trace("P", On::H, kPlaneRed, {px, kGround}, {px, kGround + depth});
        const WPoint iV{px, kGround - zH};  // i seen end-on, on P`
        const int pointiV = b.point("i`", iV, {double(px), 0, double(zH)});

        const int labelP = b.label({px + 6, iV.y - 46}, QStringLiteral("P=P`"), {pV, pH});
        const int labelQ = b.label({px + 60, iV.y - 21}, QStringLiteral("Q`"), {qV});
        const int labeliV = b.label({px + 4, iV.y - 21}, QStringLiteral("i`"), {pointiV});
        const int labeliH = b.label({px + 6, kGround + depth / 2}, QStringLiteral("i"), {pH});
        const QList<int> caption = b.caption(
            {25, 356}, QT_TRANSLATE_NOOP("Caption", "Interseccion de\nHorizontal y\nPlano de Perfil"));

        b.step(StepPlanesAndTraces(b.P(), b.Q()),
               b.notOfRole(view, Role::Line3d) + caption + QList<int>{qV, pV, pH, labelP, labelQ});
        b.step(StepEndOnLineMeets(), {pointiV, labeliV});
        b.step(StepEndOnLineFromGround(), QList<int>{labeliH} + b.ofRole(view, Role::Line3d));
        return b.take();
    }();
    return model;
}

// P horizontal (palette 12), Q through the ground line (palette 10), fixed by its point a: i is
// parallel to the ground line at P's height. Its depth comes from a profile view on the
// projector of a: there a point stands at its own height and as far right of the profile line
// as it lies in front of the vertical plane, and arcs about the profile line's foot turn a
// depth into that distance and back.
const PlateModel &Model58()
{
    static const PlateModel model = [] {
        const int ax = 110;                    // a's projector: the profile line
        const int ya = 45, za = 100;           // a's depth and height
        const int zP = 60;                     // P's height
        const int yi = zP * ya / za;           // 27: i's depth, where Q reaches P's height
        const int qTop = 120;                  // Q's profile trace runs on to this height
        const int qTopDepth = qTop * ya / za;  // 54: Q's depth there
        const int left = 60, right = 200;      // P's extent in space, and i's
        const int qLeft = 20;                  // Q reaches further left than P
        const int yP = 120;                    // P reaches this far forward, past i
        const Vec3 a{double(ax), double(ya), double(za)};
        ModelBuilder b(58, Plane::horizontal(zP, kPlaneRed), Plane::throughGroundLine(a, kPlaneGreen));
        b.profileView(ax, 1);  // on a's projector, depth carried to the right by the arcs

        // 3-D view. Q rises forward from the ground edge at a's slope; seen from above and in
        // front, it stands over P's back part, and P hides the part of Q under it except left of
        // P's left edge. Both regions keep the wide outline of P's colour.
        const WPoint pBackLeft = WideningView(left, 0, zP), pFrontLeft = WideningView(left, yP, zP);
        const WPoint iLeft = WideningView(left, yi, zP), iRight = WideningView(right, yi, zP);
        const WPoint qFoot = WideningView(qLeft, 0, 0);
        const WPoint edgeCrossing = Meet(pBackLeft, pFrontLeft, qFoot, WideningView(right, 0, 0));
        const ModelPen wide{0, 3};
        QList<int> view = {
            b.region("P", kPlaneRed,
                     {pBackLeft, WideningView(right, 0, zP), WideningView(right, yP, zP), pFrontLeft})};
        b.last().pen = wide;
        view << b.region("Q", kPlaneGreen,
                         {iLeft, iRight, WideningView(right, qTopDepth, qTop),
                          WideningView(qLeft, qTopDepth, qTop), qFoot, edgeCrossing, iLeft});
        b.last().pen = wide;
        view << b.line3d(iLeft, iRight, kLineWhite, 3) << b.line3d(iLeft, iRight, kYellow, 1);

        // Traces: P's vertical trace; both of Q's lie on the ground line.
        const int pV = b.trace("P", On::V, kPlaneRed, {22, kGround - zP}, {212, kGround - zP});
        const int qV = b.trace("Q", On::V, kPlaneGreen, {18, kGround}, {214, kGround});

        // The point a and its projector, the profile line, in Q's colour.
        const WPoint aH{ax, kGround + ya}, aV{ax, kGround - za};
        const WPoint foot{ax, kGround};
        const int pointa = b.point("a", aH, a, kPlaneGreen);
        const int pointaV = b.point("a`", aV, a, kPlaneGreen);
        const int projA = b.projector(aH, aV, kPlaneGreen);

        // a in the profile view: its depth carried round to the ground line, then up to its height.
        const WPoint aProfile{ax + ya, kGround - za};
        const QList<int> profileA = {b.arc(foot, ya, kPlaneGreen), b.auxiliary(aV, aProfile, kPlaneGreen, 2),
                                     b.auxiliary({ax + ya, kGround}, aProfile, kPlaneGreen, 2),
                                     b.point("a``", aProfile, a, kPlaneGreen)};
        // Q's profile trace: from the foot through a's profile projection, on to qTop.
        const int qProfile = b.trace("Q", On::Profile, kPlaneGreen, foot, {ax + qTopDepth, kGround - qTop});

        // i in the profile view, where Q's profile trace reaches P's height; its depth is carried
        // back round on to the profile line.
        const WPoint iProfile{ax + yi, kGround - zP};
        QList<int> profileI = {b.auxiliary(iProfile, {ax + yi, kGround}, kPlaneGreen, 2),
                               b.arc(foot, yi, kPlaneGreen)};

        const WPoint vLeft{left, kGround - zP}, vRight{right, kGround - zP};
        const WPoint hLeft{left, kGround + yi}, hRight{right, kGround + yi};
        const int iV = b.projection(On::V, vLeft, vRight);
        const int iH = b.projection(On::H, hLeft, hRight);
        const Vec3 onProfile{double(ax), double(yi), double(zP)};
        profileI << b.point("c``", iProfile, onProfile) << b.point("c", {ax, kGround + yi}, onProfile);
        const QList<int> ends = {b.point("m`", vLeft, {double(left), double(yi), double(zP)}),
                                 b.point("n`", vRight, {double(right), double(yi), double(zP)}),
                                 b.point("m", hLeft, {double(left), double(yi), double(zP)}),
                                 b.point("n", hRight, {double(right), double(yi), double(zP)}),
                                 b.projector(hLeft, vLeft),
                                 b.projector(hRight, vRight)};

        const int labelPi = b.label({56, vLeft.y - 20}, QStringLiteral("P`=i`"), {pV, iV});
        const int labelQ = b.label({18, kGround - 22}, QStringLiteral("Q=Q`"), {qV});
        const QList<int> aLabels = {b.label({aV.x - 16, aV.y - 19}, QStringLiteral("a`"), {pointaV}),
                                    b.label({aH.x - 13, aH.y - 10}, QStringLiteral("a"), {pointa})};
        const int labelaP =
            b.label({aProfile.x + 5, aProfile.y - 1}, QStringLiteral("a``"), {profileA.last()});
        const int labelQP =
            b.label({ax + qTopDepth + 4, kGround - qTop - 15}, QStringLiteral("Q``"), {qProfile});
        const int labeliH = b.label({72, kGround + 6}, QStringLiteral("i"), {iH});
        const QList<int> caption = b.caption(
            {25, 356}, QT_TRANSLATE_NOOP("Caption", "Interseccion de\nHorizontal con\np.q.pasa por l.t."));

        b.step(StepPlanesAndTraces(b.P(), b.Q()),
               b.notOfRole(view, Role::Line3d) + caption + QList<int>{pV, qV, labelQ});
        b.step(StepPlaneByPoint(), QList<int>{pointa, pointaV, projA} + aLabels);
        b.step(QT_TRANSLATE_NOOP("Steps",
                                 "Perfil por a: un arco lleva el alejamiento de a y da a`` a su altura"),
               profileA + QList<int>{labelaP});
        b.step(QT_TRANSLATE_NOOP("Steps", "La traza de perfil Q`` sale de la línea de tierra y pasa por a``"),
               {qProfile, labelQP});
        b.step(
            QT_TRANSLATE_NOOP("Steps", "Q`` corta a P` en c``; un arco lleva su alejamiento al perfil por a"),
            profileI);
        b.step(QT_TRANSLATE_NOOP(
                   "Steps", "i` va sobre la traza vertical de P; i, paralela a la línea de tierra por c"),
               QList<int>{iV, iH, labelPi, labeliH} + ends + b.ofRole(view, Role::Line3d));
        return b.take();
    }();
    return model;
}

// Two frontal planes: P (palette 12) near the vertical plane, Q (palette 10) further forward.
// Both have only a horizontal trace, parallel to the ground line; they never meet.
const PlateModel &Model66()
{
    static const PlateModel model = [] {
        const int left = 30, right = 200;  // both traces, and both planes in space, span these x
        const int yP = 40, yQ = 90;        // depths of P and Q
        const int top = 110;               // both planes' height in space
        ModelBuilder b(66, Plane::frontal(yP, kPlaneRed), Plane::frontal(yQ, kPlaneGreen));

        // Q stands in front of P and covers it.
        const QList<int> view = {b.region("P", kPlaneRed,
                                          {WideningView(left, yP, 0), WideningView(left, yP, top),
                                           WideningView(right, yP, top), WideningView(right, yP, 0)}),
                                 b.region("Q", kPlaneGreen,
                                          {WideningView(left, yQ, 0), WideningView(left, yQ, top),
                                           WideningView(right, yQ, top), WideningView(right, yQ, 0)})};

        const int qH = b.trace("Q", On::H, kPlaneGreen, {left, kGround + yQ}, {right, kGround + yQ});
        const int pH = b.trace("P", On::H, kPlaneRed, {left, kGround + yP}, {right, kGround + yP});

        const int middle = (left + right) / 2;
        const QList<int> caption = b.caption({40, 360}, QT_TRANSLATE_NOOP("Caption", "Son Paralelos"));
        const int labelP = b.label({middle - 4, kGround + yP - 20}, QStringLiteral("P"), {pH});
        const int labelQ = b.label({middle - 4, kGround + yQ - 20}, QStringLiteral("Q"), {qH});

        b.step(StepPlanesAndTraces(b.P(), b.Q()), view + caption + QList<int>{pH, qH});
        b.step(QT_TRANSLATE_NOOP(
                   "Steps", "La traza horizontal de P es paralela a la línea de tierra; no tiene vertical"),
               {labelP});
        b.step(QT_TRANSLATE_NOOP(
                   "Steps", "La de Q, más alejada, también lo es: los planos son paralelos y no hay recta i"),
               {labelQ});
        return b.take();
    }();
    return model;
}

}  // namespace plates
