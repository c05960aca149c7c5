// Plates outside the window: PNG, SVG and PDF plates, step slides, the reference booklet and
// quiz sheets.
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
#include "plates/model.h"
#include "plates/platebuild.h"
#include "plates/startup.h"
#include "print/paperstyle.h"

namespace plateprint {

// The texts of the files and sheets go through Qt's translation under this context.
struct Sheets {
    // Gives Sheets a static tr() whose translation context is "Sheets"; the struct holds no data
    // and is only a name for the sheets' texts.
    Q_DECLARE_TR_FUNCTIONS(Sheets)
};

namespace {

// Collects the line's name and definition that the drawing code reports through the caption
// interface, so the callers below can return them as PlateTexts. A later call overwrites an
// earlier one, and a field that is never set stays empty.
class CollectedCaptions : public plates::CaptionLabels {
public:
    void setLineName(const QString &text) override { name = text; }
    void setLineDefinition(const QString &text) override { definition = text; }
    QString name, definition;
};

// The paint box at the origin. It serves as the clip for every plate, as the SVG size and view
// box, as the base of the PDF page size, as the size of the screen image, and as the unit that the
// print and booklet scales divide by.
const QRect kPaintBox(0, 0, plates::kPaintBoxWidth, plates::kPaintBoxHeight);

// A light frame just outside a plate drawn in the paper style, in the paint box's pixels: it
// sets the white plate off from a white page, and covers the seam that a PDF viewer's smoothing
// leaves along the plate's clipped edges, where the dark ground the drawing starts from shows.
void framePaperPlate(QPainter *painter)
{
    // The painter state is saved and restored so that the caller's pen, brush and hints survive.
    // The rectangle is pushed half a pixel outwards: a 1-pixel pen centred on -0.5 covers the
    // pixel column just left of the box, and likewise on each side, so the frame never covers the
    // plate itself.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(QPen(QColor(175, 175, 175), 1));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(QRectF(kPaintBox).adjusted(-0.5, -0.5, 0.5, 0.5));
    painter->restore();
}

// Renders one plate as an SVG document in memory. Size and view box are both the paint box, so one
// SVG unit is one paint-box pixel. The description carries the line's name and definition only
// when there is a model and the line has a name.
QByteArray plateSvg(const Plate &plate, QString *paletteWarning, PlateStyle style)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(kPaintBox.size());
    svg.setViewBox(kPaintBox);
    svg.setResolution(96);
    svg.setTitle(plate.title);
    // Two planes that are one have no line to name.
    if (plate.model && !plate.line.name.isEmpty())
        svg.setDescription(
            Sheets::tr("Recta intersección: %1. %2").arg(plate.line.name, plate.line.definition));
    // The painter must end before the buffer is read, because the generator writes the document
    // out when painting ends.
    QPainter painter(&svg);
    PaintPlate(&painter, plate, style, paletteWarning);
    painter.end();
    return buffer.data();
}

// A PDF writer with the fixed facts of our documents.
void setUpPdf(QPdfWriter *pdf, const QString &title)
{
    pdf->setTitle(title);
    pdf->setCreator(QStringLiteral("Merlado"));
}

// Renders one plate as a one-page PDF in memory, on a page exactly the paint box's size with no
// margins.
QByteArray platePdf(const Plate &plate, QString *paletteWarning, PlateStyle style)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    setUpPdf(&pdf, plate.title);
    // One page the size of the paint box, its pixels at 96 per inch.
    pdf.setResolution(96);
    // A pixel at 96 per inch is 72/96 = 0.75 of a point. For example, a box 640 pixels wide would
    // give a page 480 points wide. ExactMatch keeps this custom size instead of letting it snap to
    // a nearby standard one.
    const QSizeF points(kPaintBox.width() * 0.75, kPaintBox.height() * 0.75);
    pdf.setPageLayout(QPageLayout(QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch),
                                  QPageLayout::Portrait, QMarginsF()));
    QPainter painter(&pdf);
    PaintPlate(&painter, plate, style, paletteWarning);
    painter.end();
    return buffer.data();
}

// Page set-up shared by the booklet and the quiz sheet: A4, positions in millimetres, fonts
// in points. The painter itself works in the page's dots, so that text is laid out at its own
// size rather than shrunk and blown up again.
class A4Document {
public:
    // The order matters: title, resolution and layout are set on the writer before the painter
    // begins on it. At 600 dots per inch, mm(20) is 20 × 600 / 25.4 ≈ 472.4 dots. With zero
    // margins, the painter's origin is the corner of the sheet.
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
    // Ends the painter, which closes the PDF into the device. It returns false if that fails; the
    // caller must call it before reading the buffer.
    bool finish() { return m_painter.end(); }

