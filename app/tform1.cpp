// The main window: layout from the stored form, start-up, repaint and the handlers.
#include "app/tform1.h"

#include <QPaintEvent>
#include <QPainter>
#include <chrono>
#include <random>

#include "app/beep.h"
#include "app/errorreport.h"
#include "delgraph/fonts.h"
#include "plates/catalogue.h"
#include "plates/elements.h"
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

namespace {

// While the stored form is built, a widget given a classic face gets its stand-in at once,
// before it lays out any text: looking for a face that is not installed is the slowest part of
// matching a font, and the memo lays its text out as soon as it is made.
class StandInFaces : public QObject {
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FontChange && watched->isWidgetType()) {
            auto *widget = static_cast<QWidget *>(watched);
            QFont font = widget->font();
            const QString face = delgraph::FaceFor(font.family());
            if (face != font.family()) {
                font.setFamily(face);
                widget->setFont(font);
            }
        }
        return false;
    }
};

}  // namespace

TForm1::TForm1(QWidget *parent)
    : QWidget(parent),
      m_paintBox(plates::kPaintBoxWidth, plates::kPaintBoxHeight, QImage::Format_RGB32),
      m_canvas(&m_paintBox)
{
    Form1 = this;
    {
        StandInFaces faces;
        QCoreApplication::instance()->installEventFilter(&faces);
        setupUi(this);
        QCoreApplication::instance()->removeEventFilter(&faces);
    }
    m_paintBox.fill(Qt::black);
    applyStoredLook();
    setFixedSize(size());
    move(314, 125);
    PaintBox1->setAttribute(Qt::WA_TransparentForMouseEvents);
    Memo1->setPlainText(SplashLines().join(QLatin1Char('\n')));
    Respuesta->addItems(plates::AnswerItems());
    m_drawing.setCaptionLabels(this);
    setUpAccessibleNames();

    connect(fondo, &QPushButton::clicked, this, [this] { fondoClick(fondo); });
    for (SpeedButton *button : firstRow() + secondRow())
        connect(button, &SpeedButton::clicked, this, [this, button] { OBLClick(button); });
    connect(TEST, &QPushButton::clicked, this, [this] { TESTClick(TEST); });
    connect(Respuesta, &AnswerList::answered, this, [this] { RespuestaClick(Respuesta); });
    TEST->setFocus();
}

TForm1::~TForm1()
{
    if (Form1 == this) Form1 = nullptr;
}

QList<SpeedButton *> TForm1::firstRow() const
{
    return {OBL, PAR, PROYV, PROYH, HOR, FRO, PER, PLT};
}

QList<SpeedButton *> TForm1::secondRow() const
{
    return {OBLq, PARq, PROYVq, PROYHq, HORq, FROq, PERq, PLTq};
}

void TForm1::setLineName(const QString &text)
{
    SetLabelText(NOMRECTA_, text);
}

void TForm1::setLineDefinition(const QString &text)
{
    SetLabelText(DEFRECTA_, text);
}

QString PaintBoxDescription(int code)
{
    const plates::PlateEntry *entry = plates::FindPlate(code);
    if (!entry) return QStringLiteral("Sin lámina: elige un plano en cada fila de botones.");
    QStringList parts{plates::PairTitle(code) + QLatin1Char('.')};
    const QStringList captions = Form1 ? Form1->drawing().captionLines() : QStringList();
    if (!captions.isEmpty())
        parts << QStringLiteral("Rótulo: %1.").arg(captions.join(QLatin1Char(' ')).simplified());
    parts << QStringLiteral("Recta intersección: %1.").arg(entry->name);
    if (!entry->definition.isEmpty()) parts << QStringLiteral("Definición: %1.").arg(entry->definition);
    return parts.join(QLatin1Char(' '));
}

void TForm1::setUpAccessibleNames()
{
    for (int kind = 1; kind <= plates::kKindCount; ++kind) {
        const QString name = plates::KindName(kind);
        SpeedButton *first = firstRow()[kind - 1], *second = secondRow()[kind - 1];
        first->setAccessibleName(QStringLiteral("Primer plano: ") + name);
        second->setAccessibleName(QStringLiteral("Segundo plano: ") + name);
        first->setToolTip(QStringLiteral("Plano ") + name);
        second->setToolTip(QStringLiteral("Plano ") + name);
    }
    ToolBar3->setAccessibleName(QStringLiteral("Primer plano"));
    ToolBar2->setAccessibleName(QStringLiteral("Segundo plano"));
    ToolBar1->setAccessibleName(QStringLiteral("Planos"));
    PaintBox1->setAccessibleName(QStringLiteral("Lámina"));
    fondo->setAccessibleName(QStringLiteral("Fondo"));
    fondo->setAccessibleDescription(QStringLiteral("Dibuja el fondo de la lámina"));
    TEST->setAccessibleName(QStringLiteral("Test"));
    TEST->setAccessibleDescription(QStringLiteral("Pregunta qué recta dan dos planos elegidos al azar"));
    Respuesta->setAccessibleName(QStringLiteral("Respuestas del test"));
    Memo1->setAccessibleName(QStringLiteral("Presentación"));
    Shape1->setAccessibleName(QStringLiteral("Marco de los contadores"));
    Label3->setAccessibleDescription(QStringLiteral("Pregunta del test"));
    updateAccessibleTexts();
}

