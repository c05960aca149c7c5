// The live 3-D scene: planes cut to the first quarter, the camera fitted to the picture, the
// turned and folded views, and their drawing.
#include "plates/livescene.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>
#include <QTransform>
#include <algorithm>
#include <array>
#include <cmath>

#include "plates/picture.h"
#include "plates/startup.h"

namespace plates {

namespace {

Vec3 operator+(Vec3 a, Vec3 b)
{
    return {a.x + b.x, a.depth + b.depth, a.height + b.height};
}
Vec3 operator-(Vec3 a, Vec3 b)
{
    return {a.x - b.x, a.depth - b.depth, a.height - b.height};
}
Vec3 operator*(double s, Vec3 a)
{
    return {s * a.x, s * a.depth, s * a.height};
}
double dot(Vec3 a, Vec3 b)
{
    return a.x * b.x + a.depth * b.depth + a.height * b.height;
}
Vec3 crossed(Vec3 a, Vec3 b)
{
    return {a.depth * b.height - a.height * b.depth, a.height * b.x - a.x * b.height,
            a.x * b.depth - a.depth * b.x};
}
Vec3 unit(Vec3 a)
{
    return (1 / std::sqrt(dot(a, a))) * a;
}

constexpr Vec3 kMiddle{(kSpaceLeft + kSpaceRight) / 2, kSpaceDepth / 2, kSpaceHeight / 2};
// Within this of a face of the quarter, a point lies on it: the planes' equations come from
// world units, and cutting leaves rounding far below a pixel.
constexpr double kOnFace = 1e-6;

// A half-space f(p) >= 0, as a plane's equation or a face of the quarter.
using Side = std::array<double, 4>;  // a·x + b·depth + c·height - d

double valueOn(const Side &s, Vec3 p)
{
    return s[0] * p.x + s[1] * p.depth + s[2] * p.height - s[3];
}

// Solves the square system a·x = b by Gaussian elimination with partial pivoting; Qt's
// matrices have no solver.
template <size_t N>
std::array<double, N> solve(std::array<std::array<double, N>, N> a, std::array<double, N> b)
{
    for (size_t col = 0; col < N; ++col) {
        size_t pivot = col;
        for (size_t r = col + 1; r < N; ++r)
            if (std::fabs(a[r][col]) > std::fabs(a[pivot][col])) pivot = r;
        std::swap(a[col], a[pivot]);
        std::swap(b[col], b[pivot]);
        for (size_t r = col + 1; r < N; ++r) {
            const double f = a[r][col] / a[col][col];
            for (size_t c = col; c < N; ++c) a[r][c] -= f * a[col][c];
            b[r] -= f * b[col];
        }
    }
    std::array<double, N> x{};
    for (size_t r = N; r-- > 0;) {
        double s = b[r];
        for (size_t c = r + 1; c < N; ++c) s -= a[r][c] * x[c];
        x[r] = s / a[r][r];
    }
    return x;
}

// The picture's camera and the part of the first quarter it shows. The hand-drawn picture is
// not quite a perspective: its ground and front edges do not run to one vanishing point. So
// the camera takes V's four corners exactly (V is the rectangle over the panel's width and
// height), its depth axis is the least-squares fit that puts H's front corners nearest the
// picture's at the panel's depth, and H is then as much of the horizontal plane as the picture
// shows: its front corners are where the camera sees the picture's, near that depth.
struct Fit {
    Camera camera;
    Vec3 frontLeft, frontRight;
    std::array<Side, 6> quarter;
};

Fit fitPicture()
{
    using namespace picture;
    const QPointF groundLeft = ToPixel(kGroundEdgeLeft), groundRight = ToPixel(kGroundEdgeRight);
    const QPointF topLeft = ToPixel({kGroundEdgeLeft.x(), kTopEdgeY});
    const QPointF topRight = ToPixel({kGroundEdgeRight.x(), kTopEdgeY});
    const QPointF frontLeft = ToPixel(kFrontEdgeLeft), frontRight = ToPixel(kFrontEdgeRight);
    // V: (x, height) to pixels.
    QTransform v;
    QTransform::quadToQuad(
        QPolygonF{{kSpaceLeft, 0}, {kSpaceRight, 0}, {kSpaceRight, kSpaceHeight}, {kSpaceLeft, kSpaceHeight}},
        QPolygonF{groundLeft, groundRight, topRight, topLeft}, v);
    // The camera's columns for x, height and 1 are V's; its column for depth d = (dx, dy, dw)
    // meets u·w = x·w and v·w = y·w at the two front corners, in the least-squares sense.
    const std::array<double, 3> cx{v.m11(), v.m12(), v.m13()}, c1{v.m31(), v.m32(), v.m33()};
    std::array<std::array<double, 3>, 3> normal{};
    std::array<double, 3> rhs{};
    for (const auto &[x, px] : {std::pair{kSpaceLeft, frontLeft}, std::pair{kSpaceRight, frontRight}})
        for (int axis = 0; axis < 2; ++axis) {
            const double target = axis == 0 ? px.x() : px.y();
            // D·(d_axis - target·d_w) = target·(x·cx_w + c1_w) - (x·cx_axis + c1_axis)
            std::array<double, 3> row{};
            row[size_t(axis)] = kSpaceDepth;
            row[2] = -target * kSpaceDepth;
            const double value = target * (x * cx[2] + c1[2]) - (x * cx[size_t(axis)] + c1[size_t(axis)]);
            for (size_t i = 0; i < 3; ++i) {
                for (size_t j = 0; j < 3; ++j) normal[i][j] += row[i] * row[j];
                rhs[i] += row[i] * value;
            }
        }
    const std::array<double, 3> cd = solve(normal, rhs);
    const std::array<double, 3> ch{v.m21(), v.m22(), v.m23()};
    Fit fit;
    fit.camera.matrix = QMatrix4x4(float(cx[0]), float(cd[0]), float(ch[0]), float(c1[0]),  //
                                   float(cx[1]), float(cd[1]), float(ch[1]), float(c1[1]),  //
                                   float(cx[2]), float(cd[2]), float(ch[2]), float(c1[2]),  //
                                   float(cx[2]), float(cd[2]), float(ch[2]), float(c1[2]));
    // H: (x, depth) to pixels, and back.
    const QTransform h(cx[0], cx[1], cx[2], cd[0], cd[1], cd[2], c1[0], c1[1], c1[2]);
    const QTransform back = h.inverted();
    const QPointF fl = back.map(frontLeft), fr = back.map(frontRight);
    fit.frontLeft = {fl.x(), fl.y(), 0};
    fit.frontRight = {fr.x(), fr.y(), 0};
    // The quarter: in front of V, over H, under V's top edge, and inside the upright walls on
    // H's left, right and front edges.
    const auto wall = [](Vec3 a, Vec3 b) {
        // Upright through a and b, with the middle of the ground line's run on its inner side.
        Side s{b.depth - a.depth, a.x - b.x, 0, 0};
        s[3] = s[0] * a.x + s[1] * a.depth;
        if (valueOn(s, {(kSpaceLeft + kSpaceRight) / 2, 1, 1}) < 0) s = {-s[0], -s[1], 0, -s[3]};
        return s;
    };
    const Vec3 gl{kSpaceLeft, 0, 0}, gr{kSpaceRight, 0, 0};
    fit.quarter = {Side{0, 1, 0, 0},        Side{0, 0, 1, 0},         Side{0, 0, -1, -kSpaceHeight},
                   wall(gl, fit.frontLeft), wall(gr, fit.frontRight), wall(fit.frontLeft, fit.frontRight)};
    return fit;
}

const Fit &pictureFit()
{
    static const Fit fit = fitPicture();
    return fit;
}

// Cuts a convex polygon to one side of a plane (the polygon clipping of Sutherland and
// Hodgman, against one plane at a time).
QList<Vec3> cut(const QList<Vec3> &polygon, const Side &side)
{
    QList<Vec3> out;
    const qsizetype n = polygon.size();
    for (qsizetype k = 0; k < n; ++k) {
        const Vec3 a = polygon[k], b = polygon[(k + 1) % n];
        const double fa = valueOn(side, a), fb = valueOn(side, b);
        if (fa >= 0) out.append(a);
        if ((fa >= 0) != (fb >= 0)) out.append(a + (fa / (fa - fb)) * (b - a));
    }
    return out;
}

QList<Vec3> cutToQuarter(QList<Vec3> polygon)
{
    for (const Side &s : pictureFit().quarter) polygon = cut(polygon, s);
    return polygon;
}

// The plane as a polygon wider than the quarter, then cut to it.
QList<Vec3> planeInQuarter(const Plane &plane)
{
    const Vec3 n{plane.equation[0], plane.equation[1], plane.equation[2]};
    const Vec3 foot = kMiddle - (plane.valueAt(kMiddle) / dot(n, n)) * n;
    // Any direction not along the normal gives the plane's first axis.
    const Vec3 other = std::fabs(n.x) < std::fabs(n.height) ? Vec3{1, 0, 0} : Vec3{0, 0, 1};
    const Vec3 u = unit(crossed(n, other)), v = unit(crossed(n, u));
    constexpr double kFar = 4000;
    return cutToQuarter({foot + kFar * u + kFar * v, foot - kFar * u + kFar * v, foot - kFar * u - kFar * v,
                         foot + kFar * u - kFar * v});
}

// The first edge of a polygon that lies on the face where `coordinate` is 0.
std::optional<Segment3> edgeOn(const QList<Vec3> &polygon, double Vec3::*coordinate)
{
    const qsizetype n = polygon.size();
    for (qsizetype k = 0; k < n && n > 1; ++k) {
        const Vec3 a = polygon[k], b = polygon[(k + 1) % n];
        if (std::fabs(a.*coordinate) < kOnFace && std::fabs(b.*coordinate) < kOnFace &&
            dot(b - a, b - a) > kOnFace)
            return Segment3{a, b};
    }
    return std::nullopt;
}

ScenePlane scenePlane(const QString &name, const Plane &plane, const Plane &other)
{
    ScenePlane s;
    s.name = name;
    s.colour = plane.colour;
    s.equation = plane.equation;
    s.outline = planeInQuarter(plane);
    s.positive = cut(s.outline, other.equation);
    const Side opposite{-other.equation[0], -other.equation[1], -other.equation[2], -other.equation[3]};
    s.negative = cut(s.outline, opposite);
    s.traceV = edgeOn(s.outline, &Vec3::depth);
    s.traceH = edgeOn(s.outline, &Vec3::height);
    return s;
}

// The line cut to the quarter: the parameters where it enters and leaves each pair of faces.
std::optional<Segment3> lineInQuarter(const Line3 &line)
{
    double from = -1e9, to = 1e9;
    for (const Side &s : pictureFit().quarter) {
        const double at = valueOn(s, line.point);
        const double rate =
            s[0] * line.direction.x + s[1] * line.direction.depth + s[2] * line.direction.height;
        if (std::fabs(rate) < 1e-12) {
            if (at < -kOnFace) return std::nullopt;
            continue;
        }
        const double t = -at / rate;
        if (rate > 0)
            from = std::max(from, t);
        else
            to = std::min(to, t);
    }
    if (to - from < kOnFace) return std::nullopt;
    return Segment3{line.point + from * line.direction, line.point + to * line.direction};
}

// Where the line crosses the face where `coordinate` is 0, if it does inside the quarter.
std::optional<Vec3> pierce(const Line3 &line, double Vec3::*coordinate)
{
    const double rate = line.direction.*coordinate;
    if (std::fabs(rate) < 1e-12) return std::nullopt;
    const Vec3 p = line.point + (-(line.point.*coordinate) / rate) * line.direction;
    if (!InQuarter(p)) return std::nullopt;
    return p;
}

// The eye as a point of space (the picture camera's is a real one).
Vec3 eyePoint(const Camera &c)
{
    const QVector4D e = c.eye();
    return {e.x() / e.w(), e.y() / e.w(), e.z() / e.w()};
}

// The picture camera's eye, seen from the middle of the quarter: its bearing from the ground
// line's direction toward the viewer, and its elevation, in degrees.
struct Bearing {
    double turn, tilt;
};
Bearing bearingOf(Vec3 eye)
{
    const Vec3 d = eye - kMiddle;
    return {std::atan2(d.depth, d.x) * 180 / M_PI,
            std::atan2(d.height, std::hypot(d.x, d.depth)) * 180 / M_PI};
}

// The eye keeps this far from H and from V, in degrees seen from the middle of the quarter.
constexpr double kLowestTilt = 5, kHighestTilt = 80, kSideTurn = 10;

QPolygonF projected(const Camera &camera, const QList<Vec3> &points)
{
    QPolygonF out;
    for (const Vec3 &p : points) out << camera.project(p);
    return out;
}

QColor paletteColour(const delgraph::PaletteRecord &palette, int index)
{
    const delgraph::ColorValue c = palette.colors[size_t(index & 15)];
    return QColor(delgraph::RedOf(c), delgraph::GreenOf(c), delgraph::BlueOf(c));
}

QColor mixed(const QColor &a, const QColor &b, double t)
{
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

// A trace on its own plane's fill would vanish: in space it is drawn darker than the plane.
QColor spaceTraceColour(const QColor &plane)
{
    return plane.darker(160);
}

void line(QPainter &p, const Camera &camera, Segment3 s, const QColor &colour, double width)
{
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(camera.project(s.a), camera.project(s.b));
}

// A filled polygon with an antialiased outline. Antialiasing the fill as well costs some ten
// times as much at full-screen size; the outline alone smooths the edges.
void region(QPainter &p, const QPolygonF &polygon, const QBrush &fill, const QColor &outline)
{
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPolygon(polygon);
    p.setRenderHint(QPainter::Antialiasing, true);
    // One device pixel wide, which Qt draws by its fast cosmetic path, edge by edge: a stroked
    // polygon is rasterized over its whole bounding box.
    QPen pen(outline, 1);
    pen.setCosmetic(true);
    p.setPen(pen);
    for (qsizetype k = 0; k < polygon.size(); ++k) p.drawLine(polygon[k], polygon[(k + 1) % polygon.size()]);
}

// The point of V (depth 0), or of H (height 0), that a camera shows at a pixel.
Vec3 seenOnProjectionPlane(const Camera &camera, QPointF pixel, bool onV)
{
    const QMatrix4x4 &m = camera.matrix;
    const int across = onV ? 2 : 1;  // the column of height, or of depth
    const QTransform plane(m(0, 0), m(1, 0), m(3, 0), m(0, across), m(1, across), m(3, across), m(0, 3),
                           m(1, 3), m(3, 3));
    const QPointF q = plane.inverted().map(pixel);
    return onV ? Vec3{q.x(), 0, q.y()} : Vec3{q.x(), q.y(), 0};
}

// Where the picture's letters stand on their planes: the points of V and of H that the
// picture camera shows at their boxes' top-left pixels.
const std::array<Vec3, 2> &letterPlaces()
{
    static const std::array<Vec3, 2> places = [] {
        const std::array<PlaneLetter, 2> &letters = PlaneLetters();
        return std::array<Vec3, 2>{seenOnProjectionPlane(PictureCamera(), letters[0].at, true),
                                   seenOnProjectionPlane(PictureCamera(), letters[1].at, false)};
    }();
    return places;
}

Segment3 foldedSegment(Segment3 s, double fold)
{
    return {Folded(s.a, fold), Folded(s.b, fold)};
}

}  // namespace

LiveScene BuildLiveScene(const Plane &P, const Plane &Q)
{
    LiveScene scene;
    scene.P = scenePlane(QStringLiteral("P"), P, Q);
    scene.Q = scenePlane(QStringLiteral("Q"), Q, P);
    if (const std::optional<Line3> i = Intersection(P, Q)) {
        scene.line = lineInQuarter(*i);
        scene.pierceV = pierce(*i, &Vec3::depth);
        scene.pierceH = pierce(*i, &Vec3::height);
    }
    return scene;
}

QPointF Camera::project(Vec3 p) const
{
    const QVector4D r = matrix * QVector4D(float(p.x), float(p.depth), float(p.height), 1);
    return {r.x() / r.w(), r.y() / r.w()};
}

QVector4D Camera::eye() const
{
    // The point every row of the camera sends to 0: the four signed 3 x 3 minors of rows 0, 1
    // and 3.
    const QVector4D a = matrix.row(0), b = matrix.row(1), c = matrix.row(3);
    const auto minor = [&](int i, int j, int k) {
        return double(a[i]) * (double(b[j]) * c[k] - double(b[k]) * c[j]) -
               double(a[j]) * (double(b[i]) * c[k] - double(b[k]) * c[i]) +
               double(a[k]) * (double(b[i]) * c[j] - double(b[j]) * c[i]);
    };
    QVector4D e(float(minor(1, 2, 3)), float(-minor(0, 2, 3)), float(minor(0, 1, 3)), float(-minor(0, 1, 2)));
    // A real eye comes with w 1; one at infinity looks from the viewer's side of V.
    if (std::fabs(e.w()) > 1e-6f * e.toVector3D().length())
        e /= e.w();
    else if (e.y() < 0)
        e = -e;
    return e;
}

Camera PictureCamera()
{
    return pictureFit().camera;
}

std::array<Vec3, 2> FrontCorners()
{
    return {pictureFit().frontLeft, pictureFit().frontRight};
}

bool InQuarter(Vec3 p, double margin)
{
    for (const Side &s : pictureFit().quarter)
        if (valueOn(s, p) / std::hypot(s[0], s[1], s[2]) < -margin) return false;
    return true;
}

ViewAngles Limited(ViewAngles angles)
{
    const Bearing from = bearingOf(eyePoint(PictureCamera()));
    // Angles within the limits come back as they were given, not as the sums round them.
    const auto limit = [](double from, double by, double lowest, double highest) {
        return from + by < lowest ? lowest - from : from + by > highest ? highest - from : by;
    };
    return {limit(from.turn, angles.turn, kSideTurn, 180 - kSideTurn),
            limit(from.tilt, angles.tilt, kLowestTilt, kHighestTilt)};
}

Camera TurnedCamera(ViewAngles angles)
{
    angles = Limited(angles);
    const Camera picture = PictureCamera();
    const Bearing from = bearingOf(eyePoint(picture));
    // Turning the eye about the middle is turning space the other way under the picture's
    // camera: first about the vertical, then about the level axis square to the eye's bearing.
    const double b = from.turn * M_PI / 180;
    const QVector3D level(float(std::sin(b)), float(-std::cos(b)), 0);
    const QVector3D middle(float(kMiddle.x), float(kMiddle.depth), float(kMiddle.height));
    QMatrix4x4 motion;
    motion.translate(middle);
    motion.rotate(float(-angles.tilt), level);
    motion.rotate(float(-angles.turn), 0, 0, 1);
    motion.translate(-middle);
    return Camera{picture.matrix * motion};
}

Camera FrontCamera()
{
    const float sy = float(picture::kPixelsPerUnitY);
    return Camera{
        QMatrix4x4(1, 0, 0, float(kFoldShift), 0, 0, -sy, float(kGround) * sy, 0, 0, 0, 1, 0, 0, 0, 1)};
}

Camera ViewCamera(const LiveView &view)
{
    const Camera turned = TurnedCamera(view.angles);
    if (view.fold <= 0) return turned;
    // Scaled so that the middle of the quarter has w 1 under both, the two cameras blend into
    // cameras between them whose eyes move out to the front view's.
    const QVector4D middle(float(kMiddle.x), float(kMiddle.depth), float(kMiddle.height), 1);
    const float w = (turned.matrix * middle).w();
    const float s = float(std::min(view.fold, 1.0));
    return Camera{turned.matrix * ((1 - s) / w) + FrontCamera().matrix * s};
}

bool LineDrawnBy(const PlateModel &model, int step)
{
    if (step <= 0) return true;
    for (int s = 0; s < std::min(step, int(model.steps.size())); ++s)
        for (int k : model.steps[s].adds) {
            const Element &e = model.elements[k];
            if (e.role == Role::Line3d || (e.role == Role::Projection && e.name == QLatin1String("i")))
                return true;
        }
    return false;
}

QList<ScenePiece> BackToFront(const LiveScene &scene, const Camera &camera)
{
    const QVector4D eye = camera.eye();
    const auto &[a, b, c, d] = scene.P.equation;
    const double eyeSide = a * eye.x() + b * eye.y() + c * eye.z() - d * eye.w();
    const QList<Vec3> &qBehind = eyeSide >= 0 ? scene.Q.negative : scene.Q.positive;
    const QList<Vec3> &qInFront = eyeSide >= 0 ? scene.Q.positive : scene.Q.negative;
    QList<ScenePiece> pieces;
    for (const ScenePiece &piece : {ScenePiece{&scene.Q, qBehind}, ScenePiece{&scene.P, scene.P.positive},
                                    ScenePiece{&scene.P, scene.P.negative}, ScenePiece{&scene.Q, qInFront}})
        if (piece.corners.size() >= 3) pieces.append(piece);
    return pieces;
}

Vec3 Folded(Vec3 p, double fold)
{
    if (std::fabs(p.height) > kOnFace || fold <= 0) return p;
    const double a = std::min(fold, 1.0) * M_PI / 2;
    return {p.x, p.depth * std::cos(a), -p.depth * std::sin(a)};
}

void DrawLiveScene(QPainter &p, const LiveScene &scene, const LiveView &view,
                   const delgraph::PaletteRecord &palette)
{
    using namespace picture;
    const Camera camera = ViewCamera(view);
    const double fold = std::clamp(view.fold, 0.0, 1.0);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    // However it turns, the scene keeps to the 3-D area and leaves the panel and caption be.
    p.setClipRect(QRectF(k3dAreaLeft, 0, kPaintBoxWidth - k3dAreaLeft, kPaintBoxHeight), Qt::IntersectClip);
    // Pixel centres, as the plates' own lines fall on them.
    p.translate(0.5, 0.5);

    // The projection planes, shaded as the picture shades them.
    const Vec3 groundLeft{kSpaceLeft, 0, 0}, groundRight{kSpaceRight, 0, 0};
    const Vec3 frontLeft = Folded(pictureFit().frontLeft, fold);
    const Vec3 frontRight = Folded(pictureFit().frontRight, fold);
    const Vec3 topLeft{kSpaceLeft, 0, kSpaceHeight}, topRight{kSpaceRight, 0, kSpaceHeight};
    QLinearGradient vertical(camera.project(0.5 * (topLeft + topRight)),
                             camera.project(0.5 * (groundLeft + groundRight)));
    vertical.setColorAt(0, QColor(kVerticalTop));
    vertical.setColorAt(1, QColor(kVerticalBottom));
    region(p, projected(camera, {topLeft, topRight, groundRight, groundLeft}), vertical,
           QColor(kPlaneOutline));
    QLinearGradient horizontal(camera.project(0.5 * (groundLeft + groundRight)), camera.project(frontLeft));
    horizontal.setColorAt(0, QColor(kHorizontalNear));
    horizontal.setColorAt(1, QColor(kHorizontalFar));
    region(p, projected(camera, {groundLeft, groundRight, frontRight, frontLeft}), horizontal,
           QColor(kPlaneOutline));
    line(p, camera, {groundLeft, groundRight}, QColor(kGroundEdge), kGroundEdgeWidth);

    // What lies on the projection planes: the traces, and, as H folds, the projections of i,
    // which the panel draws; the H side goes down with H.
    for (const ScenePlane *plane : {&scene.P, &scene.Q}) {
        const QColor colour = paletteColour(palette, plane->colour);
        const QColor traceColour = mixed(spaceTraceColour(colour), colour, fold);
        if (plane->traceV) line(p, camera, *plane->traceV, traceColour, 3);
        if (plane->traceH) line(p, camera, foldedSegment(*plane->traceH, fold), traceColour, 3);
    }
    const QColor white = paletteColour(palette, kLineWhite), yellow = paletteColour(palette, kYellow);
    const std::optional<Segment3> shownLine = view.line ? scene.line : std::nullopt;
    if (shownLine && fold > 0) {
        QColor projection = white;
        projection.setAlphaF(float(std::min(1.0, 4 * fold)));
        const Segment3 s = *shownLine;
        line(p, camera, {{s.a.x, 0, s.a.height}, {s.b.x, 0, s.b.height}}, projection, 3);
        line(p, camera, foldedSegment({{s.a.x, s.a.depth, 0}, {s.b.x, s.b.depth, 0}}, fold), projection, 3);
    }
    p.setPen(QPen(yellow, 1));
    p.setBrush(Qt::NoBrush);
    if (scene.pierceV && view.line) p.drawEllipse(camera.project(*scene.pierceV), 2, 2);
    if (scene.pierceH && view.line) p.drawEllipse(camera.project(Folded(*scene.pierceH, fold)), 2, 2);

    // The two planes, fading as H folds, back to front.
    const double opacity = 1 - fold;
    if (opacity > 0) {
        for (const ScenePiece &piece : BackToFront(scene, camera)) {
            QColor colour = paletteColour(palette, piece.plane->colour);
            colour.setAlphaF(float(opacity));
            region(p, projected(camera, piece.corners), colour, colour);
            // Its own stretch of its traces goes with the half, hidden where the half is.
            QColor trace = spaceTraceColour(paletteColour(palette, piece.plane->colour));
            trace.setAlphaF(float(opacity));
            if (const auto s = edgeOn(piece.corners, &Vec3::depth)) line(p, camera, *s, trace, 3);
            if (const auto s = edgeOn(piece.corners, &Vec3::height)) line(p, camera, *s, trace, 3);
        }
    }

    // i stays in space: a wide near-white line with a thin yellow one on it, as the plates
    // draw it.
    if (shownLine) {
        line(p, camera, *shownLine, white, 3);
        line(p, camera, *shownLine, yellow, 1);
    }

    // The letters of V and H, upright where their planes carry them, on whole pixels as the
    // picture has them.
    p.translate(-0.5, -0.5);
    const std::array<PlaneLetter, 2> &letters = PlaneLetters();
    const std::array<Vec3, 2> &places = letterPlaces();
    for (size_t k = 0; k < letters.size(); ++k) {
        const QPointF at = camera.project(Folded(places[k], fold));
        p.drawImage(QPoint(int(std::lround(at.x())), int(std::lround(at.y()))), letters[k].ink);
    }
    p.restore();
}

}  // namespace plates
