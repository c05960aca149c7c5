#include "plates/platebuild.h"

#include <QLineF>
#include <QSet>
#include <algorithm>
#include <cmath>

#include "plates/catalogue.h"
#include "plates/constructionrender.h"
#include "plates/livescene.h"
#include "plates/picture3d.h"
#include "plates/stepsentences.h"
#include "plates/view.h"

namespace plates {

namespace {

using CRole = ConstructionElement::Role;

// Strokes keep this far inside the panel's edges, in world units.
constexpr double kInset = 2;
// The farthest v`=h` and v=h stand off the ground-line point they share with the lines through it.
constexpr double kSplitLabelFarthest = 30;
// Where the caption's lines are written in the box under the panel (picture::kCaptionBoxPixels),
// in world units: one line alone in the middle of the box; more from its top, one under the
// other.
constexpr WPoint kCaptionAlone{40, 360}, kCaptionFirst{25, 356};
constexpr int kCaptionLineStep = 20;

On onOf(Projection p)
{
    switch (p) {
        case Projection::Vertical:
            return On::V;
        case Projection::Horizontal:
            return On::H;
        case Projection::Profile:
            return On::Profile;
    }
    return On::None;
}

// P is always red and Q always green, whatever their kinds: a student follows each plane by its
// colour from step to step and from plate to plate.
int colourOf(const QString &plane)
{
    if (plane == QLatin1String("P")) return kPlaneRed;
    if (plane == QLatin1String("Q")) return kPlaneGreen;
    if (plane == QLatin1String("i")) return kLineWhite;
    return kAuxGrey;
}

WPoint whole(QPointF p)
{
    return {int(std::lround(p.x())), int(std::lround(p.y()))};
}

class PlateMaker {
public:
    PlateMaker(const Construction &c, PlateModel &m, TextInk &ink)
        : m_m(m),
          m_ink(ink),
          m_inside(m_view.bounds().adjusted(kInset, kInset, -kInset, -kInset)),
          m_profile(c.profile ? &*c.profile : nullptr)
    {
    }

    // A placer for the labels, with what the model holds so far.
    LabelPlacer placer() const { return LabelPlacer(m_m, m_ink); }
    // The pixels a label's ink covers.
    QRectF ink(const QString &text, WPoint anchor) const { return m_ink.at(text, anchor); }

