// Plates outside the window: PNG, SVG and PDF plates, the reference booklet and quiz sheets.
#include "print/plateprint.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <random>

#include "delgraph/context.h"
#include "delgraph/paintercanvas.h"
#include "plates/catalogue.h"
#include "plates/elements.h"
#include "plates/startup.h"
#include "print/paperstyle.h"

namespace plateprint {

// The texts of the files and sheets go through Qt's translation under this context.
struct Sheets {
    Q_DECLARE_TR_FUNCTIONS(Sheets)
};

namespace {

class CollectedCaptions : public plates::CaptionLabels {
public:
    void setLineName(const QString &text) override { name = text; }
    void setLineDefinition(const QString &text) override { definition = text; }
    QString name, definition;
};

const QRect kPaintBox(0, 0, plates::kPaintBoxWidth, plates::kPaintBoxHeight);

QByteArray plateSvg(int code, QString *paletteWarning, PlateStyle style)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(kPaintBox.size());
    svg.setViewBox(kPaintBox);
    svg.setResolution(96);
    svg.setTitle(plates::PairTitle(code));
    if (const plates::PlateEntry *entry = plates::FindPlate(code))
        svg.setDescription(Sheets::tr("Recta intersección: %1. %2").arg(entry->name, entry->definition));
    QPainter painter(&svg);
    PaintPlate(&painter, code, style, paletteWarning);
    painter.end();
    return buffer.data();
}

// A PDF writer with the fixed facts of our documents.
void setUpPdf(QPdfWriter *pdf, const QString &title)
{
    pdf->setTitle(title);
    pdf->setCreator(QStringLiteral("Merlado"));
}

QByteArray platePdf(int code, QString *paletteWarning, PlateStyle style)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    setUpPdf(&pdf, plates::PairTitle(code));
    // One page the size of the paint box, its pixels at 96 per inch.
    pdf.setResolution(96);
    const QSizeF points(kPaintBox.width() * 0.75, kPaintBox.height() * 0.75);
    pdf.setPageLayout(QPageLayout(QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch),
                                  QPageLayout::Portrait, QMarginsF()));
    QPainter painter(&pdf);
    PaintPlate(&painter, code, style, paletteWarning);
    painter.end();
    return buffer.data();
}

// Page set-up shared by the booklet and the quiz sheet: A4, positions in millimetres, fonts
// in points. The painter itself works in the page's dots, so that text is laid out at its own
// size rather than shrunk and blown up again.
class A4Document {
public:
    A4Document(QIODevice *device, const QString &title) : m_pdf(device)
    {
        setUpPdf(&m_pdf, title);
        m_pdf.setResolution(600);
        m_pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        m_painter.begin(&m_pdf);
        m_painter.setRenderHint(QPainter::Antialiasing, true);
    }

    QPainter *painter() { return &m_painter; }
    void newPage() { m_pdf.newPage(); }
    bool finish() { return m_painter.end(); }

    // Millimetres in the page's dots.
    qreal mm(qreal v) const { return v * m_pdf.resolution() / 25.4; }
    QRectF mm(const QRectF &r) const { return QRectF(mm(r.x()), mm(r.y()), mm(r.width()), mm(r.height())); }

    static QFont font(qreal points, bool bold = false)
    {
        QFont f(QStringLiteral("Liberation Sans"));
        f.setPointSizeF(points);
        f.setBold(bold);
        return f;
    }

    // Text in `box`, wrapped; returns the height it took, in millimetres.
    qreal text(const QRectF &box, const QString &s, const QFont &f, const QColor &colour = Qt::black,
               int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap)
    {
        m_painter.setFont(f);
        m_painter.setPen(colour);
        QRectF used;
        m_painter.drawText(mm(box), flags, s, &used);
        return used.height() * 25.4 / m_pdf.resolution();
    }
    qreal ascent(const QFont &f) { return QFontMetricsF(f, &m_pdf).ascent() * 25.4 / m_pdf.resolution(); }
    qreal textHeight(qreal width, const QString &s, const QFont &f)
    {
        m_painter.setFont(f);
        const QRectF used =
            m_painter.boundingRect(QRectF(0, 0, mm(width), mm(1000)), Qt::AlignLeft | Qt::TextWordWrap, s);
        return used.height() * 25.4 / m_pdf.resolution();
    }
    void rule(qreal x1, qreal x2, qreal y, const QColor &colour = QColor(150, 150, 150))
    {
        m_painter.setPen(QPen(colour, mm(0.25)));
        m_painter.drawLine(QPointF(mm(x1), mm(y)), QPointF(mm(x2), mm(y)));
    }
    void square(qreal x, qreal y, qreal side)
    {
        m_painter.setPen(QPen(Qt::black, mm(0.3)));
        m_painter.setBrush(Qt::NoBrush);
        m_painter.drawRect(mm(QRectF(x, y, side, side)));
    }

