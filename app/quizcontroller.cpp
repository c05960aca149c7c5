// The quiz's questions, answers and score.
#include "app/quizcontroller.h"

#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>

#include "app/plateview.h"
#include "app/tform1.h"
#include "app/widgets.h"
#include "plates/catalogue.h"
#include "print/plateprint.h"

QuizController::QuizController(PlateState *state, PlateView *view, const Controls &controls, QObject *parent)
    : QObject(parent), m_state(state), m_view(view), m_controls(controls)
{
}

// Drawing shows the plate itself, so the picture is switched off before redraw, not after.
void QuizController::draw()
{
    // A handler's drawing shows the plate: the background picture goes.
    m_state->setBackground(false);
    m_view->redraw();
}

QString QuestionText(int a, int b)
{
    return plates::QuestionText(a, b);
}

void QuizController::ask()
{
    // code() gives the pair code, which becomes the pair on show while the question is open.
    const plateprint::QuizQuestion q = plateprint::RandomQuizQuestion(*QRandomGenerator::global());
    m_state->askQuestion(q.code());
    m_controls.question->setText(QuestionText(q.first, q.second));
}

void QuizController::open()
{
    // Clearing the old verdict first sends its signals before the new question's.
    clearVerdict();
    ask();
    m_controls.test->hide();
    m_controls.answers->clearChoice();
    m_controls.answers->show();
    m_controls.question->show();
    // The asked pair's plate shows around the list; the captions keep its name to themselves.
    draw();
    // Focus is given only after the plate is drawn.
    m_controls.answers->setFocus(Qt::OtherFocusReason);
}

QString FeedbackSentence(int chosen, int right)
{
    const QStringList items = plates::AnswerItems();
    // Answer numbers start at 1; any number outside the list gives an empty item, as for a right
    // answer of 0.
    auto item = [&items](int number) {
        return number >= 1 && number <= items.size() ? items[number - 1].trimmed() : QString();
    };
    if (chosen == right) return TForm1::tr("Correcto: %1").arg(item(chosen));
    return TForm1::tr("Incorrecto: has elegido %1; era %2").arg(item(chosen), item(right));
}

void QuizController::close(PlateState::Close how)
{
    m_state->closeQuestion(how);
    m_controls.answers->hide();
    m_controls.question->hide();
    m_controls.test->show();
}

void QuizController::dismiss()
{
    // Without an open question there is nothing to close or draw.
    if (!m_state->questionOpen()) return;
    close(PlateState::Close::PairBefore);
    draw();
    m_controls.test->setFocus(Qt::OtherFocusReason);
}

bool QuizController::verdictShown() const
{
    return !m_controls.verdict->isHidden();
}

void QuizController::clearVerdict()
{
    // A verdict already hidden sends no signals.
    if (!verdictShown()) return;
    m_controls.verdict->hide();
    m_controls.verdict->clear();
    emit verdictChanged();
    emit textsChanged();
}

void QuizController::showScore()
{
    TForm1::SetLabelText(m_controls.hits, QString::number(m_state->hits()));
    TForm1::SetLabelText(m_controls.misses, QString::number(m_state->misses()));
    m_controls.hitsGauge->setProgress(m_state->hits());
    m_controls.missesGauge->setProgress(m_state->misses());
}

void QuizController::newRound()
{
    m_state->newRound();
    showScore();
    emit textsChanged();
}

void QuizController::answer()
{
    if (!m_state->questionOpen()) return;
    // Row 0 is answer 1.
    const int chosen = m_controls.answers->currentRow() + 1;
    // The question is still open here, so the pair code is the asked pair.
    const int right = plates::AnswerClass(m_state->pairCode());
    m_state->countAnswer(chosen == right);
    // KeepPair leaves the asked plate on show, now that it may be named.
    close(PlateState::Close::KeepPair);
    m_controls.verdict->setText(FeedbackSentence(chosen, right));
    m_controls.verdict->show();
    emit verdictChanged();
    draw();
    // Reads the result just recorded by countAnswer.
    if (!m_state->lastAnswerRight()) emit wrongAnswer();
    showScore();
    m_controls.test->setFocus(Qt::OtherFocusReason);
    emit textsChanged();
}
