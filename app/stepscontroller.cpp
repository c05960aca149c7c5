// Step mode, the live scene and the fold.
//
// Step mode and the live scene combine: the panel beside a live scene shows the step on show,
// and a step key keeps the scene turned as it is, so that a teacher can go on building the
// panel without losing the view. The live scene shows the two whole planes and their traces,
// and i, its projections and pierce points once the step on show has drawn i. Escape leaves
// the live scene first, then step mode.
#include "app/stepscontroller.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>
#include <QWheelEvent>
#include <cmath>

#include "app/platestate.h"
#include "app/plateview.h"
#include "app/quizcontroller.h"
#include "app/tform1.h"
#include "plates/model.h"

namespace {

// How far the view turns for a pixel of drag, and for one Ctrl+arrow, in degrees.
constexpr double kDegreesPerPixel = 0.4;
constexpr double kDegreesPerKey = 5;
// The whole folding, from H where it is to H in V's plane, in milliseconds.
constexpr int kFoldingTime = 2000;
// One notch of a wheel, in eighths of a degree: finer wheels and touchpads add up to it.
constexpr int kWheelNotch = 120;

}  // namespace

StepsController::StepsController(PlateState *state, PlateView *view, const Controls &controls,
                                 QuizController *quiz, QObject *parent)
    : QObject(parent), m_state(state), m_view(view), m_controls(controls), m_quiz(quiz)
{
    // The step text stands where the question stands, in the question's own look.
    m_stepText = new QLabel(m_controls.window);
    m_stepText->setObjectName(QStringLiteral("Paso"));
    m_stepText->setGeometry(m_controls.question->geometry());
    m_stepText->setFont(m_controls.question->font());
    m_stepText->setPalette(m_controls.question->palette());
    m_stepText->setAlignment(m_controls.question->alignment());
    m_stepText->setAutoFillBackground(false);
    m_stepText->setAccessibleName(TForm1::tr("Paso de la construcción"));
    m_stepText->hide();

    m_folding = new QVariantAnimation(m_controls.window);
    m_folding->setObjectName(QStringLiteral("abatimiento"));
    m_folding->setEasingCurve(QEasingCurve::InOutSine);
    connect(m_folding, &QVariantAnimation::valueChanged, this, [this](const QVariant &fold) {
        // Only a running fold moves H: setting a stopped animation's ends reports values too.
        if (!m_state->live() || m_folding->state() != QAbstractAnimation::Running) return;
        m_state->setFold(fold.toDouble());
        draw();
    });

    // On the plate's menu after its output entries; F only while the plate has the focus.
    m_fold = new QAction(TForm1::tr("Abatir el plano horizontal"), m_view);
    m_fold->setShortcut(QKeySequence(Qt::Key_F));
    m_fold->setShortcutContext(Qt::WidgetShortcut);
    QAction *before = nullptr;
    for (QAction *action : m_view->actions())
        if (action->isSeparator()) {
            before = action;
            break;
        }
    m_view->insertAction(before, m_fold);
    connect(m_fold, &QAction::triggered, this, &StepsController::toggleFolding);

    m_view->installEventFilter(this);
}

bool StepsController::eventFilter(QObject *watched, QEvent *e)
{
    return watched == m_view && plateEvent(e);
}

int StepsController::step() const
{
    return m_state->step();
}

void StepsController::draw()
{
    // A handler's drawing shows the plate: the background picture goes.
    m_state->setBackground(false);
    m_view->redraw();
}

bool StepsController::browsing() const
{
    return !m_state->questionOpen() && m_state->plate();
}

