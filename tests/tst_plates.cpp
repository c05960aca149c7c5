// What every plate must hold, whatever its pair: a mirror code is the same plate with its planes
// named the other way round, the picture does not depend on the plate drawn before, regions
// stand over the 3-D view, the panel's lines inside the panel, texts last and white, captions in
// the caption box, labels clear of the lines.
#include <QRegularExpression>
#include <QtMath>
#include <QtTest>
#include <cmath>

#include "i18n/language.h"
#include "platecheck.h"
#include "plates/catalogue.h"
#include "plates/model.h"
#include "plates/platebuild.h"

using namespace platecheck;

static void addPlateRows()
{
    QTest::addColumn<int>("code");
    for (int code : PlateCodes()) QTest::addRow("Plate%d", code) << code;
}

class TestPlates : public QObject {
    Q_OBJECT

private slots:
    void mirrorSwapsThePlanes();
    void mirrorSwapsThePlanes_data() { addPlateRows(); }
    void independentOfPlateBefore();
    void independentOfPlateBefore_data() { addPlateRows(); }
    void frameAndLayers();
    void frameAndLayers_data() { addPlateRows(); }
    void captions();
    void captions_data() { addPlateRows(); }
    void labelsStandClear();
    void labelsStandClear_data() { addPlateRows(); }
};

#define REQUIRE_DRAWN(d) QVERIFY2(!(d).empty(), "the plate has no model")

// The two plane names of a pair's title, first row first: "Plano oblicuo y plano frontal" gives
// "oblicuo", "frontal".
static QStringList titlePlanes(const QString &title)
{
    static const QRegularExpression pattern(QStringLiteral("^Plano (.+) y (?:otro )?plano (.+)$"));
    const QRegularExpressionMatch m = pattern.match(title);
    return m.hasMatch() ? QStringList{m.captured(1), m.captured(2)} : QStringList{};
}

// Both orders of a pair find one plate, so they draw and caption alike by construction (the
// captions and class of every code, mirrors included, are checked in tst_catalogue
// plateTexts). What the order does change is how the pair is named: planes as the buttons
// chose them, first row first.
void TestPlates::mirrorSwapsThePlanes()
{
    QFETCH(int, code);
    const int mirror = MirrorOf(code);
    QCOMPARE(plates::FindPlate(mirror), plates::FindPlate(code));
    const QString first = plates::KindName(code / 10), second = plates::KindName(code % 10);
    QCOMPARE(titlePlanes(plates::PairTitle(code)), (QStringList{first, second}));
    QCOMPARE(titlePlanes(plates::PairTitle(mirror)), (QStringList{second, first}));
    QCOMPARE(plates::PairTitle(mirror) == plates::PairTitle(code), mirror == code);
}

// Drawn after any plate, itself included (every repaint draws it again), a plate gives the
// same pixels as drawn first: it sets every pen, line kind and fill it depends on.
void TestPlates::independentOfPlateBefore()
{
    QFETCH(int, code);
    REQUIRE_DRAWN(ReadPlate(code));
    const QImage alone = RenderPlate(code);
    for (int before : PlateCodes()) {
        QVERIFY2(RenderPlate(code, before) == alone, qPrintable(QStringLiteral("after Plate%1").arg(before)));
    }
}