    // Millimetres in the page's dots.
    qreal mm(qreal v) const { return v * m_pdf.resolution() / 25.4; }
    // Converts the position and the size separately, so a rectangle in millimetres maps to the
    // same place in dots.
    QRectF mm(const QRectF &r) const { return QRectF(mm(r.x()), mm(r.y()), mm(r.width()), mm(r.height())); }

    // Sizes are in points, so the text keeps its printed size whatever the writer's resolution.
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
        // The painter reports the rectangle the wrapped text actually used, in dots. Dividing by
        // resolution / 25.4 turns that back into millimetres, which callers add to their running
        // y.
        m_painter.setFont(f);
        m_painter.setPen(colour);
        QRectF used;
        m_painter.drawText(mm(box), flags, s, &used);
        return used.height() * 25.4 / m_pdf.resolution();
    }
    // Measured against the PDF writer, so the ascent is in the page's dots before it is converted
    // to millimetres. It is used to set a label on the same baseline as a value in another font.
    qreal ascent(const QFont &f) { return QFontMetricsF(f, &m_pdf).ascent() * 25.4 / m_pdf.resolution(); }
    // Measures without drawing. The 1000 mm tall box leaves the height unlimited, so the result is
    // the full wrapped height at the given width. It also leaves the painter's font set to f.
    qreal textHeight(qreal width, const QString &s, const QFont &f)
    {
        m_painter.setFont(f);
        const QRectF used =
            m_painter.boundingRect(QRectF(0, 0, mm(width), mm(1000)), Qt::AlignLeft | Qt::TextWordWrap, s);
        return used.height() * 25.4 / m_pdf.resolution();
    }
    // A 0.25 mm hairline across the page at height y, between x1 and x2.
    void rule(qreal x1, qreal x2, qreal y, const QColor &colour = QColor(150, 150, 150))
    {
        m_painter.setPen(QPen(colour, mm(0.25)));
        m_painter.drawLine(QPointF(mm(x1), mm(y)), QPointF(mm(x2), mm(y)));
    }
    // An empty black square, used as an answer tick box.
    void square(qreal x, qreal y, qreal side)
    {
        m_painter.setPen(QPen(Qt::black, mm(0.3)));
        m_painter.setBrush(Qt::NoBrush);
        m_painter.drawRect(mm(QRectF(x, y, side, side)));
    }

    // A4 in millimetres, with a 20 mm margin on each side.
    static constexpr qreal kWidth = 210, kHeight = 297, kMargin = 20;

private:
    // Declared before the painter, so the writer is built first and destroyed last: the painter
    // never outlives the device it paints on.
    QPdfWriter m_pdf;
    QPainter m_painter;
};

// The page of each question block, numbered from 0: each block whole on one page, as many
// on a page as fit from `firstTop` (the first page) or `top` down to `bottom`, `gap` between
// blocks. A last page with one question alone takes another from the page before it, so that
// no question stands by itself before the key.
QList<int> quizPages(const QList<qreal> &heights, qreal firstTop, qreal top, qreal bottom, qreal gap)
{
    // Each block is placed at the running y. A block that would pass `bottom` starts a new page at
    // `top`, except the first block, which always stays on page 0. For example, with heights 50,
    // 50, 50, firstTop 100, top 18, bottom 275 and gap 5, the pages come out 0, 0, 1, and the fix
    // below turns them into 0, 1, 1.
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
    // The fix applies only when the last page holds a single block and the page before holds at
    // least two, so moving one block never empties a page.
    if (n >= 3 && page[n - 1] > 0 && page[n - 2] != page[n - 1] && page[n - 3] == page[n - 2])
        page[n - 2] = page[n - 1];
    return page;
}

}  // namespace

// Finds the palette file, then starts the drawing context with it. Only an InOutError is caught:
// the context goes on with whatever palette it has, and the problem is written to *paletteWarning
// if one is given. On success the warning is left untouched.
void StartPlateDrawing(delgraph::DrawingContext &dc, QString *paletteWarning)
{
    const plates::PaletteSearch search = plates::FindPaletteFile();
    try {
        plates::StartDrawing(dc, search);
    } catch (const delgraph::InOutError &failure) {
        // The window runs on with the palette as it stands; so does the picture.
        if (paletteWarning) *paletteWarning = plates::PaletteProblem(search, failure);
    }
}

