// The paint box a plate must show, read from the references kept in tests/pixels/ rather than
// drawn: what a test compares a drawing with comes from outside the drawing code.
// A reference stores only what the plate adds: pixels that still show the background picture are
// left transparent, which keeps the files small.
#pragma once

#include <QImage>
#include <QString>

#include "plates/catalogue.h"
#include "plates/startup.h"

// The paint box as it looks with the background picture alone on it.
inline QImage PictureAlone()
{
    return plates::LoadBackgroundPicture()
        .copy(0, 0, plates::kPaintBoxWidth, plates::kPaintBoxHeight)
        .convertToFormat(QImage::Format_RGB32);
}

// The file name of the reference of a plate, by its smaller code: "plate12.png".
inline QString ReferenceName(int plate)
{
    return QStringLiteral("plate%1.png").arg(plate);
}

// The paint box a reference stands for: the picture wherever the reference is transparent.
inline QImage PaintBoxOf(const QImage &reference)
{
    QImage out = PictureAlone();
    const QImage ref = reference.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x)
            if (qAlpha(ref.pixel(x, y)) != 0) out.setPixel(x, y, ref.pixel(x, y));
    return out;
}

// The kept paint box of a pair code (a mirror code shows its plate's); a null image when the
// code has no plate or its reference cannot be read.
inline QImage ReferencePaintBox(int code)
{
    if (!plates::IsPairCode(code)) return {};
    const int first = code / 10, second = code % 10;
    const QImage reference(QStringLiteral(MERLADO_PIXELS "/") +
                           ReferenceName(10 * qMin(first, second) + qMax(first, second)));
    return reference.isNull() ? QImage() : PaintBoxOf(reference);
}
