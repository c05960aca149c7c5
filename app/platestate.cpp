// The window's state: setters that change something say so once, and only then.
#include "app/platestate.h"

#include "plates/labelplace.h"
#include "plates/model.h"
#include "plates/platebuild.h"
#include "plates/space.h"

namespace {

// Returns whether the value really changed, so each setter can emit only for a real change;
// equality is the type's own operator==.
template <typename T>
bool assign(T &member, const T &value)
{
    if (member == value) return false;
    member = value;
    return true;
}

// Compares angles, fold and line one by one; setLive uses it to tell whether the view already
// stands at rest.
bool sameView(const plates::LiveView &a, const plates::LiveView &b)
{
    return a.angles.turn == b.angles.turn && a.angles.tilt == b.angles.tilt && a.fold == b.fold &&
           a.line == b.line;
}

}  // namespace

PlateState::PlateState(QObject *parent) : QObject(parent), m_ink(std::make_unique<plates::TextInk>()) {}

PlateState::~PlateState() = default;

void PlateState::choosePlanes(int first, int second)
{
    // Both rows are assigned before either result is tested, so a change to the second is not
    // skipped when the first changed too.
    const bool firstChanged = assign(m_first, first);
    const bool secondChanged = assign(m_second, second);
    const bool chosen = firstChanged || secondChanged;
    // A pair code is the two kinds written one after the other: 3 and 5 give 35, 0 and 3 give 3.
    const bool shown = assignPair(first * 10 + second);
    // planesChosen comes first, then the background and plate signals, and changed last, once for
    // the whole call.
    if (chosen) emit planesChosen();
    if (shown) {
        plateShowsOther();
        emit plateChanged();
    }
    if (chosen || shown) emit changed();
}

bool PlateState::assignPair(int code)
{
    // Returns early only when the same code already shows its catalogue plate; a plate of given
    // planes under that code is replaced. For example, after setPlanes(0, …), setPairCode(0)
    // rebuilds.
    if (code == m_pair && m_fromCatalogue) return false;
    // The catalogue may build nothing for a code; the plate is then null and P and Q are emptied,
    // yet the call still reports a change.
    std::optional<plates::PlateModel> built = plates::BuildCataloguePlate(code, m_ink.get());
    m_plate = built ? std::make_shared<const plates::PlateModel>(std::move(*built)) : nullptr;
    m_fromCatalogue = true;
    m_pair = code;
    m_P = m_plate ? std::optional(m_plate->valuesP) : std::nullopt;
    m_Q = m_plate ? std::optional(m_plate->valuesQ) : std::nullopt;
    return true;
}

plates::LineTexts PlateState::lineTexts() const
{
    if (!m_plate) return {};
    // A catalogue plate whose entry is not found falls through to its line class's texts.
    if (const plates::PlateEntry *entry = m_fromCatalogue ? plates::FindPlate(m_pair) : nullptr)
        return {entry->name(), entry->definition()};
    return plates::ClassTexts(m_plate->lineClass);
}

QString PlateState::pairTitle() const
{
    if (!m_plate || !m_P || !m_Q) return {};
    if (!m_fromCatalogue && !m_title.isEmpty()) return m_title;
    // A plate of any two planes is titled as the catalogue plate of its planes' kinds.
    return plates::PairTitle(m_pair ? m_pair : m_P->kind * 10 + m_Q->kind);
}

void PlateState::setPairCode(int code)
{
    if (!assignPair(code)) return;
    plateShowsOther();
    emit plateChanged();
    emit changed();
}

