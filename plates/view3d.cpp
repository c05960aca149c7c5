// The 3-D view's mappings.
#include "plates/view3d.h"

#include <cmath>

#include "delgraph/picture.h"

namespace plates {

using namespace picture;

namespace {

WPoint rounded(double x, double y)
{
    return {int(std::lround(x)), int(std::lround(y))};
}

constexpr double kEdgeLength = kGroundEdgeRight.x() - kGroundEdgeLeft.x();  // 215 along the ground edge
constexpr double kPanelWidth = kPanelRight - kPanelLeft;                    // 207 panel units

}  // namespace

WPoint FlatView(double x, double depth, double height)
{
    const double u = (x - kPanelLeft) / kPanelWidth;
    const double groundX = kGroundEdgeLeft.x() + kEdgeLength * u;
    const double groundY = kGroundEdgeLeft.y() - (kGroundEdgeLeft.y() - kGroundEdgeRight.y()) * u;
    const double frontX = kFrontEdgeLeft.x() + (kFrontEdgeRight.x() - kFrontEdgeLeft.x()) * u;
    const double frontY = kFrontEdgeLeft.y() - (kFrontEdgeLeft.y() - kFrontEdgeRight.y()) * u;
    const double v = depth / kPanelDepth, w = height / kPanelHeight;
    return rounded(groundX + v * (frontX - groundX),
                   groundY + v * (frontY - groundY) - w * (groundY - kTopEdgeY));
}

WPoint FlatViewAlongEdge(double along, double depth, double height)
{
    return FlatView(kPanelLeft + along * kPanelWidth / kEdgeLength, depth, height);
}

WPoint WideningView(double x, double depth, double height)
{
    const double s = (x - kPanelLeft) / kPanelWidth, t = depth / kPanelDepth;
    // The floor's corners, written out as one bilinear sum.
    const double footX = 246 + 215 * s + 135 * t + 10 * s * t;
    const double footY = 256 - 42 * s + 146 * t - 96 * s * t;
    // The panel's full height reaches the top edge; heights grow a fifth toward the front edge.
    const double scale = (206 - 42 * s) / kPanelHeight * (1 + 0.2 * t);
    return rounded(footX, footY - height * scale);
}

WPoint PerspectiveView(double x, double depth, double height)
{
    // The ground edge runs toward its vanishing point (1300, 50) and depth toward (56, 50), both
    // on the horizon; 250 units forward reach the front edge's left corner and the top edge
    // stands 150 units high.
    const double X = (x - kPanelLeft) / kPanelWidth, Y = depth / 250, Z = height / 150;
    // Going along the ground line or forward changes the perspective divisor w.
    const double alongWeight = 215.0 / (1300 - 461), forwardWeight = -146.0 / (402 - 50);
    const double w = 1 + alongWeight * X + forwardWeight * Y;
    const double px = 246 + alongWeight * X * 1300 + forwardWeight * Y * 56;
    const double py = 256 + (alongWeight * X + forwardWeight * Y) * 50 - 206 * Z;
    return rounded(px / w, py / w);
}

}  // namespace plates
