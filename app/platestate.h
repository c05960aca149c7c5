// What the window shows and counts, apart from any widget: the planes chosen and the plate on
// show, the question, the score, the step, the 3-D view, the zoom, the language and the
// background picture. The plate view and the window follow it; a test can drive one alone.
#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <optional>

#include "plates/catalogue.h"
#include "plates/livescene.h"
#include "plates/model.h"

namespace plates {
class TextInk;
}

class PlateState : public QObject {
    Q_OBJECT
    Q_PROPERTY(int firstPlane READ firstPlane NOTIFY planesChosen)
    Q_PROPERTY(int secondPlane READ secondPlane NOTIFY planesChosen)
    Q_PROPERTY(int pairCode READ pairCode WRITE setPairCode NOTIFY plateChanged)
    Q_PROPERTY(bool questionOpen READ questionOpen NOTIFY questionChanged)
    Q_PROPERTY(int hits READ hits NOTIFY scoreChanged)
    Q_PROPERTY(int misses READ misses NOTIFY scoreChanged)
    Q_PROPERTY(bool lastAnswerRight READ lastAnswerRight NOTIFY scoreChanged)
    Q_PROPERTY(int step READ step WRITE setStep NOTIFY stepChanged)
    Q_PROPERTY(bool live READ live NOTIFY viewChanged)
    Q_PROPERTY(qreal zoom READ zoom WRITE setZoom NOTIFY zoomChanged)
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY languageChanged)
    Q_PROPERTY(bool background READ background WRITE setBackground NOTIFY backgroundChanged)

public:
    explicit PlateState(QObject *parent = nullptr);
    ~PlateState() override;

    // The kinds chosen in the right-hand (first) and left-hand (second) row of plane buttons,
    // 1..8; 0 until a button in that row was down.
    int firstPlane() const { return m_first; }
    int secondPlane() const { return m_second; }
    // Chooses the kinds of both rows and shows their pair's plate.
    void choosePlanes(int first, int second);

    // The pair on show, or in question: the first kind's digit, then the second's; 0 is no
    // plate. Setting it shows the catalogue plate of the pair, its planes with it.
    int pairCode() const { return m_pair; }
    void setPairCode(int code);
    // The two planes of the plate on show as the engine builds a plate from them, P and Q;
    // empty while no plate is on show. A plate of any two planes, not from the catalogue,
    // is shown under code 0, with the title given (an exercise file's), if any. Values the
    // engine refuses change nothing: false.
    const std::optional<plates::PlaneValues> &planeP() const { return m_P; }
    const std::optional<plates::PlaneValues> &planeQ() const { return m_Q; }
    bool setPlanes(int code, const plates::PlaneValues &P, const plates::PlaneValues &Q,
                   const QString &title = {});

    // The plate on show, computed from its two planes when they change; null while none is.
    const std::shared_ptr<const plates::PlateModel> &plate() const { return m_plate; }
    // The name and definition of its line, in the language set at the time: the catalogue's for
    // a catalogue plate, its class's for any other; empty while no plate is on show.
    plates::LineTexts lineTexts() const;
    // Its title: the catalogue's for a catalogue plate; for any other, the title it was given,
    // or else its planes' kinds'; empty while no plate is on show.
    QString pairTitle() const;

    // A question on `pair`: its plate shows while it is open, with its name kept back.
    bool questionOpen() const { return m_questionOpen; }
    int questionPair() const { return m_questionOpen ? m_questionPair : 0; }
    void askQuestion(int pair);
    // Closes an open question, leaving its pair on show (after an answer) or bringing back the
    // pair on show before it was asked (dismissed unscored).
    enum class Close { KeepPair, PairBefore };
    void closeQuestion(Close how);

    int hits() const { return m_hits; }
    int misses() const { return m_misses; }
    bool lastAnswerRight() const { return m_lastRight; }
    void countAnswer(bool right);
    void setScore(int hits, int misses);
    void newRound() { setScore(0, 0); }

    // The step of the plate's construction on show, from 1; 0 while the whole plate shows.
    int step() const { return m_step; }
    void setStep(int step);

    // The 3-D view: fixed picture or live scene, and the live scene's angles and fold.
    bool live() const { return m_live; }
    const plates::LiveView &view() const { return m_view; }
    // Turning the live scene on or off starts it at rest, H up.
    void setLive(bool live);
    void setViewAngles(plates::ViewAngles angles);
    void setFold(double fold);

    qreal zoom() const { return m_zoom; }
    void setZoom(qreal zoom);

    QString language() const { return m_language; }
    void setLanguage(const QString &code);

    // The background button's picture drawn over the plate; any other change of what the plate
    // shows takes it away, a zoom does not.
    bool background() const { return m_background; }
    void setBackground(bool shown);

signals:
    void planesChosen();
    void plateChanged();
    void questionChanged();
    void scoreChanged();
    void stepChanged();
    void viewChanged();
    void zoomChanged();
    void languageChanged();
    void backgroundChanged();
    // After any of the above: once per change, never for a setter that changed nothing.
    void changed();

private:
    // The pair and its catalogue plate, without signals; true when anything changed.
    bool assignPair(int code);
    // A change to what the plate shows takes the background picture off it.
    void plateShowsOther();

    int m_first = 0, m_second = 0;
    int m_pair = 0;
    std::optional<plates::PlaneValues> m_P, m_Q;
    QString m_title;  // a plate of any two planes' own title, if it was given one
    std::shared_ptr<const plates::PlateModel> m_plate;
    // Measures the labels of every plate the state computes, each text once.
    std::unique_ptr<plates::TextInk> m_ink;
    // Whether the plate on show is the catalogue's plate of m_pair (none for code 0).
    bool m_fromCatalogue = true;
    bool m_questionOpen = false;
    int m_questionPair = 0;
    int m_pairBeforeQuestion = 0;
    int m_hits = 0, m_misses = 0;
    bool m_lastRight = false;
    int m_step = 0;
    bool m_live = false;
    plates::LiveView m_view;
    qreal m_zoom = 1;
    QString m_language;
    bool m_background = false;
};
