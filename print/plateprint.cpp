// Plates outside the window: PNG, SVG and PDF plates, the reference booklet and quiz sheets.
#include "print/plateprint.h"

#include <QBuffer>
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

namespace plateprint {

namespace {

class CollectedCaptions : public plates::CaptionLabels {
public:
    void setLineName(const QString &text) override { name = text; }
    void setLineDefinition(const QString &text) override { definition = text; }
    QString name, definition;
};

const QRect kPaintBox(0, 0, plates::kPaintBoxWidth, plates::kPaintBoxHeight);

// Draws the plate over its picture with the paint box's top-left corner at the painter's
// origin, clipped to the paint box.
PlateTexts paintPlate(QPainter *painter, int code, QString *paletteWarning)
{
    painter->save();
    painter->setClipRect(kPaintBox, Qt::IntersectClip);
    painter->setRenderHint(QPainter::Antialiasing, false);
    PlateTexts texts;
    {
        delgraph::PainterCanvas canvas(painter);
        texts = DrawPlatePicture(&canvas, code, paletteWarning);
    }
    painter->restore();
    return texts;
}

QByteArray plateSvg(int code, QString *paletteWarning)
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
        svg.setDescription(QStringLiteral("Recta intersección: %1. %2").arg(entry->name, entry->definition));
    QPainter painter(&svg);
    paintPlate(&painter, code, paletteWarning);
    painter.end();
    return buffer.data();
}

// A PDF writer with the fixed facts of our documents.
void setUpPdf(QPdfWriter *pdf, const QString &title)
{
    pdf->setTitle(title);
    pdf->setCreator(QStringLiteral("Merlado"));
}

QByteArray platePdf(int code, QString *paletteWarning)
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
    paintPlate(&painter, code, paletteWarning);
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
                : QStringLiteral("No se pudo leer «%1» (%2).").arg(search.file, failure.message());
        *paletteWarning = why + QStringLiteral(" Se usan los colores por omisión.");
    }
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

QByteArray PlateFile(int code, ExportFormat format, QString *paletteWarning)
{
    switch (format) {
        case ExportFormat::Png:
            return PngBytes(PlateImage(code, nullptr, paletteWarning));
        case ExportFormat::Svg:
            return plateSvg(code, paletteWarning);
        case ExportFormat::Pdf:
            return platePdf(code, paletteWarning);
    }
    return {};
}

QString AnswerItemText(int code)
{
    const int lineClass = plates::AnswerClass(code);
    return lineClass ? plates::AnswerItems().at(lineClass - 1).trimmed() : QString();
}

