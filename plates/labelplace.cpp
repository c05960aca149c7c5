#include "plates/labelplace.h"

#include <QHash>
#include <QImage>
#include <QLineF>
#include <QFontMetrics>
#include <QVarLengthArray>
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <numbers>
#include <span>
#include <utility>

#include "delgraph/paintercanvas.h"
#include "delgraph/recordingcanvas.h"
#include "plates/picture.h"
#include "plates/startup.h"

namespace plates {

namespace {

// The paint box at 1× as the plates draw on it: world units to pixels as the drawing context
// maps them.
const delgraph::DrawingContext &paper()
{
    struct Paper {
        delgraph::RecordingCanvas canvas;
        delgraph::DrawingContext dc{&canvas};
        Paper() { StartDrawing(dc); }
    };
    static const Paper paper;
    return paper.dc;
}

// A world point's pixel, taken at the pixel's middle.
QPointF pixelCentre(WPoint p)
{
    return QPointF(paper().WorldX(p.x) + 0.5, paper().WorldY(p.y) + 0.5);
}

// ToPixel of a whole world point, looked up: the placer asks it for every place it tries.
inline QPointF pixelOf(WPoint p)
{
    constexpr int kFrom = -1024, kCount = 4096;
    struct Table {
        std::array<int, kCount> x, y;
        Table()
        {
            for (int k = 0; k < kCount; ++k) {
                const QPoint pixel = picture::ToPixel(QPointF(kFrom + k, kFrom + k));
                x[size_t(k)] = pixel.x();
                y[size_t(k)] = pixel.y();
            }
        }
    };
    static const Table table;
    const int i = p.x - kFrom, j = p.y - kFrom;
    if (i < 0 || i >= kCount || j < 0 || j >= kCount) return QPointF(picture::ToPixel(QPointF(p.x, p.y)));
    return QPointF(table.x[size_t(i)], table.y[size_t(j)]);
}

// std::lround of a value well within int's range, without the library call: halves away from
// zero.
int roundedHalfAway(double v)
{
    const auto whole = static_cast<long long>(v);  // towards zero
    const double rest = v - double(whole);
    return int(whole + (rest >= 0.5) - (rest <= -0.5));
}

// How far rounding a label's anchor to whole world units moves its box, at most, across and
// down: half a unit, and where a unit is not a whole pixel, the half pixel its pixel is rounded to.
constexpr double kRoundingX = picture::kPixelsPerUnitX == 1 ? 0.5 : 0.5 * picture::kPixelsPerUnitX + 0.5;
constexpr double kRoundingY = picture::kPixelsPerUnitY == 1 ? 0.5 : 0.5 * picture::kPixelsPerUnitY + 0.5;

QRectF pixelArea(const QRect &pixels)
{
    return QRectF(pixels.left(), pixels.top(), pixels.width(), pixels.height());
}

}  // namespace

namespace {

// From p to the nearest point of the segment a–b.
inline QPointF offsetToSegment(QPointF p, QPointF a, QPointF b)
{
    const QPointF d = b - a;
    const double len2 = QPointF::dotProduct(d, d);
    const double t = len2 > 0 ? std::clamp(QPointF::dotProduct(p - a, d) / len2, 0.0, 1.0) : 0;
    return a + t * d - p;
}

// From p to the nearest point of r, across and down (not negative).
inline QPointF offsetToBox(QPointF p, const QRectF &r)
{
    return {std::max(std::max(r.left() - p.x(), 0.0), p.x() - r.right()),
            std::max(std::max(r.top() - p.y(), 0.0), p.y() - r.bottom())};
}

// The smaller of `best` and the length of (x, y). That length is never under the larger of |x|
// and |y|: where that is no nearer than `best`, it is not worth measuring.
// Nor, where the square of the length is well beyond the square of `best`.
inline double nearer(double best, QPointF offset)
{
    if (std::max(std::fabs(offset.x()), std::fabs(offset.y())) >= best) return best;
    if (offset.x() * offset.x() + offset.y() * offset.y() > best * best * (1 + 1e-9)) return best;
    return std::min(best, std::hypot(offset.x(), offset.y()));
}

}  // namespace

double DistanceToSegment(QPointF p, QPointF a, QPointF b)
{
    const QPointF q = offsetToSegment(p, a, b);
    return std::hypot(q.x(), q.y());
}

namespace {

double pointToBox(QPointF p, const QRectF &r)
{
    const QPointF q = offsetToBox(p, r);
    return std::hypot(q.x(), q.y());
}

inline bool segmentsCross(QPointF a, QPointF b, QPointF c, QPointF d)
{
    const auto side = [](QPointF p, QPointF q, QPointF r) {
        return (q.x() - p.x()) * (r.y() - p.y()) - (q.y() - p.y()) * (r.x() - p.x());
    };
    return side(a, b, c) * side(a, b, d) < 0 && side(c, d, a) * side(c, d, b) < 0;
}

// Whether p stands in r, edges included, as QRectF::contains has it for a box of some size.
inline bool holds(const QRectF &r, QPointF p)
{
    return !r.isEmpty() && p.x() >= r.left() && p.x() <= r.right() && p.y() >= r.top() && p.y() <= r.bottom();
}

// How far the segment a–b stands from r; where that is `under` or more, only `under`.
double segmentToBox(QPointF a, QPointF b, const QRectF &r, double under = std::numeric_limits<double>::infinity())
{
    // Where the segment's bounding box misses r, the segment neither ends in r nor crosses it.
    const double left = std::min(a.x(), b.x()), right = std::max(a.x(), b.x());
    const double top = std::min(a.y(), b.y()), bottom = std::max(a.y(), b.y());
    const bool apart = right < r.left() || left > r.right() || bottom < r.top() || top > r.bottom();
    if (!apart && (holds(r, a) || holds(r, b))) return 0;
    const QPointF corners[4] = {r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()};
    // The side of the segment's line each corner stands on, and how far across it times the
    // segment's length, measured once for the crossing tests and the corners alike.
    std::array<double, 4> side;
    for (int i = 0; i < 4; ++i)
        side[size_t(i)] = (b.x() - a.x()) * (corners[i].y() - a.y()) - (b.y() - a.y()) * (corners[i].x() - a.x());
    const double length = std::sqrt((b.x() - a.x()) * (b.x() - a.x()) + (b.y() - a.y()) * (b.y() - a.y()));
    double best = nearer(nearer(under, offsetToBox(a, r)), offsetToBox(b, r));
    for (int i = 0; i < 4; ++i) {
        const int j = (i + 1) % 4;
        if (!apart && side[size_t(i)] * side[size_t(j)] < 0 && segmentsCross(corners[i], corners[j], a, b)) return 0;
        // A corner as far as `best` from the segment's bounding box or from its line is no
        // nearer to the segment; the margin is far beyond the rounding of measuring it.
        const QPointF c = corners[i];
        if (std::max(std::max(left - c.x(), c.x() - right), std::max(top - c.y(), c.y() - bottom)) >= best + 1e-6 ||
            std::fabs(side[size_t(i)]) >= (best + 1e-6) * length)
            continue;
        best = nearer(best, offsetToSegment(c, a, b));
    }
    return best;
}

bool isLine(const Element &e)
{
    return e.role != Role::Point && e.role != Role::Region3d && e.role != Role::Label &&
           e.role != Role::Caption;
}

}  // namespace

QList<InkShape> InkShapesOf(const Element &e)
{
    QList<InkShape> out;
    switch (e.role) {
        case Role::Trace:
        case Role::Projection:
        case Role::Projector:
        case Role::Auxiliary:
        case Role::Line3d:
            out.append({InkShape::Segment, pixelCentre(e.points[0]), pixelCentre(e.points[1]),
                        e.pen.width / 2.0, {}});
            break;
        case Role::Point:  // a ring of radius 2 pixels round the point's pixel
            out.append({InkShape::Disc, pixelCentre(e.points[0]), {}, paper().WorldX(2) + 0.5, {}});
            break;
        case Role::Arc: {  // the pixels the dotted arc plots, one per degree
            const double rx = paper().WorldX(e.radius), ry = paper().WorldY(e.radius);
            const QPointF c = pixelCentre(e.points[0]) - QPointF(0.5, 0.5);
            for (int a = e.fromDeg; a <= e.toDeg; ++a) {
                const double t = (a + 90) * std::numbers::pi / 180;
                const QPointF p(c.x() + std::nearbyint(rx * std::sin(t)), c.y() + std::nearbyint(ry * std::cos(t)));
                out.append({InkShape::Box, {}, {}, 0, QRectF(p, QSizeF(1, 1))});
            }
            break;
        }
        default:
            break;
    }
    return out;
}

const QList<InkShape> &PictureInk()
{
    static const QList<InkShape> ink = [] {
        const QRectF frame = pixelArea(picture::PanelFramePixels());
        QList<InkShape> out;
        for (const QRectF &side : {QRectF(frame.left(), frame.top(), frame.width(), 1),
                                   QRectF(frame.left(), frame.bottom() - 1, frame.width(), 1),
                                   QRectF(frame.left(), frame.top(), 1, frame.height()),
                                   QRectF(frame.right() - 1, frame.top(), 1, frame.height())})
            out.append({InkShape::Box, {}, {}, 0, side});
        out.append({InkShape::Box, {}, {}, 0, pixelArea(picture::GroundBandPixels())});
        for (bool right : {false, true})
            out.append({InkShape::Box, {}, {}, 0, pixelArea(picture::GroundTickPixels(right))});
        return out;
    }();
    return ink;
}

namespace {

// From one box to another, across and down (not negative).
inline QPointF boxGaps(const QRectF &a, const QRectF &b)
{
    return {std::max(std::max(a.left() - b.right(), 0.0), b.left() - a.right()),
            std::max(std::max(a.top() - b.bottom(), 0.0), b.top() - a.bottom())};
}

// The rectangle a shape's ink keeps within, its reach included.
QRectF boundsOf(const InkShape &s)
{
    if (s.kind == InkShape::Box) return s.box.adjusted(-s.reach, -s.reach, s.reach, s.reach);
    const QPointF b = s.kind == InkShape::Segment ? s.b : s.a;
    return QRectF(QPointF(std::min(s.a.x(), b.x()) - s.reach, std::min(s.a.y(), b.y()) - s.reach),
                  QPointF(std::max(s.a.x(), b.x()) + s.reach, std::max(s.a.y(), b.y()) + s.reach));
}

// The same for shapes together.
QRectF boundsOf(std::span<const InkShape> shapes)
{
    if (shapes.empty()) return {};
    QRectF out = boundsOf(shapes.front());
    for (const InkShape &s : shapes) {
        const QRectF r = boundsOf(s);
        out.setCoords(std::min(out.left(), r.left()), std::min(out.top(), r.top()), std::max(out.right(), r.right()),
                      std::max(out.bottom(), r.bottom()));
    }
    return out;
}

// What the clearance from `box` to ink within the outline is at least: the larger of the gaps
// across and down to its bounds and the gap across its line (a little under both, for rounding);
// minus infinity where they touch the box.
inline double clearanceAtLeast(const QRectF &box, const InkOutline &o)
{
    const QPointF gaps = boxGaps(o.bounds, box);
    double gap = std::max(gaps.x(), gaps.y());
    if (!o.across.isNull()) {
        const double centreAcross = std::fabs(QPointF::dotProduct(box.center() - o.from, o.across));
        const double boxAcross = (box.width() * std::fabs(o.across.x()) + box.height() * std::fabs(o.across.y())) / 2;
        gap = std::max(gap, centreAcross - boxAcross - o.reach);
    }
    gap -= 1e-6;
    return gap > 0 ? gap : -std::numeric_limits<double>::infinity();
}

InkOutline outlineOf(const InkShape &s)
{
    InkOutline out{boundsOf(s), {}, {}, s.reach};
    if (s.kind == InkShape::Segment) {
        const QPointF d = s.b - s.a;
        const double length = std::sqrt(QPointF::dotProduct(d, d));
        if (length >= 1) {
            out.from = s.a;
            out.across = QPointF(-d.y() / length, d.x() / length);
        }
    }
    return out;
}

}  // namespace

double Clearance(const QRectF &box, const InkShape &s)
{
    switch (s.kind) {
        case InkShape::Segment:
            return segmentToBox(s.a, s.b, box) - s.reach;
        case InkShape::Disc:
            return pointToBox(s.a, box) - s.reach;
        case InkShape::Box: {
            const QPointF gaps = boxGaps(s.box, box);
            return std::hypot(gaps.x(), gaps.y());
        }
    }
    return 0;
}

// The paint box at 1×, as clear as new between two texts.
struct TextInk::Sheet {
    QImage image{kPaintBoxWidth, kPaintBoxHeight, QImage::Format_ARGB32};
    delgraph::PainterCanvas canvas{&image};
    delgraph::DrawingContext dc{&canvas};
    Sheet()
    {
        StartDrawing(dc);
        canvas.end();
        image.fill(Qt::transparent);
    }
};

TextInk::TextInk() = default;
TextInk::~TextInk() = default;

QRectF TextInk::at(const QString &text, WPoint anchor)
{
    return offset(text).translated(QPointF(picture::ToPixel(QPointF(anchor.x, anchor.y))));
}

QRectF TextInk::offset(const QString &text)
{
    if (const auto it = m_offsets.constFind(text); it != m_offsets.constEnd()) return *it;
    if (!m_sheet) m_sheet = std::make_unique<Sheet>();
    QImage &image = m_sheet->image;
    // Any point whose text falls wholly inside the paint box will do.
    constexpr WPoint at{300, 200};
    m_sheet->dc.SetDrawColor(kText);
    m_sheet->dc.WorldText(at.x, at.y, text);
    m_sheet->canvas.end();
    // The ink lies within the font's box for the text from where it is written, give or take the
    // pixels smoothing adds at its edges: only those rows and columns are read, and the whole
    // sheet only where ink reaches the edge of them.
    const QString written = text.left(255);  // as WorldText writes it
    const QFontMetrics metrics(delgraph::PainterCanvas::qFontFor(m_sheet->canvas.font), &image);
    const QPoint corner(m_sheet->dc.WorldX(at.x), m_sheet->dc.WorldY(at.y));
    constexpr int kSmoothing = 4;
    const QRect around = (QRect(corner, QSize(metrics.horizontalAdvance(written), metrics.height())) |
                          metrics.boundingRect(written).translated(corner + QPoint(0, metrics.ascent())))
                                 .adjusted(-kSmoothing, -kSmoothing, kSmoothing, kSmoothing) &
                         image.rect();
    // Read and cleared a row at a time, without a QPainter or a pixel() call for each pixel:
    // this runs for every text a plate measures.
    const auto inkWithin = [&](const QRect &area) {
        QRect box;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            const QRgb *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            for (int x = area.left(); x <= area.right(); ++x)
                if (qAlpha(row[x]) != 0) box |= QRect(x, y, 1, 1);
        }
        return box;
    };
    const auto clear = [&](const QRect &area) {
        for (int y = area.top(); y <= area.bottom(); ++y)
            std::fill_n(reinterpret_cast<QRgb *>(image.scanLine(y)) + area.left(), area.width(), QRgb(0));
    };
    QRect box = inkWithin(around);
    const QRect inner = around.adjusted(around.left() > 0, around.top() > 0, -(around.right() < image.width() - 1),
                                        -(around.bottom() < image.height() - 1));
    if (box.isEmpty() || inner.contains(box)) {
        clear(around);
    } else {  // ink at the edge of what was read may run on beyond it
        box = inkWithin(image.rect());
        image.fill(Qt::transparent);
    }
    const QRectF offset = pixelArea(box).translated(-QPointF(picture::ToPixel(QPointF(at.x, at.y))));
    m_offsets.insert(text, offset);
    return offset;
}