// Case-insensitive: "Print" and "PRINT" are both accepted. On an unknown word it returns false and
// leaves *style as it was.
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

// The title is always set. For a code with no catalogue entry, the plate has no model and an empty
// line, which the drawing and step functions below treat as a plate with nothing to build.
Plate CodePlate(int code)
{
    Plate plate;
    plate.title = plates::PairTitle(code);
    if (const plates::PlateEntry *entry = plates::FindPlate(code)) {
        // The built model is copied into a shared, read-only model, so copies of the Plate share
        // one model.
        plate.model = std::make_shared<const plates::PlateModel>(*plates::BuildCataloguePlate(code));
        plate.line = {entry->name(), entry->definition()};
    }
    return plate;
}

// Fills the Plate's members in order: the model copied into a shared const, the model's title, and
// the line texts for its line class.
Plate ModelPlate(const plates::PlateModel &model)
{
    return {std::make_shared<const plates::PlateModel>(model), model.title, plates::ClassTexts(model.lineClass)};
}

// Builds the catalogue plate for `code` and paints it like any other plate.
PlateTexts PaintPlate(QPainter *painter, int code, PlateStyle style, QString *paletteWarning, int step)
{
    return PaintPlate(painter, CodePlate(code), style, paletteWarning, step);
}

PlateTexts PaintPlate(QPainter *painter, const Plate &plate, PlateStyle style, QString *paletteWarning,
                      int step)
{
    // The clip intersects with any clip the caller set, so nothing is drawn outside the paint box.
    // The save and restore give the clip and hint back afterwards. The plate is drawn without
    // antialiasing.
    painter->save();
    painter->setClipRect(kPaintBox, Qt::IntersectClip);
    painter->setRenderHint(QPainter::Antialiasing, false);
    PlateTexts texts;
    {
        // The canvas lives in this inner scope, so it is gone before the painter's state is
        // restored.
        delgraph::PainterCanvas canvas(painter);
        if (style == PlateStyle::Screen) {
            texts = DrawPlatePicture(&canvas, plate, paletteWarning, step);
        } else {
            // The same start and the same plate, over the paper picture and in paper colours.
            delgraph::DrawingContext dc(&canvas);
            // Starting comes first, because the paper colours are derived from the palette that
            // starting loads. The paper picture is then painted straight onto the painter before
            // DrawPlate, so the plate lies over it. Unlike the screen path, only the plate itself
            // is drawn through the context.
            StartPlateDrawing(dc, paletteWarning);
            dc.SetPaperColours(PaperInk(dc.CurrentPalette()), PaperTint(dc.CurrentPalette()));
            PaintPaperPicture(painter);
            CollectedCaptions captions;
            dc.setCaptionLabels(&captions);
            plates::DrawPlate(dc, plate.model.get(), plate.line, step);
            // The caption lines come from the context, while the name and definition come from the
            // collector filled during drawing.
            texts = {dc.captionLines(), captions.name, captions.definition};
        }
    }
    painter->restore();
    return texts;
}

PlateTexts DrawPlatePicture(delgraph::Canvas *canvas, int code, QString *paletteWarning, int step)
{
    return DrawPlatePicture(canvas, CodePlate(code), paletteWarning, step);
}

// The screen path: the context draws the background picture and the plate together, with captions
// collected as in PaintPlate.
PlateTexts DrawPlatePicture(delgraph::Canvas *canvas, const Plate &plate, QString *paletteWarning, int step)
{
    delgraph::DrawingContext dc(canvas);
    StartPlateDrawing(dc, paletteWarning);
    CollectedCaptions captions;
    dc.setCaptionLabels(&captions);
    plates::DrawPictureAndPlate(dc, plate.model.get(), plate.line, step);
    return {dc.captionLines(), captions.name, captions.definition};
}

QImage PlateImage(int code, PlateTexts *texts, QString *paletteWarning)
{
    return PlateImage(CodePlate(code), texts, paletteWarning);
}

QImage PlateImage(const Plate &plate, PlateTexts *texts, QString *paletteWarning)
{
    // A screen-style image at exactly the paint box's size. It is cleared to black before drawing,
    // and the canvas is ended before the image is returned, so all drawing has landed in it.
    // `texts` is optional.
    QImage paintBox(kPaintBox.size(), QImage::Format_RGB32);
    paintBox.fill(Qt::black);
    delgraph::PainterCanvas canvas(&paintBox);
    const PlateTexts drawn = DrawPlatePicture(&canvas, plate, paletteWarning);
    canvas.end();
    if (texts) *texts = drawn;
    return paintBox;
}

