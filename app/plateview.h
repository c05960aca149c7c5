// The plate view: the paint box that shows the window's state, the picture and the plate (or a
// step of it, or its live 3-D scene), drawn into an image of its own whenever the state changes.
#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>

#include "app/platestate.h"
#include "delgraph/context.h"
#include "delgraph/paintercanvas.h"
#include "plates/livescene.h"

// It takes the focus by Tab or by a click, and shows a frame while it has it.
class PlateView : public QWidget {
    Q_OBJECT

public:
    explicit PlateView(QWidget *parent = nullptr);
    ~PlateView() override;

    // The state shown; until there is one the view is black. A change of what the plate shows
    // makes the image out of date and asks for a repaint; it is drawn again at once by redraw(),
    // or, for a change nobody draws, once the event loop is back.
    void setState(const PlateState *state);
    // Draws the state into the image now, outside any paint, and repaints the view.
    void redraw();
    bool isCurrent() const { return !m_stale; }

    // The image as last drawn: what every repaint copies.
    const QImage &image();
    delgraph::PainterCanvas &canvas() { return m_canvas; }
    // Palette, captions and mapping of the image's drawing.
    delgraph::DrawingContext &drawing() { return m_drawing; }
    // Draws the state (plate or step, fixed picture or live scene) through `dc`, whose canvas
    // paints on `device`: the one place that knows what the view shows, at any scale.
    void drawState(delgraph::DrawingContext &dc, delgraph::PainterCanvas &canvas, QPaintDevice *device);

signals:
    // After each drawing of the image: the captions and texts that go with it follow.
    void drawn();

protected:
    void paintEvent(QPaintEvent *) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;

private:
    void stateChanged();
    // The live scene of the pair on show, cut once for as long as the scene is on.
    void followScene();

    QPointer<const PlateState> m_state;
    QImage m_image;
    delgraph::PainterCanvas m_canvas;
    delgraph::DrawingContext m_drawing{&m_canvas};  // made after the canvas, gone before it
    bool m_stale = false;
    bool m_catchUpPosted = false;
    plates::LiveScene m_scene;
    std::shared_ptr<const plates::PlateModel> m_scenePlate;  // the plate m_scene was cut for
};