LabelPlacer::LabelPlacer(const PlateModel &model, TextInk &ink)
    : m_model(&model),
      m_ink(&ink),
      m_inside(pixelArea(picture::PanelFramePixels())),
      m_gridCells(int(std::ceil(m_inside.width() / kGridCell)), int(std::ceil(m_inside.height() / kGridCell)))
{
    // The picture's frame and ticks, and apart from them its ground line (element -2), which
    // runs through the points on it. A label keeps clear of the frame and the ticks, but may stand
    // nearer to them than to what it names: no label names them, so none can be read as theirs.
    // The ground line it must not stand nearer to, unless what it names lies on it.
    QList<InkShape> frame = PictureInk(), ground;
    const QRectF band = pixelArea(picture::GroundBandPixels());
    frame.removeIf([&](const InkShape &s) {
        if (s.box != band) return false;
        ground.append(s);
        return true;
    });
    addObstacle(-1, true, false, frame);
    addObstacle(-2, true, false, ground);
    for (int k = 0; k < model.elements.size(); ++k) {
        const Element &e = model.elements[k];
        if (e.role == Role::Label || e.role == Role::Caption) {
            addObstacle(k, false, true, {{InkShape::Box, {}, {}, 0, m_ink->at(e.text, e.points[0])}});
            continue;
        }
        const QList<InkShape> shapes = InkShapesOf(e);
        if (!shapes.isEmpty()) addObstacle(k, isLine(e), false, shapes);
    }
    m_firstLabel = m_obstacles.size();
}

