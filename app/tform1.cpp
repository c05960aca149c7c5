// The main window: layout from the stored form, start-up, repaint and the handlers.
#include "app/tform1.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMimeData>
#include <QPaintEvent>
#include <QPainter>
#include <QShortcut>
#include <QStyle>
#include <QStyleFactory>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <memory>

#include "app/plateoutput.h"
#include "delgraph/fonts.h"
#include "i18n/language.h"
#include "plates/catalogue.h"
#include "plates/elements.h"
#include "plates/platefile.h"
#include "plates/startup.h"

QStringList SplashLines()
{
    const QString rule(40, QLatin1Char('_'));
    // The system's name keeps the centre the Spanish one has, 21 blanks in: a longer or shorter
    // name in another language moves out or in by half its difference.
    static const char *const kSystem = QT_TRANSLATE_NOOP("TForm1", "SISTEMA DIÉDRICO");
    const QString system = QCoreApplication::translate("TForm1", kSystem);
    const qsizetype spanishLength = QString::fromUtf8(kSystem).size();
    const qsizetype indent = qMax<qsizetype>(0, 21 + (spanishLength - system.size()) / 2);
    return {rule,
            QString(16, QLatin1Char(' ')),
            QString(11, QLatin1Char(' ')) + QStringLiteral("TRAZALIA"),
            rule,
            QString(),
            QString(),
            QString(indent, QLatin1Char(' ')) + system,
            QStringLiteral(" "),
            QString(12, QLatin1Char(' ')) + QStringLiteral("MERLADO"),
            QString(),
            rule,
            QString(),
            QStringLiteral("  ") + TForm1::tr("Intersección de planos: elige dos planos abajo")};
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

TForm1::TForm1(QWidget *parent) : TForm1(nullptr, parent) {}

TForm1::TForm1(PlateState *state, QWidget *parent)
    : QWidget(parent),
      m_ownState(state ? nullptr : std::make_unique<PlateState>()),
      m_state(state ? state : m_ownState.get())
{
    // The window's own colours, whatever the desktop's theme: a dark theme would otherwise
    // wipe out the ground line, the frame of a down button and TEST's text.
    if (const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion"))); fusion)
        setPalette(fusion->standardPalette());
    {
        StandInFaces faces;
        QCoreApplication::instance()->installEventFilter(&faces);
        setupUi(this);
        QCoreApplication::instance()->removeEventFilter(&faces);
    }
    applyStoredLook();
    setAcceptDrops(true);
    setFixedSize(size());
    m_zoom = new ZoomController(this, m_state, PaintBox1, Respuesta);
    m_zoom->placeOnScreen();
    m_state->setLanguage(i18n::CurrentLanguage());
    Memo1->setPlainText(SplashLines().join(QLatin1Char('\n')));
    Respuesta->addItems(plates::AnswerItems());
    // The texts that go with the plate follow each drawing of it, whoever asked for it.
    connect(PaintBox1, &PlateView::drawn, this, [this] {
        showLineTexts();
        m_steps->showModeTexts();
        showTitle();
        updateAccessibleTexts();
    });
    setUpFeedback();
    m_quiz = new QuizController(m_state, PaintBox1,
                                {TEST, Respuesta, Label3, m_feedback, Label4, Label5, aciertos_, FALLOS_}, this);
    connect(m_quiz, &QuizController::textsChanged, this, &TForm1::updateAccessibleTexts);
    connect(m_quiz, &QuizController::verdictChanged, this, [this] {
        // The line's name after an answer: aqua when it was right, yellow when it was not.
        if (m_quiz->verdictShown())
            SetLabelColor(NOMRECTA_, m_state->lastAnswerRight() ? QColor(0, 255, 255) : QColor(255, 255, 0));
        showTitle();
    });
    connect(m_state, &PlateState::changed, this, &TForm1::showTitle);
    connect(m_quiz, &QuizController::wrongAnswer, this, [this] { m_alerts.sound(); });
    setUpAccessibleNames();

    setUpKeyboard();
    // Before the zoom records the controls' places: the step text is scaled with the others.
    m_steps = new StepsController(m_state, PaintBox1, {this, Label3}, m_quiz, this);
    setUpZoom();

    connect(fondo, &QPushButton::clicked, this, [this] { fondoClick(fondo); });
    for (SpeedButton *button : firstRow() + secondRow())
        connect(button, &SpeedButton::clicked, this, [this, button] {
            OBLClick(button);
            if (m_planePressedByMouse) PaintBox1->setFocus(Qt::MouseFocusReason);
            m_planePressedByMouse = false;
        });
    connect(TEST, &QPushButton::clicked, this, [this] { TESTClick(TEST); });
    connect(Respuesta, &AnswerList::answered, this, [this] { RespuestaClick(Respuesta); });
    TEST->setFocus();
}

TForm1::~TForm1() = default;

QList<SpeedButton *> TForm1::firstRow() const
{
    return {OBL, PAR, PROYV, PROYH, HOR, FRO, PER, PLT};
}

QList<SpeedButton *> TForm1::secondRow() const
{
    return {OBLq, PARq, PROYVq, PROYHq, HORq, FROq, PERq, PLTq};
}

void TForm1::setUpZoom()
{
    auto addKeys = [this](const QString &text, const QList<QKeySequence> &keys, auto slot) {
        auto *action = new QAction(text, this);
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
        connect(action, &QAction::triggered, this, slot);
    };
    // Ctrl+= too: on many keyboards + is a shifted =.
    addKeys(tr("Ampliar"), {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
            &TForm1::zoomIn);
    addKeys(tr("Reducir"), {QKeySequence(Qt::CTRL | Qt::Key_Minus)}, &TForm1::zoomOut);
    addKeys(tr("Tamaño normal"), {QKeySequence(Qt::CTRL | Qt::Key_0)}, [this] { setZoom(1); });
    addKeys(tr("Pantalla completa"), {QKeySequence(Qt::Key_F11)}, &TForm1::toggleFullScreen);
    m_zoom->start();
}

void TForm1::setZoom(qreal zoom)
{
    m_zoom->setZoom(zoom);
}

void TForm1::zoomIn()
{
    m_zoom->zoomIn();
}

void TForm1::zoomOut()
{
    m_zoom->zoomOut();
}

void TForm1::toggleFullScreen()
{
    m_zoom->toggleFullScreen();
}

void TForm1::resizeEvent(QResizeEvent *e)
{
    m_zoom->resized();
    QWidget::resizeEvent(e);
}

void TForm1::setUpFeedback()
{
    // The verdict stands where the question stood, in the question's own look.
    m_feedback = new QLabel(this);
    m_feedback->setObjectName(QStringLiteral("Veredicto"));
    m_feedback->setGeometry(Label3->geometry());
    m_feedback->setFont(Label3->font());
    m_feedback->setPalette(Label3->palette());
    m_feedback->setAlignment(Label3->alignment());
    m_feedback->setWordWrap(true);
    m_feedback->setAutoFillBackground(false);
    m_feedback->setAccessibleName(tr("Resultado de la respuesta"));
    m_feedback->hide();
}

void TForm1::setUpKeyboard()
{
    // Each row is a group, so that it is one Tab stop; the rule of one button down per row
    // stays with the buttons (an exclusive group could not release its button).
    m_firstGroup.setExclusive(false);
    m_secondGroup.setExclusive(false);
    for (SpeedButton *b : firstRow()) m_firstGroup.addButton(b);
    for (SpeedButton *b : secondRow()) m_secondGroup.addButton(b);
    for (SpeedButton *b : firstRow() + secondRow()) b->installEventFilter(this);
    TEST->installEventFilter(this);

    // Right row, left row, the plate, then TEST or, while a question is open, the answers.
    QList<QWidget *> chain;
    for (SpeedButton *b : firstRow()) chain << b;
    for (SpeedButton *b : secondRow()) chain << b;
    chain << PaintBox1 << TEST << Respuesta;
    for (qsizetype i = 1; i < chain.size(); ++i) setTabOrder(chain[i - 1], chain[i]);
    // Until a row has had the focus, Tab stops at its first button only.
    for (QList<SpeedButton *> row : {firstRow(), secondRow()})
        for (qsizetype i = 1; i < row.size(); ++i) row[i]->setFocusPolicy(Qt::NoFocus);

    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, [this] {
        if (questionOpen())
            dismissQuestion();
        else
            m_steps->leaveOneMode();
    });

    // The plate's context menu; there is no menu bar, so this is where help and quit are seen.
    auto addPlateAction = [this](const QString &text, const QKeySequence &keys, auto slot) {
        auto *action = new QAction(text, this);
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
        PaintBox1->addAction(action);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    PaintBox1->setContextMenuPolicy(Qt::ActionsContextMenu);
    m_output = new OutputController(this, m_state, PaintBox1);
    for (QAction *action : m_output->actions()) {
        addAction(action);
        PaintBox1->addAction(action);
    }
    addPlateAction(tr("Abrir ejercicio…"), QKeySequence(Qt::CTRL | Qt::Key_O),
                   &TForm1::openPlateFileWithDialog);
    addPlateAction(tr("Guardar ejercicio…"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
                   &TForm1::saveExerciseWithDialog);
    auto *separator = new QAction(this);
    separator->setSeparator(true);
    PaintBox1->addAction(separator);
    addPlateAction(tr("Ayuda"), QKeySequence(Qt::Key_F1), &TForm1::showHelp);
    addPlateAction(tr("Acerca de Merlado"), QKeySequence(), &TForm1::showAbout);
    addPlateAction(tr("Salir"), QKeySequence(Qt::CTRL | Qt::Key_Q), &QWidget::close);

    m_newRound = new QAction(tr("Nueva ronda: aciertos y fallos a cero"), this);
    m_newRound->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    m_newRound->setShortcutContext(Qt::WindowShortcut);
    addAction(m_newRound);
    connect(m_newRound, &QAction::triggered, this, &TForm1::newRound);
    for (QWidget *w : QList<QWidget *>{Label4, Label5, Label6, Label7, aciertos_, FALLOS_}) {
        w->setContextMenuPolicy(Qt::ActionsContextMenu);
        w->addAction(m_newRound);
    }
}

void TForm1::showHelp()
{
    if (!m_help) {
        m_help = new QDialog(this);
        m_help->setWindowTitle(tr("Ayuda de Merlado"));
        m_help->setAttribute(Qt::WA_DeleteOnClose);
        auto *text = new QTextBrowser(m_help);
        text->setObjectName(QStringLiteral("helpText"));
        text->setHtml(HelpText());
        auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, m_help);
        connect(buttons, &QDialogButtonBox::rejected, m_help, &QDialog::reject);
        auto *layout = new QVBoxLayout(m_help);
        layout->addWidget(text);
        layout->addWidget(buttons);
        m_help->resize(560, 520);
    }
    m_help->show();
    m_help->raise();
    m_help->activateWindow();
}

void TForm1::showAbout()
{
    if (!m_about) {
        m_about = new QMessageBox(QMessageBox::Information, tr("Acerca de Merlado"), AboutText(),
                                  QMessageBox::Ok, this);
        m_about->setAttribute(Qt::WA_DeleteOnClose);
        if (!windowIcon().isNull()) m_about->setIconPixmap(windowIcon().pixmap(64, 64));
    }
    m_about->open();
}

QString HelpText()
{
    // Paragraph by paragraph and key by key, so that a new key or paragraph leaves the others'
    // translations standing.
    const QList<std::pair<QString, QString>> keys = {
        {QStringLiteral("F1"), TForm1::tr("esta ayuda")},
        {QStringLiteral("Ctrl+R"), TForm1::tr("ronda nueva")},
        {QStringLiteral("Escape"),
         TForm1::tr("cerrar la pregunta sin contarla; salir de la vista girada o del paso a paso")},
        // Keys with names in them: each keyboard's own names.
        {TForm1::tr("→ / Espacio / Av Pág"), TForm1::tr("un paso más")},
        {TForm1::tr("← / Re Pág"), TForm1::tr("un paso menos")},
        {TForm1::tr("Inicio / Fin"), TForm1::tr("el primer paso / la lámina entera")},
        {TForm1::tr("Ctrl+flechas"), TForm1::tr("girar la vista en el espacio")},
        {QStringLiteral("F"), TForm1::tr("abatir el plano horizontal, o levantarlo")},
        {QStringLiteral("Ctrl+S"), TForm1::tr("guardar la lámina (PNG, SVG o PDF)")},
        {QStringLiteral("Ctrl+C"), TForm1::tr("copiar la lámina como imagen")},
        {QStringLiteral("Ctrl+P"), TForm1::tr("imprimir la lámina")},
        {QStringLiteral("Ctrl+O"), TForm1::tr("abrir un ejercicio (.merlado)")},
        {TForm1::tr("Ctrl+Mayús+S"), TForm1::tr("guardar los dos planos como ejercicio")},
        {QStringLiteral("Ctrl+Q"), TForm1::tr("salir")},
        {QStringLiteral("Ctrl++ / Ctrl+-"), TForm1::tr("ampliar o reducir la ventana (del 50 % al 300 %)")},
        {QStringLiteral("Ctrl+0"), TForm1::tr("tamaño normal")},
        {QStringLiteral("F11"), TForm1::tr("pantalla completa, para el proyector; otra vez, la ventana")},
    };
    QString table = QStringLiteral("<table cellpadding=\"2\">");
    for (const auto &[key, what] : keys)
        table += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>").arg(key, what);
    table += QStringLiteral("</table>");
    return TForm1::tr("<h3>Merlado: intersección de planos en el sistema diédrico</h3>") +
           TForm1::tr(
               "<p><b>Elegir los planos.</b> La fila de botones de la <b>derecha</b> elige el <b>primer "
               "plano</b> y la de la <b>izquierda</b> el <b>segundo</b>. Con un plano en cada fila se "
               "dibuja su lámina: la vista en el espacio, las trazas y proyecciones, y el nombre y la "
               "definición de la recta intersección. Un botón pulsado se suelta pulsándolo otra vez.</p>") +
           TForm1::tr(
               "<p><b>El test.</b> TEST pregunta qué recta dan dos planos elegidos al azar. La lámina se "
               "ve detrás de la lista, pero su recta no se nombra hasta contestar. Se contesta con un "
               "clic en una respuesta, con las cifras 1 a 9 (y 0 para la 10), o moviéndose con las "
               "flechas, Inicio y Fin y pulsando Intro o Espacio. Escape cierra la pregunta sin contarla. "
               "Tras contestar, una frase dice si la respuesta era correcta. Ctrl+R empieza una ronda "
               "nueva con aciertos y fallos a cero.</p>") +
           TForm1::tr(
               "<p><b>El teclado.</b> Tab pasa de la fila derecha a la izquierda, a la lámina y a TEST (o a "
               "la lista de respuestas). Dentro de una fila, las flechas izquierda y derecha van de un "
               "botón a otro; Espacio o Intro lo pulsan.</p>") +
           TForm1::tr(
               "<p><b>Paso a paso.</b> Con la lámina seleccionada, la flecha derecha, Espacio o Avance de "
               "página (o la rueda del ratón sobre la lámina) la dibujan paso a paso desde el primero, "
               "los dos planos con sus trazas; encima se lee «Paso k de n» y lo que se dibuja. Fin "
               "muestra la lámina entera e Inicio vuelve al primer paso. Escape sale.</p>") +
           TForm1::tr(
               "<p><b>La vista en el espacio.</b> Arrastrando con el ratón sobre la vista en el espacio "
               "se giran los planos; Ctrl con las flechas hace lo mismo. F, o «Abatir el plano "
               "horizontal» en el menú de la lámina, abate el plano horizontal sobre el vertical, y F otra "
               "vez lo levanta. Un doble clic o Escape devuelven el dibujo fijo.</p>") +
           table +
           TForm1::tr(
               "<p><b>Ejercicios.</b> Un ejercicio es un fichero .merlado con dos planos cualesquiera y "
               "un título. «Abrir ejercicio…» en el menú de la lámina (Ctrl+O), soltar el fichero sobre "
               "la ventana o abrir Merlado con él lo dibujan, paso a paso como cualquier lámina; "
               "«Guardar ejercicio…» (Ctrl+Mayús+S) guarda los dos planos a la vista con el título que se "
               "le dé.</p>") +
           TForm1::tr(
               "<p><b>Guardar e imprimir.</b> El menú de la lámina (botón derecho) guarda la lámina en "
               "PNG, SVG o PDF según el tipo elegido, la copia como imagen para pegarla en otro programa "
               "y la imprime, una lámina por página; al imprimir, el estilo para papel da fondo blanco y "
               "ahorra tinta. Mientras hay una pregunta abierta no se puede. El menú reúne también la "
               "ayuda, «Acerca de Merlado» y «Salir». Un cuaderno con las 36 láminas y hojas de test se "
               "escriben con la orden <tt>merlado-export</tt> (<tt>merlado-export --help</tt> lo explica "
               "todo).</p>");
}

QString AboutText()
{
    return TForm1::tr(
               "<p><b>Merlado %1</b></p>"
               "<p>Para aprender cómo se cortan dos planos en el sistema diédrico: se "
               "eligen dos tipos de plano y se ve la lámina de su recta intersección.</p>"
               "<p>Programa libre, bajo la Licencia Pública General de GNU, versión 3 o "
               "posterior (GPL-3.0-or-later).</p>")
        .arg(QStringLiteral(MERLADO_VERSION));
}

bool TForm1::eventFilter(QObject *watched, QEvent *e)
{
    if (e->type() == QEvent::MouseButtonPress && qobject_cast<SpeedButton *>(watched)) {
        m_planePressedByMouse = true;
    } else if (e->type() == QEvent::KeyPress && watched == TEST) {
        // A push button outside a dialog leaves Enter alone; here Enter presses TEST too.
        const auto *key = static_cast<QKeyEvent *>(e);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && !key->isAutoRepeat()) {
            TEST->click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, e);
}

void TForm1::showTitle()
{
    // The title gives its place to a question, an answer's verdict or a step's text.
    const bool shown = !questionOpen() && !(m_quiz && m_quiz->verdictShown()) && m_state->step() == 0;
    if (Label9->isHidden() == shown) Label9->setVisible(shown);
}

void TForm1::showLineTexts()
{
    const plates::LineTexts line = questionOpen() ? plates::LineTexts() : m_state->lineTexts();
    SetLabelText(NOMRECTA_, line.name);
    SetLabelText(DEFRECTA_, line.definition);
}

namespace {

// The accessible names of the line's labels, and the description's sentences about the line.
QString lineText(const QString &name)
{
    return TForm1::tr("Recta intersección: %1").arg(name);
}

QString definitionText(const QString &definition)
{
    return TForm1::tr("Definición: %1").arg(definition);
}

}  // namespace

QString PaintBoxDescription(const PlateState &state)
{
    const plates::PlateModel *plate = state.plate().get();
    if (!plate) return TForm1::tr("Sin lámina: elige un plano en cada fila de botones.");
    QStringList parts{state.pairTitle()};
    const QStringList captions = plates::CaptionLines(*plate, state.step() > 0 ? state.step() : -1);
    if (!captions.isEmpty())
        parts << TForm1::tr("Rótulo: %1").arg(captions.join(QLatin1Char(' ')).simplified());
    const plates::LineTexts line = state.lineTexts();
    parts << lineText(line.name);
    if (!line.definition.isEmpty()) parts << definitionText(line.definition);
    return parts.join(QStringLiteral(". ")) + QLatin1Char('.');
}

void TForm1::setUpAccessibleNames()
{
    for (int kind = 1; kind <= plates::kKindCount; ++kind) {
        const QString name = plates::KindName(kind);
        SpeedButton *first = firstRow()[kind - 1], *second = secondRow()[kind - 1];
        //: %1 is the button's plane kind, as a sentence names it: "oblicuo", "frontal"...
        first->setAccessibleName(tr("Primer plano: %1").arg(name));
        second->setAccessibleName(tr("Segundo plano: %1").arg(name));
        first->setToolTip(tr("Primer plano (fila de la derecha): %1").arg(name));
        second->setToolTip(tr("Segundo plano (fila de la izquierda): %1").arg(name));
    }
    ToolBar3->setAccessibleName(tr("Primer plano"));
    ToolBar2->setAccessibleName(tr("Segundo plano"));
    ToolBar1->setAccessibleName(tr("Planos"));
    PaintBox1->setAccessibleName(tr("Lámina"));
    fondo->setAccessibleName(tr("Fondo"));
    fondo->setAccessibleDescription(tr("Dibuja el fondo de la lámina"));
    TEST->setAccessibleName(tr("Test"));
    m_testDescription = tr("Pregunta qué recta dan dos planos elegidos al azar");
    TEST->setAccessibleDescription(m_testDescription);
    Respuesta->setAccessibleName(tr("Respuestas del test"));
    Memo1->setAccessibleName(tr("Presentación"));
    Shape1->setAccessibleName(tr("Marco de los contadores"));
    Label3->setAccessibleDescription(tr("Pregunta del test"));
    updateAccessibleTexts();
}

void TForm1::updateAccessibleTexts()
{
    auto chosen = [](int kind) {
        const QString name = plates::KindName(kind);
        //: No plane chosen yet in a row of plane buttons
        return name.isEmpty() ? tr("ninguno") : name;
    };
    // Only changes are passed on, so that a screen reader hears of nothing else.
    auto name = [](QWidget *w, const QString &text) {
        if (w->accessibleName() != text) w->setAccessibleName(text);
    };
    name(Label1, tr("Primer plano elegido: %1").arg(chosen(m_state->firstPlane())));
    name(Label2, tr("Segundo plano elegido: %1").arg(chosen(m_state->secondPlane())));
    const QString hits = tr("Aciertos: %1").arg(m_state->hits());
    const QString misses = tr("Fallos: %1").arg(m_state->misses());
    name(Label4, hits);
    name(aciertos_, hits);
    name(Label5, misses);
    name(FALLOS_, misses);
    const QString line = NOMRECTA_->text(), definition = DEFRECTA_->text();
    //: No line of intersection, or no definition of it, on show
    const QString none = tr("ninguna");
    name(NOMRECTA_, lineText(line.isEmpty() ? none : line));
    name(DEFRECTA_, definitionText(definition.isEmpty() ? none : definition));
    // During a question the plate is shown but not told: reading it is what is asked.
    const QString description =
        questionOpen() ? tr("Lámina de la pregunta: %1").arg(Label3->text())
                       // The steps are made after the accessible names are first set.
                       : (m_steps ? m_steps->stepSentence() : QString()) + PaintBoxDescription(*m_state);
    if (PaintBox1->accessibleDescription() != description) PaintBox1->setAccessibleDescription(description);
    if (Respuesta->accessibleDescription() != Label3->text())
        Respuesta->setAccessibleDescription(Label3->text());
    const QString test = m_feedback->isHidden() ? m_testDescription : m_feedback->text();
    if (TEST->accessibleDescription() != test) TEST->setAccessibleDescription(test);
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
    // The set-up runs once, before the window is first shown or painted.
    if (e->type() == QEvent::Polish || e->type() == QEvent::Show || e->type() == QEvent::WindowActivate)
        activateOnce();
    if (e->type() == QEvent::LanguageChange) m_state->setLanguage(i18n::CurrentLanguage());
    return QWidget::event(e);
}

void TForm1::activateOnce()
{
    if (m_activated) return;
    m_activated = true;
    m_alerts.run([this] { FormActivate(this); });
    // Drawn whether or not the palette could be read: the paint box then shows the default
    // colours, as it always has.
    PaintBox1->setState(m_state);
    FormPaint(this);
}

void TForm1::FormActivate(QObject *)
{
    const plates::PaletteSearch search = plates::FindPaletteFile(m_paletteCandidates);
    try {
        plates::StartDrawing(drawing(), search);
    } catch (const delgraph::InOutError &failure) {
        // Said in words, naming the file; the set-up stops there, as it always has.
        showErrorMessage(plates::PaletteProblem(search, failure));
        return;
    }
    m_state->newRound();
    updateAccessibleTexts();
}

void TForm1::FormPaint(QObject *)
{
    // Everything the state shows is settled here, once per change: a repaint only copies the
    // plate view's image, so uncovering it costs a copy and changes no text. A handler's
    // drawing shows the plate: the background picture goes.
    m_state->setBackground(false);
    PaintBox1->redraw();
}

void TForm1::fondoClick(QObject *)
{
    m_state->setBackground(true);
    PaintBox1->redraw();
}

void TForm1::Refresh()
{
    FormPaint(this);
    repaint();
}

QImage TForm1::plateImage(qreal scale)
{
    activateOnce();
    const QSize size = (QSizeF(plates::kPaintBoxWidth, plates::kPaintBoxHeight) * scale).toSize();
    QImage image(size, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::black);
    {
        delgraph::PainterCanvas canvas(&image);
        delgraph::DrawingContext dc(&canvas);
        plates::StartDrawing(dc);
        // The colours as the window has them, palette file and fixed entries included.
        for (std::uint8_t i = 0; i < 16; ++i) {
            const delgraph::ColorValue c = drawing().PaletteColor(i);
            dc.SetPaletteEntry(i, delgraph::RedOf(c), delgraph::GreenOf(c), delgraph::BlueOf(c));
        }
        PaintBox1->drawState(dc, canvas, &image);
    }
    return image;
}

namespace {

// The kind whose button is down in a row, or `kept` when none is.
int kindDown(const QList<SpeedButton *> &row, int kept)
{
    for (int i = 0; i < row.size(); ++i)
        if (row[i]->isChecked()) kept = i + 1;
    return kept;
}

}  // namespace

void TForm1::OBLClick(QObject *)
{
    // A plane click ends an open question unscored: the pair it asked is never swapped.
    if (questionOpen()) m_quiz->close(PlateState::Close::KeepPair);
    m_steps->leaveModes();
    m_quiz->clearVerdict();
    m_state->choosePlanes(kindDown(firstRow(), m_state->firstPlane()),
                          kindDown(secondRow(), m_state->secondPlane()));
    SetLabelText(Label1, QString::number(m_state->firstPlane()));
    SetLabelText(Label2, QString::number(m_state->secondPlane()));
    Memo1->hide();
    FormPaint(this);
}

bool TForm1::openPlateFile(const QString &path)
{
    const plates::PlateFileRead read = plates::ReadPlateFile(path);
    if (!read.plate) {
        showErrorMessage(read.error);
        return false;
    }
    if (questionOpen()) m_quiz->close(PlateState::Close::KeepPair);
    m_steps->leaveModes();
    m_quiz->clearVerdict();
    const plates::PlateFile &file = *read.plate;
    if (!m_state->setPlanes(0, file.P.values(), file.Q.values(), file.title)) {
        // The reader checks what the engine takes: only a fault of the program's own ends here.
        showErrorMessage(tr("%1: la lámina no se puede dibujar").arg(QFileInfo(path).fileName()));
        return false;
    }
    Memo1->hide();
    FormPaint(this);
    return true;
}

void TForm1::openPlateFileWithDialog()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Abrir ejercicio"), plateoutput::SaveFolder(),
                                                      tr("Ejercicios de Merlado (*.merlado)"));
    if (!path.isEmpty()) openPlateFile(path);
}

void TForm1::saveExerciseWithDialog()
{
    // A question's planes are not given away before its answer.
    if (questionOpen() || !m_state->plate() || !m_state->planeP() || !m_state->planeQ()) {
        m_alerts.sound();
        return;
    }
    // An exercise saved from a catalogue plate is offered its title, to keep or to change.
    plateoutput::SaveExerciseWithDialog(this, *m_state->planeP(), *m_state->planeQ(), m_state->pairTitle(),
                                        m_state->pairCode()
                                            ? QStringLiteral("lamina%1").arg(m_state->pairCode())
                                            : QStringLiteral("ejercicio"));
}

namespace {

// The exercise file a drag brings, if it brings one local file and nothing else.
QString draggedPlateFile(const QMimeData *data)
{
    if (!data || !data->hasUrls() || data->urls().size() != 1) return {};
    const QUrl &url = data->urls().first();
    if (!url.isLocalFile()) return {};
    const QString path = url.toLocalFile();
    return path.endsWith(QLatin1String(".merlado"), Qt::CaseInsensitive) ? path : QString();
}

}  // namespace

void TForm1::dragEnterEvent(QDragEnterEvent *e)
{
    if (!draggedPlateFile(e->mimeData()).isEmpty()) e->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent *e)
{
    const QString path = draggedPlateFile(e->mimeData());
    if (path.isEmpty()) return;
    e->acceptProposedAction();
    m_alerts.run([&] { openPlateFile(path); });
}

void TForm1::TESTClick(QObject *)
{
    m_steps->leaveModes();
    Memo1->hide();
    m_quiz->open();
}

void TForm1::AskQuestion()
{
    m_quiz->ask();
}

void TForm1::dismissQuestion()
{
    m_quiz->dismiss();
}

void TForm1::newRound()
{
    m_quiz->newRound();
}

void TForm1::RespuestaClick(QObject *)
{
    m_quiz->answer();
}

void TForm1::keyPressEvent(QKeyEvent *e)
{
    // Page Down and Page Up reach the window when the control with the focus has no use for
    // them: the answer list keeps them while a question is open.
    if (!m_steps->pageKey(e)) QWidget::keyPressEvent(e);
}
