// The sentence of every construction step: for the catalogue's plates and for random pairs of
// planes, in Spanish and in each translation, a sentence that cites every name the step cites,
// in the classroom's terms, with nothing left unfilled and room for it in the window's step
// text; in Catalan, the line's letter i never beside the conjunction i. A table gives the exact
// Spanish of one construction of each case.
//
// The random pairs replay: MERLADO_SEED sets the seed (printed on every run),
// MERLADO_SENTENCE_PAIRS their number.
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "app/tform1.h"
#include "i18n/language.h"
#include "plates/catalogue.h"
#include "plates/construction.h"
#include "plates/platebuild.h"
#include "plates/stepsentences.h"
#include "tests/palettefolder.h"
#include "tests/planedraw.h"

using namespace plates;
using namespace testplanes;

Q_DECLARE_METATYPE(plates::PlaneValues)

namespace {

// The words of a sentence as notation reads them: split at spaces, punctuation and apostrophes,
// keeping backquotes and the ground point's "=" with the name they belong to.
QStringList wordsOf(const QString &text)
{
    // The class splits at whitespace, commas, semicolons, colons, parentheses, straight and curly
    // apostrophes and periods. Backquote and "=" are not in it, so "i``" and "v`=v=h=h`" each stay
    // one word. For example, "i` une v` con h`" gives i`, une, v`, con, h`, and "b (b`, b)" gives
    // b, b`, b.
    static const QRegularExpression separators(QStringLiteral("[\\s,;:()'’.]+"));
    return text.split(separators, Qt::SkipEmptyParts);
}

// Where, in a Catalan sentence, the letter i (or one of its projections) stands next to a bare
// "i", which reads as the conjunction: "la recta i i la...", "i` i i": the two words, or nothing.
QString besideConjunction(const QString &text)
{
    // Splits only at whitespace, so punctuation stays on its word. The pair returned then shows
    // the comma, as in "i, i".
    const QStringList words = text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    // Takes the word by value, so remove() works on a copy and the word in the list stays whole
    // for the returned text.
    const auto bare = [](QString w) {
        // Strips runs of , ; : ( ) . from either end but never backquotes, so "i," becomes "i"
        // while "i`" stays "i`" and is not taken for the bare conjunction.
        static const QRegularExpression edges(QStringLiteral("^[,;:().]+|[,;:().]+$"));
        return w.remove(edges);
    };
    // Drops every backquote after edge stripping, so i, i`, i`` and "i`," all count as the letter
    // i.
    const auto letterI = [&](const QString &w) { return QString(bare(w)).remove(QLatin1Char('`')) == "i"; };
    // Runs while a next word exists, so an empty or one-word text never enters the loop and
    // returns an empty string.
    for (int k = 0; k + 1 < words.size(); ++k) {
        // A word that is exactly "i" after stripping is the possible conjunction. A pair is
        // reported when that word stands beside any form of the letter, on either side. For "la
        // recta i i la", k = 2 gives first true and letterI("i") true.
        const bool first = bare(words[k]) == QLatin1String("i"),
                   second = bare(words[k + 1]) == QLatin1String("i");
        // The first such pair from the left wins. It is rebuilt from the unstripped words, so
        // punctuation appears as written.
        if ((first && letterI(words[k + 1])) || (second && letterI(words[k])))
            return words[k] + QLatin1Char(' ') + words[k + 1];
    }
    // An empty string means no bare "i" stands next to the letter anywhere in the text.
    return {};
}

// One construction to check, with the label that opens every failure message about its steps.
struct Case {
    QString label;
    Construction construction;
};

}  // namespace

// QtTest runs initTestCase once to build the form and the cases, and then each data-driven
// function once per row. cleanup runs after the tests and resets the language that everyStep rows
// change.
class TestSentences : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void everyStep_data();
    void everyStep();
    void exactSpanish_data();
    void exactSpanish();
    void catalanCheckFinds();

