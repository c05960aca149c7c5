// The catalogue: plane kinds, intersection classes, the 36 plates with their names,
// definitions and classes, the answer key, DrawPlate, and the first plate drawn in full.
#include <QtTest>

#include "delgraph/worldwin.h"
#include "platecheck.h"
#include "plates/catalogue.h"

using namespace platecheck;

namespace {

class CapturedCaptions : public plates::CaptionLabels {
public:
    void setLineName(const QString &text) override { calls << QStringLiteral("name:") + text; }
    void setLineDefinition(const QString &text) override { calls << QStringLiteral("def:") + text; }
    QStringList calls;
};

}  // namespace

class TestCatalogue : public QObject {
    Q_OBJECT

private slots:
    void plateTexts_data();
    void plateTexts();
    void codesWithoutPlate_data();
    void codesWithoutPlate();
    void questionNames();
    void answerItems();
    void drawPlateSetsNameThenDefinition();
    void plate11();
};

void TestCatalogue::plateTexts_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("definition");
    QTest::addColumn<int>("lineClass");

    const QString obl = "Oblicua", oblDef = "Obl al H, Obl. al V", par = "Paralela a L.T.",
                  parDef = "Par. al H, V y L.T.", punta = "De Punta", puntaDef = "Par. al H, Perp. al V",
                  vert = "Vertical", vertDef = "Perp. al H, Par. al V", corta = "Que corta a L.T.",
                  cortaDef = "Obl. al H y V", none = "¡No hay intersección!", noneDef = "Son paralelos";
    const struct {
        int code;
        QString name, definition;
        int lineClass;
    } rows[] = {
        {11, obl, "Obl. al H, Obl. al V", 1},
        {12, obl, oblDef, 1},
        {13, obl, oblDef, 1},
        {14, obl, oblDef, 1},
        {15, "Horizontal", "Par. al H, Obl. al V", 5},
        {16, "Frontal", "Obl. al H, Par. al V", 6},
        {17, "De Perfil", "Obl. al H y V, Perp. a L.T.", 7},
        {18, corta, cortaDef, 8},
        {22, par, parDef, 2},
        {23, obl, oblDef, 1},
        {24, obl, oblDef, 1},
        {25, par, parDef, 2},
        {26, par, parDef, 2},
        {27, "De Perfil", "Obl. al H y V, Perp. a L.T.", 7},
        {28, par, parDef, 2},
        {33, punta, puntaDef, 4},
        {34, obl, oblDef, 1},
        {35, punta, puntaDef, 4},
        {36, "Frontal", "Obl. al H, Par. al V", 6},
        {37, punta, puntaDef, 4},
        {38, corta, cortaDef, 8},
        {44, vert, vertDef, 3},
        {45, "Horizontal", "Par. al H, Obl. al V", 5},
        {46, vert, vertDef, 3},
        {47, vert, vertDef, 3},
        {48, corta, cortaDef, 8},
        {55, none, noneDef, 10},
        {56, par, parDef, 2},
        {57, punta, puntaDef, 4},
        {58, par, parDef, 2},
        {66, none, noneDef, 10},
        {67, vert, vertDef, 3},
        {68, par, parDef, 2},
        {77, none, noneDef, 10},
        {78, corta, cortaDef, 8},
        {88, "Línea de Tierra", QString(), 9},
    };
    for (const auto &r : rows) {
        QTest::addRow("%d", r.code) << r.code << r.name << r.definition << r.lineClass;
        if (MirrorOf(r.code) != r.code)
            QTest::addRow("%d mirror of %d", MirrorOf(r.code), r.code)
                << MirrorOf(r.code) << r.name << r.definition << r.lineClass;
    }
}

// All 64 valid codes, each with the texts and class of its plate.
void TestCatalogue::plateTexts()
{
    QFETCH(int, code);
    QFETCH(QString, name);
    QFETCH(QString, definition);
    QFETCH(int, lineClass);

    QVERIFY(plates::IsPairCode(code));
    const plates::PlateEntry *entry = plates::FindPlate(code);
    QVERIFY(entry);
    QCOMPARE(plates::FindPlate(MirrorOf(code)), entry);
    QCOMPARE(plates::AnswerClass(code), lineClass);

    CapturedCaptions captions;
    RecordPlate(code, &captions);
    QCOMPARE(captions.calls, QStringList({"name:" + name, "def:" + definition}));
}

void TestCatalogue::codesWithoutPlate_data()
{
    QTest::addColumn<int>("code");
    for (int code : {0,  3,  5,  9,  10, 19, 20, 29, 30, 39,  40,  49,  50,
                     59, 60, 69, 70, 79, 80, 89, 90, 99, 100, 111, -11, -1})
        QTest::addRow("%d", code) << code;
}

// Nothing drawn, empty captions, class 0.
void TestCatalogue::codesWithoutPlate()
{
    QFETCH(int, code);
    QVERIFY(!plates::IsPairCode(code));
    QVERIFY(!plates::FindPlate(code));
    QCOMPARE(plates::AnswerClass(code), 0);
    CapturedCaptions captions;
    QVERIFY(RecordPlate(code, &captions).isEmpty());
    QVERIFY(ReadPlate(code).empty());
    QCOMPARE(captions.calls, QStringList({"name:", "def:"}));
}