void LabelPlacer::addObstacle(int element, bool line, bool text, const QList<InkShape> &shapes)
{
    const InkOutline outline = shapes.size() == 1 ? outlineOf(shapes.first()) : InkOutline{boundsOf(shapes), {}, {}, 0};
    QList<QRectF> runs;
    if (shapes.size() > kBoxRun &&
        std::all_of(shapes.begin(), shapes.end(), [](const InkShape &s) { return s.kind == InkShape::Box; }))
        for (qsizetype k = 0; k < shapes.size(); k += kBoxRun)
            runs.append(boundsOf(std::span(shapes).subspan(size_t(k), size_t(std::min(kBoxRun, shapes.size() - k)))));
    m_obstacles.append({element, line, text, shapes, outline, runs});
    const qsizetype k = m_obstacles.size() - 1;
    const qsizetype cells = qsizetype(m_gridCells.width()) * m_gridCells.height();
    if (k % 64 == 0) m_near.resize(m_near.size() + cells, 0);
    const QRect covered = cellsOf(outline.bounds);
    for (int y = covered.top(); y <= covered.bottom(); ++y)
        for (int x = covered.left(); x <= covered.right(); ++x)
            m_near[k / 64 * cells + y * m_gridCells.width() + x] |= quint64(1) << (k % 64);
}