void TForm1::updateAccessibleTexts()
{
    auto chosen = [](const QString &row, int kind) {
        const QString name = plates::KindName(kind);
        return row + (name.isEmpty() ? QStringLiteral("ninguno") : name);
    };
    // Only changes are passed on, so that a screen reader hears of nothing else.
    auto name = [](QWidget *w, const QString &text) {
        if (w->accessibleName() != text) w->setAccessibleName(text);
    };
    name(Label1, chosen(QStringLiteral("Primer plano elegido: "), FirstPlane));
    name(Label2, chosen(QStringLiteral("Segundo plano elegido: "), SecondPlane));
    const QString hits = QStringLiteral("Aciertos: %1").arg(Hits);
    const QString misses = QStringLiteral("Fallos: %1").arg(Misses);
    name(Label4, hits);
    name(aciertos_, hits);
    name(Label5, misses);
    name(FALLOS_, misses);
    const QString line = NOMRECTA_->text(), definition = DEFRECTA_->text();
    name(NOMRECTA_,
         QStringLiteral("Recta intersección: ") + (line.isEmpty() ? QStringLiteral("ninguna") : line));
    name(DEFRECTA_,
         QStringLiteral("Definición: ") + (definition.isEmpty() ? QStringLiteral("ninguna") : definition));
    const QString description = PaintBoxDescription(PairCode);
    if (PaintBox1->accessibleDescription() != description) PaintBox1->setAccessibleDescription(description);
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

QColor TForm1::LabelColor(const QLabel *label)
{
    return label->palette().color(QPalette::WindowText);
}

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
    plates::StartDrawing(m_drawing, plates::kPaletteFile);
    Hits = 0;
    Misses = 0;
    updateAccessibleTexts();
}

void TForm1::paintEvent(QPaintEvent *)
{
    activateOnce();
    FormPaint(this);
    updateAccessibleTexts();
    m_canvas.end();
    QPainter p(this);
    p.drawImage(PaintBox1->geometry().topLeft(), m_paintBox);
}

void TForm1::FormPaint(QObject *)
{
    plates::DrawPictureAndPlate(m_drawing, PairCode);
}

void TForm1::fondoClick(QObject *)
{
    const QImage picture = plates::LoadBackgroundPicture();
    m_canvas.Draw(0, 0, picture);
}

void TForm1::Refresh()
{
    repaint();
}

const QImage &TForm1::paintBoxImage()
{
    m_canvas.end();
    return m_paintBox;
}

namespace {

// The kind whose button is down in a row, or `kept` when none is.
int kindDown(const QList<SpeedButton *> &row, int kept)
{
    for (int i = 0; i < row.size(); ++i)
        if (row[i]->isChecked()) kept = i + 1;
    return kept;
}

// A pair code is the two kinds written one after the other: 3 and 5 give 35, 0 and 3 give 3.
int pairCodeOf(int first, int second)
{
    return (QString::number(first) + QString::number(second)).toInt();
}

const QColor kAqua(0, 255, 255);
const QColor kYellow(255, 255, 0);

}  // namespace

void TForm1::OBLClick(QObject *)
{
    FirstPlane = kindDown(firstRow(), FirstPlane);
    SetLabelText(Label1, QString::number(FirstPlane));
    SecondPlane = kindDown(secondRow(), SecondPlane);
    SetLabelText(Label2, QString::number(SecondPlane));
    PairCode = pairCodeOf(FirstPlane, SecondPlane);
    Memo1->hide();
    Refresh();
    plates::DrawPictureAndPlate(m_drawing, PairCode);
    // Blanking the captions repaints the window, and that repaint names the pair again.
    SetLabelText(NOMRECTA_, QString());
    SetLabelText(DEFRECTA_, QString());
    updateAccessibleTexts();
}

void TForm1::TESTClick(QObject *)
{
    Memo1->hide();
    TEST->hide();
    fondoClick(this);
    Respuesta->show();
    Label3->show();
    Label9->hide();
    AskQuestion();
    Respuesta->setFocus();
}

void AskQuestion()
{
    // A fresh seed from the clock at every question.
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    std::seed_seq seed{std::uint32_t(ticks), std::uint32_t(std::uint64_t(ticks) >> 32)};
    std::mt19937 generator(seed);
    std::uniform_int_distribution<int> kind(1, plates::kKindCount);
    const int a = kind(generator);
    const int b = kind(generator);
    PairCode = pairCodeOf(a, b);
    Form1->Label3->setText(QStringLiteral("¿QUE INTERSECCION DA UN PLANO ") + plates::QuestionName(a) +
                           QStringLiteral(" CON OTRO ") + plates::QuestionName(b) + QStringLiteral(" ?"));
}

void TForm1::RespuestaClick(QObject *)
{
    const int chosen = Respuesta->currentRow() + 1;
    if (chosen == plates::AnswerClass(PairCode)) {
        ++Hits;
        LastAnswerRight = true;
    } else {
        ++Misses;
        LastAnswerRight = false;
    }
    Respuesta->hide();
    Label3->hide();
    Label9->show();
    TEST->show();
    Refresh();
    plates::DrawPictureAndPlate(m_drawing, PairCode);
    if (LastAnswerRight) {
        SetLabelColor(NOMRECTA_, kAqua);
    } else {
        SetLabelColor(NOMRECTA_, kYellow);
        Beep();
    }
    SetLabelText(Label4, QString::number(Hits));
    SetLabelText(Label5, QString::number(Misses));
    aciertos_->setProgress(Hits);
    FALLOS_->setProgress(Misses);
    updateAccessibleTexts();
    TEST->setFocus();
}
