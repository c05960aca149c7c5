// The plate's save, copy and print entries.
#include "app/outputcontroller.h"

#include <QAction>
#include <QWidget>

#include "app/plateoutput.h"
#include "app/platestate.h"
#include "app/plateview.h"
#include "app/tform1.h"

OutputController::OutputController(QWidget *window, PlateState *state, PlateView *view)
    : QObject(window), m_window(window), m_state(state), m_view(view)
{
    // Each entry belongs to the window and works anywhere in it (WindowShortcut), and it triggers
    // one of this controller's slots.
    auto entry = [this](const QString &text, const QKeySequence &keys, void (OutputController::*slot)()) {
        auto *action = new QAction(text, m_window);
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    // The entries' texts are the window's: they keep its translation context.
    m_save = entry(TForm1::tr("Guardar lámina…"), QKeySequence(Qt::CTRL | Qt::Key_S), &OutputController::save);
    m_copy = entry(TForm1::tr("Copiar"), QKeySequence(Qt::CTRL | Qt::Key_C), &OutputController::copy);
    m_print = entry(TForm1::tr("Imprimir…"), QKeySequence(Qt::CTRL | Qt::Key_P), &OutputController::print);
    // All three entries follow the state: they turn off when a question opens and back on when it
    // closes.
    connect(m_state, &PlateState::questionChanged, this, [this] {
        for (QAction *action : actions()) action->setEnabled(!m_state->questionOpen());
    });
}

plateprint::Plate OutputController::shownPlate() const
{
    return {m_state->plate(), m_state->pairTitle(), m_state->lineTexts()};
}

void OutputController::save()
{
    const int code = m_state->pairCode();
    // The suggested name carries the pair's code when there is one, so code 12 gives lamina12; a
    // code of zero gives plain lamina.
    plateoutput::SavePlateWithDialog(m_window, shownPlate(),
                                     code ? QStringLiteral("lamina%1").arg(code) : QStringLiteral("lamina"));
}

void OutputController::copy()
{
    plateoutput::CopyImage(m_view->image());
}

void OutputController::print()
{
    plateoutput::PrintPlateWithDialog(m_window, shownPlate());
}
