// Fuzzing the plate file reader: whatever the bytes, reading them gives a plate or a message
// naming the file, never both; a plate read is written back and read again to the same values
// and equations; and its two planes meet in a line whose points lie on both, or in none, with
// classes that agree with each other.
#include <QByteArray>
#include <QString>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "plates/platefile.h"
#include "plates/space.h"

namespace {

// The bytes are read from memory; the name only has to open any error message.
const QString kName = QStringLiteral("fuzz.merlado");

// Prints the reason and the bytes, then aborts, so that the fuzzer keeps this input as a crash.
[[noreturn]] void fail(const char *what, const QByteArray &bytes)
{
    std::fprintf(stderr, "plate file reader: %s\n%s\n", what, bytes.constData());
    std::abort();
}

double offPlane(const std::array<double, 4> &e, plates::Vec3 p)
{
    // The residual of the plane equation e0·x + e1·depth + e2·height = e3; it is a true distance
    // only when (e0, e1, e2) has length 1.
    return std::fabs(e[0] * p.x + e[1] * p.depth + e[2] * p.height - e[3]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace plates;
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const PlateFileRead read = ReadPlateBytes(bytes, kName);
    // Exactly one of a plate and a message must come back.
    if (read.plate.has_value() == !read.error.isEmpty()) fail("a plate and a message, or neither", bytes);
    if (!read.plate) {
        if (!read.error.startsWith(kName + QLatin1String(": ")))
            fail("a message that does not name the file", bytes);
        return 0;
    }

    const PlateFile &plate = *read.plate;
    // On a failed round trip the bytes printed are the written ones, since they are what the
    // reader refused or misread.
    const QByteArray written = PlateFileBytes(plate);
    const PlateFileRead back = ReadPlateBytes(written, kName);
    if (!back.plate) fail(qPrintable(QStringLiteral("written back, refused: ") + back.error), written);
    if (back.plate->title != plate.title || back.plate->P.values() != plate.P.values() ||
        back.plate->Q.values() != plate.Q.values() || back.plate->P.equation() != plate.P.equation() ||
        back.plate->Q.equation() != plate.Q.equation())
        fail("written back, read as something else", written);

    const PlaneMeeting m = MeetPlanes(plate.P, plate.Q);
    // Checked before the switch, although only a meeting in a line needs it.
    const bool sorted = std::is_sorted(m.classes.begin(), m.classes.end());
    switch (m.kind) {
        case PlaneMeeting::SamePlane:
            // Planes that coincide have class 0 and no list of classes; parallel ones have class
            // 10 alone.
            if (m.lineClass != 0 || !m.classes.isEmpty()) fail("the same plane with a class", bytes);
            return 0;
        case PlaneMeeting::Parallel:
            if (m.lineClass != 10 || m.classes != QList<int>{10})
                fail("parallel planes not of class 10", bytes);
            return 0;
        case PlaneMeeting::Line:
            break;
    }
    // A meeting line's classes must be sorted, not empty, include the line's own class and that
    // class must lie from 1 to 9.
    if (!sorted || m.classes.isEmpty() || !m.classes.contains(m.lineClass) || m.lineClass < 1 ||
        m.lineClass > 9)
        fail("classes that disagree", bytes);
    // Class 8 comes with exactly one other class, and every other class stands alone.
    if ((m.lineClass == 8) != (m.classes.size() == 2)) fail("class 8 without its direction class", bytes);
    const Vec3 a = m.line.point, d = m.line.direction;
    // The direction's squared length must be 1 within 1e-12, so a point at t along it is t units
    // from the base point.
    if (!std::isfinite(a.x) || !std::isfinite(a.depth) || !std::isfinite(a.height) ||
        std::fabs(d.x * d.x + d.depth * d.depth + d.height * d.height - 1) > 1e-12)
        fail("a line that is not a point and a unit direction", bytes);
    for (double t : {0.0, 1000.0, -1000.0}) {
        const Vec3 p{a.x + t * d.x, a.depth + t * d.depth, a.height + t * d.height};
        // The tolerance grows with the point's distance from the origin: a point 5000 units out
        // may be off a plane by up to 0.005, one near the origin by 1e-6.
        const double allowed = 1e-6 * std::max(1.0, std::hypot(p.x, p.depth, p.height));
        if (offPlane(plate.P.equation(), p) > allowed || offPlane(plate.Q.equation(), p) > allowed)
            fail("a point of the line off a plane", bytes);
    }
    return 0;
}
