// Where a plate's labels go: each label's ink kept clear of every stroke, mark, arc, other label
// and the picture's own lines, inside the panel, and nearer to what it names than to any other
// line. The placer measures on the paint box at 1×, where the checks read the plate.
#pragma once

#include <QHash>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <memory>
#include <optional>

#include "plates/model.h"

namespace plates {

// Clear pixels a label keeps from anything else, and from another text: two labels closer than
// that read as one word.
inline constexpr double kLabelClearance = 2;
inline constexpr double kLabelSpacing = 4;
// Two labels side by side on one line keep farther apart, or they read as one word ("hi").
inline constexpr double kLabelWordSpacing = 8;
// Whether two texts' boxes stand side by side: some of their rows are shared.
inline bool SideBySide(const QRectF &a, const QRectF &b)
{
    return a.top() < b.bottom() && b.top() < a.bottom();
}
// The farthest a label stands off what it names, in pixels.
inline constexpr double kLabelFarthest = 30;

// What an element covers on the paint box, in pixel areas (pixel x covers [x, x + 1)): strokes as
// segments with their half width, point marks as discs, dotted arcs and the picture's own parts
// as rectangles.
struct InkShape {
    enum Kind { Segment, Disc, Box } kind = Box;
    QPointF a, b;      // segment ends, or the disc's centre
    double reach = 0;  // half a stroke's width, or the disc's radius
    QRectF box;
};

// What a label's box is measured against first, cheaper than a shape and never nearer: the
// rectangle the shape's ink keeps within and, for a segment, the line it lies on.
struct InkOutline {
    QRectF bounds;
    QPointF from, across;  // a point of the line and its unit normal; none: (0, 0)
    double reach = 0;
};

// The shapes an element's ink covers; none for texts and regions.
QList<InkShape> InkShapesOf(const Element &e);
// The picture's own lines in the panel: its frame, the ground line's band and its ticks.
const QList<InkShape> &PictureInk();
// How far p stands from the segment a–b.
double DistanceToSegment(QPointF p, QPointF a, QPointF b);
// How far a label's box stands from a shape; 0 or less where they touch.
double Clearance(const QRectF &box, const InkShape &shape);

// The ink of texts as WorldText draws them in the plates' font, each text measured once and
// remembered: the placer asks for the same few labels at every place it tries, and whoever
// builds many plates asks for the same few again. It measures by drawing, so it needs a
// QGuiApplication. One thread at a time uses it: each thread that builds plates keeps its own.
class TextInk {
public:
    TextInk();
    ~TextInk();
    TextInk(const TextInk &) = delete;
    TextInk &operator=(const TextInk &) = delete;

    // The pixels the ink of `text` covers when WorldText draws it at `anchor` (world units).
    QRectF at(const QString &text, WPoint anchor);
    // The same as an offset from the anchor's pixel: drawn at whole pixels, the ink only moves
    // with the anchor.
    QRectF offset(const QString &text);

private:
    struct Sheet;  // what the texts are drawn on, made for the first text measured
    std::unique_ptr<Sheet> m_sheet;
    QHash<QString, QRectF> m_offsets;
};

// Where a label naming one element may be put.
enum class LabelSide { Any, Above, Below, Left, Right };

class LabelPlacer {
public:
    // Everything already drawn in `model` counts: its lines, marks, arcs and labels. The texts
    // are measured with `ink`, which outlives the placer and its copies.
    LabelPlacer(const PlateModel &model, TextInk &ink);
    // The anchor of a label `text` naming the elements `named` of the model (a point, or the
    // pieces of one line), or none where no place keeps the rules. The label is taken into
    // account for the labels placed after it.
    // The label stands at most `farthest` pixels off what it names, on `side` if it can; with
    // `sideOnly`, there or nowhere.
    std::optional<WPoint> place(const QString &text, const QList<int> &named, LabelSide side = LabelSide::Any,
                                double farthest = kLabelFarthest, bool sideOnly = false);

    // Takes a label placed before, `text` at `anchor`, into account for those placed after it.
    void addLabel(const QString &text, WPoint anchor);
    // Whether the labels added to the placer (by place or addLabel) spoilt some place the last
    // label tried. Where the last label found no room and they did not, a placer without them
    // finds it none either: the lines and marks alone leave it none.
    bool keptOutByLabels() const { return m_keptOutByLabels; }

private:
    // The same, with the places tried round the first of `named` only.
    std::optional<WPoint> placeAlongFirst(const QString &text, const QList<int> &named, LabelSide side,
                                          double farthest, bool sideOnly);
    struct Obstacle {
        int element = -1;  // -1: a label or the picture
        bool line = false;
        bool text = false;
        QList<InkShape> shapes;
        InkOutline outline;  // of its one shape, or a box round all of them
        // For many boxes (a dotted arc), the box round each run of kBoxRun of them.
        QList<QRectF> runs;
    };
    static constexpr qsizetype kBoxRun = 8;
    void addObstacle(int element, bool line, bool text, const QList<InkShape> &shapes);
    // How far the box stands from the obstacle's ink; once it is nearer than `under`, only some
    // distance under that, and where it is `cap` or farther, only `cap`.
    double distanceTo(const QRectF &box, const Obstacle &o, double under, double cap) const;
    // The squares of the panel an area of pixels covers, as columns and rows of the grid; areas
    // beyond the panel count as on its edge squares.
    QRect cellsOf(const QRectF &area) const;
    const PlateModel *m_model;  // pointers, for a trial placer to be copied back
    TextInk *m_ink;
    QList<Obstacle> m_obstacles;
    qsizetype m_firstLabel = 0;  // the obstacles from here on are labels the placer was given
    bool m_keptOutByLabels = false;
    QRectF m_inside;
    // Which obstacles' outlines reach into each square of kGridCell pixels of the panel, a bit
    // for each obstacle: a place is measured against those near it only. Bit k of word w of
    // square c is m_near[w * m_gridCells.width() * m_gridCells.height() + c] for obstacle
    // 64 w + k.
    static constexpr int kGridCell = 32;
    QSize m_gridCells;
    QList<quint64> m_near;
};

}  // namespace plates
