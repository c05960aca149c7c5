// The quiz: asking what line a random pair of planes gives, taking the answer from the answer
// list, scoring it, and closing the question, answered or not.
#pragma once

#include <QObject>
#include <QString>

#include "app/platestate.h"

class AnswerList;
class Gauge;
class PlateView;
class QLabel;
class QPushButton;

class QuizController : public QObject {
    Q_OBJECT

public:
    // The controls whose behaviour is the quiz's: TEST and the answer list, the question and
    // the verdict that takes its place, and the score's counters.
    struct Controls {
        QPushButton *test;
        AnswerList *answers;
        QLabel *question;
        QLabel *verdict;
        QLabel *hits, *misses;
        Gauge *hitsGauge, *missesGauge;
    };
    QuizController(PlateState *state, PlateView *view, const Controls &controls, QObject *parent = nullptr);

    // Opens a question on a random pair, with its question text; shows nothing by itself.
    void ask();
    // TEST: the question opened, the asked pair's plate drawn, the answer list given the focus.
    void open();
    // The answer list's current row as the answer: scored, the verdict shown, the plate named.
    void answer();
    // Closes an open question without scoring it, and shows again what was on show before it.
    void dismiss();
    // Leaves the question mode; `how` says which pair shows after it. Draws nothing.
    void close(PlateState::Close how);
    // Sets hits and misses back to zero, with their counters and gauges.
    void newRound();
    // Takes the verdict of the last answer away, the title back in its place.
    void clearVerdict();
    bool verdictShown() const;

signals:
    // The texts a screen reader hears of have changed without a drawing of the plate.
    void textsChanged();
    // An answer was wrong: the window beeps.
    void wrongAnswer();
    // The verdict of an answer was shown, or taken away.
    void verdictChanged();

private:
    void showScore();
    // What every handler does once, after changing the state: the plate drawn afresh.
    void draw();

    PlateState *m_state;
    PlateView *m_view;
    Controls m_controls;
};

// The question for the pair of kinds a and b, as the quiz asks it.
QString QuestionText(int a, int b);

// The sentence that tells whether the answer `chosen` (1..10) was right, for a pair whose
// right answer is `right` (0 when the pair has no plate).
QString FeedbackSentence(int chosen, int right);
