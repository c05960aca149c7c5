// The few controls that the main window needs beyond Qt's own: a progress gauge, picture
// toggle buttons that group per toolbar, the toolbar that holds them, and an outline shape.
#pragma once

#include <QColor>
#include <QListWidget>
#include <QToolButton>
#include <QWidget>

class QPainter;

// Controls that paint themselves draw in the stored form's units through a painter scaled to
// their size at the window's zoom: frames, bars and texts are then drawn at that size, crisp,
// and at 1x exactly as they always were. Returns the control's rectangle in those units.
QRect ZoomedRect(QPainter &p, const QWidget *w);

// A horizontal gauge: a bar filled in proportion to the progress, the percentage as text.
class Gauge : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int progress READ progress WRITE setProgress)
    Q_PROPERTY(int minValue READ minValue WRITE setMinValue)
    Q_PROPERTY(int maxValue READ maxValue WRITE setMaxValue)
    Q_PROPERTY(QColor foreColor READ foreColor WRITE setForeColor)
    Q_PROPERTY(QColor backColor READ backColor WRITE setBackColor)
    Q_PROPERTY(QColor color READ color WRITE setColor)

public:
    explicit Gauge(QWidget *parent = nullptr);

    int progress() const { return m_progress; }
    // The value is clamped into the range.
    void setProgress(int value);
    int minValue() const { return m_min; }
    void setMinValue(int value);
    int maxValue() const { return m_max; }
    void setMaxValue(int value);
    // The progress as a whole percentage of the range.
    int percentDone() const;
    QString text() const { return QStringLiteral("%1%").arg(percentDone()); }

    QColor foreColor() const { return m_fore; }
    void setForeColor(const QColor &c);
    QColor backColor() const { return m_back; }
    void setBackColor(const QColor &c);
    QColor color() const { return m_color; }
    void setColor(const QColor &c);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    int m_progress = 0, m_min = 0, m_max = 100;
    QColor m_fore = Qt::black, m_back = Qt::white, m_color = Qt::lightGray;
};

// A picture button that stays down. Buttons of one group index in one parent exclude each
// other; with allowAllUp, the button that is down goes up when pressed again. It takes the
// keyboard focus by Tab only; Space or Enter presses it, Left and Right move along its
// QButtonGroup without pressing anything.
class SpeedButton : public QToolButton {
    Q_OBJECT
    Q_PROPERTY(int groupIndex READ groupIndex WRITE setGroupIndex)
    Q_PROPERTY(bool allowAllUp READ allowAllUp WRITE setAllowAllUp)
    Q_PROPERTY(QString glyph READ glyph WRITE setGlyph)

public:
    explicit SpeedButton(QWidget *parent = nullptr);

    int groupIndex() const { return m_group; }
    void setGroupIndex(int group) { m_group = group; }
    bool allowAllUp() const { return m_allowAllUp; }
    void setAllowAllUp(bool allow) { m_allowAllUp = allow; }
    // The picture's resource path; its bottom-left pixel's colour is drawn transparent.
    QString glyph() const { return m_glyph; }
    void setGlyph(const QString &path);

    // The buttons of the same parent and group.
    QList<SpeedButton *> groupMates() const;

protected:
    void nextCheckState() override;
    void paintEvent(QPaintEvent *) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    // The picture at `at` (in the painter's units): the bitmap at 1:1, vectors at other sizes.
    void paintGlyph(QPainter &p, const QRect &at);

    int m_group = 0;
    bool m_allowAllUp = false;
    QString m_glyph;
};

// A flat bar that holds controls at fixed places.
class ToolBar : public QWidget {
    Q_OBJECT

public:
    explicit ToolBar(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *) override;
};

// A rectangle outline with no fill, drawn over whatever lies below.
class ShapeFrame : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor penColor READ penColor WRITE setPenColor)

public:
    explicit ShapeFrame(QWidget *parent = nullptr);
    QColor penColor() const { return m_pen; }
    void setPenColor(const QColor &c);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QColor m_pen = Qt::black;
};

// The answer list of the quiz. Its `answered` signal stands for one answer: a click on an
// item, Enter or Space on the current item, or a digit (1-9, and 0 for item 10). The movement
// keys and typing only move the current item, and never answer.
class AnswerList : public QListWidget {
    Q_OBJECT

public:
    explicit AnswerList(QWidget *parent = nullptr);

    // Leaves the list with no current and no selected item, as a new question wants it.
    void clearChoice();

signals:
    void answered(int row);

protected:
    void keyPressEvent(QKeyEvent *e) override;
};