QRect LabelPlacer::cellsOf(const QRectF &area) const
{
    const auto cell = [&](double at, double from, int count) {
        return std::clamp(int(std::floor((at - from) / kGridCell)), 0, count - 1);
    };
    return QRect(QPoint(cell(area.left(), m_inside.left(), m_gridCells.width()),
                        cell(area.top(), m_inside.top(), m_gridCells.height())),
                 QPoint(cell(area.right(), m_inside.left(), m_gridCells.width()),
                        cell(area.bottom(), m_inside.top(), m_gridCells.height())));
}

double LabelPlacer::distanceTo(const QRectF &box, const Obstacle &o, double under, double cap) const
{
    double best = cap;
    if (!o.runs.isEmpty()) {
        // Boxes only: a run whose box stands no nearer than the best so far has no nearer box.
        for (qsizetype r = 0; r < o.runs.size(); ++r) {
            const QPointF gaps = boxGaps(o.runs[r], box);
            if (std::max(gaps.x(), gaps.y()) >= best) continue;
            for (qsizetype k = r * kBoxRun; k < std::min((r + 1) * kBoxRun, o.shapes.size()); ++k) {
                best = nearer(best, boxGaps(o.shapes[k].box, box));
                if (best < under) return best;
            }
        }
        return best;
    }
    for (const InkShape &s : o.shapes) {
        if (s.kind == InkShape::Box)  // the clearance of a box is the length of its gaps
            best = nearer(best, boxGaps(s.box, box));
        else if (s.kind == InkShape::Segment) {
            const double d = segmentToBox(s.a, s.b, box, best + s.reach);
            if (d < best + s.reach) best = std::min(best, d - s.reach);
        }
        else if (o.shapes.size() == 1 || clearanceAtLeast(box, outlineOf(s)) < best)
            best = std::min(best, Clearance(box, s));
        if (best < under) break;
    }
    return best;
}

std::optional<WPoint> LabelPlacer::place(const QString &text, const QList<int> &named, LabelSide side,
                                         double farthest, bool sideOnly)
{
    m_keptOutByLabels = false;
    if (named.isEmpty()) return std::nullopt;
    for (const int k : named)
        if (k < 0 || k >= m_model->elements.size()) return std::nullopt;
    if (const auto at = placeAlongFirst(text, named, side, farthest, sideOnly)) return at;
    // A line in pieces is labelled along the piece that carries its name where there is room,
    // and otherwise along its other pieces, the longest first.
    QList<int> others = named.mid(1);
    const auto length = [&](int k) {
        const QList<InkShape> shapes = InkShapesOf(m_model->elements[k]);
        if (shapes.size() != 1 || shapes.first().kind != InkShape::Segment) return 0.0;
        return QLineF(shapes.first().a, shapes.first().b).length();
    };
    std::stable_sort(others.begin(), others.end(), [&](int a, int b) { return length(a) > length(b); });
    for (const int k : others) {
        if (length(k) < 1) break;
        QList<int> around{k};
        for (const int j : named)
            if (j != k) around.append(j);
        if (const auto at = placeAlongFirst(text, around, side, farthest, sideOnly)) return at;
    }
    return std::nullopt;
}