private:
    // A member so the temporary folder, and the palette folder entered in it, last for the whole
    // run. QTemporaryDir removes the folder when destroyed.
    QTemporaryDir m_dir;
    // Built once, after the palette folder is entered. everyStep fits sentences into its step
    // label at its Label3 font.
    std::unique_ptr<TForm1> m_form;
    // Catalogue plates come first, then the random pairs. Filled in initTestCase and read only by
    // everyStep.
    QList<Case> m_cases;
};

void TestSentences::initTestCase()
{
    // Entered before TForm1 is constructed.
    QVERIFY(EnterPaletteFolder(m_dir));
    m_form = std::make_unique<TForm1>();
    // Each catalogue plate's P and Q are rebuilt from kind and equation. Q is named "Q"
    // explicitly, as in exactSpanish, while P takes the name plane() gives by default.
    for (const PlateEntry &entry : AllPlates()) {
        const PlateModel model = *BuildCataloguePlate(entry.code);
        const SpacePlane P = plane(byEquation(model.P.kind, model.P.equation));
        const SpacePlane Q = plane(byEquation(model.Q.kind, model.Q.equation), QStringLiteral("Q"));
        m_cases.append({QStringLiteral("plate %1").arg(entry.code), Construct(P, Q)});
    }
    // The seed is printed below and written into every pair's label, so a failing pair can be
    // replayed by setting MERLADO_SEED.
    const quint32 seed = seedFromEnvironment();
    bool ok = false;
    // ok is left false when the variable is unset or not an integer, and then 3000 pairs are
    // drawn.
    int pairs = qEnvironmentVariableIntValue("MERLADO_SENTENCE_PAIRS", &ok);
    if (!ok) pairs = 3000;
    qInfo("%d random pairs, MERLADO_SEED=%u", pairs, seed);
    // One generator feeds both PlaneDraw and RandomPair, so the sequence of pairs depends only on
    // the seed and this call order.
    QRandomGenerator random(seed);
    PlaneDraw draw(random);
    // The distinct construction cases and step kinds seen over all pairs, for the coverage check
    // after the loop.
    QSet<int> cases, kinds;
    for (int n = 0; n < pairs; ++n) {
        const auto [P, Q] = RandomPair(random, draw);
        const Construction c = Construct(P, Q);
        cases.insert(int(c.kind));
        for (const ConstructionStep &step : c.steps) kinds.insert(int(step.kind));
        // The label carries the pair's index, the seed and both equations, enough to rebuild the
        // failing pair by hand.
        m_cases.append({QStringLiteral("pair %1 (MERLADO_SEED=%2), P %3, Q %4")
                            .arg(n)
                            .arg(seed)
                            .arg(equationText(P), equationText(Q)),
                        c});
    }
    // The draw reaches every case and every kind of step.
    if (pairs >= 2000) {
        // Counting distinct values against the last enumerator plus one assumes both enums run
        // from 0 without gaps up to SamePlane. Equal sizes then mean each value was drawn at least
        // once. The check is skipped below 2000 pairs.
        QCOMPARE(cases.size(), int(ConstructionCase::SamePlane) + 1);
        QCOMPARE(kinds.size(), int(StepKind::SamePlane) + 1);
    }
}

void TestSentences::cleanup()
{
    // Puts Spanish back as the language after the tests, and fails if it cannot be set.
    QVERIFY(i18n::SetLanguage(QStringLiteral("es")));
}

void TestSentences::everyStep_data()
{
    QTest::addColumn<QString>("code");
    // One row per language code i18n::Languages reports, with the row named by the code.
    for (const QString &code : i18n::Languages()) QTest::newRow(qPrintable(code)) << code;
}