QImage PlateImage(int code, PlateStyle style, int scale, QString *paletteWarning)
{
    return PlateImage(CodePlate(code), style, scale, paletteWarning);
}

QImage PlateImage(const Plate &plate, PlateStyle style, int scale, QString *paletteWarning)
{
    // Screen style at scale 1 uses the direct image path, giving the paint box's own pixels. Any
    // other case paints through a scaled painter. For example, scale 2 gives an image twice as
    // wide and twice as tall, cleared white for paper and black for screen.
    if (style == PlateStyle::Screen && scale == 1) return PlateImage(plate, nullptr, paletteWarning);
    QImage image(kPaintBox.size() * scale, QImage::Format_RGB32);
    image.fill(style == PlateStyle::Print ? Qt::white : Qt::black);
    QPainter painter(&image);
    painter.scale(scale, scale);
    // Larger than the screen's pixels, the picture is smoothed rather than blown up in blocks.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    PaintPlate(&painter, plate, style, paletteWarning);
    painter.end();
    return image;
}

// Case-insensitive, like ParsePlateStyle. *format is unchanged when false is returned.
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
    // Reached only for a value outside the three cases, giving an empty suffix.
    return {};
}

// Encodes the image as PNG in memory. It returns an empty array if encoding fails.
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
    return PlateFile(CodePlate(code), format, paletteWarning, style, scale);
}

// Only PNG uses `scale`. SVG and PDF are vector output at the paint box's size.
QByteArray PlateFile(const Plate &plate, ExportFormat format, QString *paletteWarning, PlateStyle style,
                     int scale)
{
    switch (format) {
        case ExportFormat::Png:
            return PngBytes(PlateImage(plate, style, scale, paletteWarning));
        case ExportFormat::Svg:
            return plateSvg(plate, paletteWarning, style);
        case ExportFormat::Pdf:
            return platePdf(plate, paletteWarning, style);
    }
    return {};
}

// One plate per page. The first page is the one `begin` opens, and every later plate asks for a
// new page. Failure to begin or to add a page returns false.
bool PrintPlates(QPagedPaintDevice *device, const QList<Plate> &plates, PlateStyle style)
{
    QPainter painter;
    if (!painter.begin(device)) return false;
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QRectF page(0, 0, device->width(), device->height());
    QFont titleFont(QStringLiteral("Liberation Sans"));
    titleFont.setPointSizeF(14);
    titleFont.setBold(true);
    for (qsizetype i = 0; i < plates.size(); ++i) {
        if (i > 0 && !device->newPage()) return false;
        painter.setFont(titleFont);
        painter.setPen(Qt::black);
        QRectF title;
        painter.drawText(page, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                         plates[i].title, &title);
        // The plate gets the space below the title plus half a title's height again. The scale is
        // the smaller of the two fits, so the whole plate shows with its shape kept. For example,
        // a room 900 × 1000 and a box 800 × 600 give min(1.125, 1.667) = 1.125, a plate 900 × 675.
        const QRectF room = page.adjusted(0, title.height() * 1.5, 0, 0);
        const qreal scale = qMin(room.width() / kPaintBox.width(), room.height() / kPaintBox.height());
        painter.save();
        // Moves the origin so that the scaled plate's centre lands on the room's centre.
        painter.translate(room.center() - QPointF(kPaintBox.width(), kPaintBox.height()) * scale / 2);
        painter.scale(scale, scale);
        PaintPlate(&painter, plates[i], style);
        painter.restore();
    }
    return painter.end();
}

int StepCount(int code)
{
    return StepCount(CodePlate(code));
}

int StepCount(const Plate &plate)
{
    // A plate without a model has no steps.
    return plate.model ? int(plate.model->steps.size()) : 0;
}

QString StepSentence(int code, int step)
{
    return StepSentence(CodePlate(code), step);
}

QString StepSentence(const Plate &plate, int step)
{
    // Steps are numbered from 1. Step 0, a negative step, one past the last, or no model all give
    // an empty sentence.
    if (!plate.model || step < 1 || step > plate.model->steps.size()) return {};
    return plates::StepSentence(plate.model->steps[step - 1]);
}

QString StepHeading(int step, int count)
{
    // For example, step 3 of 7 reads "Paso 3 de 7".
    return Sheets::tr("Paso %1 de %2").arg(step).arg(count);
}

