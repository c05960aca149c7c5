// The catalogue of plane kinds, intersection classes and plates.
#include "plates/catalogue.h"

#include <array>

#include "plates/elements.h"
#include "plates/model.h"
#include "plates/plates.h"

namespace plates {

namespace {

const std::array<QString, kKindCount> kQuestionNames = {
    QStringLiteral("OBLICUO"),        QStringLiteral("PARALELO A L.T."),
    QStringLiteral("PROY. VERTICAL"), QStringLiteral("PROY. HORIZONTAL"),
    QStringLiteral("HORIZONTAL"),     QStringLiteral("FRONTAL"),
    QStringLiteral("DE PERFIL"),      QStringLiteral("QUE CONTIENE A L.T."),
};

const std::array<QString, kKindCount> kKindNames = {
    QStringLiteral("oblicuo"),
    QStringLiteral("paralelo a la línea de tierra"),
    QStringLiteral("proyectante vertical"),
    QStringLiteral("proyectante horizontal"),
    QStringLiteral("horizontal"),
    QStringLiteral("frontal"),
    QStringLiteral("de perfil"),
    QStringLiteral("que contiene la línea de tierra"),
};

// The names and definitions that the plates share.
const QString kOblicua = QStringLiteral("Oblicua");
const QString kOblOblique = QStringLiteral("Obl al H, Obl. al V");
const QString kParalela = QStringLiteral("Paralela a L.T.");
const QString kParAll = QStringLiteral("Par. al H, V y L.T.");
const QString kVertical = QStringLiteral("Vertical");
const QString kPerpHParV = QStringLiteral("Perp. al H, Par. al V");
const QString kDePunta = QStringLiteral("De Punta");
const QString kParHPerpV = QStringLiteral("Par. al H, Perp. al V");
const QString kHorizontal = QStringLiteral("Horizontal");
const QString kParHOblV = QStringLiteral("Par. al H, Obl. al V");
const QString kFrontal = QStringLiteral("Frontal");
const QString kOblHParV = QStringLiteral("Obl. al H, Par. al V");
const QString kDePerfil = QStringLiteral("De Perfil");
const QString kOblHVPerpLT = QStringLiteral("Obl. al H y V, Perp. a L.T.");
const QString kCortaLT = QStringLiteral("Que corta a L.T.");
const QString kOblHV = QStringLiteral("Obl. al H y V");
const QString kNoHay = QStringLiteral("¡No hay intersección!");
const QString kSonParalelos = QStringLiteral("Son paralelos");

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

QList<PlateEntry> buildPlates()
{
    return {
        {11, kOblicua, QStringLiteral("Obl. al H, Obl. al V"), Oblique, Model11},
        {12, kOblicua, kOblOblique, Oblique, Model12},
        {13, kOblicua, kOblOblique, Oblique, Model13},
        {14, kOblicua, kOblOblique, Oblique, Model14},
        {15, kHorizontal, kParHOblV, HorizontalLine, Model15},
        {16, kFrontal, kOblHParV, FrontalLine, Model16},
        {17, kDePerfil, kOblHVPerpLT, ProfileLine, Model17},
        {18, kCortaLT, kOblHV, CrossesGroundLine, Model18},
        {22, kParalela, kParAll, ParallelToGroundLine, Model22},
        {23, kOblicua, kOblOblique, Oblique, Model23},
        {24, kOblicua, kOblOblique, Oblique, Model24},
        {25, kParalela, kParAll, ParallelToGroundLine, Model25},
        {26, kParalela, kParAll, ParallelToGroundLine, Model26},
        {27, kDePerfil, kOblHVPerpLT, ProfileLine, Model27},
        {28, kParalela, kParAll, ParallelToGroundLine, Model28},
        {33, kDePunta, kParHPerpV, PointLine, Model33},
        {34, kOblicua, kOblOblique, Oblique, Model34},
        {35, kDePunta, kParHPerpV, PointLine, Model35},
        {36, kFrontal, kOblHParV, FrontalLine, Model36},
        {37, kDePunta, kParHPerpV, PointLine, Model37},
        {38, kCortaLT, kOblHV, CrossesGroundLine, Model38},
        {44, kVertical, kPerpHParV, VerticalLine, Model44},
        {45, kHorizontal, kParHOblV, HorizontalLine, Model45},
        {46, kVertical, kPerpHParV, VerticalLine, Model46},
        {47, kVertical, kPerpHParV, VerticalLine, Model47},
        {48, kCortaLT, kOblHV, CrossesGroundLine, Model48},
        {55, kNoHay, kSonParalelos, NoIntersection, Model55},
        {56, kParalela, kParAll, ParallelToGroundLine, Model56},
        {57, kDePunta, kParHPerpV, PointLine, Model57},
        {58, kParalela, kParAll, ParallelToGroundLine, Model58},
        {66, kNoHay, kSonParalelos, NoIntersection, Model66},
        {67, kVertical, kPerpHParV, VerticalLine, Model67},
        {68, kParalela, kParAll, ParallelToGroundLine, Model68},
        {77, kNoHay, kSonParalelos, NoIntersection, Model77},
        {78, kCortaLT, kOblHV, CrossesGroundLine, Model78},
        {88, QStringLiteral("Línea de Tierra"), QString(), GroundLine, Model88},
    };
}

}  // namespace

QString QuestionName(int kind)
{
    return kind >= 1 && kind <= kKindCount ? kQuestionNames[size_t(kind - 1)] : QString();
}

QString KindName(int kind)
{
    return kind >= 1 && kind <= kKindCount ? kKindNames[size_t(kind - 1)] : QString();
}

QString PairTitle(int code)
{
    if (!IsPairCode(code)) return {};
    const QString first = KindName(code / 10), second = KindName(code % 10);
    if (first == second) return QStringLiteral("Plano %1 y otro plano %1").arg(first);
    return QStringLiteral("Plano %1 y plano %2").arg(first, second);
}

QStringList AnswerItems()
{
    return {
        QStringLiteral("1. OBLICUA               "), QStringLiteral("2. PARALELA A L.T. "),
        QStringLiteral("3. VERTICAL             "),  QStringLiteral("4. DE PUNTA            "),
        QStringLiteral("5. HORIZONTAL       "),      QStringLiteral("6. FRONTAL              "),
        QStringLiteral("7. DE PERFIL            "),  QStringLiteral("8. RECTA QUE CORTA A L.T."),
        QStringLiteral("9. LINEA DE TIERRA      "),  QStringLiteral("10.NO HAY INTERSECCION  "),
    };
}

bool IsPairCode(int code)
{
    const int first = code / 10, second = code % 10;
    return code >= 11 && code <= 88 && first >= 1 && first <= kKindCount && second >= 1 &&
           second <= kKindCount;
}

const QList<PlateEntry> &AllPlates()
{
    static const QList<PlateEntry> plates = buildPlates();
    return plates;
}

const PlateEntry *FindPlate(int code)
{
    if (!IsPairCode(code)) return nullptr;
    const int first = code / 10, second = code % 10;
    const int smaller = 10 * qMin(first, second) + qMax(first, second);
    for (const PlateEntry &entry : AllPlates())
        if (entry.code == smaller) return &entry;
    return nullptr;
}

int AnswerClass(int code)
{
    const PlateEntry *entry = FindPlate(code);
    return entry ? entry->lineClass : 0;
}

void DrawPlate(delgraph::DrawingContext &dc, int code, int step, bool view3d)
{
    QString name, definition;
    dc.clearCaptionLines();
    if (const PlateEntry *entry = FindPlate(code)) {
        RenderModel(dc, entry->model(), step, view3d);
        name = entry->name;
        definition = entry->definition;
    }
    if (CaptionLabels *labels = dc.captionLabels()) {
        labels->setLineName(name);
        labels->setLineDefinition(definition);
    }
}

}  // namespace plates
