// The window's state: setters that change something say so once, and only then.
#include "app/platestate.h"

#include "plates/model.h"

namespace {

template <typename T>
bool assign(T &member, const T &value)
{
    if (member == value) return false;
    member = value;
    return true;
}

bool sameView(const plates::LiveView &a, const plates::LiveView &b)
{
    return a.angles.turn == b.angles.turn && a.angles.tilt == b.angles.tilt && a.fold == b.fold &&
           a.line == b.line;
}

}  // namespace

PlateState::PlateState(QObject *parent) : QObject(parent) {}

void PlateState::choosePlanes(int first, int second)
{
    const bool chosen = assign(m_first, first) | assign(m_second, second);
    // A pair code is the two kinds written one after the other: 3 and 5 give 35, 0 and 3 give 3.
    const bool shown = assignPair(first * 10 + second);
    if (chosen) emit planesChosen();
    if (shown) {
        plateShowsOther();
        emit plateChanged();
    }
    if (chosen || shown) emit changed();
}

bool PlateState::assignPair(int code)
{
    std::optional<plates::PlaneValues> P, Q;
    if (const plates::PlateModel *model = plates::ModelOf(code)) {
        P = model->valuesP;
        Q = model->valuesQ;
    }
    return assign(m_pair, code) | assign(m_P, P) | assign(m_Q, Q);
}

void PlateState::setPairCode(int code)
{
    if (!assignPair(code)) return;
    plateShowsOther();
    emit plateChanged();
    emit changed();
}

void PlateState::setPlanes(int code, const plates::PlaneValues &P, const plates::PlaneValues &Q)
{
    const bool shown = assign(m_pair, code) | assign(m_P, std::optional(P)) | assign(m_Q, std::optional(Q));
    if (!shown) return;
    plateShowsOther();
    emit plateChanged();
    emit changed();
}

void PlateState::askQuestion(int pair)
{
    if (m_questionOpen && m_questionPair == pair) return;
    if (!m_questionOpen) m_pairBeforeQuestion = m_pair;
    m_questionOpen = true;
    m_questionPair = pair;
    const bool shown = assignPair(pair);
    plateShowsOther();
    emit questionChanged();
    if (shown) emit plateChanged();
    emit changed();
}

void PlateState::closeQuestion(Close how)
{
    if (!m_questionOpen) return;
    m_questionOpen = false;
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
    ++(right ? m_hits : m_misses);
    m_lastRight = right;
    emit scoreChanged();
    emit changed();
}

void PlateState::setScore(int hits, int misses)
{
    if (!(assign(m_hits, hits) | assign(m_misses, misses))) return;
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
    const plates::LiveView rest;
    if (m_live == live && sameView(m_view, rest)) return;
    m_live = live;
    m_view = rest;
    plateShowsOther();
    emit viewChanged();
    emit changed();
}

void PlateState::setViewAngles(plates::ViewAngles angles)
{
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

void PlateState::plateShowsOther()
{
    // Said with the change that caused it, not on its own.
    if (!m_background) return;
    m_background = false;
    emit backgroundChanged();
}
