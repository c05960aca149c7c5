// The main window Form1 with its controls, and the handlers that turn its controls' events into
// changes of its state: start-up, repaint and the plane buttons its own; the quiz, the steps
// and live view, the zoom and the plate's output through their controllers, which it assembles.
#pragma once

#include <QButtonGroup>
#include <QDialog>
#include <QImage>
#include <QMessageBox>
#include <QPointer>
#include <QRect>
#include <QVariantAnimation>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "app/alerts.h"
#include "app/outputcontroller.h"
#include "app/platestate.h"
#include "app/quizcontroller.h"
#include "app/stepscontroller.h"
#include "app/zoomcontroller.h"
#include "delgraph/paintercanvas.h"
#include "plates/catalogue.h"
#include "plates/livescene.h"
#include "plates/startup.h"
#include "ui_tform1.h"

class TForm1 : public QWidget, public Ui::TForm1 {
    Q_OBJECT
    // The controls that paint themselves read it to draw at its size.
    Q_PROPERTY(qreal zoom READ zoom)

public:
    // The window shows and changes `state`, which outlives it; without one it keeps its own.
    explicit TForm1(QWidget *parent = nullptr);
    explicit TForm1(PlateState *state, QWidget *parent = nullptr);
    ~TForm1() override;

    PlateState *state() const { return m_state; }
    // How the window alerts its user: its error box and its beep; set before it is shown.
    void setAlerts(Alerts alerts) { m_alerts = std::move(alerts); }
    const Alerts &alerts() const { return m_alerts; }
    // A message for the user, told by the window's error box.
    void showErrorMessage(const QString &text) const { m_alerts.showErrorMessage(text); }
    // Shows the exercise file at `path`: its two planes, under its own title if it gives one.
    // A file that is not one is told in the error box, naming it and what is wrong, and the
    // plate on show stays: false. An open question is dismissed first, unscored.
    bool openPlateFile(const QString &path);

    // Handlers, named after control and event.
    void FormActivate(QObject *Sender);
    // Has the plate view draw the state now, which sets the caption labels and the accessible
    // texts: what every handler calls once, after changing the state. A repaint only copies.
    void FormPaint(QObject *Sender);
    void fondoClick(QObject *Sender);
    void OBLClick(QObject *Sender);
    void TESTClick(QObject *Sender);
    void RespuestaClick(QObject *Sender);
    // Opens a question on a random pair, with its question text.
    void AskQuestion();

    // The plane buttons, in kind order 1..8.
    QList<SpeedButton *> firstRow() const;   // right-hand row: OBL ... PLT
    QList<SpeedButton *> secondRow() const;  // left-hand row: OBLq ... PLTq

    // The line's name and definition under the plate, from the state: empty while a question
    // is open, which keeps the answer to itself.
    void showLineTexts();
    // The title over the plate, unless a question, a verdict or a step text stands in its place.
    void showTitle();

    // Draws the current state afresh and repaints the whole window before returning.
    void Refresh();

    // Whether a question is open: the answer list and the question are on show.
    bool questionOpen() const { return m_state->questionOpen(); }
    // Closes an open question without scoring it, and shows again what was on show before it.
    void dismissQuestion();
    // Sets hits and misses back to zero, with their counters and gauges.
    void newRound();
    // The sentence that says whether the last answer was right; empty when none stands.
    QLabel *feedbackLabel() const { return m_feedback; }
    QAction *newRoundAction() const { return m_newRound; }
    // Save, copy and print of the plate's context menu.
    QList<QAction *> plateActions() const { return m_output->actions(); }

    // The short help (F1) and the about box; both open without blocking the window.
    void showHelp();
    void showAbout();

    // The paint box's own image: what handlers draw, and what every repaint shows.
    const QImage &paintBoxImage() { return PaintBox1->image(); }
    delgraph::Canvas *paintBoxCanvas() { return &PaintBox1->canvas(); }
    // The picture and the plate on show drawn afresh at `scale` times the paint box's size, in
    // the window's colours: the figures and texts as vectors at that size, so that a copy for a
    // slide or a sharp screen is not an enlarged image. The image's device pixel ratio is
    // `scale`. The captions are left alone.
    QImage plateImage(qreal scale);
    delgraph::DrawingContext &drawing() { return PaintBox1->drawing(); }
    bool setUpDone() const { return m_activated; }
    // Where the start-up looks for the palette file, in order; set before the window is shown.
    void setPaletteCandidates(const QStringList &candidates) { m_paletteCandidates = candidates; }

