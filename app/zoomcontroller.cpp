// The layout's zoom and full screen.
#include "app/zoomcontroller.h"

#include <QListWidget>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <cmath>

#include "app/platestate.h"
#include "app/plateview.h"
#include "app/widgets.h"

namespace {

// `outer` moved as little as it takes to lie within `free`, its top-left corner first where
// it is the larger.
QRect keptWithin(QRect outer, const QRect &free)
{
    outer.moveLeft(qBound(free.left(), outer.left(), qMax(free.left(), free.right() + 1 - outer.width())));
    outer.moveTop(qBound(free.top(), outer.top(), qMax(free.top(), free.bottom() + 1 - outer.height())));
    return outer;
}

}  // namespace

ZoomController::ZoomController(QWidget *window, PlateState *state, PlateView *view, QListWidget *answers)
    : QObject(window), m_window(window), m_state(state), m_view(view), m_answers(answers)
{
}

void ZoomController::placeOnScreen()
{
    const QScreen *place = m_window->screen();
    if (!place) return;
    const QRect free = place->availableGeometry();
    QRect outer(QPoint(), m_window->frameGeometry().size().expandedTo(m_window->size()));
    outer.moveCenter(free.center());
    m_window->move(keptWithin(outer, free).topLeft());
}

void ZoomController::start()
{
    // The stored form's places and font sizes, before any zoom, are what every zoom scales.
    m_storedSize = m_window->size();
    for (QWidget *w : m_window->findChildren<QWidget *>()) {
        QWidget *parent = w->parentWidget();
        if (w->isWindow() || !(parent == m_window || qobject_cast<ToolBar *>(parent))) continue;
        m_storedPlaces.append({w, w->geometry(), w->font()});
    }
    m_storedItemHeight = m_answers->property("itemHeight").toInt();

    // A screen too small for the form at its pixel ratio (a laptop at 200 %) opens it at the
    // largest zoom that fits, so that TEST and both rows of buttons are on it.
    if (const qreal fit = zoomToFit(roomOnScreen()); fit < 1) {
        applyWindowZoom(qMax(kMinZoom, fit), false);
        placeOnScreen();
    }
}

qreal ZoomController::zoomToFit(QSize room) const
{
    return qMin(qreal(room.width()) / m_storedSize.width(), qreal(room.height()) / m_storedSize.height());
}

QSize ZoomController::roomOnScreen() const
{
    const QScreen *place = m_window->screen();
    if (!place) return m_storedSize;
    QSize frame = m_window->frameGeometry().size() - m_window->size();
    // The frame is known only once the window manager has framed the window; until then a
    // title bar is allowed for.
    if (frame.isNull()) frame = QSize(0, m_window->style()->pixelMetric(QStyle::PM_TitleBarHeight));
    return place->availableGeometry().size() - frame;
}

void ZoomController::layOut(qreal zoom, QPoint origin)
{
    m_state->setZoom(zoom);
    // Corners are scaled, not sizes, so that controls that meet in the stored form still meet.
    auto scaled = [zoom](int v) { return qRound(v * zoom); };
    for (const StoredPlace &place : std::as_const(m_storedPlaces)) {
        QWidget *w = place.widget;
        if (!w) continue;
        const QRect &g = place.geometry;
        QRect r(QPoint(scaled(g.left()), scaled(g.top())),
                QPoint(scaled(g.left() + g.width()) - 1, scaled(g.top() + g.height()) - 1));
        if (w->parentWidget() == m_window) r.translate(origin);
        QFont font = place.font;
        if (font.pixelSize() > 0)
            font.setPixelSize(qMax(1, scaled(font.pixelSize())));
        else
            font.setPointSizeF(font.pointSizeF() * zoom);
        w->setFont(font);
        w->setGeometry(r);
        if (w->property("autoSize").toBool()) w->adjustSize();
    }
    if (m_storedItemHeight > 0)
        m_answers->setStyleSheet(
            QStringLiteral("QListWidget::item { height: %1px; }").arg(scaled(m_storedItemHeight)));
    // Redrawn at the new size; a picture the background button put over the plate stays.
    m_view->redraw();
    m_window->update();
}

void ZoomController::applyWindowZoom(qreal zoom, bool keepCentre)
{
    const QPoint centre = m_window->frameGeometry().center();
    layOut(zoom);
    m_window->setFixedSize(QSize(qRound(m_storedSize.width() * zoom), qRound(m_storedSize.height() * zoom)));
    if (!keepCentre || !m_window->screen()) return;
    QRect outer = m_window->frameGeometry();
    outer.moveCenter(centre);
    m_window->move(keptWithin(outer, m_window->screen()->availableGeometry()).topLeft());
}

void ZoomController::setZoom(qreal zoom)
{
    if (m_window->isFullScreen()) {
        zoom = qBound(kMinZoom, qMin(zoom, zoomToFit(m_window->size())), kMaxZoom);
        const QSize shown(qRound(m_storedSize.width() * zoom), qRound(m_storedSize.height() * zoom));
        layOut(zoom, QPoint((m_window->width() - shown.width()) / 2, (m_window->height() - shown.height()) / 2));
        return;
    }
    // A window no larger than the room the screen has.
    zoom = qBound(kMinZoom, qMin(zoom, zoomToFit(roomOnScreen())), kMaxZoom);
    if (zoom != m_state->zoom()) applyWindowZoom(zoom, true);
}

void ZoomController::zoomIn()
{
    // From a zoom between steps (the largest that fits) the next step up.
    setZoom((std::floor(m_state->zoom() / kZoomStep + 1e-6) + 1) * kZoomStep);
}

void ZoomController::zoomOut()
{
    setZoom((std::ceil(m_state->zoom() / kZoomStep - 1e-6) - 1) * kZoomStep);
}

void ZoomController::toggleFullScreen()
{
    if (m_window->isFullScreen()) {
        m_window->showNormal();
        applyWindowZoom(m_windowZoom, false);
        // Qt gives back the place it knew before full screen, which a window manager that moved
        // the window since has not told it of: the window goes back where the user had it.
        m_window->setGeometry(m_windowPlace);
        return;
    }
    m_windowZoom = m_state->zoom();
    m_windowPlace = m_window->geometry();
    m_window->setMinimumSize(0, 0);
    m_window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    m_window->showFullScreen();
    setZoom(kMaxZoom);
}

void ZoomController::resized()
{
    // A window manager may give the full screen's size some time after it was asked for.
    if (m_window->isFullScreen()) setZoom(kMaxZoom);
}
