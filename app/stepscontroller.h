// The window's ways of looking closer at the plate on show, while browsing: stepping through
// its construction as a teacher draws it (the step keys, Page Up and Page Down, the wheel),
// turning its 3-D view as a live scene (a drag, Ctrl+arrows), and folding the horizontal
// projection plane down onto the vertical one (F, or the plate's menu).
#pragma once

#include <QObject>
#include <QPoint>
#include <QString>
#include <optional>

#include "plates/livescene.h"

class PlateState;
class PlateView;
class QuizController;
class QAction;
class QEvent;
class QFont;
class QKeyEvent;
class QLabel;
class QVariantAnimation;
class QWidget;

class StepsController : public QObject {
    Q_OBJECT

public:
    // What the step mode takes from the window: the window its step text stands on, and the
    // question whose place and look the step text takes.
    struct Controls {
        QWidget *window;
        QLabel *question;
    };
    // Made once the plate's menu has its entries: the fold entry goes after the output ones.
    StepsController(PlateState *state, PlateView *view, const Controls &controls, QuizController *quiz,
                    QObject *parent = nullptr);

    QAction *foldAction() const { return m_fold; }
    QVariantAnimation *foldAnimation() const { return m_folding; }
    QLabel *stepLabel() const { return m_stepText; }

    // Page Down and Page Up that reached the window; true when used.
    bool pageKey(QKeyEvent *e);
    // Esc: the live scene first, then step mode.
    void leaveOneMode();
    // A plane click or a question: the whole plate in its fixed picture, drawn by the caller.
    void leaveModes();
    // The step text and the fold entry as the state has them.
    void showModeTexts();
    // "Paso k de n: sentence. " while stepping, for the plate's description; empty otherwise.
    QString stepSentence() const;

    // Sets the step text of `step` of `steps` in `label`: the heading over the sentence, in
    // `font`, or, when that does not fit the label's place, wrapped or smaller until it does.
    static void FitStepText(QLabel *label, const QFont &font, int step, int steps, const QString &sentence);

protected:
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    // The paint box's own mouse, wheel and keys; true when the event was used.
    bool plateEvent(QEvent *e);
    bool browsing() const;
    int step() const;
    // Shows step k (clamped to the model's steps) with its text; 0 leaves step mode.
    void showStep(int k);
    void stepBy(int delta);
    void setLiveScene(bool live);
    void turnView(double turn, double tilt);
    void toggleFolding();
    // What every handler does once, after changing the state: the plate drawn afresh.
    void draw();

    PlateState *m_state;
    PlateView *m_view;
    Controls m_controls;
    QuizController *m_quiz;
    QVariantAnimation *m_folding = nullptr;
    QAction *m_fold = nullptr;
    QLabel *m_stepText = nullptr;
    std::optional<QPoint> m_dragFrom;  // where a press in the 3-D area began a possible drag
    plates::ViewAngles m_dragAngles;
    int m_wheel = 0;  // wheel turn not yet given to a step, in eighths of a degree
};