// Each step's sentence, in the language of the row: not empty, every name it cites there as a
// word of its own, no placeholder left, the classroom's terms, and room for it in the step text
// at the window's font.
void TestSentences::everyStep()
{
    QFETCH(QString, code);
    QVERIFY(i18n::SetLanguage(code));
    // Spanish rows read spanish(), every other row translated(). The term and length checks apply
    // only to Spanish, and the conjunction check only to Catalan.
    const bool spanish = code == QLatin1String("es"), catalan = code == QLatin1String("ca");
    // Any %1, %2… left by an unfilled argument fails the step.
    static const QRegularExpression unfilled(QStringLiteral("%\\d"));
    // Whole words "altura" and "pie" in any case. The Unicode option makes \b respect accented
    // letters next to them.
    static const QRegularExpression wrongTerms(
        QStringLiteral("\\b(altura|pie)\\b"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    QLabel *label = m_form->stepLabel();
    const QFont font = m_form->Label3->font();
    // QFont::pixelSize() is -1 when the font was set in points. QFontInfo then supplies the pixel
    // size actually used, which is the size FitStepText must keep.
    const int size = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    // Texts already fitted. A sentence repeated across cases is fitted only once, with the step
    // number and count where it first appeared.
    QSet<QString> measured;
    for (const Case &c : std::as_const(m_cases)) {
        const int n = int(c.construction.steps.size());
        for (int k = 0; k < n; ++k) {
            const ConstructionStep &step = c.construction.steps[k];
            // The sentence is built from the whole construction as well as the step, since a
            // step's wording can depend on the rest of the construction.
            const Sentence sentence = StepSentenceOf(c.construction, step);
            const QString text = spanish ? sentence.spanish() : sentence.translated();
            // Failure text: case label, 1-based step number, what failed and the sentence,
            // converted to local 8-bit for QVERIFY2.
            const auto where = [&](const QString &what) {
                return QStringLiteral("%1, step %2: %3: %4")
                    .arg(c.label)
                    .arg(k + 1)
                    .arg(what, text)
                    .toLocal8Bit();
            };
            // trimmed() makes a sentence of only spaces fail as empty.
            QVERIFY2(!text.trimmed().isEmpty(), where(QStringLiteral("no sentence")).constData());
            QVERIFY2(!sentence.form.isEmpty(), where(QStringLiteral("no form")).constData());
            // Names are matched against whole words from wordsOf. "h`" is not found inside "h``"
            // or inside "v`=v=h=h`", and a name present only as part of a longer word fails.
            const QStringList words = wordsOf(text);
            for (const QString &name : step.names)
                QVERIFY2(words.contains(name), where(QStringLiteral("%1 not cited").arg(name)).constData());
            QVERIFY2(!unfilled.match(text).hasMatch(), where(QStringLiteral("left unfilled")).constData());
            if (spanish) {
                QVERIFY2(!wrongTerms.match(text).hasMatch(),
                         where(QStringLiteral("not the classroom's terms")).constData());
                // Counted in QString units, after the placeholder check has passed.
                QVERIFY2(text.size() <= 120,
                         where(QStringLiteral("%1 characters").arg(text.size())).constData());
            }
            if (catalan) {
                const QString beside = besideConjunction(text);
                QVERIFY2(beside.isEmpty(),
                         where(QStringLiteral("\"%1\" reads as \"and\"").arg(beside)).constData());
            }
            // One or two lines of the step text, under the heading or run on after it, at the
            // window's font: never made smaller.
            if (measured.contains(text)) continue;
            // Recorded before fitting, so a text that failed to fit is not fitted again for a
            // later case.
            measured.insert(text);
            // FitStepText lays the text out in the label with the 1-based step number and the step
            // count. If it had to shrink the font to make room, the label's pixel size no longer
            // equals size and the step fails.
            TForm1::FitStepText(label, font, k + 1, n, text);
            QVERIFY2(label->font().pixelSize() == size,
                     where(QStringLiteral("does not fit the step text")).constData());
        }
    }
}

void TestSentences::exactSpanish_data()
{
    // PlaneValues can be a column type only through the Q_DECLARE_METATYPE at the top.
    QTest::addColumn<PlaneValues>("p");
    QTest::addColumn<PlaneValues>("q");
    QTest::addColumn<QStringList>("sentences");
    // P meets the ground line at 20 at 45°: z = x − 20 and y = x − 20 on its traces.
    const PlaneValues p = byEquation(OBL, {1, -1, -1, 20});
    // Each row gives P, Q and every Spanish sentence of the construction in order. The whole list
    // is compared, so a missing or extra step fails as well as a changed word.
    QTest::newRow("direct") << p << byEquation(OBL, {2, 1, 2, 400})
                            << QStringList{
                                   "Plano P oblicuo y plano Q oblicuo; trazas P`, P, Q`, Q",
                                   "Las trazas verticales P` y Q` se cortan en v`, traza vertical de i; su "
                                   "proyección horizontal v, en la línea de tierra",
                                   "Las trazas horizontales P y Q se cortan en h, traza horizontal de i; su "
                                   "proyección vertical h`, en la línea de tierra",
                                   "Proyecciones de i: i` une v` con h` e i une v con h",
                               };
    // Same P as the direct row. Q's equation changes, and the expected sentences switch the second
    // step to an auxiliary horizontal plane R.
    QTest::newRow("auxiliary")
        << p << byEquation(OBL, {1, -3, -2, -200})
        << QStringList{
               "Plano P oblicuo y plano Q oblicuo; trazas P`, P, Q`, Q",
               "Las trazas horizontales P y Q se cortan en h, traza horizontal de i; su proyección vertical "
               "h`, en la línea de tierra",
               "Plano auxiliar horizontal R, de traza R`: corta a P y a Q en dos rectas horizontales, r1 y "
               "r2",
               "r1 y r2 se cortan en c, un punto de i; su proyección vertical c` está en la traza R`",
               "Proyecciones de i: i` une h` con c` e i une h con c",
           };
    QTest::newRow("ground point")
        << p << byEquation(OBL, {1, 1, -2, 20})
        << QStringList{
               "Plano P oblicuo y plano Q oblicuo; trazas P`, P, Q`, Q",
               "Las trazas de P y de Q cortan la línea de tierra en v`=v=h=h`, punto de corte de i con ella",
               "Plano auxiliar frontal R, de traza R: corta a P y a Q en dos rectas frontales, r1` y r2`",
               "r1` y r2` se cortan en c`, un punto de i; su proyección horizontal c está en la traza R",
               "Proyecciones de i: i` une v`=v=h=h` con c` e i une ese punto con c",
           };
    QTest::newRow("horizontal line") << p << horizontal(50)
                                     << QStringList{
                                            "Plano P oblicuo y plano Q horizontal; trazas P`, P, Q`",
                                            "Las trazas verticales P` y Q` se cortan en v`, traza vertical "
                                            "de i; su proyección horizontal v, en la línea de tierra",
                                            "i` pasa por v`, paralela a la línea de tierra; i pasa por v, "
                                            "paralela a la traza horizontal P",
                                        };
    QTest::newRow("parallel horizontal traces")
        << p << byEquation(OBL, {1, -1, 1, 100})
        << QStringList{
               "Plano P oblicuo y plano Q oblicuo; trazas P`, P, Q`, Q",
               "Las trazas verticales P` y Q` se cortan en v`, traza vertical de i; su proyección horizontal "
               "v, en la línea de tierra",
               "i` pasa por v`, paralela a la línea de tierra; i pasa por v, paralela a la traza horizontal "
               "P",
           };
    QTest::newRow("parallel vertical traces")
        << p << byEquation(OBL, {1, 1, -1, 100})
        << QStringList{
               "Plano P oblicuo y plano Q oblicuo; trazas P`, P, Q`, Q",
               "Las trazas horizontales P y Q se cortan en h, traza horizontal de i; su proyección vertical "
               "h`, en la línea de tierra",
               "i pasa por h, paralela a la línea de tierra; i` pasa por h`, paralela a la traza vertical P`",
           };
    // traced() builds both planes here, with no value for the second trace, and both of kind
    // PROYH.
    QTest::newRow("vertical line")
        << traced(PROYH, 100, std::nullopt, 30) << traced(PROYH, 150, std::nullopt, 120)
        << QStringList{
               "Plano P proyectante horizontal y plano Q proyectante horizontal; trazas P`, P, Q`, Q",
               "Las trazas horizontales P y Q se cortan en h, traza horizontal de i; su proyección vertical "
               "h`, en la línea de tierra",
               "i` pasa por h`, perpendicular a la línea de tierra; i se reduce al punto h",
           };
    QTest::newRow("profile line")
        << p << traced(PER, 100, std::nullopt, std::nullopt)
        << QStringList{
               "Plano P oblicuo y plano Q de perfil; trazas P`, P, Q`, Q",
               "Las trazas verticales P` y Q` se cortan en v`, traza vertical de i; su proyección horizontal "
               "v, en la línea de tierra",
               "Las trazas horizontales P y Q se cortan en h, traza horizontal de i; su proyección vertical "
               "h`, en la línea de tierra",
               "Proyecciones de i: i` une v` con h` e i une v con h",
               "Vista de perfil de i: los arcos llevan los alejamientos de sus puntos, que dan v`` y h``",
               "La proyección de perfil i`` une v`` con h``",
           };
    QTest::newRow("parallel to the ground line")
        << parallel(60, 80) << horizontal(30)
        << QStringList{
               "Plano P paralelo a la línea de tierra y plano Q horizontal; trazas P`, P, Q`",
               "Vista de perfil: un arco lleva el alejamiento de la traza P a la línea de tierra",
               "Trazas de perfil P`` y Q``, con las cotas y los alejamientos de las trazas de cada plano",
               "Las trazas de perfil se cortan en i``, que es un punto: i es paralela a la línea de tierra",
               "Un arco devuelve el alejamiento de i`` a la proyección horizontal c; c` queda a la cota de "
               "i``",
               "i` pasa por c` e i pasa por c, las dos paralelas a la línea de tierra",
           };
    QTest::newRow("through the ground line")
        << p << byAngle(45)
        << QStringList{
               "Plano P oblicuo y plano Q que contiene la línea de tierra, por b (b`, b); trazas P`, P, Q`, "
               "Q",
               "Q contiene la línea de tierra y las trazas de P la cortan en v`=v=h=h`, punto de corte de i "
               "con ella",
               "Plano auxiliar horizontal R, de traza R` por b`: corta a Q en r2, paralela a la línea de "
               "tierra por b, y a P en r1",
               "r1 y r2 se cortan en c, un punto de i; su proyección vertical c` está en la traza R`",
               "Proyecciones de i: i` une v`=v=h=h` con c` e i une ese punto con c",
           };
    QTest::newRow("profile plane through the ground line")
        << traced(PER, 100, std::nullopt, std::nullopt) << byAngle(45)
        << QStringList{
               "Plano P de perfil y plano Q que contiene la línea de tierra, por b (b`, b); trazas P`, P, "
               "Q`, Q",
               "Q contiene la línea de tierra y las trazas de P la cortan en v`=v=h=h`, punto de corte de i "
               "con ella",
               "Traza de perfil Q``; P es el propio plano de perfil y contiene a i",
               "La recta i está en el plano de perfil de la vista: su proyección de perfil es i``",
               "i` e i pasan por v`=v=h=h`, perpendiculares a la línea de tierra: i es de perfil",
           };
    QTest::newRow("the ground line")
        << byAngle(45) << byPoint(150, -40, 30)
        << QStringList{
               "Planos P y Q que contienen la línea de tierra, por a (a`, a) y por b (b`, b); trazas P`, P, "
               "Q`, Q",
               "Trazas de perfil P`` y Q``, con las cotas y los alejamientos de las trazas de cada plano",
               "Las trazas de perfil se cortan en i``, un punto de la línea de tierra: i es la propia línea "
               "de tierra",
               "i`` no tiene alejamiento ni cota: c` y c quedan en la línea de tierra",
               "i` pasa por c` e i por c: las dos coinciden con la línea de tierra",
           };
    // Q's coefficients 1, −1, −1 equal P's and only the last term differs, 60 against 20. The
    // planes are parallel, and the construction has a single sentence.
    QTest::newRow("parallel planes")
        << p << byEquation(OBL, {1, -1, -1, 60})
        << QStringList{
               "Trazas P`, P, Q`, Q: los planos P y Q son paralelos y no se cortan",
           };
    QTest::newRow("parallel to a plane through the ground line")
        << byAngle(45) << parallel(50, -50)
        << QStringList{
               "Trazas P`, P, Q`, Q y punto a (a`, a): los planos P y Q son paralelos y no se cortan",
           };
    // Every coefficient here is −2 times P's (1, −1, −1, 20 becomes −2, 2, 2, −40), so Q is the
    // same plane as P and only P's traces are cited.
    QTest::newRow("same plane") << p << byEquation(OBL, {-2, 2, 2, -40})
                                << QStringList{
                                       "Trazas P`, P: P y Q son el mismo plano y no se cortan en una recta",
                                   };
}

void TestSentences::exactSpanish()
{
    QFETCH(PlaneValues, p);
    QFETCH(PlaneValues, q);
    QFETCH(QStringList, sentences);
    // Names the planes as initTestCase does: P by plane()'s default, Q as "Q", so the expected
    // sentences can cite both.
    const Construction c = Construct(plane(p), plane(q, QStringLiteral("Q")));
    QStringList got;
    // Only spanish() is read here, whatever language everyStep left before cleanup.
    for (const Sentence &s : StepSentencesOf(c)) got << s.spanish();
    // QCOMPARE on the lists reports the first differing sentence or a differing count.
    QCOMPARE(got, sentences);
}

// The Catalan check finds the letter beside the conjunction, across a comma too, and lets the
// letter after a noun stand.
void TestSentences::catalanCheckFinds()
{
    // "i i" at the third and fourth words: a bare "i" followed by the letter.
    QCOMPARE(besideConjunction(QStringLiteral("la recta i i la projecció i`")), QStringLiteral("i i"));
    // Only "i i`" is reported. At "h` i", the word before the bare "i" strips to "h", not the
    // letter.
    QCOMPARE(besideConjunction(QStringLiteral("uneix v` amb h` i i` passa per c`")), QStringLiteral("i i`"));
    // The pair at the start, with the letter before the bare "i".
    QCOMPARE(besideConjunction(QStringLiteral("i` i i uneixen v amb h")), QStringLiteral("i` i"));
    // The bare "i" stands between "projecció" and "uneix", neither of which is the letter, so
    // nothing is found.
    QCOMPARE(besideConjunction(QStringLiteral("la projecció i uneix v amb h")), QString());
    // Found across a comma: "i," strips to "i", and the returned pair keeps the comma.
    QCOMPARE(besideConjunction(QStringLiteral("la recta i, i la projecció i`")), QStringLiteral("i, i"));
    // Each bare "i" here stands beside "h,", "la", "recta" or "passa", none of which strips to the
    // letter, so the result is empty.
    QCOMPARE(besideConjunction(QStringLiteral("uneix v amb h, i la recta i passa per c")), QString());
}

// QTEST_MAIN supplies main() and the application object the form's widgets need before
// initTestCase runs.
QTEST_MAIN(TestSentences)
#include "tst_sentences.moc"
