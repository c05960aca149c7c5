// The zoom of the whole layout, and full screen: every control's geometry and font size in the
// stored form, times the zoom. In a window the window's size follows, and stops where the
// screen has no more room; full screen shows the layout at the largest zoom that fits,
// centred on black.
#pragma once

#include <QFont>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>

class PlateState;
class PlateView;
class QListWidget;
class QWidget;

class ZoomController : public QObject {
    Q_OBJECT

public:
    static constexpr qreal kMinZoom = 0.5, kMaxZoom = 3, kZoomStep = 0.25;

    // Zooms `window`, whose answer list `answers` has its items' height scaled with the rest.
    ZoomController(QWidget *window, PlateState *state, PlateView *view, QListWidget *answers);

    // Records the controls' places and font sizes as they stand, the stored layout that every
    // zoom scales; a screen too small for it opens the window at the largest zoom that fits.
    void start();
    // Centred on the screen, and never partly off it where the screen is large enough.
    void placeOnScreen();

    void setZoom(qreal zoom);
    // Ctrl++ and Ctrl+- step the zoom by kZoomStep within kMinZoom..kMaxZoom.
    void zoomIn();
    void zoomOut();
    // F11: full screen; again, the window as it was, at its zoom.
    void toggleFullScreen();
    // The window was resized: full screen fills the size it was given.
    void resized();

private:
    // Lays every control out at `zoom`, the form's own top-left corner at `origin`, and draws
    // the paint box afresh at that size.
    void layOut(qreal zoom, QPoint origin = QPoint());
    // The largest zoom at which the form fits in `room`.
    qreal zoomToFit(QSize room) const;
    // Sets the zoom of the window (not full screen): its size follows; with `keepCentre` it
    // stays centred where it was, and whole on the screen.
    void applyWindowZoom(qreal zoom, bool keepCentre);
    // The room the screen leaves for the window's inside, its frame taken off.
    QSize roomOnScreen() const;

    QWidget *m_window;
    PlateState *m_state;
    PlateView *m_view;
    QListWidget *m_answers;

    // Each control as the stored form lays it out, recorded once, before any zoom.
    struct StoredPlace {
        QPointer<QWidget> widget;
        QRect geometry;
        QFont font;
    };
    QList<StoredPlace> m_storedPlaces;
    QSize m_storedSize;
    int m_storedItemHeight = 0;
    qreal m_windowZoom = 1;  // the window's zoom while full screen lasts
    QRect m_windowPlace;     // and its place on the screen, frame excluded
};