bool PlateState::setPlanes(int code, const plates::PlaneValues &P, const plates::PlaneValues &Q,
                           const QString &title)
{
    // The same given planes and title again change nothing and count as accepted; a catalogue
    // plate on show is always replaced.
    if (!m_fromCatalogue && code == m_pair && m_P == P && m_Q == Q && m_title == title) return true;
    const plates::PlaneCheck p = plates::SpacePlane::fromValues(P, QStringLiteral("P"));
    const plates::PlaneCheck q = plates::SpacePlane::fromValues(Q, QStringLiteral("Q"));
    // Either plane refused leaves every member as it was.
    if (!p.plane || !q.plane) return false;
    m_plate = std::make_shared<const plates::PlateModel>(plates::BuildPlate(code, *p.plane, *q.plane, {}, m_ink.get()));
    m_fromCatalogue = false;
    m_pair = code;
    m_P = P;
    m_Q = Q;
    m_title = title;
    plateShowsOther();
    emit plateChanged();
    emit changed();
    return true;
}

void PlateState::askQuestion(int pair)
{
    // Asking again for the question already open does nothing, so no signal is sent.
    if (m_questionOpen && m_questionPair == pair) return;
    // Only the first question remembers the pair before it, so questions asked one over another
    // all return to that one pair.
    if (!m_questionOpen) m_pairBeforeQuestion = m_pair;
    m_questionOpen = true;
    m_questionPair = pair;
    const bool shown = assignPair(pair);
    // Called even when the pair is already on show, so opening a question always takes the
    // background picture away.
    plateShowsOther();
    emit questionChanged();
    if (shown) emit plateChanged();
    emit changed();
}

void PlateState::closeQuestion(Close how)
{
    if (!m_questionOpen) return;
    m_questionOpen = false;
    // With KeepPair the pair is not touched; the short-circuit means assignPair runs only for
    // PairBefore.
    const bool shown = how == Close::PairBefore && assignPair(m_pairBeforeQuestion);
    emit questionChanged();
    if (shown) {
        plateShowsOther();
        emit plateChanged();
    }
    emit changed();
}

void PlateState::countAnswer(bool right)
{
    // Increments whichever counter the answer picks, and always signals, since every answer
    // changes the score.
    ++(right ? m_hits : m_misses);
    m_lastRight = right;
    emit scoreChanged();
    emit changed();
}

void PlateState::setScore(int hits, int misses)
{
    const bool hitsChanged = assign(m_hits, hits);
    const bool missesChanged = assign(m_misses, misses);
    if (!hitsChanged && !missesChanged) return;
    emit scoreChanged();
    emit changed();
}

void PlateState::setStep(int step)
{
    if (!assign(m_step, step)) return;
    plateShowsOther();
    emit stepChanged();
    emit changed();
}

void PlateState::setLive(bool live)
{
    // A default LiveView is the view at rest.
    const plates::LiveView rest;
    // Returns only when the mode is unchanged and the view is already at rest; otherwise the
    // angles and fold are reset as well.
    if (m_live == live && sameView(m_view, rest)) return;
    m_live = live;
    m_view = rest;
    plateShowsOther();
    emit viewChanged();
    emit changed();
}

void PlateState::setViewAngles(plates::ViewAngles angles)
{
    // Only the angles are compared and set; the fold keeps its value.
    if (m_view.angles.turn == angles.turn && m_view.angles.tilt == angles.tilt) return;
    m_view.angles = angles;
    plateShowsOther();
    emit viewChanged();
    emit changed();
}

void PlateState::setFold(double fold)
{
    if (!assign(m_view.fold, fold)) return;
    plateShowsOther();
    emit viewChanged();
    emit changed();
}

// A zoom does not call plateShowsOther, so the background picture stays.
void PlateState::setZoom(qreal zoom)
{
    if (!assign(m_zoom, zoom)) return;
    emit zoomChanged();
    emit changed();
}

void PlateState::setLanguage(const QString &code)
{
    if (!assign(m_language, code)) return;
    emit languageChanged();
    emit changed();
}

void PlateState::setBackground(bool shown)
{
    if (!assign(m_background, shown)) return;
    emit backgroundChanged();
    emit changed();
}

// Emits only backgroundChanged; changed is left to the caller, which sends it once after its own
// signals.
void PlateState::plateShowsOther()
{
    // Said with the change that caused it, not on its own.
    if (!m_background) return;
    m_background = false;
    emit backgroundChanged();
}
