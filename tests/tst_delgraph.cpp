// Tests of the palette drawing layer: the palette and its file, the pen, brush and font that
// each routine leaves on the canvas, and the pixels that the painter canvas puts down.
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <memory>

#include "delgraph/context.h"
#include "delgraph/paintercanvas.h"
#include "delgraph/recordingcanvas.h"

using namespace delgraph;

namespace {

// The drawing layer these tests drive: one context for the whole run, bound to whichever
// canvas a test set up last, as a window's context stays bound to its paint box.
DrawingContext &dc()
{
    // A function-local static, made on the first call and kept for the whole run. The first call
    // comes from initTestCase, so that snapshot sees the palette the context starts with. Every
    // later InitDrawing only rebinds this one context to another canvas.
    static DrawingContext context;
    return context;
}

// The colour value as red + 256 green + 65536 blue, written out rather than through Rgb().
ColorValue layout(int red, int green, int blue)
{
    // Red sits in the low byte. For example, layout(168, 0, 0) is 168 and layout(0, 0, 168) is 168
    // × 65536 = 11010048. The products are taken in unsigned ColorValue, so 255 × 65536 cannot
    // overflow an int.
    return ColorValue(red) + 256u * ColorValue(green) + 65536u * ColorValue(blue);
}

// QRgb keeps red in its third byte, so the channels are taken apart and put back in that order
// with full alpha. Every pixel check against an image compares with this.
QRgb opaque(ColorValue c)
{
    return qRgb(RedOf(c), GreenOf(c), BlueOf(c));
}

// The reference for every entry a test did not change: a fresh record filled by
// FillDefaultPalette, untouched by any earlier SetPaletteEntry or LoadPalette.
PaletteRecord defaults()
{
    PaletteRecord p;
    FillDefaultPalette(p);
    return p;
}

// Called from init before each test function, so a palette change made by one test does not reach
// the next.
void restoreDefaultPalette()
{
    const PaletteRecord p = defaults();
    // All 16 entries go back through SetPaletteEntry, split into their red, green and blue bytes.
    for (std::uint16_t i = 0; i < 16; ++i)
        dc().SetPaletteEntry(i, std::uint8_t(RedOf(p.colors[i])), std::uint8_t(GreenOf(p.colors[i])),
                             std::uint8_t(BlueOf(p.colors[i])));
}

// The block is value-initialised, so entries past the given points stay zero. Only the leading
// points.size() entries are set, which are the ones DrawPolygon reads for a count of that size.
PointBlock block(const QList<QPoint> &points)
{
    PointBlock b{};
    for (int i = 0; i < points.size(); ++i) b[size_t(i)] = PixelPoint{points[i].x(), points[i].y()};
    return b;
}

// A small image bound to the drawing layer through a painter canvas. InitDrawing's own clear
// is wiped away again, so the image shows only what the test draws.
struct PixelSurface {
    // image is declared before canvas, so it is built first and canvas is handed a finished image,
    // whatever order the initialiser list shows.
    explicit PixelSurface(QColor background = Qt::transparent, int width = 48, int height = 48,
                          QImage::Format format = QImage::Format_ARGB32_Premultiplied)
        : image(width, height, format), canvas(&image)
    {
        // Binds the shared context here. InitDrawing records a refresh and a full clear onto the
        // image.
        dc().InitDrawing(&canvas);
        // end() flushes that clear into the image before it is overwritten.
        canvas.end();
        // The fill wipes the clear, so painted() later sees only what the test itself draws.
        image.fill(background);
    }
    // Ends the painting so the image holds every pending stroke. It returns a reference to the
    // member, so a lambda that outlives the surface must copy it, as the QImage(...) wrappers do.
    const QImage &done()
    {
        canvas.end();
        return image;
    }
    QImage image;
    PainterCanvas canvas;
};

// Pixels that are not fully transparent, row by row.
QList<QPoint> painted(const QImage &image)
{
    // Row by row with x inner, the same order grid() builds, so expected lists can be compared
    // with QCOMPARE directly.
    QList<QPoint> out;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0) out.append(QPoint(x, y));
    return out;
}

// Orders points as painted() lists them, so two pixel lists gathered in different ways can be
// sorted and compared.
bool lessRowMajor(const QPoint &a, const QPoint &b)
{
    return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x();
}

QList<QPoint> grid(const QList<int> &xs, const QList<int> &ys)
{
    // The ys are outer and the xs inner, giving row-major order to match painted().
    QList<QPoint> out;
    for (int y : ys)
        for (int x : xs) out.append(QPoint(x, y));
    return out;
}

// Inclusive of to. For example, range(0, 10, 2) gives 0, 2, 4, 6, 8, 10, and range(3, 5) gives 3,
// 4, 5.
QList<int> range(int from, int to, int step = 1)
{
    QList<int> out;
    for (int v = from; v <= to; v += step) out.append(v);
    return out;
}

// Palette file contents: entry 0 pure red, the rest distinct bytes.
QByteArray paletteBytes(int size)
{
    // Three bytes make one palette entry, so 47 bytes hold 15 whole entries plus two stray bytes,
    // and 48 bytes hold all 16.
    QByteArray bytes(size, '\0');
    // Bytes 0 to 2 are 255, 0, 0, which makes entry 0 pure red (checked as 0x0000FF in
    // loadPalette). From byte 3 on, (k × 37 + 11) mod 256 gives, for example, 122 at k 3 and 159
    // at k 4.
    for (int k = 0; k < size; ++k) bytes[k] = char(k < 3 ? (k == 0 ? 255 : 0) : (k * 37 + 11) % 256);
    return bytes;
}

// Remembers the working folder on construction and restores it on destruction, even when a failed
// QVERIFY returns from the test early.
struct CurrentDirGuard {
    QString saved = QDir::currentPath();
    ~CurrentDirGuard() { QDir::setCurrent(saved); }
};

}  // namespace

// initTestCase runs once. init runs before each test function and before each of its data rows,
// giving each a fresh recording canvas and the default palette.
class TestDelgraph : public QObject {
    Q_OBJECT

private:
    // The palette the shared context held before any test touched it. defaultPalette checks it.
    PaletteRecord m_paletteAtLoad;
    // Replaced in every init. The shared context is bound to it by pointer through InitDrawing, so
    // its ops and pen show what the last routine did.
    std::unique_ptr<RecordingCanvas> m_rec;

private slots:
    void initTestCase()
    {
        // Taken before any InitDrawing: the palette the module starts with.
        m_paletteAtLoad = dc().CurrentPalette();
    }

    void init()
    {
        // This runs before the new canvas is bound, so the restored entries belong to the context
        // and not to any one canvas.
        restoreDefaultPalette();
        m_rec = std::make_unique<RecordingCanvas>();
        dc().InitDrawing(m_rec.get());
        // InitDrawing itself records a refresh and a clear (see initDrawingSequence). Clearing the
        // ops leaves each test only the ops it causes.
        m_rec->clear();
    }

