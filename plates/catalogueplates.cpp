// The catalogue's plates as the engine computes them: each pair of plane kinds as two planes a
// teacher would give, with the caption the catalogue writes under it. Everything drawn is computed
// from the planes.
#include <array>

#include "plates/platebuild.h"

namespace plates {

namespace {

// Builds kind 1 (OBL) from the point x0 on the ground line and its two angles; like each helper
// below, it sets only the fields its kind uses and leaves the rest at PlaneValues' defaults.
PlaneValues Oblique(double x0, double alpha, double beta)
{
    PlaneValues v;
    v.kind = 1;
    v.x0 = x0;
    v.verticalAngle = alpha;
    v.horizontalAngle = beta;
    return v;
}
// Kind 2: a plane parallel to the ground line, fixed by the height of its vertical trace and the
// depth of its horizontal trace.
PlaneValues ParallelToGround(double height, double depth)
{
    PlaneValues v;
    v.kind = 2;
    v.height = height;
    v.depth = depth;
    return v;
}
// Kind 3: fixed by its point x0 on the ground line and its vertical angle alone.
PlaneValues VerticallyProjecting(double x0, double alpha)
{
    PlaneValues v;
    v.kind = 3;
    v.x0 = x0;
    v.verticalAngle = alpha;
    return v;
}
// Kind 4: fixed by x0 and its horizontal angle.
PlaneValues HorizontallyProjecting(double x0, double beta)
{
    PlaneValues v;
    v.kind = 4;
    v.x0 = x0;
    v.horizontalAngle = beta;
    return v;
}
// Kind 5, fixed by its height alone.
PlaneValues Horizontal(double height)
{
    PlaneValues v;
    v.kind = 5;
    v.height = height;
    return v;
}
// Kind 6, fixed by its depth alone.
PlaneValues Frontal(double depth)
{
    PlaneValues v;
    v.kind = 6;
    v.depth = depth;
    return v;
}
// Kind 7, fixed by its x on the ground line.
PlaneValues Profile(double x0)
{
    PlaneValues v;
    v.kind = 7;
    v.x0 = x0;
    return v;
}
// Kind 8, fixed by its angle theta alone; no point of the plane is given.
PlaneValues ThroughGroundLine(double theta)
{
    PlaneValues v;
    v.kind = 8;
    v.angle = theta;
    return v;
}

// One plate: the code with its smaller digit first, its two planes, and a caption source in the
// "Caption" context, handed to BuildPlate untranslated.
struct CatalogueEntry {
    int code;
    // P need not be the kind of the code's first digit: in plate 12, P is parallel to the ground
    // line and Q is oblique.
    PlaneValues P, Q;
    const char *caption;
    // Sides a teacher would have some labels take, where the engine's own choice crowds another.
    QList<LabelHint> hints = {};
};

// P and Q of each plate, as its plate names them.
const CatalogueEntry kEntries[] = {
        {11, Oblique(45, 45, 45), Oblique(189, 116.57, 153.43), QT_TRANSLATE_NOOP("Caption", "Interseccion de\nPlano Oblicuo \ncon Oblicuo")},
        {12, ParallelToGround(81, 85), Oblique(39, 34.7, 62.63), QT_TRANSLATE_NOOP("Caption", "Interseccion de\nPlano Oblicuo con\nParalelo a l.t.")},
        {13, VerticallyProjecting(50, 45), Oblique(184, 135, 143.27), QT_TRANSLATE_NOOP("Caption", "Interseccion de \nPlano Oblicuo con\nProy. Vertical")},
        {14, Oblique(45, 45, 63.1), HorizontallyProjecting(149, 135), QT_TRANSLATE_NOOP("Caption", "Interseccion de\nPlano Oblicuo con\nProy. Horizontal")},
        {15, Oblique(58, 45, 45), Horizontal(49), QT_TRANSLATE_NOOP("Caption", "Intersección de \nHorizontal con\nPlano Oblicuo")},
        {16, Oblique(57, 45, 45), Frontal(49), QT_TRANSLATE_NOOP("Caption", "Interseccion de\nPlano Oblicuo \ncon Frontal")},
        {17, Oblique(45, 45, 45), Profile(133), QT_TRANSLATE_NOOP("Caption", "Interseccion de\nPlano Oblicuo con\nPlano de Perfil")},
        {18, Oblique(62, 45, 45), ThroughGroundLine(36.12), QT_TRANSLATE_NOOP("Caption", "Interseccion de\np. que pasa por \nl.t. con oblicuo")},
        {22, ParallelToGround(89, 47), ParallelToGround(41, 99), QT_TRANSLATE_NOOP("Caption", "Interseccion de \nParalelo a l.t.con\nParalelo a l.t.")},
        {23, VerticallyProjecting(50, 45), ParallelToGround(80, 85), QT_TRANSLATE_NOOP("Caption", "Interseccion de\nProy.Vertical con\nParalelo a l.t.")},
        {24, HorizontallyProjecting(60, 45), ParallelToGround(79, 82), QT_TRANSLATE_NOOP("Caption", "Interseccion de\nProy. Horizontal\ny Paralelo a l.t.")},
        {25, ParallelToGround(94, 88), Horizontal(42), QT_TRANSLATE_NOOP("Caption", "Intersección de\nHorizontal con \nParalelo a L.T.")},
        {26, ParallelToGround(89, 96), Frontal(54), QT_TRANSLATE_NOOP("Caption", "Interseccion de\nPlano Frontal con\nParalelo a l.t.")},
        {27, ParallelToGround(90, 100), Profile(116), QT_TRANSLATE_NOOP("Caption", "Interseccion de\nPlano de Perfil\ny Paralelo a l.t.")},
        {28, ParallelToGround(87, 55), ThroughGroundLine(52.59), QT_TRANSLATE_NOOP("Caption", "Interseccion de\np.q.pasa por l.t.\ny paralelo a l.t."), {{QStringLiteral("Q``"), LabelSide::Left}}},
        {33, VerticallyProjecting(50, 45), VerticallyProjecting(180, 135), QT_TRANSLATE_NOOP("Caption", "Interseccion de\nProy.Vertical con\nProy.Vertical")},
        {34, HorizontallyProjecting(150, 135), VerticallyProjecting(50, 45), QT_TRANSLATE_NOOP("Caption", "Interseccion de \nProy.Vertical con\nProy. Horizontal")},
        {35, VerticallyProjecting(60, 45), Horizontal(55), QT_TRANSLATE_NOOP("Caption", "Interseccion de\nHorizontal con\nProy. Vertical")},
        {36, VerticallyProjecting(45, 45), Frontal(72), QT_TRANSLATE_NOOP("Caption", "Interseccion de\nPlano Frontal con\nProy. Vertical")},
        {37, Profile(125), VerticallyProjecting(50, 45), QT_TRANSLATE_NOOP("Caption", "Interseccion de \nProy.Vertical con\nPlano de Perfil")},
        {38, VerticallyProjecting(40, 45), ThroughGroundLine(37.76), QT_TRANSLATE_NOOP("Caption", "Interseccion de\np.q.pasa por l.t.\ncon proy.Vertical")},
        {44, HorizontallyProjecting(50, 45), HorizontallyProjecting(180, 135), QT_TRANSLATE_NOOP("Caption", "Interseccion de \nProy.Horizontal y\nProy. Horizontal")},
        {45, Horizontal(60), HorizontallyProjecting(60, 45), QT_TRANSLATE_NOOP("Caption", "Intersección de \nHorizontal con\nProy. Horizontal")},
        {46, HorizontallyProjecting(45, 45), Frontal(70), QT_TRANSLATE_NOOP("Caption", "Interseccion de\nFrontal con\nProy. Horizontal")},
        {47, HorizontallyProjecting(35, 30.96), Profile(150), QT_TRANSLATE_NOOP("Caption", "Interseccion de \nProy. Horizontal\ny Plano de Perfil")},
        {48, HorizontallyProjecting(40, 45), ThroughGroundLine(50.19), QT_TRANSLATE_NOOP("Caption", "Interseccion de\nProy.Horizontal y\np.q.pasa por l.t.")},
        {55, Horizontal(95), Horizontal(45), QT_TRANSLATE_NOOP("Caption", "Son paralelos")},
        {56, Horizontal(70), Frontal(50), QT_TRANSLATE_NOOP("Caption", "Interseccion de\nHorizontal con\nFrontal")},
        {57, Profile(100), Horizontal(80), QT_TRANSLATE_NOOP("Caption", "Interseccion de\nHorizontal y\nPlano de Perfil")},
        {58, Horizontal(60), ThroughGroundLine(65.77), QT_TRANSLATE_NOOP("Caption", "Interseccion de\nHorizontal con\np.q.pasa por l.t.")},
        {66, Frontal(40), Frontal(90), QT_TRANSLATE_NOOP("Caption", "Son Paralelos")},
        {67, Profile(80), Frontal(56), QT_TRANSLATE_NOOP("Caption", "Interseccion de\nPlano Frontal con\nPlano de Perfil")},
        {68, ThroughGroundLine(59.74), Frontal(56), QT_TRANSLATE_NOOP("Caption", "Interseccion de\nFrontal con plano\nque pasa por l.t.")},
        {77, Profile(70), Profile(150), QT_TRANSLATE_NOOP("Caption", "Son Paralelos")},
        {78, Profile(130), ThroughGroundLine(52.13), QT_TRANSLATE_NOOP("Caption", "Interseccion de\np.de perfil con p.\nque pasa por l.t.")},
        {88, ThroughGroundLine(77.01), ThroughGroundLine(45), QT_TRANSLATE_NOOP("Caption", "Interseccion de\np.q.pasa por l.t y\np.q.pasa por l.t.")},
};

// Derived from the table, so adding or removing a row needs no count kept by hand.
constexpr int kEntryCount = int(std::size(kEntries));

// The index of the entry of a pair code or of its mirror; -1 for a code without a plate.
int entryIndex(int code)
{
    // Swaps the digits, so 61 gives 16 and 55 gives itself; any code is accepted, and one with no
    // row simply ends at -1.
    const int mirror = (code % 10) * 10 + code / 10;
    for (int k = 0; k < kEntryCount; ++k)
        if (kEntries[k].code == code || kEntries[k].code == mirror) return k;
    return -1;
}

}  // namespace

std::optional<PlateModel> BuildCataloguePlate(int code, TextInk *ink)
{
    const int k = entryIndex(code);
    if (k < 0) return std::nullopt;
    const CatalogueEntry &entry = kEntries[k];
    // fromValues returns a check whose plane is present when the values describe a plane; the
    // plane is named "P" here and "Q" on the next line.
    const PlaneCheck P = SpacePlane::fromValues(entry.P, QStringLiteral("P"));
    const PlaneCheck Q = SpacePlane::fromValues(entry.Q, QStringLiteral("Q"));
    // Every row's values are expected to give a plane; Q_ASSERT checks this only in debug builds.
    Q_ASSERT(P.plane && Q.plane);
    // Passes the row's own code, not the code asked for, so asking for 61 builds plate 16; the
    // caption and its hints go on together, and ink passes through unchanged.
    return BuildPlate(entry.code, *P.plane, *Q.plane, {entry.caption, entry.hints}, ink);
}

}  // namespace plates
