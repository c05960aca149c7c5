// Plate models: planes, the line they meet in, the builder and the renderer.
#include "plates/model.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

#include "i18n/language.h"
#include "plates/catalogue.h"

namespace plates {

namespace {

Vec3 cross(Vec3 a, Vec3 b)
{
    return {a.depth * b.height - a.height * b.depth, a.height * b.x - a.x * b.height,
            a.x * b.depth - a.depth * b.x};
}

double length(Vec3 a)
{
    return std::sqrt(a.x * a.x + a.depth * a.depth + a.height * a.height);
}

Vec3 normalOf(const Plane &p)
{
    return {p.equation[0], p.equation[1], p.equation[2]};
}

// Zero within the rounding of equations written from world units.
bool zero(double v, double scale)
{
    return std::fabs(v) <= 1e-9 * scale;
}

}  // namespace

Plane Plane::oblique(double x0, double riseV, double fallH, int colour)
{
    // On V (depth 0) height = riseV (x - x0); on H (height 0) depth = fallH (x - x0).
    return {OBL, {riseV * fallH, -riseV, -fallH, riseV * fallH * x0}, colour};
}

Plane Plane::parallelToGround(double height, double depth, int colour)
{
    return {PAR, {0, height, depth, height * depth}, colour};
}

Plane Plane::verticallyProjecting(double x0, double riseV, int colour)
{
    return {PROYV, {riseV, 0, -1, riseV * x0}, colour};
}

Plane Plane::horizontallyProjecting(double x0, double fallH, int colour)
{
    return {PROYH, {fallH, -1, 0, fallH * x0}, colour};
}

Plane Plane::horizontal(double height, int colour)
{
    return {HOR, {0, 0, 1, height}, colour};
}

Plane Plane::frontal(double depth, int colour)
{
    return {FRO, {0, 1, 0, depth}, colour};
}

Plane Plane::profile(double x, int colour)
{
    return {PER, {1, 0, 0, x}, colour};
}

Plane Plane::throughGroundLine(Vec3 a, int colour)
{
    return {PLT, {0, a.height, -a.depth, 0}, colour};
}

double Plane::valueAt(Vec3 p) const
{
    return equation[0] * p.x + equation[1] * p.depth + equation[2] * p.height - equation[3];
}

std::optional<Line3> Intersection(const Plane &p, const Plane &q)
{
    const Vec3 n1 = normalOf(p), n2 = normalOf(q);
    const Vec3 d = cross(n1, n2);
    const double dd = d.x * d.x + d.depth * d.depth + d.height * d.height;
    if (zero(dd, length(n1) * length(n1) * length(n2) * length(n2))) return std::nullopt;
    // The point of the line nearest the origin: ((d1 n2 - d2 n1) x d) / |d|^2 with the
    // equations n·p = d.
    const double d1 = p.equation[3], d2 = q.equation[3];
    const Vec3 a{d1 * n2.x - d2 * n1.x, d1 * n2.depth - d2 * n1.depth, d1 * n2.height - d2 * n1.height};
    const Vec3 c = cross(a, d);
    const double len = std::sqrt(dd);
    return Line3{{c.x / dd, c.depth / dd, c.height / dd}, {d.x / len, d.depth / len, d.height / len}};
}

int LineClass(const std::optional<Line3> &line)
{
    if (!line) return 10;
    const Vec3 d = line->direction, p = line->point;
    const bool alongX = zero(d.depth, 1) && zero(d.height, 1);
    constexpr double kNear = 1e-6;  // units: the ground line is depth 0 and height 0
    if (alongX) return std::fabs(p.depth) < kNear && std::fabs(p.height) < kNear ? 9 : 2;
    if (zero(d.x, 1) && zero(d.depth, 1)) return 3;   // vertical
    if (zero(d.x, 1) && zero(d.height, 1)) return 4;  // perpendicular to V
    if (zero(d.height, 1)) return 5;                  // horizontal
    if (zero(d.depth, 1)) return 6;                   // frontal
    // Where the line's height is 0, is its depth 0 too? A profile line through the ground line
    // is counted as crossing it, as the catalogue does.
    const double t = -p.height / d.height;
    if (std::fabs(p.depth + t * d.depth) < kNear) return 8;
    return zero(d.x, 1) ? 7 : 1;  // profile, or oblique
}

QString Sentence::spanish() const
{
    QString out = form;
    for (const QString &arg : args) out = out.arg(arg);
    return out;
}

QString Sentence::translated() const
{
    if (i18n::CurrentLanguage() == QLatin1String("es")) return spanish();
    QString out = QCoreApplication::translate("Steps", form.toUtf8().constData());
    for (const QString &arg : args)
        out = out.arg(QCoreApplication::translate(argContext, arg.toUtf8().constData()));
    return out;
}

QString StepSentence(const Step &step)
{
    return step.sentence.form.isEmpty() ? step.text : step.sentence.translated();
}

QString CaptionLine(const Element &e)
{
    if (e.caption.isEmpty() || i18n::CurrentLanguage() == QLatin1String("es")) return e.text;
    QString whole = QCoreApplication::translate("Caption", e.caption.toUtf8().constData());
    for (const QString &arg : e.captionArgs)
        whole = whole.arg(QCoreApplication::translate("Caption", arg.toUtf8().constData()));
    return whole.split(QLatin1Char('\n')).value(e.line);
}

PlateModel Translated(const PlateModel &model)
{
    PlateModel out = model;
    for (Element &e : out.elements) {
        if (e.role != Role::Caption) continue;
        e.text = CaptionLine(e);
        e.caption.clear();  // the text is the translation now
        e.captionArgs.clear();
    }
    for (Step &s : out.steps) s.text = StepSentence(s);
    return out;
}

int PlateModel::plateSteps() const
{
    int m = 0;
    while (m < steps.size() && !steps[m].stepOnly) ++m;
    return m;
}

PlateModel PlateModel::wholePlate() const
{
    return atStep(plateSteps());
}

PlateModel PlateModel::atStep(int upToStep) const
{
    const int m = std::clamp(upToStep, 0, int(steps.size()));
    QList<int> newIndex(elements.size(), -1);
    for (int s = 0; s < m; ++s)
        for (int k : steps[s].adds) newIndex[k] = 0;
    PlateModel out = *this;
    out.elements.clear();
    out.steps = steps.mid(0, m);
    for (int k = 0; k < elements.size(); ++k) {
        if (newIndex[k] < 0) continue;
        newIndex[k] = int(out.elements.size());
        out.elements.append(elements[k]);
    }
    const auto remap = [&](QList<int> &indices) {
        QList<int> kept;
        for (int k : indices)
            if (k >= 0 && k < newIndex.size() && newIndex[k] >= 0) kept.append(newIndex[k]);
        indices = kept;
    };
    for (Element &e : out.elements) remap(e.names);
    for (Step &s : out.steps) remap(s.adds);
    return out;
}

QList<std::pair<QPointF, QPointF>> DashesAlong(QPointF a, QPointF b)
{
    QList<std::pair<QPointF, QPointF>> out;
    QPointF u = b - a;
    const double length = std::hypot(u.x(), u.y());
    if (length == 0) return out;
    u /= length;
    if (u.y() < 0 || (u.y() == 0 && u.x() < 0)) u = -u;
    const double sa = QPointF::dotProduct(a, u), sb = QPointF::dotProduct(b, u);
    const double s0 = std::min(sa, sb), s1 = std::max(sa, sb), period = kDashLength + kDashGap;
    const auto at = [&](double s) { return a + u * (s - sa); };
    for (double start = std::floor(s0 / period) * period; start < s1; start += period) {
        const double from = std::max(start, s0), to = std::min(start + kDashLength, s1);
        if (to - from > 0.5) out.append({at(from), at(to)});
    }
    return out;
}

void DrawDashes(delgraph::DrawingContext &dc, QPointF a, QPointF b)
{
    const QList<std::pair<QPointF, QPointF>> dashes = DashesAlong(a, b);
    QList<QLine> lines;
    lines.reserve(dashes.size());
    for (const auto &[from, to] : dashes)
        lines.append(QLine(dc.WorldX(from.x()), dc.WorldY(from.y()), dc.WorldX(to.x()), dc.WorldY(to.y())));
    dc.DrawLines(lines);
}

namespace {

// Which elements show up to step `upToStep` (the whole plate without one).
QList<bool> shownElements(const PlateModel &model, int upToStep)
{
    QList<bool> shown(model.elements.size(), upToStep < 0);
    for (int s = 0; s < model.steps.size(); ++s) {
        const bool show = upToStep < 0 ? !model.steps[s].stepOnly : s < upToStep;
        for (int k : model.steps[s].adds) shown[k] = show;
    }
    return shown;
}

}  // namespace

QStringList CaptionLines(const PlateModel &model, int upToStep)
{
    const QList<bool> shown = shownElements(model, upToStep);
    QStringList lines;
    for (int k = 0; k < model.elements.size(); ++k)
        if (shown[k] && model.elements[k].role == Role::Caption) lines << CaptionLine(model.elements[k]);
    return lines;
}

void RenderModel(delgraph::DrawingContext &dc, const PlateModel &model, int upToStep, bool view3d)
{
    const QList<bool> shown = shownElements(model, upToStep);
    // The drawing layer fills the gaps of a dotted line and the inside of a point mark with the
    // brush, which the last region sets. Without the regions the brush is cleared, so that a
    // mark does not depend on what was drawn before.
    if (!view3d) dc.SetFillPattern(0, 0);
    for (int k = 0; k < model.elements.size(); ++k) {
        if (!shown[k]) continue;
        const Element &e = model.elements[k];
        if (!view3d && (e.role == Role::Region3d || e.role == Role::Line3d)) continue;
        // Every element sets all it is drawn with: nothing carries over from the one before.
        dc.SetDrawColor(e.colour);
        dc.SetLineKind(std::uint8_t(e.pen.style), std::uint16_t(e.pen.mode), std::uint16_t(e.pen.width));
        const auto x = [&](int i) { return dc.WorldX(e.points[i].x); };
        const auto y = [&](int i) { return dc.WorldY(e.points[i].y); };
        switch (e.role) {
            case Role::Region3d: {
                dc.SetFillPattern(e.fill ? e.fill->pattern : 0, e.fill ? e.fill->colour : 0);
                // The last corner is given twice, as the drawing layer's polygons close.
                delgraph::PointBlock block{};
                const int n = int(e.points.size());
                for (int i = 0; i < n; ++i) block[size_t(i)] = {x(i), y(i)};
                block[size_t(n)] = block[size_t(n - 1)];
                dc.DrawPolygon(std::uint16_t(n + 1), block);
                break;
            }
            case Role::Point:
                dc.DrawCircle(x(0), y(0), std::uint16_t(dc.WorldX(2)));
                break;
            case Role::Arc:
                dc.DottedArc(x(0), y(0), e.radius, e.fromDeg, e.toDeg, e.colour);
                break;
            case Role::Label:
            case Role::Caption:
                if (e.role == Role::Caption) {
                    const QString line = CaptionLine(e);
                    dc.WorldText(e.points[0].x, e.points[0].y, line);
                    dc.addCaptionLine(line);
                } else {
                    dc.WorldText(e.points[0].x, e.points[0].y, e.text);
                }
                break;
            default:
                // A dotted line's gaps show what lies under it, not the colour of a plane.
                if (e.pen.style != ModelPen().style) dc.SetFillPattern(0, 0);
                if (e.pen.style == int(delgraph::PenStyle::Dash)) {
                    // Dashed by hand: the canvas draws a wide pen solid whatever its style, and
                    // a hidden part of i is as wide as the rest.
                    dc.SetLineKind(0, std::uint16_t(e.pen.mode), std::uint16_t(e.pen.width));
                    DrawDashes(dc, QPointF(e.points[0].x, e.points[0].y), QPointF(e.points[1].x, e.points[1].y));
                    break;
                }
                dc.DrawLine(x(0), y(0), x(1), y(1));
                break;
        }
    }
}

}  // namespace plates
