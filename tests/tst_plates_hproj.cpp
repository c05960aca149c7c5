// The plates of the horizontally projecting plane: one row per plate with its captions, labels,
// point-mark colours and the geometry a teacher checks in it (each trace where its plane's values
// put it, where the traces cross, the projections of i through those points, the profile view of
// Plate48 and the 3-D view's planes split along i).
#include <QtTest>

#include "familytest.h"
#include "familyfacts.h"

using namespace familyfacts;

namespace {

using Facts = QList<Fact>;

const Fact kNoConstruction{"no auxiliary lines, no profile view",
                           [](Drawing d) { return ofRole(d, Role::Auxiliary).isEmpty() && d.arcs.isEmpty(); }};

// What every plate of the family holds besides its own facts; `crowded` as shared() takes it.
Facts withShared(int code, Facts facts, const QStringList &crowded = {}, double crowdedReach = 25)
{
    return shared(crowded, crowdedReach) + facts +
           Facts{{"drawn twice in a row, it gives the same picture",
                  [code](Drawing) { return RenderPlate(code, code) == RenderPlate(code); }},
                 {"the plate's last element takes a solid pen of width 1",
                  [](Drawing d) {
                      return !d.elements.isEmpty() && d.elements.last().pen.style == 0 &&
                             d.elements.last().pen.width == 1;
                  }},
                 {"no label touches a projection of i, narrow letters included",
                  [](Drawing d) {
                      for (const Text &t : d.texts)
                          if (!t.caption && !LinesThroughText(d, t, 0.5).isEmpty()) return false;
                      return true;
                  }},
                 {"every region is a simple outline, none crossing itself", [](Drawing d) {
                      for (const Region &r : d.regions) {
                          const int n = int(r.points.size()) - 1;  // the last corner is given twice
                          for (int i = 0; i < n; ++i)
                              for (int j = i + 2; j < n; ++j) {
                                  if (i == 0 && j == n - 1) continue;
                                  const Line a{-1, 0, 1, r.points[i], r.points[(i + 1) % n]};
                                  const Line b{-1, 0, 1, r.points[j], r.points[(j + 1) % n]};
                                  const auto c = Crossing(a, b);
                                  if (c && OnLine(*c, a, 0.01) && OnLine(*c, b, 0.01)) return false;
                              }
                      }
                      return true;
                  }}};
}

// The 3-D view's i stands upright, as a line perpendicular to H does in the picture.
const Fact kUprightI{"the 3-D view's i is upright", [](Drawing d) {
                         const Lines white = ViewLines(d, kWhite, 3);
                         return white.size() == 1 && PerpendicularToGround(white[0], 0.5);
                     }};

void addRows()
{
    QTest::newRow("Plate44: two horizontally projecting planes")
        << 44 << QStringList{"Interseccion de ", "Proy.Horizontal y", "Proy. Horizontal"}
        << QStringList{"P`", "P", "Q`", "Q", "h`", "h", "i`", "i"} << QList<int>{14, 14, 13}
        << withShared(44, {
               horizontallyProjecting("P", kRed, 50, 45),
               horizontallyProjecting("Q", kGreen, 180, 135),
               verticalI(),
               {"i` reaches as high as the vertical traces",
                [](Drawing d) {
                    const auto iv = joined(projections(d, On::V)), p = trace(d, "P", On::V),
                               q = trace(d, "Q", On::V);
                    return iv && p && q && std::fabs(highEnd(*iv).y() - highEnd(*p).y()) <= 1.5 &&
                           std::fabs(highEnd(*q).y() - highEnd(*p).y()) <= 1.5;
                }},
               splitAlongI(2, 2),
               lineBetweenPlanes(),
               kUprightI,
               kNoConstruction,
           });

    // P is the horizontal plane now (red, as P always is), Q the projecting one; i lies over P`
    // and over Q's horizontal trace, each labelled apart rather than as "P`=i`" and "i=Q".
    QTest::newRow("Plate45: horizontal plane and horizontally projecting plane")
        << 45 << QStringList{"Intersección de ", "Horizontal con", "Proy. Horizontal"}
        << QStringList{"P`", "Q`", "Q", "v`", "v", "i`", "i"} << QList<int>{14, 14}
        << withShared(45, {
               horizontal("P", kRed, 60),
               horizontallyProjecting("Q", kGreen, 60, 45),
               {"v` where the vertical traces meet, v straight below it on the ground line",
                [](Drawing d) {
                    const auto v = tracesMeet(d, On::V);
                    return v && pointAt(d, "v`", v) && pointAt(d, "v", onGroundAt(v->x())) &&
                           projectedPair(d, "v`", "v");
                }},
               {"i` along P`, solid from v` to the right; i along Q's horizontal trace, solid from v",
                [](Drawing d) {
                    const auto iv = joined(projections(d, On::V)), ih = joined(projections(d, On::H));
                    const auto p = trace(d, "P", On::V), q = joined(traces(d, "Q", On::H));
                    const auto v = point(d, "v`"), vh = point(d, "v");
                    if (!iv || !ih || !p || !q || !v || !vh) return false;
                    for (const Line &l : projections(d, On::V))
                        if ((l.style == 0) != (LeftX(l) >= v->centre.x() - 1)) return false;
                    return LiesOn(*iv, *p, 1) && LiesOn(*ih, *q, 1.5) && OnLine(v->centre, *iv, 1) &&
                           OnLine(vh->centre, *ih, 1.5);
                }},
               splitAlongI(2, 2),
               lineBetweenPlanes(),
               kNoConstruction,
           });

    QTest::newRow("Plate46: horizontally projecting and frontal planes")
        << 46 << QStringList{"Interseccion de", "Frontal con", "Proy. Horizontal"}
        << QStringList{"P`", "P", "Q", "h`", "h", "i`", "i"} << QList<int>{14, 14, 13}
        << withShared(46, {
               horizontallyProjecting("P", kRed, 45, 45),
               frontal("Q", kGreen, 70),
               verticalI(),
               splitAlongI(2, 2),
               lineBetweenPlanes(),
               kUprightI,
               kNoConstruction,
           });

    // Q, the profile plane, is green: its two traces are one green perpendicular at x 150, and
    // i` lies over it.
    QTest::newRow("Plate47: horizontally projecting and profile planes")
        << 47 << QStringList{"Interseccion de ", "Proy. Horizontal", "y Plano de Perfil"}
        << QStringList{"P`", "P", "Q`", "Q", "h`", "h", "i`", "i"} << QList<int>{14, 14, 13}
        << withShared(47, {
               horizontallyProjecting("P", kRed, 35, 30.96),
               profile("Q", kGreen, 150),
               verticalI(),
               {"i` over Q`",
                [](Drawing d) {
                    const auto iv = joined(projections(d, On::V)), q = trace(d, "Q", On::V);
                    return iv && q && LiesOn(*iv, *q, 1);
                }},
               splitAlongI(2, 2),
               lineBetweenPlanes(),
               kUprightI,
               kNoConstruction,
           });

    // Q through the ground line is met by P at one point of it: a frontal plane R through Q's
    // point b gives i's second point c (this row asked for a profile view before, whose labels
    // found no room round v`=v=h=h`).
    QTest::newRow("Plate48: horizontally projecting plane and plane through the ground line")
        << 48 << QStringList{"Interseccion de", "Proy.Horizontal y", "p.q.pasa por l.t."}
        << QStringList{"P`", "P",   "Q`",  "Q",  "b`", "b",  "v`=h`", "v=h",
                       "R",  "r1`", "r2`", "c`", "c",  "i`", "i"}
        << QList<int>{14, 14, 14, 14, 14}
        << withShared(
               48,
               {
                   horizontallyProjecting("P", kRed, 40, 45),
                   throughGround("Q", kGreen),
                   {"v`=v=h=h` where P's traces leave the ground line, labelled v`=h` above and v=h below",
                    [](Drawing d) {
                        const auto p = trace(d, "P", On::V);
                        const auto above = d.label("v`=h`"), below = d.label("v=h");
                        return p && pointAt(d, "v`=v=h=h`", onGroundAt(p->a.x())) && above && below &&
                               HeightOverGround(above->at) > 0 && HeightOverGround(below->at) < 0;
                    }},
                   {"b`, b: Q's point, straight above each other, b` above and b below the ground line",
                    [](Drawing d) {
                        const auto b = point(d, "b`"), bh = point(d, "b");
                        return projectedPair(d, "b`", "b") && HeightOverGround(b->centre) > 20 &&
                               HeightOverGround(bh->centre) < -20;
                    }},
                   {"R frontal through b: c level with b, c` straight above c",
                    [](Drawing d) {
                        const auto b = point(d, "b"), c = point(d, "c");
                        return b && c && SameY(b->centre, c->centre, 1.5) && projectedPair(d, "c`", "c");
                    }},
                   {"i` from v`=v=h=h` through c`; i along P's horizontal trace through c",
                    [](Drawing d) {
                        const auto iv = joined(projections(d, On::V)), ih = joined(projections(d, On::H));
                        const auto ph = trace(d, "P", On::H);
                        const auto g = point(d, "v`=v=h=h`"), c = point(d, "c`"), ch = point(d, "c");
                        return iv && ih && ph && g && c && ch && OnLine(g->centre, *iv, 1.5) &&
                               OnLine(c->centre, *iv, 1.5) && LiesOn(*ih, *ph, 1.5) &&
                               OnLine(ch->centre, *ih, 1.5);
                    }},
                   splitAlongI(2, 2),
                   lineBetweenPlanes(),
               },
               // v`=h` and v=h stand as far off the ground-line point as the engine lets them.
               {"v`=h`", "v=h"}, 30);
}

}  // namespace

const familytest::Family familytest::kFamily{addRows, nullptr, nullptr};