    // The model's element for construction element k; -1 when it falls off the panel.
    int element(const ConstructionElement &e)
    {
        Element out;
        out.plane = e.plane == QLatin1String("i") ? QString() : e.plane;
        out.on = onOf(e.projection);
        if (e.projection == Projection::Profile && !m_profile) return -1;
        const auto at = [&](const Vec3 &p) { return m_view.project(p, e.projection, m_profile); };
        switch (e.role) {
            case CRole::Trace:
            case CRole::ProfileTrace:
                out.role = Role::Trace;
                out.colour = colourOf(e.plane);
                out.pen.width = kTraceWidth;
                break;
            case CRole::LineProjection:
                out.role = e.shape == ConstructionElement::Point ? Role::Point : Role::Projection;
                out.name = QStringLiteral("i");
                out.colour = kLineWhite;
                out.pen.width = e.shape == ConstructionElement::Point ? 1 : kLineWidth;
                break;
            case CRole::LinePoint:
            case CRole::PlanePoint:
                out.role = Role::Point;
                out.name = e.names.value(0);
                out.colour = kYellow;
                break;
            case CRole::Projector:
                out.role = Role::Projector;
                out.colour = kYellow;
                out.pen.style = 2;
                break;
            case CRole::AuxiliaryTrace:
            case CRole::AuxiliaryLine:
                out.role = Role::Auxiliary;
                out.colour = kAuxGrey;
                out.pen.width = e.role == CRole::AuxiliaryTrace ? 2 : 1;
                break;
            case CRole::DepthArc:
                out.role = Role::Arc;
                out.colour = colourOf(e.plane) == kLineWhite ? kConstruction1 : colourOf(e.plane);
                break;
        }
        if (e.hidden && out.pen.style == 0 && out.role != Role::Point) out.pen.style = 1;
        switch (e.shape) {
            case ConstructionElement::Point: {
                const QPointF p = at(e.a);
                if (!m_inside.adjusted(2, 2, -2, -2).contains(p)) return -1;
                out.points = {whole(p)};
                out.space = {e.a};
                break;
            }
            case ConstructionElement::Segment: {
                QPointF a = at(e.a), b = at(e.b);
                if (e.role == CRole::Projector)
                    b = e.projection == Projection::Profile ? m_view.vertical(e.a) : m_view.horizontal(e.a);
                // A profile trace and i`` stand in the profile view, on its side of the profile
                // line: elsewhere they would lie over the panel's own traces.
                QRectF inside = m_inside;
                if (e.projection == Projection::Profile && e.role != CRole::Projector) {
                    if (m_profile->side > 0)
                        inside.setLeft(std::max(inside.left(), m_profile->x));
                    else
                        inside.setRight(std::min(inside.right(), m_profile->x));
                }
                if (!ClipSegment(a, b, inside) || QLineF(a, b).length() < 1) return -1;
                out.points = {whole(a), whole(b)};
                out.space = {e.a, e.b};
                break;
            }
            case ConstructionElement::Arc: {
                if (!m_profile) return -1;
                // About the profile plane's foot on the ground line, a quarter from the
                // horizontal projection (below the ground line for a depth in front of V) to the
                // profile view's ground line.
                const double depth = e.a.depth;
                const int start = depth > 0 ? 270 : 90;
                const int end = m_profile->side * depth > 0 ? (start == 270 ? 360 : 0) : 180;
                out.points = {whole(QPointF(m_profile->x, m_view.groundY()))};
                out.radius = int(std::lround(std::fabs(depth)));
                out.fromDeg = std::min(start, end);
                out.toDeg = std::max(start, end);
                out.space = {e.a};
                break;
            }
        }
        m_m.elements.append(out);
        return int(m_m.elements.size() - 1);
    }

private:
    PlateModel &m_m;
    TextInk &m_ink;
    PanelView m_view;
    QRectF m_inside;
    const ConstructionProfile *m_profile;
};

Plane oldPlane(const SpacePlane &p, int colour)
{
    Plane out;
    out.kind = p.kind();
    out.equation = p.equation();
    out.colour = colour;
    return out;
}

// The caption of a plate of any two planes, and a plane's kind as it names it: short enough for
// "con " and the name to fit on one of the caption box's three lines, as the catalogue's
// captions shorten them.
const char *const kAnyPairCaption = QT_TRANSLATE_NOOP("Caption", "Intersección de\n%1\ncon %2");
const char *const kCaptionKindNames[] = {
    QT_TRANSLATE_NOOP("Caption", "plano oblicuo"),       QT_TRANSLATE_NOOP("Caption", "p. paralelo a l.t."),
    QT_TRANSLATE_NOOP("Caption", "p. proy. vertical"),   QT_TRANSLATE_NOOP("Caption", "p. proy. horizontal"),
    QT_TRANSLATE_NOOP("Caption", "plano horizontal"),    QT_TRANSLATE_NOOP("Caption", "plano frontal"),
    QT_TRANSLATE_NOOP("Caption", "plano de perfil"),     QT_TRANSLATE_NOOP("Caption", "p. que pasa por l.t."),
};

QString captionKindName(int kind)
{
    return kind >= 1 && kind <= 8 ? QString::fromUtf8(kCaptionKindNames[kind - 1]) : QString();
}

// The caption's lines as elements: `form` (lines separated by newlines) with `args` for its
// %1, %2...; translatable where it is the catalogue's or composed of translatable parts.
QList<int> captionLines(PlateModel &m, const QString &form, bool translatable, const QStringList &args = {})
{
    QString whole = form;
    for (const QString &arg : args) whole = whole.arg(arg);
    const QStringList lines = whole.split(QLatin1Char('\n'));
    QList<int> added;
    for (int k = 0; k < lines.size(); ++k) {
        Element e;
        e.role = Role::Caption;
        e.text = lines[k];
        if (translatable) {
            e.caption = form;
            e.captionArgs = args;
        }
        e.line = k;
        e.points = {lines.size() == 1 ? kCaptionAlone : WPoint{kCaptionFirst.x, kCaptionFirst.y + kCaptionLineStep * k}};
        e.colour = kText;
        m.elements.append(e);
        added.append(int(m.elements.size() - 1));
    }
    return added;
}

// Whether two segments are pieces of one line of space.
bool onOneLine(const ConstructionElement &e, const ConstructionElement &f)
{
    const auto minus = [](const Vec3 &p, const Vec3 &q) { return Vec3{p.x - q.x, p.depth - q.depth, p.height - q.height}; };
    const auto crossLength = [](const Vec3 &u, const Vec3 &v) {
        return std::hypot(u.depth * v.height - u.height * v.depth, u.height * v.x - u.x * v.height,
                          u.x * v.depth - u.depth * v.x);
    };
    const auto length = [](const Vec3 &u) { return std::hypot(u.x, u.depth, u.height); };
    const Vec3 d = minus(e.b, e.a);
    const double n = length(d);
    if (n == 0) return false;
    return crossLength(d, minus(f.a, e.a)) / n < 1e-6 && crossLength(d, minus(f.b, e.a)) / n < 1e-6;
}

LabelSide sideFor(const PlateLayout &layout, const QString &name, const ConstructionElement &e)
{
    for (const LabelHint &h : layout.hints)
        if (h.name == name) return h.side;
    // A point on the ground line is labelled as its view is drawn: a vertical projection above
    // the line, a horizontal one below it.
    if (e.shape == ConstructionElement::Point) {
        if (e.projection == Projection::Vertical && std::fabs(e.a.height) < 1e-9) return LabelSide::Above;
        if (e.projection == Projection::Horizontal && std::fabs(e.a.depth) < 1e-9) return LabelSide::Below;
    }
    // So are the traces of a plane through the ground line, which both lie along it: Q` above,
    // Q below.
    const auto onGround = [](const Vec3 &p) { return std::fabs(p.height) < 1e-9 && std::fabs(p.depth) < 1e-9; };
    if (e.shape == ConstructionElement::Segment && e.role == CRole::Trace && onGround(e.a) && onGround(e.b)) {
        if (e.projection == Projection::Vertical) return LabelSide::Above;
        if (e.projection == Projection::Horizontal) return LabelSide::Below;
    }
    return LabelSide::Any;
}

}  // namespace

PlateModel BuildPlate(int code, const SpacePlane &P, const SpacePlane &Q, const PlateLayout &layout, TextInk *ink)
{
    std::optional<TextInk> own;
    if (!ink) ink = &own.emplace();
    const Construction c = Construct(P, Q);
    PlateModel m;
    m.code = code;
    m.P = oldPlane(P, kPlaneRed);
    m.Q = oldPlane(Q, kPlaneGreen);
    m.valuesP = P.values();
    m.valuesQ = Q.values();
    for (const AuxiliaryPlane &a : c.auxiliary) m.auxiliaryPlanes.append(oldPlane(a.plane, kAuxGrey));
    m.lineClass = c.meeting.lineClass;
    m.classes = c.meeting.classes;
    if (c.profile) m.profile = ProfileView{c.profile->x, c.profile->side};

    // The 3-D view first, under the panel: the planes from the first step, i with its
    // projections.
    const PictureSpace space = PictureSpaceView(m.P, m.Q);
    QList<int> planes3d, line3d;
    for (const Element &e : space.planes) {
        m.elements.append(e);
        planes3d.append(int(m.elements.size() - 1));
    }
    for (const Element &e : space.line) {
        m.elements.append(e);
        line3d.append(int(m.elements.size() - 1));
    }

    // The strokes and marks of every step, for the labels to keep clear of all of them.
    // The parts beyond a projection plane first: a seen trace or line is never painted over by
    // a hidden one.
    PlateMaker maker(c, m, *ink);
    QList<int> mapped(c.elements.size(), -1);
    const auto hiddenStroke = [](const ConstructionElement &e) {
        return e.hidden && e.shape == ConstructionElement::Segment && e.role != CRole::Projector;
    };
    for (const bool hiddenPass : {true, false})
        for (int k = 0; k < c.elements.size(); ++k)
            if (hiddenStroke(c.elements[k]) == hiddenPass) mapped[k] = maker.element(c.elements[k]);

    QList<int> caption;
    if (layout.caption) {
        caption = captionLines(m, QString::fromUtf8(layout.caption), true);
    } else {
        caption = captionLines(m, QString::fromUtf8(kAnyPairCaption), true,
                               {captionKindName(P.kind()), captionKindName(Q.kind())});
    }

    // What each step names, and where its labels are asked for: the element carrying the name
    // and the other pieces of its line.
    struct Request {
        QString name;
        QList<int> named;
        LabelSide side = LabelSide::Any;
    };
    QList<Request> requests;
    QList<QList<qsizetype>> requestsOfStep(c.steps.size());
    QSet<QString> asked, offPanel;
    for (int s = 0; s < c.steps.size(); ++s) {
        for (const int k : c.steps[s].elements) {
            for (const QString &name : c.elements[k].names) {
                if (asked.contains(name)) continue;
                asked.insert(name);
                if (mapped[k] < 0) {
                    offPanel.insert(name);
                    continue;
                }
                // A line split where it leaves the first quarter is one line to its label.
                QList<int> named{mapped[k]};
                const ConstructionElement &e = c.elements[k];
                if (e.shape == ConstructionElement::Segment)
                    for (int j = 0; j < c.elements.size(); ++j)
                        if (j != k && mapped[j] >= 0 && c.elements[j].shape == e.shape &&
                            c.elements[j].role == e.role && c.elements[j].plane == e.plane &&
                            c.elements[j].projection == e.projection && c.elements[j].names.isEmpty() &&
                            onOneLine(e, c.elements[j]))
                            named.append(mapped[j]);
                requestsOfStep[s].append(requests.size());
                requests.append({name, named, sideFor(layout, name, e)});
            }
        }
    }

    // A request's label where the placer finds room, the texts and anchors it takes; none where
    // it found no room, and then, in `keptOut`, whether the labels the placer holds had a part in
    // that: where they had none, a placer without them finds no room either.
    using Placed = QList<std::pair<QString, WPoint>>;
    const auto placeOne = [&](LabelPlacer &placer, const Request &q, bool *keptOut = nullptr) -> Placed {
        if (const std::optional<WPoint> at = placer.place(q.name, q.named, q.side)) return {{q.name, *at}};
        bool byLabels = placer.keptOutByLabels();
        const auto none = [&] {
            if (keptOut) *keptOut = byLabels;
            return Placed();
        };
        if (q.name != kGroundPointName) return none();
        // Where the one long label of a ground-line point finds no room, the point is labelled
        // as its projections are drawn, v`=h` above the ground line and v=h below it; where the
        // lines round it leave no room for that, on whichever sides have room.
        for (const bool sideOnly : {true, false}) {
            LabelPlacer trial = placer;
            const auto above = trial.place(QStringLiteral("v`=h`"), q.named, LabelSide::Above,
                                           kSplitLabelFarthest, sideOnly);
            bool labelsInTheWay = trial.keptOutByLabels();
            const auto below = above ? trial.place(QStringLiteral("v=h"), q.named, LabelSide::Below,
                                                   kSplitLabelFarthest, sideOnly)
                                     : std::nullopt;
            labelsInTheWay = labelsInTheWay || (above && trial.keptOutByLabels());
            // Where v`=h` finds room, without the labels it might find another, and v=h with it.
            byLabels = byLabels || above || labelsInTheWay;
            if (above && below) {
                placer = trial;
                return {{QStringLiteral("v`=h`"), *above}, {QStringLiteral("v=h"), *below}};
            }
            // Where other labels stand in the way, the plate without them is tried first (below).
            if (labelsInTheWay) break;
        }
        return none();
    };
    // In the order the steps cite them.
    const LabelPlacer bare = maker.placer();
    QList<Placed> placed(requests.size());
    QList<bool> keptOut(requests.size(), false);
    {
        LabelPlacer placer = bare;
        for (qsizetype r = 0; r < requests.size(); ++r) placed[r] = placeOne(placer, requests[r], &keptOut[r]);
    }
    // A label that other labels kept out takes the place it would have on the plate without
    // them, and the labels in its way are placed again after it, elsewhere: a trace's label may
    // stand anywhere along it, a point's only round it. Kept where they all find room.
    const auto boxesOf = [&](const Placed &p) {
        QList<QRectF> out;
        for (const auto &[text, at] : p) out.append(maker.ink(text, at));
        return out;
    };
    // Where more than two labels find no room, the lines crowd the plate beyond what moving a
    // label mends; trying would only cost time.
    constexpr qsizetype kMendable = 2;
    const bool mendable =
            std::count_if(placed.begin(), placed.end(), [](const Placed &p) { return p.isEmpty(); }) <= kMendable;
    for (qsizetype r = 0; r < requests.size() && mendable; ++r) {
        // Lines leave it no room, whatever the labels do.
        if (!placed[r].isEmpty() || !keptOut[r]) continue;
        LabelPlacer alone = bare;
        const Placed own = placeOne(alone, requests[r]);
        if (own.isEmpty()) continue;  // lines leave it no room, whatever the labels do
        const QList<QRectF> ownBoxes = boxesOf(own);
        const auto inTheWay = [&](qsizetype k) {
            for (const QRectF &box : boxesOf(placed[k]))
                for (const QRectF &mine : ownBoxes)
                    if (box.adjusted(-kLabelWordSpacing - 1, -kLabelWordSpacing - 1, kLabelWordSpacing + 1,
                                     kLabelWordSpacing + 1)
                                .intersects(mine))
                        return true;
            return false;
        };
        LabelPlacer trial = bare;
        QList<qsizetype> again;
        for (qsizetype k = 0; k < requests.size(); ++k) {
            if (k == r || placed[k].isEmpty()) continue;
            if (inTheWay(k)) {
                again.append(k);
                continue;
            }
            for (const auto &[text, at] : placed[k]) trial.addLabel(text, at);
        }
        for (const auto &[text, at] : own) trial.addLabel(text, at);
        QList<Placed> repaired = placed;
        repaired[r] = own;
        bool all = true;
        for (const qsizetype k : again) {
            repaired[k] = placeOne(trial, requests[k]);
            all = all && !repaired[k].isEmpty();
        }
        if (all) placed = std::move(repaired);
    }

    const QList<Sentence> sentences = StepSentencesOf(c);
    QStringList problems;
    QSet<QString> labelled;
    bool lineDrawn = false;  // i's 3-D line, with the first step that draws a projection of i
    for (int s = 0; s < c.steps.size(); ++s) {
        const ConstructionStep &step = c.steps[s];
        QList<int> adds;
        if (s == 0) adds += planes3d + caption;
        bool drawsLine = false;
        for (const int k : step.elements) {
            if (mapped[k] >= 0) adds.append(mapped[k]);
            drawsLine = drawsLine || c.elements[k].role == CRole::LineProjection;
        }
        if (drawsLine && !lineDrawn) {
            adds += line3d;
            lineDrawn = true;
        }
        for (const qsizetype r : requestsOfStep[s]) {
            for (const auto &[text, at] : placed[r]) {
                Element label;
                label.role = Role::Label;
                label.text = text;
                label.name = requests[r].name;  // the name it stands for, where the text is a part of it
                label.points = {at};
                label.colour = kText;
                label.names = requests[r].named;
                m.elements.append(label);
                adds.append(int(m.elements.size() - 1));
                labelled.insert(requests[r].name);
            }
        }
        for (const QString &name : step.names)
            if (!labelled.contains(name))
                problems << (offPanel.contains(name) ? QStringLiteral("%1 queda fuera del dibujo")
                                                     : QStringLiteral("no hay sitio para rotular %1"))
                                .arg(name);
        const Sentence sentence = sentences.value(s);
        m.steps.append(Step{sentence.spanish(), adds, false, sentence, step.names});
    }
    problems.removeDuplicates();
    m.readable = problems.isEmpty();
    m.unreadable = problems.join(QStringLiteral("; "));
    return m;
}

}  // namespace plates