void TestPlates::frameAndLayers()
{
    QFETCH(int, code);
    const PlateDrawing d = ReadPlate(code);
    REQUIRE_DRAWN(d);

    for (const Region &r : d.regions) {
        for (const QPointF &p : r.points)
            QVERIFY2(InView3D(p), qPrintable(QStringLiteral("region corner (%1, %2)").arg(p.x()).arg(p.y())));
        // A region closes on itself: its last corner is given twice, or as good as twice.
        QVERIFY(Near(r.points.last(), r.points[r.points.size() - 2], 2.0));
    }
    // Regions come first, texts last; everything else lies either in the 3-D view or in the panel.
    int firstNonRegion = d.elements.size(), lastNonText = -1, firstText = d.elements.size();
    for (const Line &l : d.lines)
        firstNonRegion = qMin(firstNonRegion, l.order), lastNonText = qMax(lastNonText, l.order);
    for (const Mark &m : d.marks)
        firstNonRegion = qMin(firstNonRegion, m.order), lastNonText = qMax(lastNonText, m.order);
    for (const Arc &a : d.arcs)
        firstNonRegion = qMin(firstNonRegion, a.order), lastNonText = qMax(lastNonText, a.order);
    for (const Text &t : d.texts) firstText = qMin(firstText, t.order);
    // Plate56 outlines its horizontal plane with lines before it fills its regions.
    if (code != 56)
        for (const Region &r : d.regions) QVERIFY(r.order < firstNonRegion);
    QVERIFY(lastNonText < firstText);

    for (const Line &l : d.lines) {
        const bool panel = InPanel(l.a, 12) && InPanel(l.b, 12);
        const bool view = InView3D(l.a) && InView3D(l.b);
        QVERIFY2(panel || view, qPrintable(QStringLiteral("line (%1, %2)-(%3, %4)")
                                               .arg(l.a.x())
                                               .arg(l.a.y())
                                               .arg(l.b.x())
                                               .arg(l.b.y())));
    }
    for (const Mark &m : d.marks) QVERIFY(InPanel(m.centre) || InView3D(m.centre));
    // Each arc's quarter, from end to end, lies in the panel, to whichever side it turns.
    for (const plates::Element &e : d.elements) {
        if (e.role != plates::Role::Arc) continue;
        for (int deg = e.fromDeg; deg <= e.toDeg; deg += 5) {
            const double t = qDegreesToRadians(double(deg));
            const QPointF at(e.points[0].x + e.radius * std::cos(t), e.points[0].y - e.radius * std::sin(t));
            QVERIFY2(InPanel(at, 1), qPrintable(QStringLiteral("arc at (%1, %2)").arg(at.x()).arg(at.y())));
        }
    }
    for (const Text &t : d.texts) QCOMPARE(t.palette, 15);
}

void TestPlates::captions()
{
    QFETCH(int, code);
    // The caption stands where it stands in Spanish in every language: as many lines, in the
    // same places, each in the caption box.
    for (const QString &language : i18n::Languages()) {
        QVERIFY(i18n::SetLanguage(language));
        const auto back = qScopeGuard([] { i18n::SetLanguage(QStringLiteral("es")); });
        const std::optional<plates::PlateModel> model = plates::BuildCataloguePlate(code);
        QVERIFY(model);
        const PlateDrawing d = FromModel(plates::Translated(*model).wholePlate());
        REQUIRE_DRAWN(d);
        QList<Text> captions;
        for (const Text &t : d.texts)
            if (t.caption) captions.append(t);
        const auto where = [&](const Text &t) { return (language + QStringLiteral(": ") + t.text).toUtf8(); };
        if (code == 55 || code == 66 || code == 77) {
            // Two parallel planes: one line, "Son paralelos".
            QCOMPARE(captions.size(), 1);
            QVERIFY(Near(captions[0].at, QPointF(40, 360), 8));
        } else {
            QCOMPARE(captions.size(), 3);
            QVERIFY(captions[0].at.x() >= 22 && captions[0].at.x() <= 29);
            QVERIFY(captions[0].at.y() >= 351.5 && captions[0].at.y() <= 358.5);
            // The second and third lines stand 20 and 40 units lower; Plate56 and Plate68 space
            // them a unit wider.
            const double steps[3] = {0, code == 56 ? 21.0 : 20.0, code == 56 || code == 68 ? 41.0 : 40.0};
            for (int i = 1; i < 3; ++i) {
                QVERIFY(std::fabs(captions[i].at.x() - captions[0].at.x()) <= 3);
                QVERIFY(std::fabs(captions[i].at.y() - captions[0].at.y() - steps[i]) <= 1.5);
            }
        }
        for (const Text &t : captions) {
            QVERIFY2(!t.text.trimmed().isEmpty(), where(t).constData());
            QVERIFY2(kCaptionBox.contains(TextBox(t)), where(t).constData());
        }
    }
}

// Each label stands in the panel beside what it names, on no trace or projection.
void TestPlates::labelsStandClear()
{
    QFETCH(int, code);
    const PlateDrawing d = ReadPlate(code);
    REQUIRE_DRAWN(d);
    for (const Text &t : d.texts) {
        if (t.caption) continue;
        QVERIFY2(kPanel.contains(TextBox(t)), qPrintable(t.text));
        const QList<Line> through = LinesThroughText(d, t);
        QVERIFY2(through.isEmpty(), qPrintable(QStringLiteral("\"%1\" lies on a line of palette %2")
                                                   .arg(t.text)
                                                   .arg(through.value(0).palette)));
        for (const Text &other : d.texts)
            if (other.order != t.order && !other.caption)
                QVERIFY2(!TextBox(t).intersects(TextBox(other)), qPrintable(t.text + " / " + other.text));
    }
}

QTEST_MAIN(TestPlates)
#include "tst_plates.moc"
