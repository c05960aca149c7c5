// The catalogue of plane kinds, intersection classes and plates.
#include "plates/catalogue.h"

#include <QCoreApplication>
#include <array>

#include "i18n/language.h"
#include "plates/elements.h"
#include "plates/model.h"
#include "plates/platebuild.h"

namespace plates {

namespace {

// Translated where they are read, so that the texts follow the language set at the time.
const std::array<const char *, kKindCount> kQuestionNames = {
    QT_TRANSLATE_NOOP("Catalogue", "OBLICUO"),        QT_TRANSLATE_NOOP("Catalogue", "PARALELO A L.T."),
    QT_TRANSLATE_NOOP("Catalogue", "PROY. VERTICAL"), QT_TRANSLATE_NOOP("Catalogue", "PROY. HORIZONTAL"),
    QT_TRANSLATE_NOOP("Catalogue", "HORIZONTAL"),     QT_TRANSLATE_NOOP("Catalogue", "FRONTAL"),
    QT_TRANSLATE_NOOP("Catalogue", "DE PERFIL"),      QT_TRANSLATE_NOOP("Catalogue", "QUE CONTIENE A L.T."),
};

// The plain names of plane kinds 1..8, indexed by kind - 1; KindName translates them at call time
// and SpanishKindName reads the same sources untranslated, so both follow one table.
const std::array<const char *, kKindCount> kKindNames = {
    QT_TRANSLATE_NOOP("Catalogue", "oblicuo"),
    QT_TRANSLATE_NOOP("Catalogue", "paralelo a la línea de tierra"),
    QT_TRANSLATE_NOOP("Catalogue", "proyectante vertical"),
    QT_TRANSLATE_NOOP("Catalogue", "proyectante horizontal"),
    QT_TRANSLATE_NOOP("Catalogue", "horizontal"),
    QT_TRANSLATE_NOOP("Catalogue", "frontal"),
    QT_TRANSLATE_NOOP("Catalogue", "de perfil"),
    QT_TRANSLATE_NOOP("Catalogue", "que contiene la línea de tierra"),
};

// The answer items as the list has always shown them, blanks included, and the text of each
// without its number, which is what a translation replaces.
struct AnswerText {
    // The Spanish item exactly as the list shows it, number and padding included; used verbatim
    // only while the current language is "es".
    const char *shown;
    // The bare text, the source a translation replaces; AnswerItems puts the item's number in
    // front of its translation.
    const char *text;
};
// Indexed by class - 1, so the tenth entry is class 10, NoIntersection, shown in a translation as
// "10. " followed by its translated text.
const std::array<AnswerText, kClassCount> kAnswers = {{
    {"1. OBLICUA               ", QT_TRANSLATE_NOOP("Catalogue", "OBLICUA")},
    {"2. PARALELA A L.T. ", QT_TRANSLATE_NOOP("Catalogue", "PARALELA A L.T.")},
    {"3. VERTICAL             ", QT_TRANSLATE_NOOP("Catalogue", "VERTICAL")},
    {"4. DE PUNTA            ", QT_TRANSLATE_NOOP("Catalogue", "DE PUNTA")},
    {"5. HORIZONTAL       ", QT_TRANSLATE_NOOP("Catalogue", "HORIZONTAL")},
    {"6. FRONTAL              ", QT_TRANSLATE_NOOP("Catalogue", "FRONTAL")},
    {"7. DE PERFIL            ", QT_TRANSLATE_NOOP("Catalogue", "DE PERFIL")},
    {"8. RECTA QUE CORTA A L.T.", QT_TRANSLATE_NOOP("Catalogue", "RECTA QUE CORTA A L.T.")},
    {"9. LINEA DE TIERRA      ", QT_TRANSLATE_NOOP("Catalogue", "LINEA DE TIERRA")},
    {"10.NO HAY INTERSECCION  ", QT_TRANSLATE_NOOP("Catalogue", "NO HAY INTERSECCION")},
}};

// Looks the source up in the "Catalogue" context when called, so a text follows whichever
// translators are installed at that moment; Qt gives back the source itself when no translation of
// it exists.
QString translated(const char *text)
{
    return QCoreApplication::translate("Catalogue", text);
}

// The names and definitions that the plates share.
const char *const kOblicua = QT_TRANSLATE_NOOP("Catalogue", "Oblicua");
// Its source differs from kObliqueOblique's by one dot, so the two are separate entries for a
// translator: plates 12, 13, 14, 23, 24 and 34 use this one, while plate 11 and class 1 in
// kClassTexts use kObliqueOblique.
const char *const kOblOblique = QT_TRANSLATE_NOOP("Catalogue", "Obl al H, Obl. al V");
const char *const kParalela = QT_TRANSLATE_NOOP("Catalogue", "Paralela a L.T.");
const char *const kParAll = QT_TRANSLATE_NOOP("Catalogue", "Par. al H, V y L.T.");
const char *const kVertical = QT_TRANSLATE_NOOP("Catalogue", "Vertical");
const char *const kPerpHParV = QT_TRANSLATE_NOOP("Catalogue", "Perp. al H, Par. al V");
const char *const kDePunta = QT_TRANSLATE_NOOP("Catalogue", "De Punta");
const char *const kParHPerpV = QT_TRANSLATE_NOOP("Catalogue", "Par. al H, Perp. al V");
const char *const kHorizontal = QT_TRANSLATE_NOOP("Catalogue", "Horizontal");
const char *const kParHOblV = QT_TRANSLATE_NOOP("Catalogue", "Par. al H, Obl. al V");
const char *const kFrontal = QT_TRANSLATE_NOOP("Catalogue", "Frontal");
const char *const kOblHParV = QT_TRANSLATE_NOOP("Catalogue", "Obl. al H, Par. al V");
const char *const kDePerfil = QT_TRANSLATE_NOOP("Catalogue", "De Perfil");
const char *const kOblHVPerpLT = QT_TRANSLATE_NOOP("Catalogue", "Obl. al H y V, Perp. a L.T.");
const char *const kCortaLT = QT_TRANSLATE_NOOP("Catalogue", "Que corta a L.T.");
const char *const kOblHV = QT_TRANSLATE_NOOP("Catalogue", "Obl. al H y V");
// Paired with kSonParalelos for the three pairs of parallel planes, 55, 66 and 77, and for class
// 10.
const char *const kNoHay = QT_TRANSLATE_NOOP("Catalogue", "¡No hay intersección!");
const char *const kSonParalelos = QT_TRANSLATE_NOOP("Catalogue", "Son paralelos");
const char *const kObliqueOblique = QT_TRANSLATE_NOOP("Catalogue", "Obl. al H, Obl. al V");
// The only name with no definition: its plate and class 9 carry nullptr, which name() and
// definition() turn into an empty text.
const char *const kLineaDeTierra = QT_TRANSLATE_NOOP("Catalogue", "Línea de Tierra");

// Numbered from 1 so that a class equals its item number in the answer list and indexes
// kClassTexts as class - 1; 0 stays free for AnswerClass's "no plate".
enum LineClass {
    Oblique = 1,
    ParallelToGroundLine,
    VerticalLine,
    PointLine,  // "de punta": perpendicular to the vertical plane
    HorizontalLine,
    FrontalLine,
    ProfileLine,
    CrossesGroundLine,
    GroundLine,
    NoIntersection
};

// One row of the static table that buildPlates turns into a PlateEntry; name and definition are
// untranslated sources.
struct PlateSource {
    int code;
    const char *name, *definition;
    LineClass lineClass;
};

// The name and definition of each class, 1..10 in order.
const std::array<std::pair<const char *, const char *>, kClassCount> kClassTexts = {{
    {kOblicua, kObliqueOblique},
    {kParalela, kParAll},
    {kVertical, kPerpHParV},
    {kDePunta, kParHPerpV},
    {kHorizontal, kParHOblV},
    {kFrontal, kOblHParV},
    {kDePerfil, kOblHVPerpLT},
    {kCortaLT, kOblHV},
    {kLineaDeTierra, nullptr},
    {kNoHay, kSonParalelos},
}};

// One row for each unordered pair of kinds with first digit at most second: 8 + 7 + ... + 1 = 36
// rows, in ascending code order, which is the order AllPlates promises.
QList<PlateEntry> buildPlates()
{
    static const PlateSource sources[] = {
        {11, kOblicua, kObliqueOblique, Oblique},
        {12, kOblicua, kOblOblique, Oblique},
        {13, kOblicua, kOblOblique, Oblique},
        {14, kOblicua, kOblOblique, Oblique},
        {15, kHorizontal, kParHOblV, HorizontalLine},
        {16, kFrontal, kOblHParV, FrontalLine},
        {17, kDePerfil, kOblHVPerpLT, ProfileLine},
        {18, kCortaLT, kOblHV, CrossesGroundLine},
        {22, kParalela, kParAll, ParallelToGroundLine},
        {23, kOblicua, kOblOblique, Oblique},
        {24, kOblicua, kOblOblique, Oblique},
        {25, kParalela, kParAll, ParallelToGroundLine},
        {26, kParalela, kParAll, ParallelToGroundLine},
        {27, kDePerfil, kOblHVPerpLT, ProfileLine},
        {28, kParalela, kParAll, ParallelToGroundLine},
        {33, kDePunta, kParHPerpV, PointLine},
        {34, kOblicua, kOblOblique, Oblique},
        {35, kDePunta, kParHPerpV, PointLine},
        {36, kFrontal, kOblHParV, FrontalLine},
        {37, kDePunta, kParHPerpV, PointLine},
        {38, kCortaLT, kOblHV, CrossesGroundLine},
        {44, kVertical, kPerpHParV, VerticalLine},
        {45, kHorizontal, kParHOblV, HorizontalLine},
        {46, kVertical, kPerpHParV, VerticalLine},
        {47, kVertical, kPerpHParV, VerticalLine},
        {48, kCortaLT, kOblHV, CrossesGroundLine},
        {55, kNoHay, kSonParalelos, NoIntersection},
        {56, kParalela, kParAll, ParallelToGroundLine},
        {57, kDePunta, kParHPerpV, PointLine},
        {58, kParalela, kParAll, ParallelToGroundLine},
        {66, kNoHay, kSonParalelos, NoIntersection},
        {67, kVertical, kPerpHParV, VerticalLine},
        {68, kParalela, kParAll, ParallelToGroundLine},
        {77, kNoHay, kSonParalelos, NoIntersection},
        {78, kCortaLT, kOblHV, CrossesGroundLine},
        {88, kLineaDeTierra, nullptr, GroundLine},
    };
    QList<PlateEntry> plates;
    // Brace order follows PlateEntry's data members: code, lineClass, nameSource,
    // definitionSource.
    for (const PlateSource &p : sources) plates.append({p.code, p.lineClass, p.name, p.definition});
    return plates;
}

}  // namespace

QString QuestionName(int kind)
{
    // Guards the index before reading the table: kind 3 reads index 2, "PROY. VERTICAL", while 0
    // or 9 give an empty string.
    return kind >= 1 && kind <= kKindCount ? translated(kQuestionNames[size_t(kind - 1)]) : QString();
}

QString KindName(int kind)
{
    return kind >= 1 && kind <= kKindCount ? translated(kKindNames[size_t(kind - 1)]) : QString();
}

QString SpanishKindName(int kind)
{
    // Decodes the UTF-8 source directly, bypassing the translators, so accented letters such as
    // the "í" of "línea" come out right in any language.
    return kind >= 1 && kind <= kKindCount ? QString::fromUtf8(kKindNames[size_t(kind - 1)]) : QString();
}

QString PairTitle(int code)
{
    if (!IsPairCode(code)) return {};
    // The tens digit is the first kind and the units digit the second: 16 gives "oblicuo" and
    // "frontal", hence "Plano oblicuo y plano frontal".
    const QString first = KindName(code / 10), second = KindName(code % 10);
    // Equal kinds give equal names, so 66 reads "Plano frontal y otro plano frontal".
    if (first == second)
        return translated(QT_TRANSLATE_NOOP("Catalogue", "Plano %1 y otro plano %1")).arg(first);
    return translated(QT_TRANSLATE_NOOP("Catalogue", "Plano %1 y plano %2")).arg(first, second);
}

QString QuestionText(int first, int second)
{
    // Kinds are not checked here: one outside 1..8 leaves an empty name in the question.
    return translated(QT_TRANSLATE_NOOP("Catalogue", "¿QUE INTERSECCION DA UN PLANO %1 CON OTRO %2 ?"))
        .arg(QuestionName(first), QuestionName(second));
}

QStringList AnswerItems()
{
    QStringList items;
    for (int i = 0; i < kClassCount; ++i) {
        const AnswerText &answer = kAnswers[size_t(i)];
        // In Spanish the item keeps the blanks it has always had; translated, just its number.
        items << (i18n::CurrentLanguage() == QLatin1String("es")
                      ? QString::fromUtf8(answer.shown)
                      : QStringLiteral("%1. %2").arg(i + 1).arg(translated(answer.text)));
    }
    return items;
}

bool IsPairCode(int code)
{
    // For 18 the digits are 1 and 8, a pair; 19 and 20 fail on the units digit, and anything below
    // 11 or above 88 fails on the range.
    const int first = code / 10, second = code % 10;
    return code >= 11 && code <= 88 && first >= 1 && first <= kKindCount && second >= 1 &&
           second <= kKindCount;
}

QString PlateEntry::name() const
{
    // A null source yields an empty text rather than a lookup.
    return nameSource ? translated(nameSource) : QString();
}

QString PlateEntry::definition() const
{
    return definitionSource ? translated(definitionSource) : QString();
}

const QList<PlateEntry> &AllPlates()
{
    // Made once: the entries keep their texts' sources and translate them when asked.
    static const QList<PlateEntry> plates = buildPlates();
    // Built on first use and never changed afterwards, so pointers FindPlate returns into it stay
    // valid for the rest of the run.
    return plates;
}

const PlateEntry *FindPlate(int code)
{
    if (!IsPairCode(code)) return nullptr;
    const int first = code / 10, second = code % 10;
    // Orders the digits so that a mirrored code finds its plate: 61 becomes 16, and 55 stays 55.
    const int smaller = 10 * qMin(first, second) + qMax(first, second);
    // A linear search over 36 entries; since every pair with its smaller digit first is listed,
    // any code IsPairCode accepts is found.
    for (const PlateEntry &entry : AllPlates())
        if (entry.code == smaller) return &entry;
    return nullptr;
}

int AnswerClass(int code)
{
    const PlateEntry *entry = FindPlate(code);
    // The unscoped enum converts to its number 1..10; no plate gives 0.
    return entry ? entry->lineClass : 0;
}

LineTexts ClassTexts(int lineClass)
{
    if (lineClass < 1 || lineClass > kClassCount) return {};
    const auto &[name, definition] = kClassTexts[size_t(lineClass - 1)];
    // Only the definition can be null, for class 9, the ground line.
    return {translated(name), definition ? translated(definition) : QString()};
}

void DrawPlate(delgraph::DrawingContext &dc, int code, int step, bool view3d)
{
    const PlateEntry *entry = FindPlate(code);
    // Delegates to the model overload with a null model, which clears the caption lines and
    // empties both labels.
    if (!entry) return DrawPlate(dc, nullptr, {}, step, view3d);
    // BuildCataloguePlate's table covers the same 36 pairs, mirrors included, so a code FindPlate
    // accepts yields a model here.
    const std::optional<PlateModel> model = BuildCataloguePlate(code);
    DrawPlate(dc, &*model, {entry->name(), entry->definition()}, step, view3d);
}

void DrawPlate(delgraph::DrawingContext &dc, const PlateModel *model, const LineTexts &line, int step,
               bool view3d)
{
    // Cleared first, so caption lines from an earlier plate never remain under the new one, drawn
    // or not.
    dc.clearCaptionLines();
    if (model) RenderModel(dc, *model, step, view3d);
    // With no caption labels in the context, only the drawing changes.
    if (CaptionLabels *labels = dc.captionLabels()) {
        labels->setLineName(model ? line.name : QString());
        labels->setLineDefinition(model ? line.definition : QString());
    }
}

}  // namespace plates
