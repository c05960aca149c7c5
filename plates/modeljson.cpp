// Plate models as JSON: the fixed schema that other tools read.
#include "plates/modeljson.h"

#include <QJsonArray>
#include <QRect>

#include "delgraph/paintercanvas.h"
#include "plates/picture.h"
#include "plates/catalogue.h"
#include "plates/platefile.h"
#include "plates/startup.h"

namespace plates {

namespace {

// Every coordinate and equation in the schema is written through this: a JSON array of the given
// doubles, in the order given.
QJsonArray numbers(std::initializer_list<double> values)
{
    QJsonArray out;
    for (double v : values) out.append(v);
    return out;
}

// A point of space as [x, depth, height], the order of Vec3's fields: x 3, depth 2, height 5 gives
// [3, 2, 5].
QJsonArray vec(Vec3 p)
{
    return numbers({p.x, p.depth, p.height});
}

// A world point as [x, y], its coordinates written as doubles.
QJsonArray worldPoint(WPoint p)
{
    return numbers({double(p.x), double(p.y)});
}

// The raster mode as the classic raster operation codes number them (copy is 13).
int rasterCode(delgraph::PenMode mode)
{
    using M = delgraph::PenMode;
    // Each PenMode has its own case, so a mode added to the enum without a case here falls through
    // to the copy code below.
    switch (mode) {
        case M::Black:
            return 1;
        case M::NotMerge:
            return 2;
        case M::MaskNotPen:
            return 3;
        case M::NotCopy:
            return 4;
        case M::MaskPenNot:
            return 5;
        case M::Not:
            return 6;
        case M::Xor:
            return 7;
        case M::NotMask:
            return 8;
        case M::Mask:
            return 9;
        case M::NotXor:
            return 10;
        case M::Nop:
            return 11;
        case M::MergeNotPen:
            return 12;
        case M::Copy:
            return 13;
        case M::MergePenNot:
            return 14;
        case M::Merge:
            return 15;
        case M::White:
            return 16;
    }
    // Reached only for a value outside the cases above; it is then written as copy.
    return 13;
}

QString roleName(Role role)
{
    switch (role) {
        case Role::Trace:
            return QStringLiteral("trace");
        case Role::Point:
            return QStringLiteral("point");
        case Role::Projector:
            return QStringLiteral("projector");
        case Role::Projection:
            return QStringLiteral("projection");
        case Role::Auxiliary:
            return QStringLiteral("auxiliary");
        case Role::Arc:
            return QStringLiteral("arc");
        case Role::Label:
            return QStringLiteral("label");
        case Role::Caption:
            return QStringLiteral("caption");
        case Role::Region3d:
            return QStringLiteral("region3d");
        case Role::Line3d:
            return QStringLiteral("line3d");
    }
    // Reached only for a value outside the enum's cases; such a role is written as an empty
    // string.
    return {};
}

QString onName(On on)
{
    // Anything but V or H, None included, is written as "profile"; the element loop calls this
    // only when `on` is not None.
    return on == On::V ? QStringLiteral("V") : on == On::H ? QStringLiteral("H") : QStringLiteral("profile");
}

// With the values it was given, as a plate file gives them, where it was computed from them.
QJsonObject planeJson(const Plane &p, const PlaneValues &values)
{
    // The equation goes out whatever the kind; the given values are added only when a kind was
    // given (kind not 0), so a plane built without PlaneValues writes no "values" key.
    QJsonObject o{{"kind", p.kind},
                  {"equation", numbers({p.equation[0], p.equation[1], p.equation[2], p.equation[3]})},
                  {"colour", p.colour}};
    if (values.kind != 0) o.insert("values", PlaneValuesJson(values));
    return o;
}

// Index lists (step adds, label names, classes) as JSON integers.
QJsonArray integers(const QList<int> &values)
{
    QJsonArray out;
    for (int v : values) out.append(v);
    return out;
}

// The pixels a text covers on the paint box, found by drawing it alone: what the eye sees of a
// label, whatever the face's metrics say.
QRect inkBounds(const Element &e)
{
    // The image is the whole paint box, so the box found below is in paint-box pixels, the frame
    // that "boxPixels" reports.
    QImage image(kPaintBoxWidth, kPaintBoxHeight, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        delgraph::PainterCanvas canvas(&image);
        delgraph::DrawingContext dc(&canvas);
        // StartDrawing sets the context up as a plate is drawn; the image is cleared after it, so
        // that whatever it painted does not count in the box.
        StartDrawing(dc);
        canvas.end();
        image.fill(Qt::transparent);
        // A model of this element alone and no steps: RenderModel's default step -1 makes
        // shownElements mark every element shown, so the element is drawn with its own colour, pen
        // and font.
        PlateModel alone;
        alone.elements = {e};
        // The element's own text, as the file writes it, not its translation.
        alone.elements[0].caption.clear();
        alone.elements[0].captionArgs.clear();
        RenderModel(dc, alone);
    }
    // The box grows to take in each pixel with any alpha; a text that inks nothing leaves it the
    // empty QRect.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0) box |= QRect(x, y, 1, 1);
    return box;
}

}  // namespace

// Writes every part of the model in one pass: frame and palette, planes, the line they meet in,
// elements in paint order and steps; for labels and captions it also renders each alone to measure
// it.
QJsonObject ModelJson(const PlateModel &model, const delgraph::PaletteRecord &palette)
{
    QJsonObject out;
    out.insert("schema", 2);
    out.insert("code", model.code);
    if (!model.title.isEmpty()) out.insert("title", model.title);
    out.insert("groundY", kGround);
    // The scales that turn world units into pixels, for readers that place the elements
    // themselves.
    out.insert("frame", QJsonObject{{"xScale", picture::kPixelsPerUnitX},
                                    {"yScale", picture::kPixelsPerUnitY},
                                    {"rounding", "half-even"}});
    // Each palette colour as [red, green, blue].
    QJsonArray colours;
    for (delgraph::ColorValue c : palette.colors)
        colours.append(
            numbers({double(delgraph::RedOf(c)), double(delgraph::GreenOf(c)), double(delgraph::BlueOf(c))}));
    out.insert("palette", colours);
    out.insert("planes", QJsonObject{{"P", planeJson(model.P, model.valuesP)},
                                     {"Q", planeJson(model.Q, model.valuesQ)}});
    QJsonArray auxiliary;
    for (const Plane &p : model.auxiliaryPlanes)
        auxiliary.append(
            QJsonObject{{"equation", numbers({p.equation[0], p.equation[1], p.equation[2], p.equation[3]})},
                        {"colour", p.colour}});
    out.insert("auxiliaryPlanes", auxiliary);
    // The line is computed again from the two equations here; null when Intersection finds the
    // planes parallel.
    const std::optional<Line3> line = Intersection(model.P, model.Q);
    // The class the plate was computed with: 0 for two planes that are one.
    QJsonObject intersection{{"class", model.lineClass}, {"classes", integers(model.classes)}};
    intersection.insert("line", line ? QJsonValue(QJsonObject{{"point", vec(line->point)},
                                                              {"direction", vec(line->direction)}})
                                     : QJsonValue(QJsonValue::Null));
    out.insert("intersection", intersection);
    out.insert("profile", model.profile ? QJsonValue(QJsonObject{{"x", model.profile->x},
                                                                 {"depthSign", model.profile->depthSign}})
                                        : QJsonValue(QJsonValue::Null));
    out.insert("readable", model.readable);
    if (!model.readable) out.insert("unreadable", model.unreadable);

    QJsonArray elements;
    for (const Element &e : model.elements) {
        QJsonObject o{{"role", roleName(e.role)}, {"colour", e.colour}};
        if (!e.plane.isEmpty()) o.insert("plane", e.plane);
        // A projection's projection plane goes under "view", any other element's under "on".
        if (e.on != On::None) o.insert(e.role == Role::Projection ? "view" : "on", onName(e.on));
        if (e.role == Role::Projection || e.role == Role::Line3d) o.insert("of", e.name);
        if (e.role == Role::Point) o.insert("name", e.name);
        if (e.role == Role::Arc) {
            o.insert("centre", worldPoint(e.points[0]));
            o.insert("radius", e.radius);
            o.insert("fromDeg", e.fromDeg);
            o.insert("toDeg", e.toDeg);
        } else {
            QJsonArray points;
            for (const WPoint &p : e.points) points.append(worldPoint(p));
            o.insert("points", points);
        }
        // A single point of space is written bare for a point mark and as a one-item array for any
        // other role; more than one point is always an array, and an empty list writes no "space".
        if (e.space.size() == 1 && e.role == Role::Point) o.insert("space", vec(e.space[0]));
        if (e.space.size() > 1 || (!e.space.isEmpty() && e.role != Role::Point)) {
            QJsonArray space;
            for (const Vec3 &p : e.space) space.append(vec(p));
            o.insert("space", space);
        }
        o.insert(
            "pen",
            QJsonObject{{"style", e.pen.style}, {"width", e.pen.width}, {"mode", rasterCode(e.pen.mode)}});
        if (e.fill) o.insert("fill", QJsonObject{{"pattern", e.fill->pattern}, {"colour", e.fill->colour}});
        // The text written is e.text as the model holds it; the measured box comes from the same
        // untranslated text.
        if (e.role == Role::Label || e.role == Role::Caption) {
            o.insert("text", e.text);
            o.insert("anchor", worldPoint(e.points[0]));
            // Right and bottom are written one past the last inked pixel: ink in columns 10 to 19
            // gives 10 and 20. An empty box has left 0 and right -1, so it writes [0, 0, 0, 0].
            const QRect px = inkBounds(e);
            o.insert("boxPixels", numbers({double(px.left()), double(px.top()), double(px.right() + 1),
                                           double(px.bottom() + 1)}));
            // The same box in world units, each edge divided by its axis's pixels per unit.
            o.insert("box",
                     numbers({px.left() / picture::kPixelsPerUnitX, px.top() / picture::kPixelsPerUnitY,
                              (px.right() + 1) / picture::kPixelsPerUnitX,
                              (px.bottom() + 1) / picture::kPixelsPerUnitY}));
            // WorldText's font: slot 0 at 12 points.
            const QFont font =
                delgraph::PainterCanvas::qFontFor(delgraph::Font{QStringLiteral("Default"), 12});
            o.insert("font", QJsonObject{{"family", font.family()}, {"pixelSize", font.pixelSize()}});
        }
        if (e.role == Role::Label) o.insert("names", integers(e.names));
        elements.append(o);
    }
    out.insert("elements", elements);

    QJsonArray steps;
    for (const Step &s : model.steps) {
        QJsonObject o{
            {"text", s.text}, {"adds", integers(s.adds)}, {"names", QJsonArray::fromStringList(s.names)}};
        // Written only when true; a reader takes a step without the key as part of the whole
        // plate.
        if (s.stepOnly) o.insert("stepOnly", true);
        steps.append(o);
    }
    out.insert("steps", steps);
    return out;
}

}  // namespace plates