std::optional<WPoint> LabelPlacer::placeAlongFirst(const QString &text, const QList<int> &named,
                                                   LabelSide side, double farthest, bool sideOnly)
{
    // Candidates round the first element (a point, or the longest piece of a line); the label
    // keeps to the rules against all of them.
    const Element &target = m_model->elements[named.first()];
    const QList<InkShape> targetShapes = [&] {
        QList<InkShape> out;
        for (const int k : named) out += InkShapesOf(m_model->elements[k]);
        return out;
    }();
    if (targetShapes.isEmpty()) return std::nullopt;
    QList<InkOutline> targetOutlines;
    for (const InkShape &s : targetShapes) targetOutlines.append(outlineOf(s));
    // Read only: a placer copied for a trial shares them with the one it was copied from.
    const QList<Obstacle> &obstacles = m_obstacles;
    const QRectF ink = m_ink->offset(text);
    const QPointF half(ink.width() / 2, ink.height() / 2);

    // The pixel centres the label's box may take, nearest first: round a point, or either side
    // of a line at places along it; each worked out when it is tried, as most never are.
    struct Candidate {
        QPointF centre;
        QPointF away;  // the direction from what it names
        QPointF from;  // the point of what it names it stands off
    };
    // The centre of a box whose edge stands `gap` pixels from `at` along `direction`.
    const auto centreOff = [&](QPointF at, QPointF direction, double gap) {
        return at + direction * gap +
               QPointF(direction.x() * half.x(), direction.y() * half.y()) *
                       (1 / std::max(std::fabs(direction.x()), std::fabs(direction.y())));
    };
    static constexpr std::array<double, 10> kGaps{3, 4, 5.5, 7, 9, 12, 15, 19, 24, 30};
    const qsizetype levels = std::upper_bound(kGaps.begin(), kGaps.end(), farthest) - kGaps.begin();
    // How near to what it names a label whose box is centred on one of these places, or on any
    // place between them (before its anchor is rounded), may stand: the least clearance of that
    // box, moved as far as rounding moves it, to the named shapes' outlines.
    const auto nearestFrom = [&](QPointF first, QPointF last) {
        const QRectF b0(first - half, ink.size()), b1(last - half, ink.size());
        const QRectF reach = b0.united(b1).adjusted(-kRoundingX, -kRoundingY, kRoundingX, kRoundingY);
        double out = std::numeric_limits<double>::infinity();
        for (const InkOutline &o : targetOutlines) {
            const QPointF gaps = boxGaps(o.bounds, reach);
            double gap = std::max(gaps.x(), gaps.y());
            if (!o.across.isNull()) {
                // The centres' distance across the line changes linearly between the two.
                const double at0 = QPointF::dotProduct(first - o.from, o.across);
                const double at1 = QPointF::dotProduct(last - o.from, o.across);
                const double centreAcross = (at0 > 0) == (at1 > 0) ? std::min(std::fabs(at0), std::fabs(at1)) : 0;
                const double boxAcross = ((ink.width() + 2 * kRoundingX) * std::fabs(o.across.x()) +
                                          (ink.height() + 2 * kRoundingY) * std::fabs(o.across.y())) / 2;
                gap = std::max(gap, centreAcross - boxAcross - o.reach);
            }
            out = std::min(out, gap - 1e-6);
        }
        return out;
    };
    // The places of one gap, and how near to what it names a label at that gap may stand.
    qsizetype perLevel = 0;
    static const std::array<QPointF, 16> directions = [] {
        std::array<QPointF, 16> out;
        for (int k = 0; k < 16; ++k) {
            const double t = k * std::numbers::pi / 8;
            out[size_t(k)] = QPointF(std::cos(t), -std::sin(t));
        }
        return out;
    }();
    // Along a trace from its end away from the ground line; along any other line from its middle.
    static const QList<double> fromEndAlong = [] {
        QList<double> out;
        for (double t = 0.95; t > 0.04; t -= 0.03) out.append(t);
        return out;
    }();
    static const QList<double> fromMiddleAlong = [] {
        QList<double> out{0.5};
        for (double s = 0.03; s < 0.47; s += 0.03) out << 0.5 + s << 0.5 - s;
        return out;
    }();
    QPointF a, d, normal;
    const QList<double> *along = nullptr;  // none: round a point
    double width = 0;
    if (target.role == Role::Point) {
        a = targetShapes.first().a;
        perLevel = directions.size();
    } else if (targetShapes.first().kind == InkShape::Segment) {
        a = targetShapes.first().a;
        QPointF b = targetShapes.first().b;
        // A trace is labelled near its end away from the ground line, as a teacher does.
        const bool fromEnd = target.role == Role::Trace;
        if (fromEnd && std::fabs(a.y() - kGround) > std::fabs(b.y() - kGround)) std::swap(a, b);
        d = b - a;
        const double length = std::hypot(d.x(), d.y());
        if (length < 1) return std::nullopt;
        normal = QPointF(-d.y() / length, d.x() / length);
        along = fromEnd ? &fromEndAlong : &fromMiddleAlong;
        perLevel = along->size() * 2;
        width = target.pen.width / 2.0;
    } else {
        return std::nullopt;
    }
    const auto candidateAt = [&](qsizetype n) {
        if (!along) {
            const QPointF &direction = directions[size_t(n % perLevel)];
            return Candidate{centreOff(a, direction, kGaps[size_t(n / perLevel)]), direction, a};
        }
        const qsizetype k = n % perLevel;
        const QPointF at = a + d * (*along)[k / 2];
        const QPointF direction = k % 2 == 0 ? normal * 1.0 : normal * -1.0;
        return Candidate{centreOff(at, direction, kGaps[size_t(n / perLevel)] + width), direction, at};
    };
    const auto levelNearest = [&](qsizetype level) {
        double nearest = std::numeric_limits<double>::infinity();
        if (!along) {
            for (const QPointF &direction : directions) {
                const QPointF centre = centreOff(a, direction, kGaps[size_t(level)]);
                nearest = std::min(nearest, nearestFrom(centre, centre));
            }
            return nearest;
        }
        const auto [first, last] = std::minmax_element(along->begin(), along->end());
        for (const double sign : {1.0, -1.0}) {
            const double off = kGaps[size_t(level)] + width;
            nearest = std::min(nearest, nearestFrom(centreOff(a + d * *first, normal * sign, off),
                                                    centreOff(a + d * *last, normal * sign, off)));
        }
        return nearest;
    };
    const qsizetype candidates = perLevel * levels;

    const auto onSide = [&](QPointF away) {
        switch (side) {
            case LabelSide::Any:
                return true;
            case LabelSide::Above:
                return away.y() < -0.3;
            case LabelSide::Below:
                return away.y() > 0.3;
            case LabelSide::Left:
                return away.x() < -0.3;
            case LabelSide::Right:
                return away.x() > 0.3;
        }
        return true;
    };
    // Lines through a named point stand as near to its label as the point does: they do not count
    // against it.
    const auto throughTarget = [&](const Obstacle &o) {
        if (target.role != Role::Point) return false;
        // The ground line runs through a point on it as any line does.
        if (o.element == -2)
            return std::fabs(targetShapes.first().a.y() - pixelArea(picture::GroundBandPixels()).center().y()) < 1.5;
        const QPointF centre = targetShapes.first().a;
        for (const InkShape &s : o.shapes) {
            if (s.kind == InkShape::Segment && DistanceToSegment(centre, s.a, s.b) <= s.reach + 0.5) return true;
            // So does an arc that carries a depth to the point or from it: one of its dots is on
            // the point's pixel or beside it.
            if (s.kind == InkShape::Box && o.element >= 0 && pointToBox(centre, s.box) <= 1) return true;
        }
        return false;
    };

    // A line drawn along the named one (i` on a projecting plane's trace, one plane given twice)
    // is as near to the label as the named line is: it does not count against it either.
    const auto alongTarget = [&](const Obstacle &o) {
        const InkShape &t = targetShapes.first();
        if (t.kind != InkShape::Segment) return false;
        // A trace along the ground line (a plane through it) lies on the picture's ground line.
        if (o.element == -2) {
            const double ground = pixelArea(picture::GroundBandPixels()).center().y();
            return std::fabs(t.a.y() - ground) < 1.5 && std::fabs(t.b.y() - ground) < 1.5;
        }
        const QPointF d = t.b - t.a;
        const double length = std::hypot(d.x(), d.y());
        if (length < 1) return false;
        const auto off = [&](QPointF p) { return std::fabs((p.x() - t.a.x()) * d.y() - (p.y() - t.a.y()) * d.x()) / length; };
        for (const InkShape &s : o.shapes)
            if (s.kind != InkShape::Segment || off(s.a) > 1 || off(s.b) > 1) return false;
        return !o.shapes.isEmpty();
    };
    // What each obstacle is to this label: one it names, left out; a line that stands against
    // it, which it must be nearer to what it names than to; anything else, only kept apart from.
    // The picture's frame and ticks (element -1 and a line) are a backdrop: kept clear of, and
    // the farther the better, but never taken for what the label names.
    enum class Against { Named, Rival, Backdrop, Apart };
    const QList<Against> against = [&] {
        QList<Against> out;
        for (const Obstacle &o : obstacles)
            out.append(named.contains(o.element)                          ? Against::Named
                       : o.element == -1 && o.line                        ? Against::Backdrop
                       : o.line && !throughTarget(o) && !alongTarget(o) ? Against::Rival
                                                                          : Against::Apart);
        return out;
    }();
    // The score gains at most this much from the other lines' distance.
    constexpr double kOtherWeight = 0.15, kOtherCap = 12;
    const auto inPanel = [&](const QRectF &box) {
        return !box.isEmpty() && box.left() >= m_inside.left() && box.right() <= m_inside.right() &&
               box.top() >= m_inside.top() && box.bottom() <= m_inside.bottom();
    };
    // The anchor of each candidate in whole world units, and the box where it really lands.
    const auto anchorOf = [&](const Candidate &c) {
        const QPointF anchorPixel = c.centre - half - ink.topLeft();
        return WPoint{roundedHalfAway(anchorPixel.x() / picture::kPixelsPerUnitX),
                      roundedHalfAway(anchorPixel.y() / picture::kPixelsPerUnitY)};
    };
    const auto boxAt = [&](WPoint anchor) { return ink.translated(pixelOf(anchor)); };
    // How near a label at a gap or any farther one may stand, worked out from the farthest gap
    // inwards once the first place is found; NaN: not yet.
    std::array<double, kGaps.size() + 1> fromLevelOn;
    fromLevelOn.fill(std::numeric_limits<double>::quiet_NaN());
    fromLevelOn[size_t(levels)] = std::numeric_limits<double>::infinity();
    const auto nearestFromLevel = [&](qsizetype level) {
        qsizetype k = level;
        while (std::isnan(fromLevelOn[size_t(k)])) ++k;
        for (--k; k >= level; --k) fromLevelOn[size_t(k)] = std::min(fromLevelOn[size_t(k + 1)], levelNearest(k));
        return fromLevelOn[size_t(level)];
    };
    std::optional<WPoint> best;
    double bestScore = std::numeric_limits<double>::infinity();
    std::array<qsizetype, 8> spoilers;
    spoilers.fill(-1);
    for (qsizetype n = 0; n < candidates; ++n) {
        // No place from here on beats the best so far, however far the other lines stand.
        if (n % perLevel == 0 && bestScore < std::numeric_limits<double>::infinity() &&
            nearestFromLevel(n / perLevel) - kOtherWeight * kOtherCap >= bestScore - 1e-9)
            break;
        const Candidate c = candidateAt(n);
        const WPoint anchor = anchorOf(c);
        const QRectF box = boxAt(anchor);
        if (!inPanel(box)) continue;
        // Not better than the best so far however far the other lines stand: not worth measuring.
        const bool wrongSide = !onSide(c.away);
        if (wrongSide && sideOnly) continue;
        const double sidePenalty = wrongSide ? 8 : 0;
        const auto beatsBest = [&](double toTarget) {
            return toTarget - kOtherWeight * kOtherCap + sidePenalty < bestScore - 1e-9;
        };
        // The named shape whose outline comes nearest is measured first; the others only where
        // their outlines come nearer than it (a little under their ink, as ever).
        QVarLengthArray<double, 4> targetAtLeast;
        qsizetype nearest = 0;
        for (const InkOutline &o : targetOutlines) {
            targetAtLeast.append(clearanceAtLeast(box, o));
            if (targetAtLeast.last() < targetAtLeast[nearest]) nearest = targetAtLeast.size() - 1;
        }
        if (!beatsBest(targetAtLeast[nearest])) continue;
        // Where the label stands as far as this or farther, the place cannot beat the best so
        // far (a pixel to spare): how much farther is not measured.
        const double enough = bestScore + kOtherWeight * kOtherCap - sidePenalty + 1;
        const auto clearanceUnder = [&](const InkShape &s) {
            if (s.kind != InkShape::Segment) return Clearance(box, s);
            return segmentToBox(s.a, s.b, box, enough + s.reach) - s.reach;
        };
        double toTarget = -std::numeric_limits<double>::infinity();
        // Measures how far the label stands from what it names; false where that rules the
        // place out.
        const auto measureTarget = [&] {
            toTarget = clearanceUnder(targetShapes[nearest]);
            for (qsizetype k = 0; k < targetShapes.size(); ++k)
                if (k != nearest && targetAtLeast[k] < toTarget)
                    toTarget = std::min(toTarget, clearanceUnder(targetShapes[k]));
            return toTarget < enough - 0.5 && toTarget >= kLabelClearance && beatsBest(toTarget);
        };
        // A point is measured at once; a line, dearer to measure, once nothing near spoils the
        // place for a label as near to it as its outline allows.
        const bool measuredFirst = targetShapes[nearest].kind != InkShape::Segment;
        if (measuredFirst && !measureTarget()) continue;
        const double toTargetAtLeast = measuredFirst ? toTarget : targetAtLeast[nearest];
        const auto keepFrom = [&](const Obstacle &o) {
            return !o.text                               ? kLabelClearance + 0.25
                   : SideBySide(box, o.shapes.first().box) ? kLabelWordSpacing
                                                           : kLabelSpacing;
        };
        // Whether an obstacle `d` off the label spoils the place, for a label `from` off what it
        // names or farther: too near to it, or a line nearer than what it names or near enough
        // that the place cannot beat the best so far, the score never under the one with that
        // line.
        const auto spoilsFrom = [&](double from, qsizetype i, double d, double keep) {
            return d < keep ||
                   (against[i] == Against::Rival &&
                    (from > d + 1e-9 ||
                     from - kOtherWeight * std::min(d, kOtherCap) + sidePenalty >= bestScore - 1e-9));
        };
        // The obstacles that spoilt the last places most often spoil the next one too: measured
        // first, they spare measuring the others.
        bool spoilt = false;
        // Those measured and found not to spoil it, and how far they stand.
        QVarLengthArray<std::pair<qsizetype, double>, 4> measured;
        // A line spoils the place nearer than the farthest of: what it keeps from anything, what
        // it names, and where the score could no longer beat the best so far (a pixel to spare);
        // never as far as the other lines matter (below).
        const double spoilingRival =
                std::max({kLabelClearance + 0.25, toTargetAtLeast,
                          (toTargetAtLeast + sidePenalty - bestScore) / kOtherWeight}) + 1;
        for (const qsizetype i : spoilers) {
            if (i < 0) break;
            const Obstacle &o = obstacles[i];
            const double keep = keepFrom(o);
            const double atLeast = clearanceAtLeast(box, o.outline);
            if (!spoilsFrom(toTargetAtLeast, i, atLeast, keep)) continue;  // nor does it any farther
            const double cap = against[i] == Against::Rival ? spoilingRival : keep;
            const double d = distanceTo(box, o, keep, cap);
            if (spoilsFrom(toTargetAtLeast, i, d, keep)) {
                spoilt = true;
                m_keptOutByLabels = m_keptOutByLabels || i >= m_firstLabel;
                break;
            }
            if (d < cap) measured.append({i, d});  // as far as it stands, not only as far as the cap
        }
        if (spoilt) continue;
        if (!measuredFirst && !measureTarget()) continue;
        // The other lines matter nearer than this, where they may stand nearer than what the
        // label names or make its score.
        const double mattering = std::max(toTarget, kOtherCap) + 1;
        const auto spoils = [&](qsizetype i, double d, double keep) { return spoilsFrom(toTarget, i, d, keep); };
        // The last to spoil a place is measured first from then on.
        const auto spoiltBy = [&](qsizetype i) {
            auto end = std::find(spoilers.begin(), spoilers.end(), i);
            if (end == spoilers.end()) --end;
            std::move_backward(spoilers.begin(), end, end + 1);
            spoilers.front() = i;
        };
        // The nearest rival line, which must stand farther than what the label names, and the
        // nearest of those and the backdrop, which the label's score rewards being away from.
        double other = std::numeric_limits<double>::infinity(), away = other;
        bool clear = true;
        // An obstacle whose outline stands `reach` or farther off the box across or down stands
        // clear of all that matters (below): only those in the squares nearer are looked at, in
        // the same order as ever.
        const double reach = std::max(mattering, kLabelWordSpacing) + 1;
        const QRect cells = cellsOf(box.adjusted(-reach, -reach, reach, reach));
        const qsizetype cellCount = qsizetype(m_gridCells.width()) * m_gridCells.height();
        QVarLengthArray<quint64, 4> nearby(m_near.size() / cellCount, 0);
        for (qsizetype w = 0; w < nearby.size(); ++w)
            for (int y = cells.top(); y <= cells.bottom(); ++y)
                for (int x = cells.left(); x <= cells.right(); ++x)
                    nearby[w] |= std::as_const(m_near)[w * cellCount + y * m_gridCells.width() + x];
        for (qsizetype w = 0; w < nearby.size() && clear; ++w) {
            for (quint64 bits = nearby[w]; bits != 0 && clear; bits &= bits - 1) {
                const qsizetype i = w * 64 + std::countr_zero(bits);
                if (against[i] == Against::Named) continue;
                const Obstacle &o = obstacles[i];
                const double keep = keepFrom(o);
                // Where the obstacle's outline stands clear of all that matters, so does its ink; the
                // rectangle round it is measured first, the line it lies on only where that is not enough.
                const auto clearOf = [&](double atLeast) {
                    if (atLeast < keep) return false;
                    switch (against[i]) {
                        case Against::Rival:
                            return atLeast >= std::min(other, mattering);
                        case Against::Backdrop:
                            return atLeast >= std::min(away, kOtherCap + 1);
                        default:
                            return true;
                    }
                };
                const QPointF gaps = boxGaps(o.outline.bounds, box);
                if (clearOf(std::max(gaps.x(), gaps.y()) - 1e-6)) continue;
                if (clearOf(clearanceAtLeast(box, o.outline))) continue;
                // Beyond what matters, how far does not count: nor, for a line, beyond the nearest
                // of its kind so far, which keeps the place or spoils it as well as a farther one
                // would (that one was measured against the same bounds and kept it).
                const auto known = std::find_if(measured.begin(), measured.end(), [i](const auto &m) { return m.first == i; });
                const double d = known != measured.end() ? known->second
                                 : distanceTo(box, o, keep,
                                              against[i] == Against::Rival      ? std::min(other, mattering)
                                              : against[i] == Against::Backdrop ? std::min(away, kOtherCap + 1)
                                                                                 : keep);
                if (spoils(i, d, keep)) {
                    clear = false;
                    m_keptOutByLabels = m_keptOutByLabels || i >= m_firstLabel;
                    spoiltBy(i);
                } else if (against[i] == Against::Rival) {
                    other = std::min(other, d);
                    away = std::min(away, d);
                } else if (against[i] == Against::Backdrop) {
                    away = std::min(away, d);
                }
            }
        }
        if (!clear || toTarget > other + 1e-9) continue;
        const double score = toTarget - kOtherWeight * std::min(away, kOtherCap) + sidePenalty;
        if (score < bestScore - 1e-9) {
            bestScore = score;
            best = anchor;
        }
    }
    if (best) addLabel(text, *best);
    return best;
}

void LabelPlacer::addLabel(const QString &text, WPoint anchor)
{
    addObstacle(-1, false, true, {{InkShape::Box, {}, {}, 0, m_ink->at(text, anchor)}});
}

}  // namespace plates
