// Plates outside the window: a plate drawn on any canvas as the paint box draws it, written as
// PNG, SVG or PDF; the reference booklet of all 36 plates; and quiz sheets with their answer
// key. Shared by merlado-render and merlado-export.
#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include "delgraph/canvas.h"
#include "delgraph/context.h"

namespace plateprint {

// What a plate tells besides its pixels.
struct PlateTexts {
    QStringList captionLines;  // as the plate wrote them under its drawing
    QString name;              // of the intersection line
    QString definition;
};

// Starts the context as the window starts its paint box, with the palette file that
// plates::FindPaletteFile finds. A palette that is missing everywhere or cannot be read leaves
// the default colours, and in `paletteWarning` a Spanish sentence that says why and where.
void StartPlateDrawing(delgraph::DrawingContext &dc, QString *paletteWarning = nullptr);

// Sets the canvas up as StartPlateDrawing does, then draws the background picture and the
// plate of the pair code over it (a code without a plate: the picture alone).
PlateTexts DrawPlatePicture(delgraph::Canvas *canvas, int code, QString *paletteWarning = nullptr);

// The paint box's very pixels for a pair code.
QImage PlateImage(int code, PlateTexts *texts = nullptr, QString *paletteWarning = nullptr);

enum class ExportFormat { Png, Svg, Pdf };
// "png", "svg" or "pdf", in any case; false for anything else.
bool ParseExportFormat(const QString &text, ExportFormat *format);
QString FormatSuffix(ExportFormat format);

// An image as the bytes of a PNG file; empty if it cannot be encoded.
QByteArray PngBytes(const QImage &image);

// The bytes of one plate's file as the paint box shows it: PNG pixels, or SVG and PDF with
// lines, regions, marks and texts as vector elements over the picture.
QByteArray PlateFile(int code, ExportFormat format, QString *paletteWarning = nullptr);

// The answer-list item of a pair's line class, trimmed ("6. FRONTAL"); empty without a plate.
QString AnswerItemText(int code);

// The reference booklet as a PDF file's bytes: one A4 page per plate, in catalogue order.
QByteArray BookletFile(QString *paletteWarning = nullptr);

struct QuizQuestion {
    int first = 0, second = 0;  // plane kinds 1..8
    int code() const { return 10 * first + second; }
};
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