    static constexpr qreal kWidth = 210, kHeight = 297, kMargin = 20;

private:
    QPdfWriter m_pdf;
    QPainter m_painter;
};

// The page of each question block, numbered from 0: each block whole on one page, as many
// on a page as fit from `firstTop` (the first page) or `top` down to `bottom`, `gap` between
// blocks. A last page with one question alone takes another from the page before it, so that
// no question stands by itself before the key.
QList<int> quizPages(const QList<qreal> &heights, qreal firstTop, qreal top, qreal bottom, qreal gap)
{
    QList<int> page;
    qreal y = firstTop;
    int current = 0;
    for (qsizetype i = 0; i < heights.size(); ++i) {
        if (i > 0 && y + heights[i] > bottom) {
            ++current;
            y = top;
        }
        page << current;
        y += heights[i] + gap;
    }
    const qsizetype n = page.size();
    if (n >= 3 && page[n - 1] > 0 && page[n - 2] != page[n - 1] && page[n - 3] == page[n - 2])
        page[n - 2] = page[n - 1];
    return page;
}

}  // namespace

void StartPlateDrawing(delgraph::DrawingContext &dc, QString *paletteWarning)
{
    const plates::PaletteSearch search = plates::FindPaletteFile();
    try {
        plates::StartDrawing(dc, search);
    } catch (const delgraph::InOutError &failure) {
        // The window runs on with the palette as it stands; so does the picture.
        if (!paletteWarning) return;
        const QString why =
            search.file.isEmpty()
                ? failure.message()
                : Sheets::tr("No se pudo leer «%1» (%2).").arg(search.file, failure.message());
        *paletteWarning = why + Sheets::tr(" Se usan los colores por omisión.");
    }
}

bool ParsePlateStyle(const QString &text, PlateStyle *style)
{
    const QString t = text.toLower();
    if (t == QLatin1String("screen"))
        *style = PlateStyle::Screen;
    else if (t == QLatin1String("print"))
        *style = PlateStyle::Print;
    else
        return false;
    return true;
}

PlateTexts PaintPlate(QPainter *painter, int code, PlateStyle style, QString *paletteWarning)
{
    painter->save();
    painter->setClipRect(kPaintBox, Qt::IntersectClip);
    painter->setRenderHint(QPainter::Antialiasing, false);
    PlateTexts texts;
    {
        delgraph::PainterCanvas canvas(painter);
        if (style == PlateStyle::Screen) {
            texts = DrawPlatePicture(&canvas, code, paletteWarning);
        } else {
            // The same start and the same plate, over the paper picture and in paper colours.
            delgraph::DrawingContext dc(&canvas);
            StartPlateDrawing(dc, paletteWarning);
            dc.SetPaperColours(PaperInk(dc.CurrentPalette()), PaperTint(dc.CurrentPalette()));
            PaintPaperPicture(painter);
            CollectedCaptions captions;
            dc.setCaptionLabels(&captions);
            plates::DrawPlate(dc, code);
            texts = {dc.captionLines(), captions.name, captions.definition};
        }
    }
    painter->restore();
    return texts;
}

PlateTexts DrawPlatePicture(delgraph::Canvas *canvas, int code, QString *paletteWarning)
{
    delgraph::DrawingContext dc(canvas);
    StartPlateDrawing(dc, paletteWarning);
    CollectedCaptions captions;
    dc.setCaptionLabels(&captions);
    plates::DrawPictureAndPlate(dc, code);
    return {dc.captionLines(), captions.name, captions.definition};
}