namespace {

// The slide's parts, in its units: the plate at its own size, so that a PNG at scale 1 holds
// the paint box's very pixels.
const QRectF kSlideTitle(32, 10, kSlideWidth - 64, 40);
// The plate's top-left corner on the slide, in slide units.
const QPoint kSlidePlate(kSlidePlateLeft, kSlidePlateTop);
// The text area starts 6 units below the plate's bottom edge and stops 4 units above the slide's
// bottom, 32 units in from each side.
const QRectF kSlideText(32, kSlidePlateTop + plates::kPaintBoxHeight + 6, kSlideWidth - 64,
                        kSlideHeight - (kSlidePlateTop + plates::kPaintBoxHeight + 6) - 4);

// Sized in pixels, so that a slide unit and a font pixel agree on every output.
QFont slideFont(int pixels, bool bold = false)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

// The largest font of `pixels` or less that fits `text` wrapped in `box`, down to a size that
// can still be read from the back of a classroom.
QFont fittingFont(QPainter *painter, const QRectF &box, const QString &text, int pixels, bool bold = false)
{
    // Each size is tried from `pixels` down, measuring the wrapped text at the box's width in a
    // box tall enough never to limit it. If no size above 14 fits, 14 pixels is returned even if
    // the text still overflows. The painter is left with the last font tried.
    for (; pixels > 14; --pixels) {
        const QFont f = slideFont(pixels, bold);
        painter->setFont(f);
        const QRectF needed = painter->boundingRect(QRectF(box.topLeft(), QSizeF(box.width(), 1e4)),
                                                    Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, text);
        if (needed.height() <= box.height()) return f;
    }
    return slideFont(pixels, bold);
}

}  // namespace

void PaintStepSlide(QPainter *painter, int code, int step, PlateStyle style, QString *paletteWarning)
{
    PaintStepSlide(painter, CodePlate(code), step, style, paletteWarning);
}

void PaintStepSlide(QPainter *painter, const Plate &plate, int step, PlateStyle style,
                    QString *paletteWarning)
{
    // Paper style uses white ground, black text and grey accents. Screen style uses a dark ground,
    // white text and a yellow accent.
    const bool paper = style == PlateStyle::Print;
    // On the screen style's dark ground the plate's own picture stands out as on the window.
    const QColor ground = paper ? QColor(Qt::white) : QColor(14, 22, 26);
    const QColor ink = paper ? QColor(Qt::black) : QColor(Qt::white);
    const QColor accent = paper ? QColor(90, 90, 90) : QColor(255, 220, 90);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    // The slide paints its own full background, so callers need not clear the device first.
    painter->fillRect(QRectF(0, 0, kSlideWidth, kSlideHeight), ground);

    const QString &title = plate.title;
    painter->setPen(ink);
    painter->setFont(fittingFont(painter, kSlideTitle, title, 26, true));
    painter->drawText(kSlideTitle, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextWordWrap, title);

    painter->save();
    // The plate is painted at its own size, shifted to its place. The frame is added only in paper
    // style, where the white plate sits on a white slide.
    painter->translate(kSlidePlate);
    PaintPlate(painter, plate, style, paletteWarning, step);
    if (paper) framePaperPlate(painter);
    painter->restore();

    const QFont headingFont = slideFont(18, true);
    // The sentence box starts below the heading's line height plus 2 units, measured on the
    // painter's own device.
    const qreal headingHeight = QFontMetricsF(headingFont, painter->device()).height();
    painter->setPen(accent);
    painter->setFont(headingFont);
    painter->drawText(kSlideText, Qt::AlignHCenter | Qt::AlignTop, StepHeading(step, StepCount(plate)));
    const QRectF sentenceBox = kSlideText.adjusted(0, headingHeight + 2, 0, 0);
    const QString sentence = StepSentence(plate, step);
    painter->setPen(ink);
    // The sentence is fitted from 24 pixels down, so a long step shrinks instead of running off
    // the slide.
    painter->setFont(fittingFont(painter, sentenceBox, sentence, 24));
    painter->drawText(sentenceBox, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, sentence);
    painter->restore();
}

QByteArray StepSlideFile(int code, int step, ExportFormat format, PlateStyle style, int scale,
                         QString *paletteWarning)
{
    return StepSlideFile(CodePlate(code), step, format, style, scale, paletteWarning);
}