void TestCatalogue::questionNames()
{
    const QStringList expected = {"OBLICUO",    "PARALELO A L.T.", "PROY. VERTICAL", "PROY. HORIZONTAL",
                                  "HORIZONTAL", "FRONTAL",         "DE PERFIL",      "QUE CONTIENE A L.T."};
    for (int kind = 1; kind <= 8; ++kind) QCOMPARE(plates::QuestionName(kind), expected[kind - 1]);
    QVERIFY(plates::QuestionName(0).isEmpty());
    QVERIFY(plates::QuestionName(9).isEmpty());
}

// The items keep their trailing blanks, and each item's number is its class.
void TestCatalogue::answerItems()
{
    const QStringList items = plates::AnswerItems();
    QCOMPARE(items.size(), 10);
    const struct {
        const char *text;
        int blanks;
    } expected[] = {{"1. OBLICUA", 15},        {"2. PARALELA A L.T.", 1},
                    {"3. VERTICAL", 13},       {"4. DE PUNTA", 12},
                    {"5. HORIZONTAL", 7},      {"6. FRONTAL", 14},
                    {"7. DE PERFIL", 12},      {"8. RECTA QUE CORTA A L.T.", 0},
                    {"9. LINEA DE TIERRA", 6}, {"10.NO HAY INTERSECCION", 2}};
    for (int i = 0; i < 10; ++i)
        QCOMPARE(items[i], QString::fromUtf8(expected[i].text) + QString(expected[i].blanks, ' '));
}

void TestCatalogue::drawPlateSetsNameThenDefinition()
{
    CapturedCaptions captions;
    RecordPlate(88, &captions);
    RecordPlate(55, &captions);
    QCOMPARE(captions.calls, QStringList({"name:Línea de Tierra", "def:", "name:¡No hay intersección!",
                                          "def:Son paralelos"}));
}

// The first plate, drawn exactly at its given coordinates.
void TestCatalogue::plate11()
{
    const PlateDrawing d = ReadPlate(11);

    // The 3-D view: each plane cut to the first quarter in its own colour, split along i into
    // the halves that paint back to front, the planes' halves before i.
    QCOMPARE(d.regions.size(), 4);
    QCOMPARE(QSet<int>({d.regions[0].palette, d.regions[1].palette, d.regions[2].palette,
                        d.regions[3].palette}),
             QSet<int>({12, 10}));
    // The wide near-white line of the 3-D view, and the yellow line along it, over the planes.
    const QList<Line> white = ViewLines(d, 13, 3), yellow = ViewLines(d, 14, 1);
    QCOMPARE(white.size(), 1);
    QCOMPARE(yellow.size(), 1);
    QVERIFY(white[0].order > d.regions[3].order && yellow[0].order > white[0].order);
    QVERIFY(LiesOn(yellow[0], white[0], 2.5));
    QVERIFY(Length(yellow[0]) > 100);

    // The four points of i at the traces' meetings, yellow, solid and thin: P's traces leave the
    // ground line at x 45 at 45 degrees, Q's at x 189 (rising 2 per unit, falling half a unit),
    // so v` is at (141, 91) and h at (93, 235), each with its foot on the ground line.
    QCOMPARE(d.marks.size(), 4);
    const QHash<QString, QPointF> points = {
        {"v`", {141, 91}}, {"v", {141, 187}}, {"h", {93, 235}}, {"h`", {93, 187}}};
    for (const Mark &m : d.marks) {
        QVERIFY2(points.contains(m.name), qPrintable(m.name));
        QVERIFY2(Near(m.centre, points[m.name], 1), qPrintable(m.name));
        QCOMPARE(m.palette, 14);
        QVERIFY(m.style == 0 && m.width == 1);
    }

    // P's traces at 45 degrees, mirror images about the ground line; Q's at about 117 and 27:
    // their seen parts solid, their parts beyond the ground line dashed.
    const auto seen = [&](int palette) {
        QList<Line> out = PanelLines(d, palette, 2);
        out.removeIf([](const Line &l) { return l.style != 0; });
        return out;
    };
    const QList<Line> p = seen(12), q = seen(10);
    QCOMPARE(p.size(), 2);
    QCOMPARE(q.size(), 2);
    QVERIFY(AtAngle(p[0], 45, 1.0));
    QVERIFY(AtAngle(p[1], 135, 1.0));
    QVERIFY(AtAngle(q[0], 117, 1.5));
    QVERIFY(AtAngle(q[1], 27, 1.5));
    QVERIFY(OnLine(points["v`"], p[0]) && OnLine(points["v`"], q[0]));
    QVERIFY(OnLine(points["h"], p[1]) && OnLine(points["h"], q[1]));

    // Texts last, white: the caption's third line at world (25, 396), pixel (25, 398) at 1x; every
    // trace and point the steps name is labelled.
    QCOMPARE(d.captions(), QStringList({"Interseccion de", "Plano Oblicuo ", "con Oblicuo"}));
    QStringList labels = d.labels();
    labels.sort();
    QCOMPARE(labels, QStringList({"P", "P`", "Q", "Q`", "h", "h`", "i", "i`", "v", "v`"}));
    const auto third = std::find_if(d.texts.begin(), d.texts.end(), [](const Text &t) {
        return t.caption && t.text == QLatin1String("con Oblicuo");
    });
    QVERIFY(third != d.texts.end());
    QCOMPARE(third->at, QPointF(25, 396));
    QCOMPARE(third->pixel, QPoint(25, 398));
    for (const Text &t : d.texts) QCOMPARE(t.palette, 15);
}

QTEST_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
