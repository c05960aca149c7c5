// The plate view: the state drawn into the view's image when it changes, the image copied when
// the view is painted.
#include "app/plateview.h"

#include <QPaintEvent>
#include <QPainter>

#include "app/widgets.h"
#include "plates/model.h"
#include "plates/startup.h"

PlateView::PlateView(QWidget *parent)
    : QWidget(parent),
      m_image(plates::kPaintBoxWidth, plates::kPaintBoxHeight, QImage::Format_RGB32),
      m_canvas(&m_image)
{
    setFocusPolicy(Qt::StrongFocus);
    m_image.fill(Qt::black);
}

PlateView::~PlateView() = default;

void PlateView::setState(const PlateState *state)
{
    if (m_state == state) return;
    if (m_state) disconnect(m_state, nullptr, this, nullptr);
    m_state = state;
    if (!state) return;
    // The score, the language and the plane rows do not change the picture.
    for (auto signal : {&PlateState::plateChanged, &PlateState::questionChanged, &PlateState::stepChanged,
                        &PlateState::viewChanged, &PlateState::zoomChanged, &PlateState::backgroundChanged})
        connect(state, signal, this, &PlateView::stateChanged);
    stateChanged();
}

void PlateView::stateChanged()
{
    m_stale = true;
    update();
    // One catch-up for any number of changes: a handler that changes the state draws it
    // itself, at once, and the catch-up then finds nothing to do.
    if (m_catchUpPosted) return;
    m_catchUpPosted = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_catchUpPosted = false;
            if (m_stale) redraw();
        },
        Qt::QueuedConnection);
}

void PlateView::followScene()
{
    if (!m_state || !m_state->live()) {
        m_scenePlate.reset();
        return;
    }
    if (m_scenePlate == m_state->plate() || !m_state->plate()) return;
    m_scenePlate = m_state->plate();
    m_scene = plates::BuildLiveScene(m_scenePlate->P, m_scenePlate->Q);
}

void PlateView::redraw()
{
    if (!m_state) return;
    // Made at the size it is shown in device pixels, so that lines and texts are drawn there
    // as vectors, not enlarged; the canvas keeps drawing in the stored form's units, its
    // painter scaled by the zoom and the image's pixel ratio doing the rest.
    const qreal zoom = m_state->zoom(), ratio = devicePixelRatioF();
    const QSize size = (QSizeF(plates::kPaintBoxWidth, plates::kPaintBoxHeight) * zoom * ratio).toSize();
    if (m_image.size() != size || m_image.devicePixelRatio() != ratio || m_canvas.scale() != zoom) {
        m_canvas.end();
        m_image = QImage(size, QImage::Format_RGB32);
        m_image.setDevicePixelRatio(ratio);
        m_image.fill(Qt::black);
        m_canvas.setScale(zoom);
    }
    drawState(m_drawing, m_canvas, &m_image);
    // The background button's picture, over the plate, until the plate shows something else.
    if (m_state->background()) m_canvas.Draw(0, 0, plates::LoadBackgroundPicture());
    m_canvas.end();
    m_stale = false;
    update();
    emit drawn();
}

void PlateView::drawState(delgraph::DrawingContext &dc, delgraph::PainterCanvas &canvas, QPaintDevice *device)
{
    if (!m_state) return;
    followScene();
    const plates::PlateModel *plate = m_state->plate().get();
    const plates::LineTexts line = m_state->lineTexts();
    const int step = m_state->step() > 0 ? m_state->step() : -1;
    if (!m_state->live() || !plate || m_scenePlate.get() != plate) {
        plates::DrawPictureAndPlate(dc, plate, line, step);
        return;
    }
    plates::DrawPictureAndPanel(dc, plate, line, step);
    canvas.end();
    QPainter painter(device);
    // The scene is drawn in the paint box's units, as the canvas draws the panel beside it.
    painter.scale(canvas.scale(), canvas.scale());
    // It shows i once the panel beside it does.
    plates::LiveView view = m_state->view();
    view.line = plates::LineDrawnBy(*plate, m_state->step());
    plates::DrawLiveScene(painter, m_scene, view, dc.CurrentPalette());
}

const QImage &PlateView::image()
{
    m_canvas.end();
    return m_image;
}

void PlateView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.drawImage(QRectF(QPointF(), QSizeF(m_image.size()) / m_image.devicePixelRatio()), m_image);
    if (!hasFocus()) return;
    const QRect r = ZoomedRect(p, this);
    p.setPen(QPen(QColor(255, 255, 0), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(r).adjusted(1, 1, -1, -1));
}

void PlateView::focusInEvent(QFocusEvent *e)
{
    update();
    QWidget::focusInEvent(e);
}

void PlateView::focusOutEvent(QFocusEvent *e)
{
    update();
    QWidget::focusOutEvent(e);
}
