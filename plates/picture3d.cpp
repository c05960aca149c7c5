// The fixed picture's 3-D view, taken from the live scene at rest.
#include "plates/picture3d.h"

#include <algorithm>

#include "delgraph/delgraph.h"
#include "plates/picture.h"
#include "plates/livescene.h"

namespace plates {

namespace {

// The corners a region may have: RenderModel gives the drawing layer its last corner twice.
constexpr qsizetype kMostCorners = delgraph::kMostFilledPolygonPoints - 1;

bool operator==(WPoint a, WPoint b)
{
    return a.x == b.x && a.y == b.y;
}

WPoint seen(const Camera &camera, Vec3 p)
{
    const QPoint world = picture::ToWorld(camera.project(p));
    return {world.x(), world.y()};
}

Element lineOfI(const Camera &camera, const Segment3 &s, int colour, int width)
{
    Element e;
    e.role = Role::Line3d;
    e.name = QStringLiteral("i");
    e.points = {seen(camera, s.a), seen(camera, s.b)};
    e.space = {s.a, s.b};
    e.colour = colour;
    e.pen.width = width;
    return e;
}

}  // namespace

PictureSpace PictureSpaceView(const Plane &P, const Plane &Q)
{
    const LiveScene scene = BuildLiveScene(P, Q);
    const Camera camera = PictureCamera();
    PictureSpace view;
    for (const ScenePiece &piece : BackToFront(scene, camera)) {
        // Corners that land on the world point of the corner before them are one corner.
        QList<WPoint> corners;
        QList<Vec3> space;
        for (const Vec3 &p : piece.corners) {
            const WPoint w = seen(camera, p);
            if (!corners.isEmpty() && corners.last() == w) continue;
            corners.append(w);
            space.append(p);
        }
        while (corners.size() > 1 && corners.first() == corners.last()) {
            corners.removeLast();
            space.removeLast();
        }
        // A convex piece with more corners than a region holds goes as a fan of regions from
        // its first corner, each going on from the last edge of the one before.
        for (qsizetype from = 1; from + 1 < corners.size();) {
            const qsizetype to = std::min(from + kMostCorners - 2, corners.size() - 1);
            Element e;
            e.role = Role::Region3d;
            e.plane = piece.plane->name;
            e.colour = piece.plane->colour;
            e.fill = Fill{1, e.colour};
            e.points = QList<WPoint>{corners.first()} + corners.mid(from, to - from + 1);
            e.space = QList<Vec3>{space.first()} + space.mid(from, to - from + 1);
            view.planes.append(e);
            from = to;
        }
    }
    if (scene.line) {
        view.line = {lineOfI(camera, *scene.line, kLineWhite, 3), lineOfI(camera, *scene.line, kYellow, 1)};
    }
    return view;
}

}  // namespace plates
