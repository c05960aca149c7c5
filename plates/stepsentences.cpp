// The sentences of a construction's steps. The names a step cites are notation: they go into
// the forms as arguments (or stand in a form that only one set of names can take), and stay as
// they are in every language.
#include "plates/stepsentences.h"

#include <QCoreApplication>

#include "plates/catalogue.h"

namespace plates {

namespace {

// The ground point's one name. citedPoints pairs it with itself as both projections, and
// joinProjections and parallelThroughPoint fall back to it when no point is cited.
const QString &kGround = kGroundPointName;

bool isVertical(const QString &name)
{
    // Exactly one trailing backtick marks a vertical projection: "a`" is vertical, while "a" and
    // the profile name "i``" are not.
    return name.endsWith(QLatin1Char('`')) && !name.endsWith(QLatin1String("``"));
}

// A point of i the step cites: its vertical and horizontal projections (both the ground point's
// one name for the point where i crosses the ground line).
struct CitedPoint {
    QString vertical, horizontal;
};

// The points of i among `names`, in the order the step cites them: a name and its vertical
// projection, or the ground point.
QList<CitedPoint> citedPoints(const QStringList &names)
{
    // For example, {"a`", "a", "b`", "b"} gives [{a`, a}, {b`, b}]. A vertical name whose bare
    // base is not cited too is dropped, and so is "i`", the line's own projection. Order follows
    // `names`.
    QList<CitedPoint> points;
    for (const QString &name : names) {
        if (name == kGround) {
            points.append({kGround, kGround});
        } else if (isVertical(name)) {
            const QString base = name.chopped(1);
            if (base != QLatin1String("i") && names.contains(base)) points.append({name, base});
        }
    }
    return points;
}

// The traces among `names`, as one list of notation: "P`, P, Q`, Q".
QString tracesOf(const QStringList &names)
{
    // Keeps every name starting with P or Q, primed or not, in cited order. The result is an empty
    // string when there are none.
    QStringList traces;
    for (const QString &name : names)
        if (name.startsWith(QLatin1Char('P')) || name.startsWith(QLatin1Char('Q'))) traces << name;
    return traces.join(QStringLiteral(", "));
}

// A plane through the ground line's point, "a (a`, a)", when `names` cites it.
QString pointOf(const QStringList &names, const QString &name)
{
    // The empty result means "not cited", and callers branch on it. For "a" the result is "a (a`,
    // a)".
    if (!names.contains(name)) return {};
    return QStringLiteral("%1 (%1`, %1)").arg(name);
}

// Picks one of four forms by which of a and b are cited. With both cited, both planes pass through
// the ground line, so the form needs no kind names. Otherwise each plane's kind goes in as its
// Spanish name.
Sentence planesAndTraces(const Construction &c, const QStringList &names)
{
    const QString kindP = SpanishKindName(c.P->kind()), kindQ = SpanishKindName(c.Q->kind());
    const QString a = pointOf(names, QStringLiteral("a")), b = pointOf(names, QStringLiteral("b"));
    const QString traces = tracesOf(names);
    if (!a.isEmpty() && !b.isEmpty())
        return {QT_TRANSLATE_NOOP(
                    "Steps", "Planos P y Q que contienen la línea de tierra, por %1 y por %2; trazas %3"),
                {a, b, traces}};
    if (!a.isEmpty())
        return {QT_TRANSLATE_NOOP("Steps", "Plano P %1, por %2, y plano Q %3; trazas %4"),
                {kindP, a, kindQ, traces},
                "Catalogue"};
    if (!b.isEmpty())
        return {QT_TRANSLATE_NOOP("Steps", "Plano P %1 y plano Q %2, por %3; trazas %4"),
                {kindP, kindQ, b, traces},
                "Catalogue"};
    return {QT_TRANSLATE_NOOP("Steps", "Plano P %1 y plano Q %2; trazas %3"),
            {kindP, kindQ, traces},
            "Catalogue"};
}

Sentence parallelPlanes(const QStringList &names)
{
    const QString traces = tracesOf(names);
    // a is preferred: b is cited only when a is not.
    QString point = pointOf(names, QStringLiteral("a"));
    if (point.isEmpty()) point = pointOf(names, QStringLiteral("b"));
    if (!point.isEmpty())
        return {
            QT_TRANSLATE_NOOP("Steps", "Trazas %1 y punto %2: los planos P y Q son paralelos y no se cortan"),
            {traces, point}};
    return {QT_TRANSLATE_NOOP("Steps", "Trazas %1: los planos P y Q son paralelos y no se cortan"), {traces}};
}

// The plane of P and Q through the ground line, if one is.
QString throughGround(const Construction &c)
{
    // P is checked first, so if both planes contain the ground line, P is named.
    if (c.P->kind() == PLT) return QStringLiteral("P");
    if (c.Q->kind() == PLT) return QStringLiteral("Q");
    return {};
}

Sentence groundPoint(const Construction &c)
{
    const QString plane = throughGround(c);
    // With neither plane through the ground line, the traces of both planes cut it.
    if (plane.isEmpty())
        return QT_TRANSLATE_NOOP(
            "Steps",
            "Las trazas de P y de Q cortan la línea de tierra en v`=v=h=h`, punto de corte de i con ella");
    return {QT_TRANSLATE_NOOP("Steps",
                              "%1 contiene la línea de tierra y las trazas de %2 la cortan en v`=v=h=h`, "
                              "punto de corte de i con ella"),
            {plane, plane == QLatin1String("P") ? QStringLiteral("Q") : QStringLiteral("P")}};
}

Sentence joinProjections(const QStringList &names)
{
    // Four cases. If the ground point is cited first, i` joins it to the second point. If it is
    // cited second, i` joins it to the first. With two ordinary points, each projection joins
    // their matching names. With fewer than two, both projections pass through the one point, or
    // through the ground point when none is cited.
    const QList<CitedPoint> points = citedPoints(names);
    if (points.size() >= 2 && points[0].vertical == kGround)
        return {
            QT_TRANSLATE_NOOP("Steps", "Proyecciones de i: i` une v`=v=h=h` con %1 e i une ese punto con %2"),
            {points[1].vertical, points[1].horizontal}};
    if (points.size() >= 2 && points[1].vertical == kGround)
        return {
            QT_TRANSLATE_NOOP("Steps", "Proyecciones de i: i` une v`=v=h=h` con %1 e i une ese punto con %2"),
            {points[0].vertical, points[0].horizontal}};
    if (points.size() >= 2)
        return {QT_TRANSLATE_NOOP("Steps", "Proyecciones de i: i` une %1 con %2 e i une %3 con %4"),
                {points[0].vertical, points[1].vertical, points[0].horizontal, points[1].horizontal}};
    // value() with a default gives the ground point's pair when nothing is cited.
    const CitedPoint only = points.value(0, {kGround, kGround});
    return {QT_TRANSLATE_NOOP("Steps", "Proyecciones de i: i` pasa por %1 e i pasa por %2"),
            {only.vertical, only.horizontal}};
}

// The name of a trace of P or Q that exists on the given projection plane, preferring P's.
QString traceOn(const Construction &c, bool vertical)
{
    // P is tried before Q, so P's trace wins whenever both planes qualify.
    for (const auto &[plane, name] :
         {std::pair(&*c.P, QStringLiteral("P")), std::pair(&*c.Q, QStringLiteral("Q"))}) {
        const auto &e = plane->equation();
        // A vertical trace needs the plane not to be frontal; a horizontal one, not horizontal.
        if (vertical ? (e[0] != 0 || e[2] != 0) : (e[0] != 0 || e[1] != 0))
            return vertical ? name + QLatin1Char('`') : name;
    }
    // Empty when neither plane has a trace on the requested projection plane.
    return {};
}

Sentence parallelThroughPoint(const Construction &c, const QStringList &names)
{
    const QList<CitedPoint> points = citedPoints(names);
    // The first cited point, or the ground point when none is cited.
    const CitedPoint p = points.value(0, {kGround, kGround});
    const QList<int> &classes = c.meeting.classes;
    // Classes are tested in the fixed order 9, 2, 3, 4, 7, 5. A meeting listing several of them
    // gets the form of the first one matched.
    if (classes.contains(9))
        return {
            QT_TRANSLATE_NOOP("Steps", "i` pasa por %1 e i por %2: las dos coinciden con la línea de tierra"),
            {p.vertical, p.horizontal}};
    if (classes.contains(2))
        return {QT_TRANSLATE_NOOP("Steps",
                                  "i` pasa por %1 e i pasa por %2, las dos paralelas a la línea de tierra"),
                {p.vertical, p.horizontal}};
    if (classes.contains(3))
        return {QT_TRANSLATE_NOOP(
                    "Steps", "i` pasa por %1, perpendicular a la línea de tierra; i se reduce al punto %2"),
                {p.vertical, p.horizontal}};
    if (classes.contains(4))
        return {QT_TRANSLATE_NOOP(
                    "Steps", "i pasa por %1, perpendicular a la línea de tierra; i` se reduce al punto %2"),
                {p.horizontal, p.vertical}};
    if (classes.contains(7))
        return {QT_TRANSLATE_NOOP(
                    "Steps", "i` e i pasan por %1, perpendiculares a la línea de tierra: i es de perfil"),
                {p.vertical}};
    if (classes.contains(5))
        return {QT_TRANSLATE_NOOP("Steps",
                                  "i` pasa por %1, paralela a la línea de tierra; i pasa por %2, paralela a "
                                  "la traza horizontal %3"),
                {p.vertical, p.horizontal, traceOn(c, false)}};
    return {
        QT_TRANSLATE_NOOP(
            "Steps",
            "i pasa por %1, paralela a la línea de tierra; i` pasa por %2, paralela a la traza vertical %3"),
        {p.horizontal, p.vertical, traceOn(c, true)}};
}

// The auxiliary plane whose trace, or whose point, the step cites.
const AuxiliaryPlane *auxiliaryOf(const Construction &c, const QStringList &names)
{
    // The first auxiliary plane in c.auxiliary order that any cited name matches. Matching is by
    // prefix, so the plane's name with a backtick also counts. Returns null when nothing matches.
    for (const AuxiliaryPlane &a : c.auxiliary)
        for (const QString &name : names)
            if (name.startsWith(a.name) || name == a.point) return &a;
    return nullptr;
}

Sentence auxiliaryPlane(const Construction &c, const QStringList &names)
{
    const AuxiliaryPlane *a = auxiliaryOf(c, names);
    // With no auxiliary plane found, the step is worded as horizontal and the plane's name is
    // empty.
    const bool horizontal = !a || a->plane.kind() == HOR;
    // Missing cited names become empty strings through value().
    const QStringList args{a ? a->name : QString(), names.value(0), names.value(1), names.value(2)};
    if (a && !a->through.isEmpty()) {
        // Through the point of a plane that contains the ground line: that plane's line in it is
        // the parallel to the ground line through the point's other projection.
        const bool ofP = a->through == QLatin1String("a");
        const QStringList through{a->name,
                                  names.value(0),
                                  horizontal ? a->through + QLatin1Char('`') : a->through,
                                  ofP ? QStringLiteral("P") : QStringLiteral("Q"),
                                  names.value(ofP ? 1 : 2),
                                  horizontal ? a->through : a->through + QLatin1Char('`'),
                                  ofP ? QStringLiteral("Q") : QStringLiteral("P"),
                                  names.value(ofP ? 2 : 1)};
        if (horizontal)
            return {QT_TRANSLATE_NOOP("Steps",
                                      "Plano auxiliar horizontal %1, de traza %2 por %3: corta a %4 en %5, "
                                      "paralela a la línea de tierra por %6, y a %7 en %8"),
                    through};
        return {
            QT_TRANSLATE_NOOP("Steps",
                              "Plano auxiliar frontal %1, de traza %2 por %3: corta a %4 en %5, paralela a "
                              "la línea de tierra por %6, y a %7 en %8"),
            through};
    }
    if (horizontal)
        return {QT_TRANSLATE_NOOP("Steps",
                                  "Plano auxiliar horizontal %1, de traza %2: corta a P y a Q en dos rectas "
                                  "horizontales, %3 y %4"),
                args};
    return {QT_TRANSLATE_NOOP("Steps",
                              "Plano auxiliar frontal %1, de traza %2: corta a P y a Q en dos rectas "
                              "frontales, %3 y %4"),
            args};
}

Sentence auxiliaryLinesMeet(const Construction &c, const QStringList &names)
{
    const AuxiliaryPlane *a = nullptr;
    const QList<CitedPoint> points = citedPoints(names);
    // The first cited point. Its horizontal name picks the auxiliary plane.
    const CitedPoint p = points.value(0);
    for (const AuxiliaryPlane &candidate : c.auxiliary)
        if (candidate.point == p.horizontal) a = &candidate;
    const bool horizontal = !a || a->plane.kind() == HOR;
    const QString name = a ? a->name : QString();
    // For a horizontal plane, the meeting point's vertical projection lies on the plane's vertical
    // trace, which is its name plus a backtick. For a frontal plane, the horizontal projection
    // lies on the bare-named trace.
    if (horizontal)
        return {
            QT_TRANSLATE_NOOP("Steps",
                              "%1 y %2 se cortan en %3, un punto de i; su proyección vertical %4 está en la "
                              "traza %5"),
            {names.value(0), names.value(1), p.horizontal, p.vertical, name + QLatin1Char('`')}};
    return {
        QT_TRANSLATE_NOOP("Steps",
                          "%1 y %2 se cortan en %3, un punto de i; su proyección horizontal %4 está en la "
                          "traza %5"),
        {names.value(0), names.value(1), p.vertical, p.horizontal, name}};
}

Sentence carryDepth(const Construction &c, const QStringList &names)
{
    // A profile line carries the depths of its own points. Every other case carries the depths of
    // traces to the ground line. Each case has a one-name and a two-name form.
    if (c.kind == ConstructionCase::ProfileLine) {
        if (names.size() >= 2)
            return {
                QT_TRANSLATE_NOOP("Steps",
                                  "Vista de perfil de i: los arcos llevan los alejamientos de sus puntos, "
                                  "que dan %1 y %2"),
                {names[0], names[1]}};
        return {
            QT_TRANSLATE_NOOP("Steps", "Vista de perfil de i: un arco lleva el alejamiento de su punto %1"),
            {names.value(0)}};
    }
    if (names.size() >= 2)
        return {
            QT_TRANSLATE_NOOP("Steps",
                              "Vista de perfil: dos arcos llevan los alejamientos de las trazas %1 y %2 a "
                              "la línea de tierra"),
            {names[0], names[1]}};
    return {QT_TRANSLATE_NOOP(
                "Steps", "Vista de perfil: un arco lleva el alejamiento de la traza %1 a la línea de tierra"),
            {names.value(0)}};
}

Sentence profileTraces(const Construction &c, const QStringList &names)
{
    if (names.size() >= 2)
        return {QT_TRANSLATE_NOOP("Steps",
                                  "Trazas de perfil %1 y %2, con las cotas y los alejamientos de las trazas "
                                  "de cada plano"),
                {names[0], names[1]}};
    // With a single profile trace, the other plane is the profile plane itself. It is P when P's
    // kind is PER, and Q otherwise.
    const QString profiled = c.P->kind() == PER ? QStringLiteral("P") : QStringLiteral("Q");
    return {QT_TRANSLATE_NOOP("Steps", "Traza de perfil %1; %2 es el propio plano de perfil y contiene a i"),
            {names.value(0), profiled}};
}

Sentence profileOfLine(const Construction &c, const QStringList &names)
{
    if (c.kind == ConstructionCase::ProfileLine) {
        QStringList points = names;
        // Drops i`` so that the two remaining point names fill %1 and %2.
        points.removeAll(QStringLiteral("i``"));
        return {QT_TRANSLATE_NOOP("Steps", "La proyección de perfil i`` une %1 con %2"),
                {points.value(0), points.value(1)}};
    }
    // Tested in order: class 9, then class 2, then whether c`` is cited, and otherwise the form
    // for i lying in the view's profile plane.
    if (c.meeting.classes.contains(9))
        return QT_TRANSLATE_NOOP("Steps",
                                 "Las trazas de perfil se cortan en i``, un punto de la línea de tierra: i es la "
                                 "propia línea de tierra");
    if (c.meeting.classes.contains(2))
        return QT_TRANSLATE_NOOP(
            "Steps", "Las trazas de perfil se cortan en i``, que es un punto: i es paralela a la línea de tierra");
    if (names.contains(QStringLiteral("c``")))
        return QT_TRANSLATE_NOOP(
            "Steps", "Las trazas de perfil se cortan en c``, proyección de perfil de un punto c de i");
    return QT_TRANSLATE_NOOP(
        "Steps", "La recta i está en el plano de perfil de la vista: su proyección de perfil es i``");
}

bool drawsArc(const Construction &c, const ConstructionStep &step)
{
    // step.elements holds indices into c.elements. The first arc found ends the search.
    for (const int k : step.elements)
        if (c.elements[k].shape == ConstructionElement::Arc) return true;
    return false;
}

}  // namespace

Sentence StepSentenceOf(const Construction &c, const ConstructionStep &step)
{
    // Most kinds pass on to a helper. The two trace meets are fixed forms that cite no names.
    const QStringList &names = step.names;
    switch (step.kind) {
        case StepKind::PlanesAndTraces:
            return planesAndTraces(c, names);
        case StepKind::VerticalTracesMeet:
            return QT_TRANSLATE_NOOP("Steps",
                                     "Las trazas verticales P` y Q` se cortan en v`, traza vertical de i; su "
                                     "proyección horizontal v, en la línea de tierra");
        case StepKind::HorizontalTracesMeet:
            return QT_TRANSLATE_NOOP(
                "Steps",
                "Las trazas horizontales P y Q se cortan en h, traza horizontal de i; su "
                "proyección vertical h`, en la línea de tierra");
        case StepKind::GroundPointMeet:
            return groundPoint(c);
        case StepKind::JoinProjections:
            return joinProjections(names);
        case StepKind::AuxiliaryPlane:
            return auxiliaryPlane(c, names);
        case StepKind::AuxiliaryLinesMeet:
            return auxiliaryLinesMeet(c, names);
        case StepKind::ParallelThroughPoint:
            return parallelThroughPoint(c, names);
        case StepKind::CarryDepth:
            return carryDepth(c, names);
        case StepKind::ProfileTraces:
            return profileTraces(c, names);
        case StepKind::ProfileOfLine:
            return profileOfLine(c, names);
        case StepKind::CarryBack:
            // With no arc drawn, the first name has neither depth nor height, and the other two
            // stay on the ground line.
            if (!drawsArc(c, step))
                return {QT_TRANSLATE_NOOP(
                            "Steps", "%1 no tiene alejamiento ni cota: %2 y %3 quedan en la línea de tierra"),
                        {names.value(0), names.value(1), names.value(2)}};
            // With an arc, the horizontal projection is names[2] and goes to %2, while names[1]
            // goes to %3.
            return {
                QT_TRANSLATE_NOOP("Steps",
                                  "Un arco devuelve el alejamiento de %1 a la proyección horizontal %2; %3 "
                                  "queda a la cota de %1"),
                {names.value(0), names.value(2), names.value(1)}};
        case StepKind::ParallelPlanes:
            return parallelPlanes(names);
        case StepKind::SamePlane:
            return {
                QT_TRANSLATE_NOOP("Steps", "Trazas %1: P y Q son el mismo plano y no se cortan en una recta"),
                {tracesOf(names)}};
    }
    // Reached only if step.kind holds a value outside the listed enumerators. It gives a default
    // Sentence.
    return {};
}

QList<Sentence> StepSentencesOf(const Construction &c)
{
    QList<Sentence> sentences;
    // One sentence per step, in c.steps order, so indices match the steps.
    for (const ConstructionStep &step : c.steps) sentences.append(StepSentenceOf(c, step));
    return sentences;
}

}  // namespace plates