// Only PNG and SVG are produced here; PDF and anything else returns an empty array. The PNG is not
// cleared first, because the slide fills its own ground.
QByteArray StepSlideFile(const Plate &plate, int step, ExportFormat format, PlateStyle style, int scale,
                         QString *paletteWarning)
{
    const QSize size(kSlideWidth, kSlideHeight);
    if (format == ExportFormat::Png) {
        QImage image(size * scale, QImage::Format_RGB32);
        QPainter painter(&image);
        painter.scale(scale, scale);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        PaintStepSlide(&painter, plate, step, style, paletteWarning);
        painter.end();
        return PngBytes(image);
    }
    if (format != ExportFormat::Svg) return {};
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(), size));
    svg.setResolution(96);
    // The SVG title joins the plate title and the step heading with a middle dot; the description
    // is the step's sentence.
    svg.setTitle(plate.title + QStringLiteral(" · ") + StepHeading(step, StepCount(plate)));
    svg.setDescription(StepSentence(plate, step));
    QPainter painter(&svg);
    PaintStepSlide(&painter, plate, step, style, paletteWarning);
    painter.end();
    return buffer.data();
}

QByteArray StepSlidesPdf(const QList<int> &codes, PlateStyle style, QString *paletteWarning)
{
    QList<Plate> list;
    for (int code : codes) list << CodePlate(code);
    return StepSlidesPdf(list, style, paletteWarning);
}

// The writer and painter live in an inner scope, so the PDF is fully written before the buffer is
// read. Each step of each plate becomes one slide page, in list order, and plates with no steps
// add none. Any failure returns an empty array.
QByteArray StepSlidesPdf(const QList<Plate> &list, PlateStyle style, QString *paletteWarning)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        setUpPdf(&pdf, list.size() == 1 ? Sheets::tr("%1: paso a paso").arg(list.first().title)
                                        : Sheets::tr("Merlado: intersección de planos paso a paso"));
        // A slide unit is a pixel at 96 per inch: 16:9, 10.7 x 6 inches.
        pdf.setResolution(96);
        // Given as height × width and turned by the Landscape orientation, so the page ends up
        // kSlideWidth × kSlideHeight units at 96 per inch.
        const QPageSize slide(QSizeF(kSlideHeight * 0.75, kSlideWidth * 0.75), QPageSize::Point,
                              Sheets::tr("Diapositiva 16:9"), QPageSize::ExactMatch);
        pdf.setPageLayout(QPageLayout(slide, QPageLayout::Landscape, QMarginsF()));
        QPainter painter;
        if (!painter.begin(&pdf)) return {};
        bool first = true;
        for (const Plate &plate : list) {
            for (int step = 1; step <= StepCount(plate); ++step) {
                if (!first && !pdf.newPage()) return {};
                first = false;
                PaintStepSlide(&painter, plate, step, style, paletteWarning);
            }
        }
        if (!painter.end()) return {};
    }
    return buffer.data();
}

QString AnswerItemText(int code)
{
    const int lineClass = plates::AnswerClass(code);
    // Answer class 0 means no answer item. Class n picks item n − 1 from the list, trimmed.
    return lineClass ? plates::AnswerItems().at(lineClass - 1).trimmed() : QString();
}