bool StepsController::plateEvent(QEvent *e)
{
    switch (e->type()) {
        case QEvent::KeyPress: {
            if (!browsing()) return false;
            const auto *key = static_cast<QKeyEvent *>(e);
            const Qt::KeyboardModifiers held = key->modifiers() & ~Qt::KeypadModifier;
            if (held == Qt::ControlModifier) {
                // As a drag in the arrow's direction turns it.
                switch (key->key()) {
                    case Qt::Key_Left:
                        turnView(-kDegreesPerKey, 0);
                        return true;
                    case Qt::Key_Right:
                        turnView(kDegreesPerKey, 0);
                        return true;
                    case Qt::Key_Up:
                        turnView(0, -kDegreesPerKey);
                        return true;
                    case Qt::Key_Down:
                        turnView(0, kDegreesPerKey);
                        return true;
                    default:
                        return false;
                }
            }
            if (held != Qt::NoModifier) return false;
            switch (key->key()) {
                case Qt::Key_Right:
                case Qt::Key_PageDown:
                case Qt::Key_Space:
                    stepBy(1);
                    return true;
                case Qt::Key_Left:
                case Qt::Key_PageUp:
                    stepBy(-1);
                    return true;
                case Qt::Key_Home:
                    showStep(1);
                    return true;
                case Qt::Key_End:
                    showStep(m_state->plate()->plateSteps());
                    return true;
                default:
                    return false;
            }
        }
        case QEvent::MouseButtonPress: {
            // Only noted: the press still gives the plate the focus.
            const auto *mouse = static_cast<QMouseEvent *>(e);
            m_dragFrom.reset();
            if (mouse->button() == Qt::LeftButton && browsing() &&
                mouse->position().x() / m_state->zoom() >= plates::k3dAreaLeft) {
                m_dragFrom = mouse->position().toPoint();
                m_dragAngles = m_state->view().angles;
            }
            return false;
        }
        case QEvent::MouseMove: {
            const auto *mouse = static_cast<QMouseEvent *>(e);
            if (!m_dragFrom || !(mouse->buttons() & Qt::LeftButton) || !browsing()) return false;
            const QPoint moved = mouse->position().toPoint() - *m_dragFrom;
            if (!m_state->live() && moved.manhattanLength() < QApplication::startDragDistance()) return false;
            if (!m_state->live()) setLiveScene(true);
            // Turned by the paint box's units, so that a zoomed window turns as far per drag.
            const qreal perPixel = kDegreesPerPixel / m_state->zoom();
            m_state->setViewAngles(plates::Limited(
                {m_dragAngles.turn + moved.x() * perPixel, m_dragAngles.tilt + moved.y() * perPixel}));
            draw();
            return true;
        }
        case QEvent::MouseButtonRelease:
            m_dragFrom.reset();
            return false;
        case QEvent::MouseButtonDblClick:
            if (!m_state->live()) return false;
            setLiveScene(false);
            draw();
            return true;
        case QEvent::Wheel: {
            if (!browsing()) return false;
            m_wheel += static_cast<QWheelEvent *>(e)->angleDelta().y();
            // Turning the wheel toward the user goes on, as a page scrolls down.
            for (; m_wheel <= -kWheelNotch; m_wheel += kWheelNotch) stepBy(1);
            for (; m_wheel >= kWheelNotch; m_wheel -= kWheelNotch) stepBy(-1);
            return true;
        }
        default:
            return false;
    }
}

bool StepsController::pageKey(QKeyEvent *e)
{
    const bool plain = (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && browsing() && (e->key() == Qt::Key_PageDown || e->key() == Qt::Key_PageUp)) {
        stepBy(e->key() == Qt::Key_PageDown ? 1 : -1);
        return true;
    }
    return false;
}

void StepsController::showStep(int k)
{
    if (!browsing()) return;
    k = std::clamp(k, 1, int(m_state->plate()->steps.size()));
    if (k == step()) return;
    if (step() == 0) m_quiz->clearVerdict();
    m_state->setStep(k);
    draw();
}

void StepsController::stepBy(int delta)
{
    // The first step key on the whole plate starts from the beginning, whichever way it goes.
    showStep(step() == 0 ? 1 : step() + delta);
}

void StepsController::setLiveScene(bool live)
{
    m_folding->stop();
    m_state->setLive(live);
}

void StepsController::turnView(double turn, double tilt)
{
    if (!browsing()) return;
    if (!m_state->live()) setLiveScene(true);
    const plates::ViewAngles angles = m_state->view().angles;
    m_state->setViewAngles(plates::Limited({angles.turn + turn, angles.tilt + tilt}));
    draw();
}