    void defaultPalette_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("red");
        QTest::addColumn<int>("green");
        QTest::addColumn<int>("blue");
        const struct {
            const char *name;
            int r, g, b;
        } rows[] = {{"black", 0, 0, 0},           {"blue", 0, 0, 168},
                    {"green", 0, 168, 0},         {"cyan", 0, 168, 168},
                    {"red", 168, 0, 0},           {"magenta", 168, 0, 168},
                    {"orange", 252, 84, 0},       {"light grey", 168, 168, 168},
                    {"dark grey", 84, 84, 84},    {"light blue", 84, 84, 252},
                    {"light green", 84, 252, 84}, {"light cyan", 84, 252, 252},
                    {"light red", 252, 84, 84},   {"light magenta", 252, 84, 252},
                    {"yellow", 252, 252, 84},     {"white", 252, 252, 252}};
        // The row number is the palette index, so the rows must stay in palette order.
        for (int i = 0; i < 16; ++i)
            QTest::addRow("%d %s", i, rows[i].name) << i << rows[i].r << rows[i].g << rows[i].b;
    }
    void defaultPalette()
    {
        QFETCH(int, index);
        QFETCH(int, red);
        QFETCH(int, green);
        QFETCH(int, blue);
        // The start-up palette reports all 16 entries.
        QCOMPARE(int(m_paletteAtLoad.size), 16);
        QCOMPARE(m_paletteAtLoad.colors[size_t(index)], layout(red, green, blue));

        PaletteRecord record;
        record.size = 3;
        // A size of 3 and a filler in every slot show that FillDefaultPalette sets both the size
        // and all 16 colours.
        record.colors.fill(0xABCDEF);
        FillDefaultPalette(record);
        QCOMPARE(int(record.size), 16);
        QCOMPARE(record.colors[size_t(index)], layout(red, green, blue));
    }

    void setPaletteEntry_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("red");
        QTest::addColumn<int>("green");
        QTest::addColumn<int>("blue");
        QTest::addColumn<ColorValue>("expected");
        // Expected values are in ColorValue layout, with red lowest. For example, 250, 250, 255
        // becomes 0xFFFAFA, with blue's FF in the top byte.
        QTest::newRow("entry 10 to 5,250,5") << 10 << 5 << 250 << 5 << ColorValue(0x05FA05);
        QTest::newRow("entry 1 to 250,250,255") << 1 << 250 << 250 << 255 << ColorValue(0xFFFAFA);
        QTest::newRow("entry 0 to pure red") << 0 << 255 << 0 << 0 << ColorValue(0x0000FF);
        QTest::newRow("entry 15 to pure blue") << 15 << 0 << 0 << 255 << ColorValue(0xFF0000);
    }
    void setPaletteEntry()
    {
        QFETCH(int, index);
        QFETCH(int, red);
        QFETCH(int, green);
        QFETCH(int, blue);
        QFETCH(ColorValue, expected);

        // Selecting the entry before changing it puts the old colour in the pen, so the test can
        // show that the pen does not follow the palette.
        dc().SetDrawColor(index);
        const ColorValue before = m_rec->pen.color;
        dc().SetPaletteEntry(std::uint16_t(index), std::uint8_t(red), std::uint8_t(green),
                             std::uint8_t(blue));
        QCOMPARE(dc().PaletteColor(std::uint8_t(index)), expected);
        // Only the named entry changes. Every other entry still equals its default.
        for (int i = 0; i < 16; ++i)
            if (i != index) QCOMPARE(dc().PaletteColor(std::uint8_t(i)), defaults().colors[size_t(i)]);

        // The pen set before the change keeps its colour; the next SetDrawColor takes the new one.
        QCOMPARE(m_rec->pen.color, before);
        dc().SetDrawColor(index);
        QCOMPARE(m_rec->pen.color, expected);
    }

    void loadPalette_data()
    {
        // A null array means no file is written, while QByteArray("") writes an empty one. The two
        // rows need the difference.
        QTest::addColumn<QByteArray>("contents");  // null: no file in the current directory
        QTest::addColumn<QString>("nameGiven");
        QTest::addColumn<bool>("decoyInSubdir");  // another palette at some/dir/pruebas.pal
        // Unix permission bits, in octal: 0644 is readable, 0444 is read-only, 0000 is no access.
        QTest::addColumn<int>("mode");
        // The number of whole entries taken from the file before the error, if any. The entries
        // after that keep their defaults.
        QTest::addColumn<int>("entriesRead");
        QTest::addColumn<QString>("error");
        QTest::addColumn<int>("errorCode");

        const QString bare = QStringLiteral("pruebas.pal");
        const QString withDirs = QStringLiteral("some/dir/pruebas.pal");
        // Codes as the rows give them: 2 for a missing file, 100 for a short read, 5 for denied
        // access, and 0 when nothing is thrown.
        QTest::newRow("missing file")
            << QByteArray() << bare << false << 0644 << 0 << QStringLiteral("File not found") << 2;
        // The only palette lies under the given folders, and the load finds none, so the folders
        // in the name are not searched.
        QTest::newRow("only under the given directories")
            << QByteArray() << withDirs << true << 0644 << 0 << QStringLiteral("File not found") << 2;
        QTest::newRow("empty file") << QByteArray("") << bare << false << 0644 << 0
                                    << QStringLiteral("Read beyond end of file") << 100;
        QTest::newRow("47 bytes") << paletteBytes(47) << bare << false << 0644 << 15
                                  << QStringLiteral("Read beyond end of file") << 100;
        QTest::newRow("48 bytes") << paletteBytes(48) << bare << false << 0644 << 16 << QString() << 0;
        QTest::newRow("60 bytes, the rest ignored")
            << paletteBytes(60) << bare << false << 0644 << 16 << QString() << 0;
        // With a real file in the current folder and the decoy under some/dir, the entries must
        // match the current folder's bytes.
        QTest::newRow("directories dropped")
            << paletteBytes(48) << withDirs << true << 0644 << 16 << QString() << 0;
        // A drive letter and backslashes are dropped as well, leaving only the file name to open
        // in the current folder.
        QTest::newRow("drive and backslashes dropped")
            << paletteBytes(48) << QStringLiteral("C:\\x\\pruebas.pal") << false << 0644 << 16 << QString()
            << 0;
        QTest::newRow("write-protected file")
            << paletteBytes(48) << bare << false << 0444 << 16 << QString() << 0;
        QTest::newRow("unreadable file")
            << paletteBytes(48) << bare << false << 0000 << 0 << QStringLiteral("File access denied") << 5;
    }
    void loadPalette()
    {
        QFETCH(QByteArray, contents);
        QFETCH(QString, nameGiven);
        QFETCH(bool, decoyInSubdir);
        QFETCH(int, mode);
        QFETCH(int, entriesRead);
        QFETCH(QString, error);
        QFETCH(int, errorCode);
        // Root can read a file with mode 0000, so the access-denied row could not fail the way it
        // expects.
        if (mode == 0000 && geteuid() == 0) QSKIP("permission bits do not stop root from reading");

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // Declared after dir, so it is destroyed first. The working folder is restored before the
        // temporary folder is removed.
        CurrentDirGuard guard;
        QVERIFY(QDir::setCurrent(dir.path()));
        if (decoyInSubdir) {
            QVERIFY(QDir().mkpath(QStringLiteral("some/dir")));
            QFile decoy(QStringLiteral("some/dir/pruebas.pal"));
            QVERIFY(decoy.open(QIODevice::WriteOnly));
            // 48 bytes of 0x11 make entries unlike paletteBytes', so reading the decoy by mistake
            // would fail the entry checks.
            decoy.write(QByteArray(48, '\x11'));
        }
        if (!contents.isNull()) {
            QFile file(QStringLiteral("pruebas.pal"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(contents), contents.size());
            file.close();
            // chmod comes after the write, so even the 0444 and 0000 files can be filled first.
            QVERIFY(::chmod("pruebas.pal", mode_t(mode)) == 0);
        }

        QString caught;
        int caughtCode = 0;
        try {
            dc().LoadPalette(nameGiven);
        } catch (const InOutError &e) {
            caught = e.message();
            caughtCode = e.code();
        }
        QCOMPARE(caught, error);
        QCOMPARE(caughtCode, errorCode);

        for (int i = 0; i < 16; ++i) {
            // Entry i comes from bytes 3i to 3i+2 only when a whole triple was read. For 47 bytes
            // that is entries 0 to 14, and entry 15 keeps its default.
            const ColorValue expected = i < entriesRead
                                            ? layout(quint8(contents[3 * i]), quint8(contents[3 * i + 1]),
                                                     quint8(contents[3 * i + 2]))
                                            : defaults().colors[size_t(i)];
            QCOMPARE(dc().PaletteColor(std::uint8_t(i)), expected);
        }
        // Byte pattern 255, 0, 0 in ColorValue layout is 0x0000FF, which checks that the file's
        // first byte lands in the red (low) byte.
        if (entriesRead > 0) QCOMPARE(dc().PaletteColor(0), ColorValue(0x0000FF));
    }

    void lineKind_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("penMode");
        // The mode number is mapped to a pen mode. In these rows 0 and 4 both give Copy, 1 gives
        // White, 3 gives Not, 14 gives Xor and 15 gives NotXor. The style passes through as its
        // number.
        QTest::newRow("mode 0 is copy, not black") << 0 << 0 << 1 << int(PenMode::Copy);
        QTest::newRow("dotted, mode 0, wide") << 2 << 0 << 3 << int(PenMode::Copy);
        QTest::newRow("mode 1 white") << 0 << 1 << 1 << int(PenMode::White);
        QTest::newRow("mode 3 invert") << 1 << 3 << 1 << int(PenMode::Not);
        QTest::newRow("mode 4 copy") << 6 << 4 << 2 << int(PenMode::Copy);
        QTest::newRow("mode 14 exclusive or") << 0 << 14 << 1 << int(PenMode::Xor);
        QTest::newRow("mode 15 inverted exclusive or") << 5 << 15 << 1 << int(PenMode::NotXor);
    }
    void lineKind()
    {
        QFETCH(int, style);
        QFETCH(int, mode);
        QFETCH(int, width);
        QFETCH(int, penMode);
        // The colour is chosen before SetLineKind, so the last check shows that setting the line
        // kind keeps the pen's colour.
        dc().SetDrawColor(12);
        dc().SetLineKind(std::uint8_t(style), std::uint16_t(mode), std::uint16_t(width));
        QCOMPARE(int(m_rec->pen.style), style);
        QCOMPARE(int(m_rec->pen.mode), penMode);
        QCOMPARE(m_rec->pen.width, width);
        QCOMPARE(m_rec->pen.color, dc().PaletteColor(12));
    }

    void textFont_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("face");
        QTest::addColumn<int>("points");
        // A size of 0 gives 8 points, whatever the slot's face.
        QTest::newRow("size 0 gives 8 points") << 1 << 0 << QStringLiteral("Arial") << 8;
        QTest::newRow("slot 0 is Default at 12") << 0 << 12 << QStringLiteral("Default") << 12;
        QTest::newRow("slot 2 serif") << 2 << 10 << QStringLiteral("MS Serif") << 10;
        QTest::newRow("slot 4 line draw, size 0") << 4 << 0 << QStringLiteral("MS LineDraw") << 8;
        // Slot 5 has an empty face (see initDrawingSequence), so the Courier put on the canvas
        // stays.
        QTest::newRow("empty slot 5 keeps the face") << 5 << 14 << QStringLiteral("Courier") << 14;
    }
    void textFont()
    {
        QFETCH(int, slot);
        QFETCH(int, size);
        QFETCH(QString, face);
        QFETCH(int, points);
        // Courier and charset 0 are set first, so the checks tell whether SetTextFont changed
        // them. The charset always comes back as 1.
        m_rec->font.name = QStringLiteral("Courier");
        m_rec->font.charset = 0;
        dc().SetTextFont(std::uint16_t(slot), 900, std::uint16_t(size));
        QCOMPARE(m_rec->font.name, face);
        QCOMPARE(m_rec->font.size, points);
        QCOMPARE(m_rec->font.charset, 1);
    }

    void fillPatternBrush_data()
    {
        QTest::addColumn<int>("pattern");
        QTest::addColumn<int>("brushStyle");
        QTest::newRow("0 clear") << 0 << int(BrushStyle::Clear);
        QTest::newRow("1 solid") << 1 << int(BrushStyle::Solid);
        QTest::newRow("2 horizontal") << 2 << int(BrushStyle::Horizontal);
        QTest::newRow("3 upward diagonal") << 3 << int(BrushStyle::BDiagonal);
        QTest::newRow("4 upward diagonal") << 4 << int(BrushStyle::BDiagonal);
        QTest::newRow("5 downward diagonal") << 5 << int(BrushStyle::FDiagonal);
        QTest::newRow("6 downward diagonal") << 6 << int(BrushStyle::FDiagonal);
        QTest::newRow("7 cross") << 7 << int(BrushStyle::Cross);
        QTest::newRow("8 diagonal cross") << 8 << int(BrushStyle::DiagCross);
        QTest::newRow("9 vertical") << 9 << int(BrushStyle::Vertical);
        // Patterns 10 and 11 give a solid brush. Their dots come out in FillBar's pixels instead
        // (see fillBarPixels). Out-of-table numbers such as 200 also give Solid.
        QTest::newRow("10 wide dots: solid brush") << 10 << int(BrushStyle::Solid);
        QTest::newRow("11 close dots: solid brush") << 11 << int(BrushStyle::Solid);
        QTest::newRow("200 solid") << 200 << int(BrushStyle::Solid);
    }
    void fillPatternBrush()
    {
        QFETCH(int, pattern);
        QFETCH(int, brushStyle);
        // Preset to a style that no row expects for patterns 0 to 9, so a routine that left the
        // brush alone would show.
        m_rec->brush.style = BrushStyle::DiagCross;
        dc().SetFillPattern(pattern, 11);
        QCOMPARE(int(m_rec->brush.style), brushStyle);
        // FillPattern returns the number given and not the brush style, so 10, 11 and 200 stay
        // apart even though all three brushes are solid.
        QCOMPARE(dc().FillPattern(), pattern);
        QCOMPARE(dc().FillColor(), 11);
    }

    // The fill colour is a palette index: each fill looks its colour up afresh.
    void fillsTakeTheirColourAtFillTime()
    {
        // Only index 6 is stored here. The entry is changed after this, yet still reaches the
        // fill.
        dc().SetFillPattern(1, 6);
        dc().SetPaletteEntry(6, 1, 2, 3);
        // Corners 30, 40 are inclusive, and the recorded rect has exclusive edges 31, 41.
        dc().FillBar(10, 20, 30, 40);
        dc().SetPaletteEntry(6, 7, 8, 9);
        // A four-point polygon records its three outline segments as ops 1 to 3, then the filled
        // polygon as op 4.
        dc().DrawPolygon(4, block({{0, 0}, {9, 0}, {9, 9}, {0, 9}}));
        dc().SetFillPattern(0, 6);
        dc().ClearDrawing();

        const QList<DrawOp> &ops = m_rec->ops;
        // Six ops in all. The count fixes the indices 0, 4 and 5 that the checks below read.
        QCOMPARE(ops.size(), 6);  // fill, three outline segments, polygon, clear
        QCOMPARE(ops[0].kind, DrawOp::FillRect);
        QCOMPARE(ops[0].rect, (Edges{10, 20, 31, 41}));
        QCOMPARE(ops[0].brush, (Brush{layout(1, 2, 3), BrushStyle::Solid}));
        QCOMPARE(ops[4].kind, DrawOp::Polygon);
        QCOMPARE(ops[4].brush, (Brush{layout(7, 8, 9), BrushStyle::Solid}));
        // ClearDrawing takes whatever fill state is current: here a clear brush.
        QCOMPARE(ops[5].kind, DrawOp::FillRect);
        // The cleared area runs to 1025 by 481 exclusive, the same rect that InitDrawing's clear
        // records.
        QCOMPARE(ops[5].rect, (Edges{0, 0, 1025, 481}));
        QCOMPARE(ops[5].brush.style, BrushStyle::Clear);
    }

    // The palette from a path as given, or from the file's bytes: the same entries and the same
    // error after the same entries as the file in the current folder gives.
    void paletteFromPathOrBytes_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<int>("entriesRead");
        QTest::addColumn<int>("errorCode");
        QTest::newRow("empty") << QByteArray("") << 0 << 100;
        QTest::newRow("47 bytes") << paletteBytes(47) << 15 << 100;
        QTest::newRow("48 bytes") << paletteBytes(48) << 16 << 0;
        QTest::newRow("60 bytes, the rest ignored") << paletteBytes(60) << 16 << 0;
    }
    void paletteFromPathOrBytes()
    {
        QFETCH(QByteArray, contents);
        QFETCH(int, entriesRead);
        QFETCH(int, errorCode);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The file sits under folders, unlike loadPalette. LoadPaletteFile takes the path whole,
        // while LoadPalette keeps only the file name.
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("some/dir")));
        const QString path = dir.filePath(QStringLiteral("some/dir/colores.pal"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(contents), contents.size());
        file.close();

        // The path and the bytes each get a fresh context, so entries the first pass loaded cannot
        // make the second pass look right.
        for (bool fromBytes : {false, true}) {
            // A context without a canvas. Loading a palette needs none, and PaletteColor reads it
            // back.
            DrawingContext own;
            int caught = 0;
            try {
                if (fromBytes)
                    own.LoadPaletteBytes(contents);
                else
                    own.LoadPaletteFile(path);
            } catch (const InOutError &e) {
                caught = e.code();
            }
            QCOMPARE(caught, errorCode);
            for (int i = 0; i < 16; ++i)
                QCOMPARE(own.PaletteColor(std::uint8_t(i)),
                         i < entriesRead ? layout(quint8(contents[3 * i]), quint8(contents[3 * i + 1]),
                                                  quint8(contents[3 * i + 2]))
                                         : defaults().colors[size_t(i)]);
        }
        // A missing path gives code 2, the same as a missing file in loadPalette.
        DrawingContext missing;
        try {
            missing.LoadPaletteFile(dir.filePath(QStringLiteral("none.pal")));
            // Reached only if the load returned without throwing.
            QFAIL("a missing file loaded");
        } catch (const InOutError &e) {
            QCOMPARE(e.code(), 2);
        }
    }

    // Two contexts share nothing: a palette entry, a pen or a world window set through one never
    // reaches the other's canvas, and one going away leaves the other drawing on its own.
    void contextsApart()
    {
        RecordingCanvas first, second;
        DrawingContext one(&first);
        // The extent and world window 2 are set on one alone. The other context must still report
        // window 0.
        one.SetDrawingExtent(1024, 480);
        one.DefineWorldWindow(2, 0, 480, 1024, 0);
        one.SelectWorldWindow(2);
        {
            // The inner scope destroys other before one draws again, which checks that its going
            // away leaves one working.
            DrawingContext other(&second);
            other.SetPaletteEntry(4, 1, 2, 3);
            other.SetDrawColor(4);
            other.SetLineKind(2, 0, 3);
            other.DrawLine(0, 0, 5, 5);
            QCOMPARE(other.CurrentWorldWindow(), 0);
        }
        // Entry 4 of one is still the default, because other's SetPaletteEntry changed only its
        // own palette.
        one.SetDrawColor(4);
        one.WorldLine(10, 10, 20, 20, 4);
        QCOMPARE(first.ops.size(), 1);
        // Solid, Copy and width 1 show that other's dotted, three-wide pen never reached one's
        // canvas.
        QCOMPARE(first.ops[0].pen, (Pen{defaults().colors[4], PenStyle::Solid, PenMode::Copy, 1}));
        QCOMPARE(second.ops.size(), 1);
        QCOMPARE(second.ops[0].pen.color, layout(1, 2, 3));
        QCOMPARE(one.CurrentWorldWindow(), 2);

        // A context with a canvas of its own draws there, and takes the canvas with it.
        auto owned = std::make_unique<RecordingCanvas>();
        RecordingCanvas *own = owned.get();
        DrawingContext holder(std::move(owned));
        QCOMPARE(holder.CurrentCanvas(), own);
        holder.DrawLine(1, 1, 2, 2);
        QCOMPARE(own->ops.size(), 1);
    }

    void initDrawingSequence()
    {
        RecordingCanvas fresh;
        // A pen unlike the defaults. The final pen check shows that InitDrawing leaves the
        // canvas's pen alone.
        const Pen pen{Rgb(1, 2, 3), PenStyle::Dot, PenMode::Xor, 3};
        fresh.pen = pen;
        fresh.font.name = QStringLiteral("Courier");
        // Fill state is set before binding. InitDrawing resets it to pattern 1, colour 0.
        dc().SetFillPattern(7, 9);
        // Entry 0 is changed before binding. The clear uses it as it stands, so InitDrawing does
        // not restore the palette.
        dc().SetPaletteEntry(0, 9, 8, 7);

        dc().InitDrawing(&fresh);

        QCOMPARE(dc().CurrentCanvas(), &fresh);
        const QStringList faces = {QStringLiteral("Default"),     QStringLiteral("Arial"),
                                   QStringLiteral("MS Serif"),    QStringLiteral("MS Sans Serif"),
                                   QStringLiteral("MS LineDraw"), QString()};
        // Slots 0 to 4 are filled and slot 5 is empty. textFont relies on that empty slot.
        for (int slot = 0; slot < 6; ++slot) QCOMPARE(dc().FontTableEntry(slot), faces[slot]);
        QCOMPARE(dc().FillPattern(), 1);
        QCOMPARE(dc().FillColor(), 0);

        // Font set before the refresh, then the whole area cleared in palette 0 as it stands.
        QCOMPARE(fresh.ops.size(), 2);
        QCOMPARE(fresh.ops[0].kind, DrawOp::Refresh);
        QCOMPARE(fresh.ops[0].font.name, QStringLiteral("Arial"));
        QCOMPARE(fresh.ops[0].font.size, 8);
        QCOMPARE(fresh.ops[0].font.charset, 1);
        QCOMPARE(fresh.ops[1].kind, DrawOp::FillRect);
        QCOMPARE(fresh.ops[1].rect, (Edges{0, 0, 1025, 481}));
        // The clear is solid in entry 0, 9, 8, 7, written as ColorValue.
        QCOMPARE(fresh.ops[1].brush, (Brush{layout(9, 8, 7), BrushStyle::Solid}));
        QCOMPARE(fresh.pen, pen);

        // Bound to the new canvas only.
        m_rec->clear();
        // After the rebind, drawing goes only to fresh. The old canvas records nothing.
        dc().DrawLine(1, 2, 3, 4);
        QCOMPARE(fresh.ops.size(), 3);
        QVERIFY(m_rec->ops.isEmpty());
        // fresh is local and dies when this function returns, while the static context lives on,
        // so it is bound back to the test's canvas.
        dc().InitDrawing(m_rec.get());  // leave no dangling canvas behind
    }

    void drawPolygonCounts_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("filled");
        QTest::newRow("no points") << 0 << false;
        QTest::newRow("one point") << 1 << false;
        // With fewer than four points, the points are only joined by segments. Three points give
        // two segments.
        QTest::newRow("three points: two segments") << 3 << false;
        QTest::newRow("four points: filled") << 4 << true;
        QTest::newRow("ten points: filled") << 10 << true;
        // Ten points still fill, eleven do not. Outside 4 to 10, only the outline is drawn.
        QTest::newRow("eleven points: ten segments") << 11 << false;
        QTest::newRow("thirty points") << 30 << false;
    }
    void drawPolygonCounts()
    {
        QFETCH(int, count);
        QFETCH(bool, filled);
        QList<QPoint> points;
        // The y values vary with i, so consecutive points differ and every segment is a distinct
        // op.
        for (int i = 0; i < 30; ++i) points.append(QPoint(10 + 7 * i, 40 + (i % 3) * 11 - i));
        dc().SetFillPattern(1, 3);
        dc().SetDrawColor(14);

        dc().DrawPolygon(std::uint16_t(count), block(points));

        // For example, 11 points give 10 segments. For 0 points, qMax keeps the count at 0 rather
        // than -1.
        const int segments = qMax(0, count - 1);
        const QList<DrawOp> &ops = m_rec->ops;
        // The outline segments come first. A filled polygon adds exactly one Polygon op after
        // them.
        QCOMPARE(ops.size(), segments + (filled ? 1 : 0));
        for (int i = 0; i < segments; ++i) {
            QCOMPARE(ops[i].kind, DrawOp::Line);
            QCOMPARE(ops[i].points, (QList<QPoint>{points[i], points[i + 1]}));
            QCOMPARE(ops[i].pen.color, dc().PaletteColor(14));
        }
        if (filled) {
            QCOMPARE(ops.last().kind, DrawOp::Polygon);
            // The fill takes only the first count points of the block, not all 30.
            QCOMPARE(ops.last().points, points.first(count));
            QCOMPARE(ops.last().brush, (Brush{dc().PaletteColor(3), BrushStyle::Solid}));
        }
        // The pen ends on the last point drawn. For 0 points the expected position is still the
        // first point, since qMax keeps the index at 0.
        QCOMPARE(m_rec->penPos(), points[qMax(0, count - 1)]);
    }

    // Callers close a shape by repeating its last corner; the repeat adds nothing.
    void repeatedPointAddsNothing()
    {
        const QPoint a(5, 5), b(38, 12), c(14, 40);
        auto draw = [&](const QList<QPoint> &corners) {
            // Each call builds its own surface and so rebinds the shared context to a new image.
            // The result is copied out before the surface dies.
            PixelSurface surface;
            dc().SetFillPattern(1, 4);
            dc().SetDrawColor(14);
            dc().DrawPolygon(std::uint16_t(corners.size()), block(corners));
            return QImage(surface.done());
        };
        const QImage closedOnFirst = draw({a, b, c, a});
        // Pixel (18, 18) lies inside triangle a, b, c, so it takes the fill colour. Corner c takes
        // the pen colour.
        QCOMPARE(closedOnFirst.pixel(18, 18), opaque(dc().PaletteColor(4)));
        QCOMPARE(closedOnFirst.pixel(c), opaque(dc().PaletteColor(14)));
        // Repeating the last corner, or the first, gives exactly the same pixels as closing on the
        // first.
        QCOMPARE(draw({a, b, c, c}), closedOnFirst);
        QCOMPARE(draw({a, a, b, c}), closedOnFirst);
    }

    void polygonAfterCircleIsUnfilled()
    {
        dc().SetFillPattern(1, 4);
        dc().SetDrawColor(2);
        // The circle's box is the centre ± the radius: (80, 30) to (120, 70). It has a clear brush
        // though the fill pattern is solid.
        dc().DrawCircle(100, 50, 20);
        QCOMPARE(m_rec->ops.size(), 1);
        QCOMPARE(m_rec->ops[0].kind, DrawOp::Ellipse);
        QCOMPARE(m_rec->ops[0].points, (QList<QPoint>{{80, 30}, {120, 70}}));
        QCOMPARE(m_rec->ops[0].brush.style, BrushStyle::Clear);
        QCOMPARE(m_rec->ops[0].pen.color, dc().PaletteColor(2));
        // The canvas's brush stays clear after the circle, so later fills see that state.
        QCOMPARE(m_rec->brush.style, BrushStyle::Clear);

        // The new surface rebinds the context, and its InitDrawing resets the fill, so the pattern
        // is set again here.
        PixelSurface surface;
        dc().SetFillPattern(1, 4);
        dc().SetDrawColor(2);
        dc().DrawCircle(40, 40, 3);
        // Five points would normally be filled, but after a circle the polygon is only outlined.
        dc().DrawPolygon(5, block({{5, 5}, {30, 5}, {30, 30}, {5, 30}, {5, 30}}));
        const QImage &image = surface.done();
        // The polygon's inside stays transparent, yet its edges, including the one from (5, 30)
        // back to (5, 5), take pen colour 2.
        QCOMPARE(image.pixel(17, 17), QRgb(0));
        QCOMPARE(image.pixel(17, 5), opaque(dc().PaletteColor(2)));
        QCOMPARE(image.pixel(5, 17), opaque(dc().PaletteColor(2)));  // the closing edge
    }

    // The ellipse's box excludes its right and bottom edges.
    void circleStaysInsideItsBox()
    {
        PixelSurface surface;
        dc().SetDrawColor(9);
        // The box runs from 12, 14 to 28, 30. With the right and bottom edges excluded, the lit
        // pixels end at 27, 29.
        dc().DrawCircle(20, 22, 8);
        const QList<QPoint> pixels = painted(surface.done());
        QRect bounds;
        for (const QPoint &p : pixels) bounds |= QRect(p, QSize(1, 1));
        QCOMPARE(bounds, QRect(QPoint(12, 14), QPoint(27, 29)));
        // Only the outline is drawn. The centre pixel is untouched.
        QCOMPARE(surface.image.pixel(20, 22), QRgb(0));
    }

    void writeTextInPenColour()
    {
        // The entry is changed before selecting it, so the text colour must come from SetDrawColor
        // reading the entry now.
        dc().SetPaletteEntry(15, 240, 230, 220);
        dc().SetDrawColor(15);
        dc().WriteText(30, 40, QStringLiteral("V'"));
        QCOMPARE(m_rec->ops.size(), 1);
        QCOMPARE(m_rec->ops[0].kind, DrawOp::Text);
        QCOMPARE(m_rec->ops[0].points, QList<QPoint>{QPoint(30, 40)});
        QCOMPARE(m_rec->ops[0].text, QStringLiteral("V'"));
        // The text op carries the pen's colour as its font colour, and the canvas's font keeps it.
        QCOMPARE(m_rec->ops[0].font.color, layout(240, 230, 220));
        QCOMPARE(m_rec->font.color, layout(240, 230, 220));
    }

    void fillBarPixels_data()
    {
        QTest::addColumn<int>("pattern");
        QTest::addColumn<QRect>("corners");  // x1, y1 to x2, y2, both inside
        QTest::addColumn<QList<QPoint>>("expected");
        const QRect tenByTen(QPoint(0, 0), QPoint(9, 9));
        // Solid fill lights every pixel from corner to corner inclusive: 10 by 10 is 100 pixels.
        QTest::newRow("solid: 100 pixels") << 1 << tenByTen << grid(range(0, 9), range(0, 9));
        QTest::newRow("one-row bar") << 1 << QRect(QPoint(3, 4), QPoint(5, 4)) << grid(range(3, 5), {4});
        // Wide dots fall on multiples of 5 in image coordinates. For a bar whose corner is 9, 9,
        // the expected grid includes the dots at 10.
        QTest::newRow("wide dots: 9 pixels") << 10 << tenByTen << grid({0, 5, 10}, {0, 5, 10});
        // Dots do not start at the bar's corner. A bar from 3 to 12 gets only the image-grid dots
        // at 5 and 10.
        QTest::newRow("wide dots away from the origin")
            << 10 << QRect(QPoint(3, 3), QPoint(12, 12)) << grid({5, 10}, {5, 10});
        // Close dots fall on every second pixel: 0, 2 and so on up to 10, giving 36 pixels.
        QTest::newRow("close dots") << 11 << tenByTen << grid(range(0, 10, 2), range(0, 10, 2));
        QTest::newRow("clear pattern paints nothing") << 0 << tenByTen << QList<QPoint>();
    }
    void fillBarPixels()
    {
        QFETCH(int, pattern);
        QFETCH(QRect, corners);
        QFETCH(QList<QPoint>, expected);
        PixelSurface surface;
        dc().SetFillPattern(pattern, 12);
        dc().FillBar(corners.left(), corners.top(), corners.right(), corners.bottom());
        const QImage &image = surface.done();
        // The painted set must equal the expected one exactly, in row-major order. No extra pixel
        // may be lit.
        QCOMPARE(painted(image), expected);
        for (const QPoint &p : expected) QCOMPARE(image.pixel(p), opaque(dc().PaletteColor(12)));
    }

    // Hatch patterns paint lines in the fill colour and leave the gaps as they were.
    void hatchPatterns_data()
    {
        QTest::addColumn<int>("pattern");
        // Image y runs downward, so (1, -1) is a line rising to the right.
        QTest::addColumn<QPoint>("along");  // one step along the hatch lines
        QTest::newRow("2 horizontal lines") << 2 << QPoint(1, 0);
        QTest::newRow("9 vertical lines") << 9 << QPoint(0, 1);
        QTest::newRow("3 rising to the right") << 3 << QPoint(1, -1);
        QTest::newRow("4 rising to the right") << 4 << QPoint(1, -1);
        QTest::newRow("5 falling to the right") << 5 << QPoint(1, 1);
        QTest::newRow("6 falling to the right") << 6 << QPoint(1, 1);
    }
    void hatchPatterns()
    {
        QFETCH(int, pattern);
        QFETCH(QPoint, along);
        PixelSurface surface;
        dc().SetFillPattern(pattern, 4);
        // Corners 0 to 23 inclusive give a 24 by 24 bar, matching the QRect below.
        dc().FillBar(0, 0, 23, 23);
        const QImage &image = surface.done();
        const QRect bar(0, 0, 24, 24);
        const QList<QPoint> pixels = painted(image);
        QVERIFY(!pixels.isEmpty());
        // Fewer than half the pixels are painted, so the hatch leaves gaps and is not a solid
        // fill.
        QVERIFY2(pixels.size() < 24 * 24 / 2, "the gaps must stay unpainted");
        for (const QPoint &p : pixels) {
            QVERIFY(bar.contains(p));
            QCOMPARE(image.pixel(p), opaque(dc().PaletteColor(4)));
            // Each lit pixel's neighbour along the hatch, if inside the bar, is lit too, so the
            // lines run unbroken to the bar's edges.
            if (bar.contains(p + along)) QVERIFY2(qAlpha(image.pixel(p + along)) != 0, "line broken");
        }
    }

    void thinLineLeavesOutLastPixel_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::newRow("rightward") << QPoint(5, 5) << QPoint(30, 5);
        QTest::newRow("leftward") << QPoint(30, 7) << QPoint(5, 7);
        QTest::newRow("downward") << QPoint(9, 5) << QPoint(9, 40);
        QTest::newRow("upward") << QPoint(11, 40) << QPoint(11, 5);
        QTest::newRow("shallow, right and down") << QPoint(2, 20) << QPoint(40, 31);
        QTest::newRow("shallow, left and up") << QPoint(40, 31) << QPoint(2, 20);
        QTest::newRow("steep, left and up") << QPoint(30, 45) << QPoint(20, 10);
        QTest::newRow("diagonal, left and down") << QPoint(40, 2) << QPoint(10, 32);
    }
    void thinLineLeavesOutLastPixel()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        auto line = [](QPoint a, QPoint b) {
            PixelSurface surface;
            dc().SetDrawColor(4);
            dc().DrawLine(a.x(), a.y(), b.x(), b.y());
            return QImage(surface.done());
        };
        const QImage image = line(from, to);
        QList<QPoint> pixels = painted(image);
        // The start pixel is lit and the end pixel is left out.
        QCOMPARE(image.pixel(from), opaque(dc().PaletteColor(4)));
        QCOMPARE(image.pixel(to), QRgb(0));
        // One pixel for each step along the longer axis, without the end. For example, (2, 20) to
        // (40, 31) gives 38 pixels.
        QCOMPARE(pixels.size(), qMax(qAbs(to.x() - from.x()), qAbs(to.y() - from.y())));
        const QRect box(QPoint(qMin(from.x(), to.x()), qMin(from.y(), to.y())),
                        QPoint(qMax(from.x(), to.x()), qMax(from.y(), to.y())));
        for (const QPoint &p : pixels) QVERIFY(box.contains(p));

        // Drawn the other way it is the same line, with the other end left out.
        QList<QPoint> reversed = painted(line(to, from));
        pixels.append(to);
        reversed.append(from);
        std::sort(pixels.begin(), pixels.end(), lessRowMajor);
        std::sort(reversed.begin(), reversed.end(), lessRowMajor);
        QCOMPARE(reversed, pixels);
    }

    // The gaps of a thin dotted pen take the colour of the last fill under a solid brush.
    void dottedPenGaps_data()
    {
        QTest::addColumn<bool>("solidBrush");
        QTest::addColumn<bool>("leftward");
        QTest::newRow("solid brush fills the gaps") << true << false;
        QTest::newRow("solid brush fills the gaps, drawn leftward") << true << true;
        QTest::newRow("clear brush leaves the gaps") << false << false;
    }
    void dottedPenGaps()
    {
        QFETCH(bool, solidBrush);
        QFETCH(bool, leftward);
        PixelSurface surface;
        dc().SetFillPattern(1, 3);
        // A one-pixel fill in palette 3 leaves a solid brush of that colour behind. The dotted
        // pen's gaps show it.
        dc().FillBar(0, 40, 0, 40);  // takes palette 3 into the brush
        // Brush kind 1 switches the brush, and with it the gaps stay transparent, as the expected
        // gap colour shows.
        if (!solidBrush) dc().SetBrushKind(1);
        // Style 2 is dotted and width 1. A wider pen draws solid instead (see widePenDrawsSolid).
        dc().SetLineKind(2, 0, 1);
        dc().SetDrawColor(14);
        // Drawing leftward swaps the ends, so the left-out pixel and the scanned range move with
        // it.
        const int start = leftward ? 40 : 2, end = leftward ? 2 : 40;
        dc().DrawLine(start, 5, end, 5);
        const QImage &image = surface.done();
        const QRgb gap = solidBrush ? opaque(dc().PaletteColor(3)) : QRgb(0);
        QCOMPARE(image.pixel(start, 5), opaque(dc().PaletteColor(14)));
        QCOMPARE(image.pixel(end, 5), QRgb(0));
        int dots = 0, gaps = 0;
        // The scan covers every drawn pixel but the end. Rightward that is 2 to 39, leftward 3 to
        // 40.
        for (int x = qMin(start, end + 1); x <= qMax(start, end - 1); ++x) {
            const QRgb p = image.pixel(x, 5);
            if (p == opaque(dc().PaletteColor(14)))
                ++dots;
            else if (p == gap)
                ++gaps;
            else
                QFAIL(qPrintable(QStringLiteral("pixel %1 is %2").arg(x).arg(p, 8, 16)));
        }
        QVERIFY(dots > 0);
        QVERIFY(gaps > 0);
        // The rows above and below stay clear, so the thin pen lights a single row.
        QCOMPARE(image.pixel(20, 4), QRgb(0));
        QCOMPARE(image.pixel(20, 6), QRgb(0));
    }

    void widePenDrawsSolid_data()
    {
        QTest::addColumn<int>("style");
        QTest::newRow("dashed") << 1;
        QTest::newRow("dotted") << 2;
        QTest::newRow("dash-dot") << 3;
        QTest::newRow("dash-dot-dot") << 4;
    }
    void widePenDrawsSolid()
    {
        QFETCH(int, style);
        PixelSurface surface;
        // Brush kind 1, as in dottedPenGaps, so any solid run comes from the pen and not from gap
        // colouring.
        dc().SetBrushKind(1);
        dc().SetLineKind(std::uint8_t(style), 0, 3);
        dc().SetDrawColor(10);
        dc().DrawLine(4, 10, 44, 10);
        const QImage &image = surface.done();
        for (int x = 4; x < 44; ++x)
            for (int y = 9; y <= 11; ++y) QCOMPARE(image.pixel(x, y), opaque(dc().PaletteColor(10)));
    }

    // Pen modes act on lines and on the inside of polygons, pixel by pixel.
    void rasterModes_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QRgb>("expected");
        // pen is palette entry 5 (red 0xF0, green 0x0F, blue 0x33) written in QRgb order, and dst
        // is the background. Each result is a bitwise mix of the two.
        const quint32 pen = 0xF00F33, dst = 0x123456;
        // Bitwise operations act bit by bit, so the channel order does not change them. For
        // example, mode 14 gives 0xF00F33 ^ 0x123456 = 0xE23B65.
        const quint32 results[16] = {
            pen,           // 0 is copy
            0xFFFFFF,      // white
            dst,           // no-op
            ~dst,          // invert
            pen,           // copy
            ~pen,          // inverted copy
            pen | ~dst,    // merge pen and inverted surface
            pen & ~dst,    // mask pen and inverted surface
            ~pen | dst,    // merge inverted pen
            ~pen & dst,    // mask inverted pen
            pen | dst,     // merge
            ~(pen | dst),  // inverted merge
            pen & dst,     // mask
            ~(pen & dst),  // inverted mask
            pen ^ dst,     // exclusive or
            ~(pen ^ dst),  // inverted exclusive or
        };
        const char *names[16] = {"0 copy instead of black",
                                 "1 white",
                                 "2 no-op",
                                 "3 invert",
                                 "4 copy",
                                 "5 inverted copy",
                                 "6 merge pen, not surface",
                                 "7 mask pen, not surface",
                                 "8 merge not pen",
                                 "9 mask not pen",
                                 "10 merge",
                                 "11 not merge",
                                 "12 mask",
                                 "13 not mask",
                                 "14 exclusive or",
                                 "15 not exclusive or"};
        for (int m = 0; m < 16; ++m)
            QTest::newRow(names[m]) << m << QRgb(0xFF000000u | (results[m] & 0xFFFFFFu));
    }
    void rasterModes()
    {
        QFETCH(int, mode);
        QFETCH(QRgb, expected);
        // Colour values hold red in the low byte; QRgb holds it in the third.
        PixelSurface surface(QColor(0x12, 0x34, 0x56), 48, 48, QImage::Format_RGB32);
        dc().SetPaletteEntry(5, 0xF0, 0x0F, 0x33);
        dc().SetFillPattern(1, 5);
        dc().SetLineKind(0, std::uint16_t(mode), 1);
        dc().SetDrawColor(5);
        dc().DrawLine(2, 2, 40, 2);
        // The polygon is solid in the same entry, so the mode must act on its inside as on the
        // line.
        dc().DrawPolygon(4, block({{4, 10}, {30, 10}, {30, 30}, {4, 30}}));
        const QImage &image = surface.done();
        QCOMPARE(image.pixel(20, 2), expected);
        QCOMPARE(image.pixel(17, 20), expected);
        // A pixel between the line and the polygon keeps the background, so neither figure spills
        // over it.
        QCOMPARE(image.pixel(20, 5), qRgb(0x12, 0x34, 0x56));
    }

    void rasterModesTwice_data()
    {
        QTest::addColumn<int>("mode");
        // Each of these modes undoes itself: drawing the same lines twice must bring back the
        // first image.
        QTest::newRow("exclusive or") << 14;
        QTest::newRow("inverted exclusive or") << 15;
        QTest::newRow("invert") << 3;
    }
    void rasterModesTwice()
    {
        QFETCH(int, mode);
        PixelSurface surface(QColor(0x12, 0x34, 0x56), 48, 48, QImage::Format_RGB32);
        const QImage before = surface.image.copy();
        dc().SetLineKind(0, std::uint16_t(mode), 1);
        dc().SetDrawColor(12);
        for (int pass = 0; pass < 2; ++pass) {
            dc().DrawLine(3, 3, 40, 25);
            dc().DrawLine(40, 40, 3, 30);
            // The first pass must change the image, or a mode that did nothing would pass the
            // final check too.
            if (pass == 0) QVERIFY(surface.done() != before);
        }
        QCOMPARE(surface.done(), before);
    }

    void nopModeDrawsNothing()
    {
        PixelSurface surface(QColor(0x12, 0x34, 0x56), 48, 48, QImage::Format_RGB32);
        const QImage before = surface.image.copy();
        // Mode 2 is the no-op: the line, the polygon's fill and the circle must leave the image as
        // it was.
        dc().SetLineKind(0, 2, 1);
        dc().SetDrawColor(12);
        dc().SetFillPattern(1, 4);
        dc().DrawLine(3, 3, 40, 25);
        dc().DrawPolygon(4, block({{4, 10}, {30, 10}, {30, 30}, {4, 30}}));
        dc().SetFillPattern(1, 4);
        dc().DrawCircle(24, 24, 10);
        QCOMPARE(surface.done(), before);
    }

    // FillRect paints with the brush alone: no pen, no pen mode, and not its right and bottom edge.
    void fillRectExcludesRightAndBottom_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("copy") << 0;
        QTest::newRow("exclusive-or pen") << 14;
    }
    void fillRectExcludesRightAndBottom()
    {
        QFETCH(int, mode);
        PixelSurface surface;
        dc().SetLineKind(0, std::uint16_t(mode), 1);
        // The brush is set straight on the canvas. FillRect is called on the canvas too, bypassing
        // the context's fill state.
        surface.canvas.brush = Brush{Rgb(0, 0, 200), BrushStyle::Solid};
        // Edges 2, 3 to 7, 9 are exclusive on the right and bottom: x 2 to 6 and y 3 to 8 are
        // painted.
        surface.canvas.FillRect(Edges{2, 3, 7, 9});
        const QImage &image = surface.done();
        QCOMPARE(painted(image), grid(range(2, 6), range(3, 8)));
        // Under an exclusive-or pen the corner pixel is still the exact brush colour, so the pen
        // mode plays no part.
        QCOMPARE(image.pixel(2, 3), qRgb(0, 0, 200));
    }

    void textBackground_data()
    {
        QTest::addColumn<bool>("solidBrush");
        QTest::newRow("solid brush: box behind the text") << true;
        QTest::newRow("clear brush: no box") << false;
    }
    void textBackground()
    {
        QFETCH(bool, solidBrush);
        PixelSurface surface(Qt::transparent, 120, 40);
        // Only the brush differs between the rows. Its style decides whether a box is painted
        // behind the text.
        surface.canvas.brush = Brush{Rgb(0, 0, 255), solidBrush ? BrushStyle::Solid : BrushStyle::Clear};
        // Slot 1 at 12 points, large enough for "Hello" to leave both ink and box pixels.
        dc().SetTextFont(1, 0, 12);
        dc().SetDrawColor(4);
        dc().WriteText(5, 5, QStringLiteral("Hello"));
        const QImage &image = surface.done();
        int box = 0, ink = 0;
        for (const QPoint &p : painted(image)) {
            QVERIFY2(p.x() >= 5 && p.y() >= 5, "text starts at its top-left corner");
            if (image.pixel(p) == qRgb(0, 0, 255)) ++box;
            if (image.pixel(p) == opaque(dc().PaletteColor(4))) ++ink;
        }
        QVERIFY(ink > 0);
        if (solidBrush) {
            QCOMPARE(image.pixel(5, 5), qRgb(0, 0, 255));
            // The solid box covers more pixels than the letters, and its corner pixel is at the
            // text's top-left.
            QVERIFY(box > ink);
        } else {
            QCOMPARE(image.pixel(5, 5), QRgb(0));
            QCOMPARE(box, 0);
        }
    }

    // Lines handed over together light what they light one by one, on any surface: a pixmap
    // is drawn on as a file or a printer is.
    void linesTogetherAsOneByOne_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("mode");
        for (int width : {1, 2, 3, 5}) {
            QTest::addRow("width %d, copy", width) << width << int(PenMode::Copy);
            QTest::addRow("width %d, xor", width) << width << int(PenMode::Xor);
        }
    }
    void linesTogetherAsOneByOne()
    {
        QFETCH(int, width);
        QFETCH(int, mode);
        QList<QLine> lines;
        // Short dashes every way round a centre, some of them overlapping, and one of no length.
        for (int k = 0; k < 24; ++k) {
            const QPoint centre(40 + 7 * (k % 6), 30 + 9 * (k / 6));
            // Angles step by 0.27 radians, with ends rounded to whole pixels about 9 away from the
            // centre.
            const QPoint run(int(std::lround(9 * std::cos(k * 0.27))), int(std::lround(9 * std::sin(k * 0.27))));
            lines << QLine(centre, centre + run) << QLine(centre - run, centre);
        }
        // A line of no length must also match one-by-one drawing.
        lines << QLine(5, 5, 5, 5);
        QPixmap together(100, 80), oneByOne(100, 80);
        together.fill(Qt::darkCyan);
        oneByOne.fill(Qt::darkCyan);
        {
            PainterCanvas a(&together), b(&oneByOne);
            for (PainterCanvas *canvas : {&a, &b}) {
                canvas->pen = Pen{Rgb(250, 200, 10), PenStyle::Solid, PenMode(mode), width};
                canvas->brush.style = BrushStyle::Clear;
            }
            a.Lines(lines);
            // The qualified call skips the override and runs the base class's Lines, which the
            // test takes as the one-by-one reference.
            b.Canvas::Lines(lines);
            // After a batch the pen rests at the last line's end, as after one-by-one drawing.
            QCOMPARE(a.penPos(), lines.last().p2());
            QCOMPARE(b.penPos(), lines.last().p2());
        }
        // Both are converted to images, so the comparison is pixel by pixel.
        QCOMPARE(together.toImage(), oneByOne.toImage());
    }

    // The paint box's image takes short cuts: the pixels a figure covers are found once and
    // set again at the next repaint, single pixels are written directly and texts are laid out
    // once. A pixmap gets every figure from QPainter itself. Both must show the same pixels
    // after any mix of figures, pens, brushes, raster modes and colours.
    void imageShortCutsPaintAsQPainter_data()
    {
        QTest::addColumn<quint32>("seed");
        // Fixed seeds make each failing row repeat exactly.
        for (quint32 seed : {1u, 2u, 3u, 4u, 5u, 6u}) QTest::addRow("seed %u", seed) << seed;
    }
    void imageShortCutsPaintAsQPainter()
    {
        QFETCH(quint32, seed);
        const QSize size(150, 110);
        QImage image(size, QImage::Format_RGB32);
        QPixmap pixmap(size);
        image.fill(Qt::darkCyan);
        pixmap.fill(Qt::darkCyan);
        // The same commands go to an image, which takes the short cuts, and to a pixmap, which
        // draws each figure through QPainter.
        PainterCanvas shortCuts(&image), plain(&pixmap);
        QRandomGenerator random(seed);
        // bounded's upper end is exclusive, so points run from -20 to 170 and from -20 to 130,
        // past the 150 by 110 surface, and clipping is exercised.
        auto point = [&random] { return QPoint(random.bounded(-20, 171), random.bounded(-20, 131)); };
        // A few figures, each drawn many times in other colours and with other pens.
        QList<QList<QPoint>> figures;
        for (int i = 0; i < 12; ++i) {
            QList<QPoint> points;
            // Each figure gets 2 to 6 points. Cases 1 and 5 read figure[1], so at least two are
            // needed.
            for (int n = random.bounded(2, 7); n > 0; --n) points.append(point());
            figures.append(points);
        }
        const QStringList texts = {QStringLiteral("P`"), QStringLiteral("Q=i"),
                                   QStringLiteral("Intersección")};
        const QStringList faces = {QStringLiteral("Arial"), QStringLiteral("MS Serif")};
        auto colour = [&random] { return ColorValue(random.generate() & 0xFFFFFF); };
        for (int step = 1; step <= 400; ++step) {
            const QList<QPoint> &figure = figures[random.bounded(int(figures.size()))];
            // Style 0 to 6 and width 1 to 4. The random values are drawn once, before both
            // canvases use them, so both get the same ones.
            Pen pen{colour(), PenStyle(random.bounded(7)), PenMode::Copy, random.bounded(1, 5)};
            // In one step out of four, a random raster mode from 0 to 15 replaces Copy.
            if (random.bounded(4) == 0) pen.mode = PenMode(random.bounded(16));
            const Brush brush{colour(), BrushStyle(random.bounded(8))};
            const Font font{faces[random.bounded(2)], random.bounded(8, 15), 1, colour()};
            const int kind = random.bounded(6);
            const QString text = texts[random.bounded(int(texts.size()))];
            // Each step sets the same pen, brush and font on both canvases, so only the way they
            // draw differs.
            for (PainterCanvas *canvas : {&shortCuts, &plain}) {
                canvas->pen = pen;
                canvas->brush = brush;
                canvas->font = font;
                switch (kind) {
                    case 0:
                        // The loop starts with the first point itself, so the first LineTo has no
                        // length.
                        canvas->MoveTo(figure[0].x(), figure[0].y());
                        for (const QPoint &p : figure) canvas->LineTo(p.x(), p.y());
                        break;
                    case 1:
                        canvas->Ellipse(figure[0].x(), figure[0].y(), figure[1].x(), figure[1].y());
                        break;
                    case 2:
                        canvas->Polygon(figure);
                        break;
                    case 3:
                        for (const QPoint &p : figure) canvas->SetPixel(p.x(), p.y(), pen.color);
                        break;
                    case 4:
                        canvas->TextOut(figure[0].x(), figure[0].y(), text);
                        break;
                    case 5: {
                        // Separate lines as a hidden line's dashes are: the same short run at
                        // many places, and the figure's own long ones; a pixmap draws them one
                        // by one.
                        QList<QLine> lines;
                        // A run one twelfth of the figure's first edge. Integer division may make
                        // it zero, giving lines of no length.
                        const QPoint run = (figure[1] - figure[0]) / 12;
                        for (const QPoint &p : figure) lines << QLine(p, p + run) << QLine(p + run, p - run);
                        for (qsizetype k = 1; k < figure.size(); ++k) lines << QLine(figure[k - 1], figure[k]);
                        // The pixmap is drawn through the base class's Lines, one by one, as in
                        // linesTogetherAsOneByOne.
                        if (canvas == &plain)
                            canvas->Canvas::Lines(lines);
                        else
                            canvas->Lines(lines);
                        break;
                    }
                }
            }
            // Both canvases are ended after every step, so their pending painting lands before the
            // pixels are compared.
            shortCuts.end();
            plain.end();
            // The pixmap is converted to RGB32 to match the image's format, since QImage equality
            // also compares formats.
            const QImage expected = pixmap.toImage().convertToFormat(QImage::Format_RGB32);
            // The check runs after every step, so a failure names the first figure whose pixels
            // differ.
            QVERIFY2(image == expected,
                     qPrintable(QStringLiteral("pixels differ after figure %1").arg(step)));
        }
    }
};

// Supplies main and creates the Qt application object that the QPixmap and font tests need before
// they run.
QTEST_MAIN(TestDelgraph)
#include "tst_delgraph.moc"