QImage PlateImage(int code, PlateTexts *texts, QString *paletteWarning)
{
    QImage paintBox(kPaintBox.size(), QImage::Format_RGB32);
    paintBox.fill(Qt::black);
    delgraph::PainterCanvas canvas(&paintBox);
    const PlateTexts drawn = DrawPlatePicture(&canvas, code, paletteWarning);
    canvas.end();
    if (texts) *texts = drawn;
    return paintBox;
}

QImage PlateImage(int code, PlateStyle style, int scale, QString *paletteWarning)
{
    if (style == PlateStyle::Screen && scale == 1) return PlateImage(code, nullptr, paletteWarning);
    QImage image(kPaintBox.size() * scale, QImage::Format_RGB32);
    image.fill(style == PlateStyle::Print ? Qt::white : Qt::black);
    QPainter painter(&image);
    painter.scale(scale, scale);
    // Larger than the screen's pixels, the picture is smoothed rather than blown up in blocks.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    PaintPlate(&painter, code, style, paletteWarning);
    painter.end();
    return image;
}

bool ParseExportFormat(const QString &text, ExportFormat *format)
{
    const QString t = text.toLower();
    if (t == QLatin1String("png"))
        *format = ExportFormat::Png;
    else if (t == QLatin1String("svg"))
        *format = ExportFormat::Svg;
    else if (t == QLatin1String("pdf"))
        *format = ExportFormat::Pdf;
    else
        return false;
    return true;
}

QString FormatSuffix(ExportFormat format)
{
    switch (format) {
        case ExportFormat::Png:
            return QStringLiteral("png");
        case ExportFormat::Svg:
            return QStringLiteral("svg");
        case ExportFormat::Pdf:
            return QStringLiteral("pdf");
    }
    return {};
}

QByteArray PngBytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) return {};
    return bytes;
}

QByteArray PlateFile(int code, ExportFormat format, QString *paletteWarning, PlateStyle style, int scale)
{
    switch (format) {
        case ExportFormat::Png:
            return PngBytes(PlateImage(code, style, scale, paletteWarning));
        case ExportFormat::Svg:
            return plateSvg(code, paletteWarning, style);
        case ExportFormat::Pdf:
            return platePdf(code, paletteWarning, style);
    }
    return {};
}

bool PrintPlates(QPagedPaintDevice *device, const QList<int> &codes, PlateStyle style)
{
    QPainter painter;
    if (!painter.begin(device)) return false;
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QRectF page(0, 0, device->width(), device->height());
    QFont titleFont(QStringLiteral("Liberation Sans"));
    titleFont.setPointSizeF(14);
    titleFont.setBold(true);
    for (qsizetype i = 0; i < codes.size(); ++i) {
        if (i > 0 && !device->newPage()) return false;
        painter.setFont(titleFont);
        painter.setPen(Qt::black);
        QRectF title;
        painter.drawText(page, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                         plates::PairTitle(codes[i]), &title);
        const QRectF room = page.adjusted(0, title.height() * 1.5, 0, 0);
        const qreal scale = qMin(room.width() / kPaintBox.width(), room.height() / kPaintBox.height());
        painter.save();
        painter.translate(room.center() - QPointF(kPaintBox.width(), kPaintBox.height()) * scale / 2);
        painter.scale(scale, scale);
        PaintPlate(&painter, codes[i], style);
        painter.restore();
    }
    return painter.end();
}

QString AnswerItemText(int code)
{
    const int lineClass = plates::AnswerClass(code);
    return lineClass ? plates::AnswerItems().at(lineClass - 1).trimmed() : QString();
}

