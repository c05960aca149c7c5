// Plates of the oblique plane with each plane kind.
#include "plates/elements.h"
#include "plates/plates.h"

namespace plates {

// Two oblique planes. P (palette 12) has its traces leaving the ground line at x 45 at 45
// degrees, mirror images of each other; Q (palette 10) has them leaving it at x 189, the
// vertical trace steep (about 63 degrees) and the horizontal one shallow (about 27 degrees).
// Their vertical traces cross at V and their horizontal traces at H: i joins them.
void Plate11()
{
    const int p0 = 45;   // P's traces leave the ground line here
    const int q0 = 189;  // Q's traces leave the ground line here
    const WPoint V{141, 91};                 // vertical traces cross: vertical trace of i
    const WPoint H{94, 235};                 // horizontal traces cross: horizontal trace of i
    const WPoint vFoot{V.x, kGround - 1};    // V' on the ground line
    const WPoint hFoot{H.x, kGround - 1};    // H' on the ground line

    // 3-D view: Q is drawn second and covers P on the near side of the intersection line.
    Region(kPlaneRed, {{447, 107}, {264, 253}, {506, 330}, {605, 109}});
    Region(kPlaneGreen, {{378, 106}, {410, 138}, {445, 310}, {412, 376}, {297, 108}});
    SpaceLine({444, 311}, {410, 137}, {445, 311}, {410, 136});

    // Traces: P's rise and fall 109 and 125 units over as many across (45 degrees).
    Trace(kPlaneRed, {p0, kGround - 1}, {p0 + 109, kGround - 1 - 109});
    Trace(kPlaneRed, {p0 + 125, kGround + 125}, {p0, kGround});
    Trace(kPlaneGreen, {q0, kGround}, {124, 58});
    Trace(kPlaneGreen, {42, 261}, {q0, kGround});

    PointMarks({V, vFoot, H, hFoot});
    Projector(H, {H.x, kGround - 2});
    Projector({V.x, kGround - 2}, {V.x, V.y - 1});

    // i' joins H' to V; i joins H to V'.
    Projection({hFoot.x + 1, kGround - 4}, {V.x - 2, V.y + 1});
    Projection({H.x + 2, H.y - 2}, {vFoot.x, kGround + 1});

    TextPen();
    Caption({25, 356}, {QStringLiteral("Interseccion de"), QStringLiteral("Plano Oblicuo "),
                        QStringLiteral("con Oblicuo")});
    Label({92, 100}, QStringLiteral("P`"));
    Label({144, 259}, QStringLiteral("P"));
    Label({165, 107}, QStringLiteral("Q`"));
    Label({157, 203}, QStringLiteral("Q"));
    Label({119, 135}, QStringLiteral("i`"));
    Label({112, 188}, QStringLiteral("i"));
}

void Plate12() {}  // not drawn yet

void Plate13() {}  // not drawn yet

void Plate14() {}  // not drawn yet

void Plate15() {}  // not drawn yet

void Plate16() {}  // not drawn yet

void Plate17() {}  // not drawn yet

void Plate18() {}  // not drawn yet

}  // namespace plates
