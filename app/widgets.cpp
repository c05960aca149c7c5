// Gauge, picture toggle buttons, toolbar and outline shape.
#include "app/widgets.h"

#include <QBitmap>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOption>

#include "delgraph/bitmapfile.h"

Gauge::Gauge(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Gauge::setProgress(int value)
{
    value = qBound(m_min, value, m_max);
    if (value == m_progress) return;
    m_progress = value;
    update();
}

void Gauge::setMinValue(int value)
{
    m_min = qMin(value, m_max);
    setProgress(m_progress);
    update();
}

void Gauge::setMaxValue(int value)
{
    m_max = qMax(value, m_min);
    setProgress(m_progress);
    update();
}

int Gauge::percentDone() const
{
    const int span = m_max - m_min;
    return span <= 0 ? 0 : int(qint64(m_progress - m_min) * 100 / span);
}

void Gauge::setForeColor(const QColor &c)
{
    m_fore = c;
    update();
}

void Gauge::setBackColor(const QColor &c)
{
    m_back = c;
    update();
}

void Gauge::setColor(const QColor &c)
{
    m_color = c;
    update();
}

void Gauge::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect outer = rect();
    p.fillRect(outer, m_color);
    const QRect inner = outer.adjusted(1, 1, -1, -1);
    p.fillRect(inner, m_back);
    const int span = m_max - m_min;
    const int filled = span <= 0 ? 0 : int(qint64(inner.width()) * (m_progress - m_min) / span);
    const QRect bar(inner.topLeft(), QSize(filled, inner.height()));
    p.fillRect(bar, m_fore);

    // The percentage reads in the bar's colour over the empty part and in the empty part's
    // colour over the bar.
    QFont f = font();
    f.setPixelSize(qMax(8, inner.height()));
    f.setBold(true);
    p.setFont(f);
    const QString label = text();
    p.setClipRect(bar);
    p.setPen(m_back);
    p.drawText(inner, Qt::AlignCenter, label);
    p.setClipRect(QRect(bar.topRight() + QPoint(1, 0), inner.bottomRight()));
    p.setPen(m_fore);
    p.drawText(inner, Qt::AlignCenter, label);
}

SpeedButton::SpeedButton(QWidget *parent) : QToolButton(parent)
{
    setCheckable(true);
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
}

void SpeedButton::setGlyph(const QString &path)
{
    m_glyph = path;
    QImage picture = delgraph::ReadBitmap(path);
    if (picture.isNull()) {
        setIcon(QIcon());
        return;
    }
    picture = picture.convertToFormat(QImage::Format_ARGB32);
    const QRgb clear = picture.pixel(0, picture.height() - 1);
    for (int y = 0; y < picture.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            if (line[x] == clear) line[x] = 0;
    }
    setIcon(QIcon(QPixmap::fromImage(picture)));
    setIconSize(picture.size());
}

QList<SpeedButton *> SpeedButton::groupMates() const
{
    QList<SpeedButton *> mates;
    if (!parentWidget()) return mates;
    for (SpeedButton *b : parentWidget()->findChildren<SpeedButton *>(Qt::FindDirectChildrenOnly))
        if (b != this && b->groupIndex() == m_group) mates.append(b);
    return mates;
}

void SpeedButton::nextCheckState()
{
    if (isChecked()) {
        if (m_allowAllUp || m_group == 0) setChecked(false);
        return;
    }
    setChecked(true);
    if (m_group != 0)
        for (SpeedButton *b : groupMates()) b->setChecked(false);
}

void SpeedButton::paintEvent(QPaintEvent *)
{
    // Flat while up, sunken and darker while down, so that a row shows its choice at a glance.
    QPainter p(this);
    const QRect r = rect();
    const QColor face = palette().color(QPalette::Button);
    const bool down = isChecked() || isDown();
    p.fillRect(r, down ? face.darker(118) : underMouse() ? face.lighter(106) : face);
    const QColor light = face.lighter(135), dark = face.darker(160);
    p.setPen(down ? dark : light);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(down ? light : dark);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    if (isChecked()) {
        p.setPen(QPen(QColor(0, 128, 128), 2));
        p.drawRect(r.adjusted(2, 2, -2, -2));
    }
    const QPixmap picture = icon().pixmap(iconSize());
    QPoint at((r.width() - picture.width()) / 2, (r.height() - picture.height()) / 2);
    if (down) at += QPoint(1, 1);
    p.drawPixmap(at, picture);
}

ToolBar::ToolBar(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_StyledBackground, false);
}

void ToolBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QColor face = palette().color(QPalette::Button);
    p.fillRect(rect(), face);
    p.setPen(face.lighter(130));
    p.drawLine(rect().topLeft(), rect().topRight());
    p.setPen(face.darker(125));
    p.drawLine(rect().bottomLeft(), rect().bottomRight());
}

ShapeFrame::ShapeFrame(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeFrame::setPenColor(const QColor &c)
{
    m_pen = c;
    update();
}

void ShapeFrame::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setPen(m_pen);
    p.setBrush(Qt::NoBrush);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

AnswerList::AnswerList(QWidget *parent) : QListWidget(parent)
{
    connect(this, &QListWidget::itemClicked, this, &AnswerList::answered);
}

void AnswerList::keyPressEvent(QKeyEvent *e)
{
    // With nothing chosen yet, the first arrow key chooses the first item.
    if (selectedItems().isEmpty() && count() > 0 && (e->key() == Qt::Key_Down || e->key() == Qt::Key_Up)) {
        setCurrentRow(0);
        emit answered();
        return;
    }
    const int before = currentRow();
    QListWidget::keyPressEvent(e);
    if (currentRow() != before) emit answered();
}