QByteArray BookletFile(QString *paletteWarning, PlateStyle style)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        A4Document doc(&buffer, Sheets::tr("Merlado: intersección de planos, las 36 láminas"));
        QPainter *p = doc.painter();
        const qreal left = A4Document::kMargin, width = A4Document::kWidth - 2 * A4Document::kMargin;
        const QList<plates::PlateEntry> &all = plates::AllPlates();
        for (qsizetype page = 0; page < all.size(); ++page) {
            const plates::PlateEntry &entry = all[page];
            if (page > 0) doc.newPage();
            qreal y = 16;
            doc.text(QRectF(left, y, width, 6),
                     Sheets::tr("MERLADO · SISTEMA DIÉDRICO · Intersección de planos"), A4Document::font(8.5),
                     QColor(90, 90, 90));
            doc.text(QRectF(left, y, width, 6), Sheets::tr("Lámina %1").arg(entry.code),
                     A4Document::font(8.5), QColor(90, 90, 90), Qt::AlignRight | Qt::AlignTop);
            y += 5.5;
            doc.rule(left, left + width, y);
            y += 5;
            y += doc.text(QRectF(left, y, width, 30), plates::PairTitle(entry.code),
                          A4Document::font(17, true));
            y += 5;

            const qreal scale = width / plates::kPaintBoxWidth;
            p->save();
            p->translate(doc.mm(left), doc.mm(y));
            p->scale(doc.mm(scale), doc.mm(scale));
            const PlateTexts texts = PaintPlate(p, entry.code, style, paletteWarning);
            p->restore();
            y += plates::kPaintBoxHeight * scale + 8;

            // What the plate says, then what the program says of its line.
            const qreal keyWidth = 42, valueLeft = left + keyWidth, valueWidth = width - keyWidth;
            const QFont key = A4Document::font(10.5, true), value = A4Document::font(10.5);
            auto row = [&](const QString &label, const QString &text, const QFont &f) {
                // The label stands on the same baseline as the first line of its value.
                const qreal drop = doc.ascent(f) - doc.ascent(key);
                doc.text(QRectF(left, y + drop, keyWidth, 20), label, key, QColor(60, 60, 60));
                y += qMax(doc.text(QRectF(valueLeft, y, valueWidth, 60), text, f), 5.0) + 2.5;
            };
            row(Sheets::tr("Rótulo de la lámina"), texts.captionLines.join(QLatin1Char('\n')), value);
            y += 2;
            row(Sheets::tr("Recta intersección"), texts.name, A4Document::font(12.5, true));
            row(Sheets::tr("Definición"), texts.definition.isEmpty() ? QStringLiteral("—") : texts.definition,
                value);
            row(Sheets::tr("Respuesta del test"), AnswerItemText(entry.code), value);

            doc.rule(left, left + width, A4Document::kHeight - 17);
            doc.text(QRectF(left, A4Document::kHeight - 15.5, width, 6),
                     Sheets::tr("Página %1 de %2").arg(page + 1).arg(all.size()), A4Document::font(8.5),
                     QColor(90, 90, 90), Qt::AlignHCenter | Qt::AlignTop);
        }
        doc.finish();
    }
    return buffer.data();
}

QList<QuizQuestion> QuizQuestions(int count, quint32 seed)
{
    // The Mersenne twister gives the same numbers everywhere; taking them modulo 8 keeps the
    // kinds even, since 8 divides 2^32.
    std::mt19937 generator(seed);
    QList<QuizQuestion> questions;
    bool used[plates::kKindCount][plates::kKindCount] = {};
    count = qBound(0, count, kMaxQuizQuestions);
    while (questions.size() < count) {
        const int a = int(generator() % plates::kKindCount) + 1;
        const int b = int(generator() % plates::kKindCount) + 1;
        if (used[a - 1][b - 1]) continue;
        used[a - 1][b - 1] = true;
        questions.append({a, b});
    }
    return questions;
}

QString QuestionText(int first, int second)
{
    return plates::QuestionText(first, second);
}

