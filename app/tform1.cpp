// The main window: layout from the stored form, start-up, repaint and the handlers.
#include "app/tform1.h"

#include <QPaintEvent>
#include <QPainter>

#include "app/errorreport.h"
#include "plates/startup.h"

int FirstPlane = 0;
int SecondPlane = 0;
int PairCode = 0;
int Hits = 0;
int Misses = 0;
bool LastAnswerRight = false;

TForm1 *Form1 = nullptr;

QStringList SplashLines()
{
    const QString rule(40, QLatin1Char('_'));
    return {rule,
            QString(16, QLatin1Char(' ')),
            QString(11, QLatin1Char(' ')) + QStringLiteral("TRAZALIA"),
            rule,
            QString(),
            QString(),
            QString(21, QLatin1Char(' ')) + QStringLiteral("SISTEMA DIÉDRICO"),
            QStringLiteral(" "),
            QString(12, QLatin1Char(' ')) + QStringLiteral("MERLADO"),
            QString(),
            rule,
            QString(),
            QStringLiteral("  Intersección de planos: elige dos planos abajo")};
}

TForm1::TForm1(QWidget *parent)
    : QWidget(parent),
      m_paintBox(plates::kPaintBoxWidth, plates::kPaintBoxHeight, QImage::Format_RGB32),
      m_canvas(&m_paintBox)
{
    Form1 = this;
    setupUi(this);
    m_paintBox.fill(Qt::black);
    applyStoredLook();
    setFixedSize(size());
    move(314, 125);
    PaintBox1->setAttribute(Qt::WA_TransparentForMouseEvents);
    Memo1->setPlainText(SplashLines().join(QLatin1Char('\n')));
    TEST->setFocus();
}

TForm1::~TForm1()
{
    if (Form1 == this) Form1 = nullptr;
}

void TForm1::applyStoredLook()
{
    // The stored form gives fonts as pixel heights and colours as plain properties; Qt's
    // fonts and palettes want them applied here.
    const auto widgets = findChildren<QWidget *>();
    QList<QWidget *> all{this};
    all.append(widgets);
    for (QWidget *w : all) {
        const QVariant pixels = w->property("fontPixels");
        if (pixels.isValid()) {
            QFont f = w->font();
            f.setPixelSize(pixels.toInt());
            w->setFont(f);
        }
        QPalette pal = w->palette();
        const QVariant fore = w->property("fontColor");
        if (fore.isValid()) {
            const QColor c = fore.value<QColor>();
            pal.setColor(QPalette::WindowText, c);
            pal.setColor(QPalette::Text, c);
            pal.setColor(QPalette::ButtonText, c);
        }
        const QVariant back = w->property("backColor");
        if (back.isValid()) {
            const QColor c = back.value<QColor>();
            pal.setColor(QPalette::Window, c);
            pal.setColor(QPalette::Base, c);
        }
        w->setPalette(pal);
        if (back.isValid() && w != this) w->setAutoFillBackground(true);
        // A label that is not transparent paints its box in the window's colour.
        if (auto *label = qobject_cast<QLabel *>(w)) {
            label->setAutoFillBackground(!label->property("transparent").toBool());
            if (label->property("autoSize").toBool()) label->adjustSize();
        }
    }
    setAutoFillBackground(true);
    if (const QVariant h = Respuesta->property("itemHeight"); h.isValid())
        Respuesta->setStyleSheet(QStringLiteral("QListWidget::item { height: %1px; }").arg(h.toInt()));
}

void TForm1::SetLabelText(QLabel *label, const QString &text)
{
    label->setText(text);
    if (label->property("autoSize").toBool()) label->adjustSize();
}

void TForm1::SetLabelColor(QLabel *label, const QColor &color)
{
    if (LabelColor(label) == color) return;
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, color);
    label->setPalette(pal);
}

QColor TForm1::LabelColor(const QLabel *label) { return label->palette().color(QPalette::WindowText); }

bool TForm1::event(QEvent *e)
{
    // The set-up runs when the window first becomes active, and at the latest before its
    // first paint.
    if (e->type() == QEvent::Show || e->type() == QEvent::WindowActivate) activateOnce();
    return QWidget::event(e);
}

void TForm1::activateOnce()
{
    if (m_activated) return;
    m_activated = true;
    RunHandler([this] { FormActivate(this); });
}

void TForm1::FormActivate(QObject *)
{
    plates::StartDrawing(&m_canvas);
    Hits = 0;
    Misses = 0;
}

void TForm1::paintEvent(QPaintEvent *)
{
    activateOnce();
    FormPaint(this);
    m_canvas.end();
    QPainter p(this);
    p.drawImage(PaintBox1->geometry().topLeft(), m_paintBox);
}

void TForm1::FormPaint(QObject *Sender)
{
    fondoClick(Sender);
}

void TForm1::fondoClick(QObject *)
{
    const QImage picture = plates::LoadBackgroundPicture();
    m_canvas.Draw(0, 0, picture);
}

void TForm1::Refresh() { repaint(); }

const QImage &TForm1::paintBoxImage()
{
    m_canvas.end();
    return m_paintBox;
}