QByteArray BookletFile(QString *paletteWarning, PlateStyle style, bool steps)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer and painter live in this scope, so the PDF is closed before the buffer is
        // read.
        A4Document doc(&buffer, Sheets::tr("Merlado: intersección de planos, las 36 láminas"));
        QPainter *p = doc.painter();
        const qreal left = A4Document::kMargin, width = A4Document::kWidth - 2 * A4Document::kMargin;
        const QList<plates::PlateEntry> &all = plates::AllPlates();
        auto stepPages = [&](int code) {
            // Whole pages of steps, rounded up. For example, 7 steps at 4 per page need (7 + 3) /
            // 4 = 2 pages; with `steps` false there are none.
            return steps ? (StepCount(code) + kStepsPerPage - 1) / kStepsPerPage : 0;
        };
        int pageCount = 0, pageNumber = 0;
        // The total is counted before anything is drawn, so every footer can say "of N".
        for (const plates::PlateEntry &entry : all) pageCount += 1 + stepPages(entry.code);

        // Starts a page with its head; returns where its contents begin.
        auto startPage = [&](int code) {
            // The first call uses the page the writer opened; every later call adds a page. The
            // page number is counted here, so the footer drawn afterwards shows this page's
            // number.
            if (pageNumber++ > 0) doc.newPage();
            qreal y = 16;
            doc.text(QRectF(left, y, width, 6),
                     Sheets::tr("MERLADO · SISTEMA DIÉDRICO · Intersección de planos"), A4Document::font(8.5),
                     QColor(90, 90, 90));
            doc.text(QRectF(left, y, width, 6), Sheets::tr("Lámina %1").arg(code), A4Document::font(8.5),
                     QColor(90, 90, 90), Qt::AlignRight | Qt::AlignTop);
            y += 5.5;
            doc.rule(left, left + width, y);
            return y + 5;
        };
        auto foot = [&] {
            doc.rule(left, left + width, A4Document::kHeight - 17);
            doc.text(QRectF(left, A4Document::kHeight - 15.5, width, 6),
                     Sheets::tr("Página %1 de %2").arg(pageNumber).arg(pageCount), A4Document::font(8.5),
                     QColor(90, 90, 90), Qt::AlignHCenter | Qt::AlignTop);
        };
        // A plate drawn `plateWidth` millimetres wide with its top-left corner at (x, y).
        auto plate = [&](int code, qreal x, qreal y, qreal plateWidth, int step) {
            // Millimetres per paint-box pixel, which doc.mm then turns into dots per pixel. The
            // plate is painted in its own pixels and lands `plateWidth` millimetres wide.
            const qreal scale = plateWidth / plates::kPaintBoxWidth;
            p->save();
            p->translate(doc.mm(x), doc.mm(y));
            p->scale(doc.mm(scale), doc.mm(scale));
            const PlateTexts texts = PaintPlate(p, code, style, paletteWarning, step);
            if (style == PlateStyle::Print) framePaperPlate(p);
            p->restore();
            return texts;
        };

        for (const plates::PlateEntry &entry : all) {
            qreal y = startPage(entry.code);
            y += doc.text(QRectF(left, y, width, 30), plates::PairTitle(entry.code),
                          A4Document::font(17, true));
            y += 5;

            const PlateTexts texts = plate(entry.code, left, y, width, -1);
            // The plate's height in millimetres at this width, plus an 8 mm gap.
            y += plates::kPaintBoxHeight * width / plates::kPaintBoxWidth + 8;

            // What the plate says, then what the program says of its line.
            const qreal keyWidth = 42, valueLeft = left + keyWidth, valueWidth = width - keyWidth;
            const QFont key = A4Document::font(10.5, true), value = A4Document::font(10.5);
            auto row = [&](const QString &label, const QString &text, const QFont &f) {
                // The label stands on the same baseline as the first line of its value.
                const qreal drop = doc.ascent(f) - doc.ascent(key);
                doc.text(QRectF(left, y + drop, keyWidth, 20), label, key, QColor(60, 60, 60));
                // Each row takes at least 5 mm, even for an empty value, plus 2.5 mm before the
                // next.
                y += qMax(doc.text(QRectF(valueLeft, y, valueWidth, 60), text, f), 5.0) + 2.5;
            };
            row(Sheets::tr("Rótulo de la lámina"), texts.captionLines.join(QLatin1Char('\n')), value);
            y += 2;
            row(Sheets::tr("Recta intersección"), texts.name, A4Document::font(12.5, true));
            row(Sheets::tr("Definición"), texts.definition.isEmpty() ? QStringLiteral("—") : texts.definition,
                value);
            row(Sheets::tr("Respuesta del test"), AnswerItemText(entry.code), value);
            foot();

            // Its steps in a grid, each plate under its heading and sentence.
            const int count = StepCount(entry.code);
            for (int page = 0; page < stepPages(entry.code); ++page) {
                const qreal top = startPage(entry.code);
                const qreal titleHeight =
                    doc.text(QRectF(left, top, width, 20),
                             Sheets::tr("%1 · paso a paso").arg(plates::PairTitle(entry.code)),
                             A4Document::font(12.5, true));
                // The grid fills the space from below the page title to 20 mm above the page's
                // bottom. Columns share the width less one 8 mm gap, which fits two columns.
                const qreal gridTop = top + titleHeight + 4, gridBottom = A4Document::kHeight - 20;
                const qreal gap = 8, cellWidth = (width - gap) / kStepColumns;
                const qreal cellHeight = (gridBottom - gridTop) / kStepRows;
                const qreal plateHeight = plates::kPaintBoxHeight * cellWidth / plates::kPaintBoxWidth;
                const QFont headingFont = A4Document::font(9.5, true);
                for (int k = 0; k < kStepsPerPage; ++k) {
                    // Steps are numbered on from the previous pages. The loop stops at the plate's
                    // last step, so the last page may hold fewer cells.
                    const int step = page * kStepsPerPage + k + 1;
                    if (step > count) break;
                    const qreal x = left + (k % kStepColumns) * (cellWidth + gap);
                    qreal cellY = gridTop + (k / kStepColumns) * cellHeight;
                    plate(entry.code, x, cellY, cellWidth, step);
                    cellY += plateHeight + 1.5;
                    cellY += doc.text(QRectF(x, cellY, cellWidth, 6), StepHeading(step, count), headingFont,
                                      QColor(60, 60, 60)) +
                             0.5;
                    // The sentence wraps to the cell's width; a long one takes a smaller size
                    // rather than running into the cell below.
                    const QString sentence = StepSentence(entry.code, step);
                    // The room runs from below the heading to 3 mm above the next row of cells.
                    // The font drops by half a point from 10 until the sentence fits; at 6 points
                    // it is drawn even if it is too long.
                    const qreal room = gridTop + (k / kStepColumns + 1) * cellHeight - 3 - cellY;
                    qreal points = 10;
                    while (points > 6 && doc.textHeight(cellWidth, sentence, A4Document::font(points)) > room)
                        points -= 0.5;
                    doc.text(QRectF(x, cellY, cellWidth, room), sentence, A4Document::font(points));
                }
                foot();
            }
        }
        doc.finish();
    }
    return buffer.data();
}