QByteArray QuizSheetFile(const QList<QuizQuestion> &questions, quint32 seed)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        A4Document doc(&buffer, Sheets::tr("Merlado: test de intersección de planos"));
        const qreal left = A4Document::kMargin, width = A4Document::kWidth - 2 * A4Document::kMargin;
        const qreal bottom = A4Document::kHeight - 22;
        const QStringList items = plates::AnswerItems();
        const QFont questionFont = A4Document::font(10.5, true), itemFont = A4Document::font(10);
        const qreal itemStep = 6, box = 3.4;
        int pageNumber = 1;

        auto foot = [&] {
            doc.rule(left, left + width, A4Document::kHeight - 17);
            doc.text(QRectF(left, A4Document::kHeight - 15.5, width, 6),
                     Sheets::tr("Merlado · test de intersección de planos · semilla %1").arg(seed),
                     A4Document::font(8.5), QColor(90, 90, 90));
            doc.text(QRectF(left, A4Document::kHeight - 15.5, width, 6),
                     Sheets::tr("Página %1").arg(pageNumber), A4Document::font(8.5), QColor(90, 90, 90),
                     Qt::AlignRight | Qt::AlignTop);
        };
        auto nextPage = [&] {
            foot();
            doc.newPage();
            ++pageNumber;
        };

        qreal y = 16;
        doc.text(QRectF(left, y, width, 6), Sheets::tr("MERLADO · SISTEMA DIÉDRICO"), A4Document::font(8.5),
                 QColor(90, 90, 90));
        y += 7;
        y += doc.text(QRectF(left, y, width, 12), Sheets::tr("Test: intersección de planos"),
                      A4Document::font(18, true));
        y += 5;
        doc.text(QRectF(left, y, width, 8),
                 Sheets::tr("Nombre: ______________________________   Curso: ________   Fecha: ____________"),
                 A4Document::font(10.5));
        y += 9;
        y += doc.text(QRectF(left, y, width, 12),
                      Sheets::tr("Marca con una cruz la casilla de la respuesta correcta en cada pregunta."),
                      A4Document::font(10), QColor(50, 50, 50));
        y += 3;
        doc.rule(left, left + width, y);
        y += 5;

        const int rowsPerColumn = (int(items.size()) + 1) / 2;
        QStringList texts;
        QList<qreal> heights;  // of each question with its answers, without the gap after them
        for (qsizetype i = 0; i < questions.size(); ++i) {
            texts << QStringLiteral("%1.  %2").arg(i + 1).arg(
                QuestionText(questions[i].first, questions[i].second));
            heights << doc.textHeight(width, texts.last(), questionFont) + 2 + rowsPerColumn * itemStep;
        }
        const QList<int> page = quizPages(heights, y, 18, bottom, 5);
        for (qsizetype i = 0; i < questions.size(); ++i) {
            if (i > 0 && page[i] != page[i - 1]) {
                nextPage();
                y = 18;
            }
            y += doc.text(QRectF(left, y, width, 20), texts[i], questionFont) + 2;
            for (int k = 0; k < items.size(); ++k) {
                const qreal x = left + 6 + (k / rowsPerColumn) * (width / 2);
                const qreal rowY = y + (k % rowsPerColumn) * itemStep;
                doc.square(x, rowY + 0.6, box);
                doc.text(QRectF(x + box + 2.5, rowY, width / 2 - 14, itemStep), items[k].trimmed(), itemFont);
            }
            y += rowsPerColumn * itemStep + 5;
        }

        // The answer key, on a page of its own, in two columns when it is long.
        nextPage();
        y = 18;
        y += doc.text(QRectF(left, y, width, 12), Sheets::tr("Soluciones"), A4Document::font(18, true));
        y += 2;
        y += doc.text(QRectF(left, y, width, 8),
                      Sheets::tr("Semilla %1 · %2 preguntas").arg(seed).arg(questions.size()),
                      A4Document::font(10), QColor(50, 50, 50));
        y += 3;
        doc.rule(left, left + width, y);
        y += 5;
        const int perColumn = questions.size() > 32 ? int(questions.size() + 1) / 2 : int(questions.size());
        const qreal keyStep = qMin<qreal>(7, (bottom - y) / qMax(1, perColumn));
        for (qsizetype i = 0; i < questions.size(); ++i) {
            const qreal x = left + (i / perColumn) * (width / 2);
            const qreal rowY = y + (i % perColumn) * keyStep;
            doc.text(QRectF(x, rowY, 25, keyStep), Sheets::tr("Pregunta %1:").arg(i + 1),
                     A4Document::font(10.5), QColor(60, 60, 60));
            doc.text(QRectF(x + 26, rowY, width / 2 - 28, keyStep), AnswerItemText(questions[i].code()),
                     A4Document::font(10.5, true));
        }
        foot();
        doc.finish();
    }
    return buffer.data();
}

}  // namespace plateprint
