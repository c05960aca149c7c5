// What the program knows about plane pairs: the eight plane kinds, the ten kinds of
// intersection line, the 36 plates with the name and definition of their line, the answer
// key, and DrawPlate, which turns a pair code into its drawing and caption texts.
#pragma once

#include <QString>
#include <QStringList>

#include "delgraph/context.h"

namespace plates {

// Plane kinds, in the order of the button rows.
enum PlaneKind { OBL = 1, PAR, PROYV, PROYH, HOR, FRO, PER, PLT };
inline constexpr int kKindCount = 8;
inline constexpr int kClassCount = 10;

// The quiz's name of a plane kind 1..8 ("OBLICUO", ...); empty for anything else.
QString QuestionName(int kind);
// The plain name of a plane kind 1..8 as a sentence uses it ("oblicuo", "paralelo a la línea
// de tierra", ...); empty for anything else.
QString KindName(int kind);
// KindName in Spanish whatever the language: the source a step sentence is written in, which a
// translation then turns into its own words.
QString SpanishKindName(int kind);
// The two plane kinds of a pair code, first digit first: "Plano oblicuo y plano frontal",
// "Plano frontal y otro plano frontal"; empty for a code that is not a pair.
QString PairTitle(int code);
// The quiz's question about two plane kinds 1..8: "¿QUE INTERSECCION DA UN PLANO OBLICUO CON
// OTRO FRONTAL ?".
QString QuestionText(int first, int second);
// The ten items of the answer list, numbered 1..10 by their position, blanks included.
QStringList AnswerItems();
// The class 1..10 of a pair code's intersection line; 0 for a code without a plate.
int AnswerClass(int code);

struct PlateModel;

struct PlateEntry {
    int code = 0;  // the smaller of the pair's two codes
    // The name and definition of its line, as the language set at the time has them; the
    // definition is empty for the ground line.
    QString name() const;
    QString definition() const;
    int lineClass = 0;
    // Their Spanish sources; no definition: nullptr.
    const char *nameSource = nullptr, *definitionSource = nullptr;
};

// Whether both digits of the code lie in 1..8.
bool IsPairCode(int code);
// The plate of a pair code or of its mirror; nullptr for a code without a plate.
const PlateEntry *FindPlate(int code);
// All 36 plates, in the order of the smaller code.
const QList<PlateEntry> &AllPlates();

// The name and definition of an intersection line, as a plate's caption labels show them.
struct LineTexts {
    QString name, definition;
};
// Those of a line class 1..10 as the catalogue's plates of that class give them (an oblique line
// as plate 11 names it; the ground line has no definition); both empty for anything else, such
// as the class 0 of two planes that are one.
LineTexts ClassTexts(int lineClass);

// Where DrawPlate puts the name and definition of the line: the window's caption labels.
using CaptionLabels = delgraph::CaptionLabels;

// Draws the plate of a pair code over what the context's canvas holds, after clearing its
// caption lines, and sets its caption labels to the line's name and definition; a code
// without a plate draws nothing and empties both. With a `step` (from 1) a plate given as a model
// draws its construction up to that step; without `view3d` it leaves out its fixed 3-D view.
void DrawPlate(delgraph::DrawingContext &dc, int code, int step = -1, bool view3d = true);
// The same for a plate's model, whatever planes it was computed from, its line named by `line`;
// a null model draws nothing and empties both labels.
void DrawPlate(delgraph::DrawingContext &dc, const PlateModel *model, const LineTexts &line, int step = -1,
               bool view3d = true);

}  // namespace plates
