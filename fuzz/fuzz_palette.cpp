// Fuzzing the palette file reader: whatever the file holds and however long it is, reading it
// either sets all 16 entries to its first 48 bytes, or stops with "Read beyond end of file"
// (error 100) after setting the entries that it holds in full, leaving the rest as they were.
#include <unistd.h>

#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "delgraph/context.h"

namespace {

const char *const kFileName = "pruebas.pal";  // read from the current folder, by bare name
char directory[] = "/tmp/merlado-fuzz-XXXXXX";

void cleanUp()
{
    ::unlink(kFileName);
    ::rmdir(directory);
}

[[noreturn]] void fail(const char *what, int entry)
{
    std::fprintf(stderr, "palette reader: %s (entry %d)\n", what, entry);
    std::abort();
}

// The byte at `at`, or 0 past the end.
std::uint8_t byteAt(const std::uint8_t *data, std::size_t size, std::size_t at)
{
    return at < size ? data[at] : 0;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // A private folder of our own, so that parallel runs and other files stay apart.
    if (!::mkdtemp(directory) || ::chdir(directory) != 0) {
        std::perror("merlado-fuzz: temporary folder");
        std::exit(1);
    }
    std::atexit(cleanUp);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace delgraph;
    DrawingContext dc;
    FILE *file = std::fopen(kFileName, "wb");
    if (!file || (size && std::fwrite(data, 1, size, file) != size) || std::fclose(file) != 0) {
        std::perror("merlado-fuzz: writing the palette file");
        std::exit(1);
    }

    // Every entry starts as the complement of what the file would put there, so that an entry
    // that is set, or set from the wrong bytes, cannot pass for one left alone.
    for (std::uint16_t i = 0; i < 16; ++i)
        dc.SetPaletteEntry(i, std::uint8_t(~byteAt(data, size, 3 * i)),
                           std::uint8_t(~byteAt(data, size, 3 * i + 1)),
                           std::uint8_t(~byteAt(data, size, 3 * i + 2)));
    const PaletteRecord before = dc.CurrentPalette();

    bool stopped = false;
    try {
        dc.LoadPalette(QString::fromLatin1(kFileName));
    } catch (const InOutError &e) {
        if (e.code() != 100)
            fail(qPrintable(QStringLiteral("error %1: %2").arg(e.code()).arg(e.message())), -1);
        if (e.message() != QLatin1String("Read beyond end of file")) fail("wrong message for error 100", -1);
        stopped = true;
    }
    if (stopped != (size < 48))
        fail(stopped ? "error although all 48 bytes are there" : "no error for a short file", -1);

    const std::size_t whole = size / 3;  // records the file holds in full
    for (std::uint16_t i = 0; i < 16; ++i) {
        const ColorValue now = dc.PaletteColor(std::uint8_t(i));
        if (i < whole && now != Rgb(data[3 * i], data[3 * i + 1], data[3 * i + 2]))
            fail("entry not set from its bytes", i);
        if (i >= whole && now != before.colors[i]) fail("entry beyond the end changed", i);
    }
    if (int(dc.CurrentPalette().size) != 16) fail("palette size changed", -1);
    return 0;
}