// The same seed always gives the same sequence of questions. `count` is clamped to the range 0 to
// kMaxQuizQuestions. The table of used pairs, indexed from 1 by the question's two kinds, rejects
// repeats, so no pair appears twice.
QList<QuizQuestion> QuizQuestions(int count, quint32 seed)
{
    // The Mersenne twister gives the same numbers everywhere: a seed is the same sheet on every
    // machine.
    std::mt19937 random(seed);
    QList<QuizQuestion> questions;
    bool used[plates::kKindCount][plates::kKindCount] = {};
    count = qBound(0, count, kMaxQuizQuestions);
    while (questions.size() < count) {
        const QuizQuestion q = RandomQuizQuestion(random);
        if (used[q.first - 1][q.second - 1]) continue;
        used[q.first - 1][q.second - 1] = true;
        questions.append(q);
    }
    return questions;
}

QString QuestionText(int first, int second)
{
    return plates::QuestionText(first, second);
}

// Heights are measured first, then pages are planned with quizPages, then the questions are drawn
// following that plan. The answer key always gets a page of its own.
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
        // The footer is drawn before moving on, so each page shows its own number.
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

        // Answer items are split into two columns, half rounded up per column. For example, 5
        // items give 3 rows: items 0 to 2 on the left and 3 and 4 on the right.
        const int rowsPerColumn = (int(items.size()) + 1) / 2;
        QStringList texts;
        QList<qreal> heights;  // of each question with its answers, without the gap after them
        for (qsizetype i = 0; i < questions.size(); ++i) {
            texts << QStringLiteral("%1.  %2").arg(i + 1).arg(
                QuestionText(questions[i].first, questions[i].second));
            // Each height is the question's wrapped text, 2 mm, and the answer rows. This matches
            // what the drawing loop below advances, apart from the 5 mm gap that quizPages adds
            // itself.
            heights << doc.textHeight(width, texts.last(), questionFont) + 2 + rowsPerColumn * itemStep;
        }
        // The first page's questions start below the sheet's head. Later pages start at 18 mm,
        // which is the same value the loop resets y to.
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
        // More than 32 answers go into two columns. For example, 40 questions give 20 per column,
        // and the row step shrinks below 7 mm only if the rows would not fit above `bottom`.
        const int perColumn = questions.size() > 32 ? int(questions.size() + 1) / 2 : int(questions.size());
        const qreal keyStep = qMin<qreal>(7, (bottom - y) / qMax(1, perColumn));
        for (qsizetype i = 0; i < questions.size(); ++i) {
            const qreal x = left + (i / perColumn) * (width / 2);
            const qreal rowY = y + (i % perColumn) * keyStep;
            doc.text(QRectF(x, rowY, 25, keyStep), Sheets::tr("Pregunta %1:").arg(i + 1),
                     A4Document::font(10.5), QColor(60, 60, 60));
            // Each key line shows the answer item for the question's code, empty when that code
            // has no answer class.
            doc.text(QRectF(x + 26, rowY, width / 2 - 28, keyStep), AnswerItemText(questions[i].code()),
                     A4Document::font(10.5, true));
        }
        foot();
        doc.finish();
    }
    return buffer.data();
}

}  // namespace plateprint