void StepsController::toggleFolding()
{
    if (!browsing()) return;
    if (!m_state->live()) setLiveScene(true);
    // Pressed again while it moves, it turns back from where it is.
    const double from = m_state->view().fold;
    const bool down = m_folding->state() == QAbstractAnimation::Running
                          ? m_folding->endValue().toDouble() < 0.5
                          : from < 0.5;
    const double target = down ? 1 : 0;
    m_folding->stop();
    m_folding->setStartValue(from);
    m_folding->setEndValue(target);
    m_folding->setDuration(std::max(1, int(std::lround(kFoldingTime * std::fabs(target - from)))));
    m_folding->start();
}

void StepsController::leaveOneMode()
{
    if (m_state->live()) {
        setLiveScene(false);
    } else if (step() > 0) {
        m_state->setStep(0);
    } else {
        return;
    }
    draw();
}

void StepsController::leaveModes()
{
    if (m_state->live()) setLiveScene(false);
    m_state->setStep(0);
    m_dragFrom.reset();
    m_wheel = 0;
}

void StepsController::showModeTexts()
{
    m_fold->setEnabled(!m_state->questionOpen());
    if (const int k = step(); k > 0) {
        const plates::PlateModel &model = *m_state->plate();
        FitStepText(m_stepText, m_controls.question->font(), k, int(model.steps.size()),
                    plates::StepSentence(model.steps[k - 1]));
        m_stepText->show();
    } else if (!m_stepText->isHidden()) {
        m_stepText->hide();
        m_stepText->clear();
    }
}

namespace {

// "Paso k de n: sentence", for the description and for a step text too long to stand under its
// heading.
QString stepRunIn(int step, int steps, const QString &sentence)
{
    //: %3 is the step's sentence; shown on the plate too, when the sentence is too long to
    //: stand on a line of its own under "Paso %1 de %2"
    return TForm1::tr("Paso %1 de %2: %3").arg(QString::number(step), QString::number(steps), sentence);
}

}  // namespace

void StepsController::FitStepText(QLabel *label, const QFont &font, int step, int steps, const QString &sentence)
{
    // The label's place is fixed, over the top of the plate, and holds two lines at the
    // question's size: the heading over a sentence that fits on one line, as it always was. A
    // longer sentence, as a translation may give, wraps: under the heading if there is room,
    // else run on after it on the heading's line; only when neither fits is the font made
    // smaller, a pixel at a time, so that no word is cut.
    const QString over = TForm1::tr("Paso %1 de %2").arg(step).arg(steps) + QLatin1Char('\n') + sentence;
    const QString runIn = stepRunIn(step, steps, sentence);
    const QSize room = label->contentsRect().size();
    auto fits = [&room](const QFont &f, const QString &text, bool wrap) {
        const QRect needed = QFontMetrics(f).boundingRect(
            QRect(QPoint(), room), Qt::AlignCenter | (wrap ? Qt::TextWordWrap : 0), text);
        return needed.width() <= room.width() && needed.height() <= room.height();
    };
    const int size = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    QFont shown = font;
    QString text = runIn;
    for (int pixels = size; pixels >= 1; --pixels) {
        shown.setPixelSize(pixels);
        if (fits(shown, over, true)) {
            text = over;
            break;
        }
        if (fits(shown, runIn, true)) break;
    }
    // Lines that fit as they stand are drawn unwrapped, exactly as before there was wrapping.
    const bool wrap = !fits(shown, text, false);
    if (label->font() != shown) label->setFont(shown);
    if (label->wordWrap() != wrap) label->setWordWrap(wrap);
    if (label->text() != text) label->setText(text);
}

QString StepsController::stepSentence() const
{
    const int k = step();
    if (k == 0) return {};
    const plates::PlateModel &model = *m_state->plate();
    return stepRunIn(k, int(model.steps.size()), plates::StepSentence(model.steps[k - 1])) +
           QStringLiteral(". ");
}