    // The zoom of the whole layout: every control's geometry and font size in the stored form,
    // times the zoom. Ctrl++ and Ctrl+- step it by kZoomStep within kMinZoom..kMaxZoom, Ctrl+0
    // sets it back to 1; in a window the window's size follows, and stops where the screen
    // has no more room.
    static constexpr qreal kMinZoom = ZoomController::kMinZoom, kMaxZoom = ZoomController::kMaxZoom,
                           kZoomStep = ZoomController::kZoomStep;
    qreal zoom() const { return m_state->zoom(); }
    void setZoom(qreal zoom);
    void zoomIn();
    void zoomOut();
    // F11: full screen with the layout at the largest zoom that fits, centred on black; again,
    // the window as it was, at its zoom.
    void toggleFullScreen();
    // Stepping through the plate's construction, turning its 3-D view and folding H (browsing
    // only). The step on show, from 1; 0 while the whole plate shows.
    int step() const { return m_state->step(); }
    bool liveScene() const { return m_state->live(); }
    const plates::LiveView &liveView() const { return m_state->view(); }
    QAction *foldAction() const { return m_steps->foldAction(); }
    QVariantAnimation *foldAnimation() const { return m_steps->foldAnimation(); }
    QLabel *stepLabel() const { return m_steps->stepLabel(); }

    // Sets a label's text; a label that sizes itself to its text is resized.
    static void SetLabelText(QLabel *label, const QString &text);
    // Sets a label's font colour, repainting only when the colour changes.
    static void SetLabelColor(QLabel *label, const QColor &color);
    static QColor LabelColor(const QLabel *label);
    // Sets the step text of `step` of `steps` in `label`: the heading over the sentence, in
    // `font`, or, when that does not fit the label's place, wrapped or smaller until it does.
    static void FitStepText(QLabel *label, const QFont &font, int step, int steps, const QString &sentence)
    {
        StepsController::FitStepText(label, font, step, steps, sentence);
    }

protected:
    bool event(QEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    // One exercise file dropped on the window opens it.
    void dragEnterEvent(QDragEnterEvent *e) override;
    void dropEvent(QDropEvent *e) override;

private:
    void openPlateFileWithDialog();
    // Saves the planes on show as an exercise file; not while a question is open.
    void saveExerciseWithDialog();
    void setUpKeyboard();
    void setUpZoom();
    void setUpFeedback();
    void applyStoredLook();
    void activateOnce();
    // Names and descriptions for assistive technology; they never change what is shown.
    void setUpAccessibleNames();
    void updateAccessibleTexts();

    // Step mode, the live scene and the fold.
    StepsController *m_steps = nullptr;

    bool m_activated = false;
    Alerts m_alerts;
    std::unique_ptr<PlateState> m_ownState;
    PlateState *m_state;
    // Set by a mouse press on a plane button: its click then gives the plate the focus.
    bool m_planePressedByMouse = false;
    QButtonGroup m_firstGroup, m_secondGroup;
    QLabel *m_feedback = nullptr;
    QuizController *m_quiz = nullptr;
    QAction *m_newRound = nullptr;
    OutputController *m_output = nullptr;
    QPointer<QDialog> m_help;
    QPointer<QMessageBox> m_about;
    QString m_testDescription;
    QStringList m_paletteCandidates = plates::PaletteCandidates();
    ZoomController *m_zoom = nullptr;
};

// The short help, as rich text, and the about box's text.
QString HelpText();
QString AboutText();

// The splash text of Memo1, line by line.
QStringList SplashLines();

// What the paint box shows, in words: the pair of planes, the plate's caption lines as drawn,
// and the name and definition of their line.
QString PaintBoxDescription(const PlateState &state);
