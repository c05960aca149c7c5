// Gauge, picture toggle buttons, toolbar and outline shape.
#include "app/widgets.h"

#include <QBitmap>
#include <QButtonGroup>
#include <QFileInfo>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOption>

#include "delgraph/bitmapfile.h"
#include "app/buttonglyphs.h"

QRect ZoomedRect(QPainter &p, const QWidget *w)
{
    const QVariant setting = w->window()->property("zoom");
    const qreal zoom = setting.isValid() ? setting.toReal() : 1;
    if (zoom == 1) return w->rect();
    const QSize stored(qMax(1, qRound(w->width() / zoom)), qMax(1, qRound(w->height() / zoom)));
    p.scale(qreal(w->width()) / stored.width(), qreal(w->height()) / stored.height());
    return QRect(QPoint(), stored);
}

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
    const QRect outer = ZoomedRect(p, this);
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
    setFocusPolicy(Qt::TabFocus);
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
    const QRect r = ZoomedRect(p, this);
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
    const QSize size = iconSize();
    QPoint at((r.width() - size.width()) / 2, (r.height() - size.height()) / 2);
    if (down) at += QPoint(1, 1);
    paintGlyph(p, QRect(at, size));
    // The keyboard focus: a dotted navy frame just inside the edge.
    if (hasFocus()) {
        p.setPen(QPen(QColor(0, 0, 128), 1, Qt::DotLine));
        p.drawRect(r.adjusted(1, 1, -2, -2));
    }
}

void SpeedButton::paintGlyph(QPainter &p, const QRect &at)
{
    // The bitmap is drawn as it is only where one of its pixels is one pixel of the screen;
    // enlarged it would turn blocky, so at any other size the plane pictures are painted as
    // the shapes the bitmaps were made from.
    const qreal scale = p.transform().m11() * devicePixelRatioF();
    const buttons::ButtonGlyph *glyph = buttons::FindButtonGlyph(QFileInfo(m_glyph).baseName());
    if (scale == 1 || !glyph || icon().isNull()) {
        p.drawPixmap(at.topLeft(), icon().pixmap(at.size()));
        return;
    }
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    buttons::PaintButtonGlyph(p, at, *glyph);
    p.restore();
}

void SpeedButton::keyPressEvent(QKeyEvent *e)
{
    switch (e->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (!e->isAutoRepeat()) click();
            return;
        case Qt::Key_Left:
        case Qt::Key_Right: {
            // Qt moves along a non-exclusive group only to buttons that keep their Tab focus,
            // and it takes the Tab focus off every button of the group but the focused one, so
            // that the row is one Tab stop. So the arrows are ours.
            if (!group()) break;
            const QList<QAbstractButton *> row = group()->buttons();
            const int step = (e->key() == Qt::Key_Right) == (layoutDirection() == Qt::LeftToRight) ? 1 : -1;
            for (qsizetype i = row.indexOf(this) + step; i >= 0 && i < row.size(); i += step)
                if (row[i]->isVisible() && row[i]->isEnabled()) {
                    row[i]->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
                    return;
                }
            return;
        }
        default:
            break;
    }
    QToolButton::keyPressEvent(e);
}

ToolBar::ToolBar(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_StyledBackground, false);
}

void ToolBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect r = ZoomedRect(p, this);
    const QColor face = palette().color(QPalette::Button);
    p.fillRect(r, face);
    p.setPen(face.lighter(130));
    p.drawLine(r.topLeft(), r.topRight());
    p.setPen(face.darker(125));
    p.drawLine(r.bottomLeft(), r.bottomRight());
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
    const QRect r = ZoomedRect(p, this);
    p.setPen(m_pen);
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(0, 0, -1, -1));
}

AnswerList::AnswerList(QWidget *parent) : QListWidget(parent)
{
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        setCurrentItem(item);
        emit answered(row(item));
    });
}

void AnswerList::clearChoice()
{
    clearSelection();
    // Through the view, so that taking the focus does not make the first item current.
    setCurrentIndex(QModelIndex());
}

void AnswerList::keyPressEvent(QKeyEvent *e)
{
    const Qt::KeyboardModifiers held =
        e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const int key = e->key();
    if (held == Qt::NoModifier && key >= Qt::Key_0 && key <= Qt::Key_9) {
        const int item = key == Qt::Key_0 ? 10 : key - Qt::Key_0;
        if (item <= count() && !e->isAutoRepeat()) {
            setCurrentRow(item - 1);
            emit answered(item - 1);
        }
        return;
    }
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
        case Qt::Key_Select:
            if (held == Qt::NoModifier && currentRow() >= 0 && !e->isAutoRepeat())
                emit answered(currentRow());
            return;
        case Qt::Key_Up:
        case Qt::Key_End:
            // From no current item, Up and End both start at the last item; Qt would take the
            // first for Up.
            if (!currentItem() && count() > 0) {
                setCurrentRow(count() - 1);
                return;
            }
            break;
        default:
            break;
    }
    QListWidget::keyPressEvent(e);
}
