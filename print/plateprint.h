// Plates outside the window: a plate drawn on any canvas as the paint box draws it, written as
// PNG, SVG or PDF; its construction step by step as slides for a projector; the reference
// booklet of all 36 plates; and quiz sheets with their answer key. Shared by merlado-render and
// merlado-export.
#pragma once

#include <QImage>
#include <QList>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QString>
#include <QStringList>

#include "delgraph/canvas.h"
#include <memory>

#include "delgraph/context.h"
#include "plates/catalogue.h"
#include "plates/model.h"
#include "plates/startup.h"

namespace plateprint {

// A plate to draw: its model, with the title the files and slides give it and the name and
// definition of its line. A pair code gives the catalogue's plate; a plate file, the plate of
// its two planes. Copies of a Plate share its model.
struct Plate {
    std::shared_ptr<const plates::PlateModel> model;  // none: the picture alone
    QString title;
    plates::LineTexts line;
};
// The catalogue's plate of a pair code or of its mirror, titled by the code's two kinds in its
// order; a code without a plate has no model.
Plate CodePlate(int code);
// The plate of any model, titled by its title, its line named by its class.
Plate ModelPlate(const plates::PlateModel &model);

// What a plate tells besides its pixels.
struct PlateTexts {
    QStringList captionLines;  // as the plate wrote them under its drawing
    QString name;              // of the intersection line
    QString definition;
};

// How a plate is drawn: as the window shows it, or for paper (white ground, the projection
// planes as light outlines, dark traces, i in black, the planes' colours as light tints).
enum class PlateStyle { Screen, Print };
// "screen" or "print", in any case; false for anything else.
bool ParsePlateStyle(const QString &text, PlateStyle *style);
// The largest --scale a PNG takes.
inline constexpr int kMaxScale = 8;

// Starts the context as the window starts its paint box, with the palette file that
// plates::FindPaletteFile finds. A palette that is missing everywhere or cannot be read leaves
// the default colours, and in `paletteWarning` a Spanish sentence that says why and where.
void StartPlateDrawing(delgraph::DrawingContext &dc, QString *paletteWarning = nullptr);

// Sets the canvas up as StartPlateDrawing does, then draws the background picture and the
// plate of the pair code over it (a code without a plate: the picture alone). With a `step`
// (from 1), the plate's construction up to that step.
PlateTexts DrawPlatePicture(delgraph::Canvas *canvas, int code, QString *paletteWarning = nullptr,
                            int step = -1);
PlateTexts DrawPlatePicture(delgraph::Canvas *canvas, const Plate &plate, QString *paletteWarning = nullptr,
                            int step = -1);

// Draws the plate over its picture in the given style with the paint box's top-left corner at
// the painter's origin, in the paint box's pixels, clipped to the paint box: a scaled painter
// draws it as vectors at its scale. With a `step`, up to that step of its construction.
PlateTexts PaintPlate(QPainter *painter, int code, PlateStyle style, QString *paletteWarning = nullptr,
                      int step = -1);
PlateTexts PaintPlate(QPainter *painter, const Plate &plate, PlateStyle style,
                      QString *paletteWarning = nullptr, int step = -1);

// The paint box's very pixels for a pair code.
QImage PlateImage(int code, PlateTexts *texts = nullptr, QString *paletteWarning = nullptr);
// The plate in a style, `scale` times the paint box's size, drawn at that size.
QImage PlateImage(int code, PlateStyle style, int scale, QString *paletteWarning = nullptr);
QImage PlateImage(const Plate &plate, PlateTexts *texts = nullptr, QString *paletteWarning = nullptr);
QImage PlateImage(const Plate &plate, PlateStyle style, int scale, QString *paletteWarning = nullptr);

enum class ExportFormat { Png, Svg, Pdf };
// "png", "svg" or "pdf", in any case; false for anything else.
bool ParseExportFormat(const QString &text, ExportFormat *format);
QString FormatSuffix(ExportFormat format);

// An image as the bytes of a PNG file; empty if it cannot be encoded.
QByteArray PngBytes(const QImage &image);

// The bytes of one plate's file as the paint box shows it: PNG pixels, or SVG and PDF with
// lines, regions, marks and texts as vector elements over the picture.
QByteArray PlateFile(int code, ExportFormat format, QString *paletteWarning = nullptr,
                     PlateStyle style = PlateStyle::Screen, int scale = 1);
QByteArray PlateFile(const Plate &plate, ExportFormat format, QString *paletteWarning = nullptr,
                     PlateStyle style = PlateStyle::Screen, int scale = 1);

// Plates one per page on any paged device (a printer the program hands in, a PDF writer):
// each under its title, as large as the page allows, centred. False when the device cannot be
// painted on.
bool PrintPlates(QPagedPaintDevice *device, const QList<Plate> &plates, PlateStyle style);

// The steps of a pair code's construction, those shown only when stepping included; 0 for a
// code without a plate.
int StepCount(int code);
int StepCount(const Plate &plate);
// What step `step` (from 1) of a pair code's plate draws, in one sentence.
QString StepSentence(int code, int step);
QString StepSentence(const Plate &plate, int step);
// "Paso k de n".
QString StepHeading(int step, int count);

// A step slide for the projector, in units of the paint box's pixels: 16:9, the plate's title
// at the top, the plate at that step at its own size, "Paso k de n" and the sentence under it.
inline constexpr int kSlideWidth = 1024, kSlideHeight = 576;
// Where the plate's top-left corner stands on the slide.
inline constexpr int kSlidePlateLeft = (kSlideWidth - plates::kPaintBoxWidth) / 2, kSlidePlateTop = 54;
// Paints the slide with its top-left corner at the painter's origin.
void PaintStepSlide(QPainter *painter, int code, int step, PlateStyle style,
                    QString *paletteWarning = nullptr);
void PaintStepSlide(QPainter *painter, const Plate &plate, int step, PlateStyle style,
                    QString *paletteWarning = nullptr);
// One slide as a PNG (`scale` times kSlideWidth x kSlideHeight, drawn at that size) or an SVG
// file's bytes; empty for a format it is not written in.
QByteArray StepSlideFile(int code, int step, ExportFormat format, PlateStyle style, int scale = 1,
                         QString *paletteWarning = nullptr);
QByteArray StepSlideFile(const Plate &plate, int step, ExportFormat format, PlateStyle style, int scale = 1,
                         QString *paletteWarning = nullptr);
// Every step of each plate of `codes`, in that order, one landscape 16:9 page each.
QByteArray StepSlidesPdf(const QList<int> &codes, PlateStyle style, QString *paletteWarning = nullptr);
QByteArray StepSlidesPdf(const QList<Plate> &list, PlateStyle style, QString *paletteWarning = nullptr);

// The answer-list item of a pair's line class, trimmed ("6. FRONTAL"); empty without a plate.
QString AnswerItemText(int code);

// The reference booklet as a PDF file's bytes: one A4 page per plate, in catalogue order. With
// `steps`, each plate's page is followed by its steps, kStepsPerPage to a page.
QByteArray BookletFile(QString *paletteWarning = nullptr, PlateStyle style = PlateStyle::Screen,
                       bool steps = false);
inline constexpr int kStepColumns = 2, kStepRows = 3, kStepsPerPage = kStepColumns * kStepRows;

struct QuizQuestion {
    int first = 0, second = 0;  // plane kinds 1..8
    int code() const { return 10 * first + second; }
};
// One question drawn from `random`, any source of 32-bit numbers (QRandomGenerator,
// std::mt19937): the first kind, then the second, each of 1..8 alike, so every ordered pair of
// kinds is as likely; each of them is a plate with a line class to answer (two planes of one kind
// are two planes, never the same plane). The window asks what this draws from Qt's global
// generator; a sheet draws from the Mersenne twister seeded with its seed, as it always has, so
// a seed gives the sheet it always gave.
template <typename Generator>
QuizQuestion RandomQuizQuestion(Generator &random)
{
    static_assert(Generator::min() == 0 && Generator::max() == 0xFFFFFFFFu, "32-bit numbers");
    // Each number taken modulo 8 rather than through a distribution, whose mapping the standard
    // leaves to each library: 8 divides 2^32, so the kinds are even all the same, and a seed's
    // numbers give the same questions everywhere.
    const int first = int(random() % plates::kKindCount) + 1;
    const int second = int(random() % plates::kKindCount) + 1;
    return {first, second};
}
// The most questions a sheet holds: every ordered pair of kinds once.
inline constexpr int kMaxQuizQuestions = 64;
// `count` questions on distinct ordered pairs of kinds, the same for the same seed on every
// machine. `count` lies in 1..kMaxQuizQuestions.
QList<QuizQuestion> QuizQuestions(int count, quint32 seed);
// The question as the program asks it.
QString QuestionText(int first, int second);

// The quiz sheet: the questions with the ten answers to tick, then the answer key on a page of
// its own. The seed is printed at the foot of each page, so the sheet can be printed again.
QByteArray QuizSheetFile(const QList<QuizQuestion> &questions, quint32 seed);

}  // namespace plateprint