QByteArray BookletFile(QString *paletteWarning)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        A4Document doc(&buffer, QStringLiteral("Merlado: intersección de planos, las 36 láminas"));
        QPainter *p = doc.painter();
        const qreal left = A4Document::kMargin, width = A4Document::kWidth - 2 * A4Document::kMargin;
        const QList<plates::PlateEntry> &all = plates::AllPlates();
        for (qsizetype page = 0; page < all.size(); ++page) {
            const plates::PlateEntry &entry = all[page];
            if (page > 0) doc.newPage();
            qreal y = 16;
            doc.text(QRectF(left, y, width, 6),
                     QStringLiteral("MERLADO · SISTEMA DIÉDRICO · Intersección de planos"),
                     A4Document::font(8.5), QColor(90, 90, 90));
            doc.text(QRectF(left, y, width, 6), QStringLiteral("Lámina %1").arg(entry.code),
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
            const PlateTexts texts = paintPlate(p, entry.code, paletteWarning);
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
            row(QStringLiteral("Rótulo de la lámina"), texts.captionLines.join(QLatin1Char('\n')), value);
            y += 2;
            row(QStringLiteral("Recta intersección"), texts.name, A4Document::font(12.5, true));
            row(QStringLiteral("Definición"),
                texts.definition.isEmpty() ? QStringLiteral("—") : texts.definition, value);
            row(QStringLiteral("Respuesta del test"), AnswerItemText(entry.code), value);

            doc.rule(left, left + width, A4Document::kHeight - 17);
            doc.text(QRectF(left, A4Document::kHeight - 15.5, width, 6),
                     QStringLiteral("Página %1 de %2").arg(page + 1).arg(all.size()), A4Document::font(8.5),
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
    return QStringLiteral("¿QUE INTERSECCION DA UN PLANO ") + plates::QuestionName(first) +
           QStringLiteral(" CON OTRO ") + plates::QuestionName(second) + QStringLiteral(" ?");
}

QByteArray QuizSheetFile(const QList<QuizQuestion> &questions, quint32 seed)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        A4Document doc(&buffer, QStringLiteral("Merlado: test de intersección de planos"));
        const qreal left = A4Document::kMargin, width = A4Document::kWidth - 2 * A4Document::kMargin;
        const qreal bottom = A4Document::kHeight - 22;
        const QStringList items = plates::AnswerItems();
        const QFont questionFont = A4Document::font(10.5, true), itemFont = A4Document::font(10);
        const qreal itemStep = 6, box = 3.4;
        int pageNumber = 1;

        auto foot = [&] {
            doc.rule(left, left + width, A4Document::kHeight - 17);
            doc.text(QRectF(left, A4Document::kHeight - 15.5, width, 6),
                     QStringLiteral("Merlado · test de intersección de planos · semilla %1").arg(seed),
                     A4Document::font(8.5), QColor(90, 90, 90));
            doc.text(QRectF(left, A4Document::kHeight - 15.5, width, 6),
                     QStringLiteral("Página %1").arg(pageNumber), A4Document::font(8.5), QColor(90, 90, 90),
                     Qt::AlignRight | Qt::AlignTop);
        };
        auto nextPage = [&] {
            foot();
            doc.newPage();
            ++pageNumber;
        };

        qreal y = 16;
        doc.text(QRectF(left, y, width, 6), QStringLiteral("MERLADO · SISTEMA DIÉDRICO"),
                 A4Document::font(8.5), QColor(90, 90, 90));
        y += 7;
        y += doc.text(QRectF(left, y, width, 12), QStringLiteral("Test: intersección de planos"),
                      A4Document::font(18, true));
        y += 5;
        doc.text(
            QRectF(left, y, width, 8),
            QStringLiteral("Nombre: ______________________________   Curso: ________   Fecha: ____________"),
            A4Document::font(10.5));
        y += 9;
        y += doc.text(
            QRectF(left, y, width, 12),
            QStringLiteral("Marca con una cruz la casilla de la respuesta correcta en cada pregunta."),
            A4Document::font(10), QColor(50, 50, 50));
        y += 3;
        doc.rule(left, left + width, y);
        y += 5;

        const int rowsPerColumn = (int(items.size()) + 1) / 2;
        for (qsizetype i = 0; i < questions.size(); ++i) {
            const QString question = QStringLiteral("%1.  %2").arg(i + 1).arg(
                QuestionText(questions[i].first, questions[i].second));
            const qreal questionHeight = doc.textHeight(width, question, questionFont);
            if (y + questionHeight + 2 + rowsPerColumn * itemStep > bottom) {
                nextPage();
                y = 18;
            }
            y += doc.text(QRectF(left, y, width, 20), question, questionFont) + 2;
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
        y += doc.text(QRectF(left, y, width, 12), QStringLiteral("Soluciones"), A4Document::font(18, true));
        y += 2;
        y += doc.text(QRectF(left, y, width, 8),
                      QStringLiteral("Semilla %1 · %2 preguntas").arg(seed).arg(questions.size()),
                      A4Document::font(10), QColor(50, 50, 50));
        y += 3;
        doc.rule(left, left + width, y);
        y += 5;
        const int perColumn = questions.size() > 32 ? int(questions.size() + 1) / 2 : int(questions.size());
        const qreal keyStep = qMin<qreal>(7, (bottom - y) / qMax(1, perColumn));
        for (qsizetype i = 0; i < questions.size(); ++i) {
            const qreal x = left + (i / perColumn) * (width / 2);
            const qreal rowY = y + (i % perColumn) * keyStep;
            doc.text(QRectF(x, rowY, 25, keyStep), QStringLiteral("Pregunta %1:").arg(i + 1),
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
