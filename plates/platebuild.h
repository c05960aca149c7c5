// A plate computed from its two planes: the construction a teacher draws (plates/construction.h)
// mapped onto the panel by the one view, its labels placed clear of everything else, its 3-D view
// seen through the picture's camera, its caption and its step sentences; the model the window,
// the tools and the checks all read. Nothing here is placed by hand: what a plate may choose is
// which side a label prefers.
#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "plates/construction.h"
#include "plates/labelplace.h"
#include "plates/model.h"
#include "plates/space.h"

namespace plates {

// Where a label would rather stand, seen from what it names: a preference, never a place. The
// engine still keeps the label clear of everything; among the places that are, it takes the one
// on this side where there is one.
struct LabelHint {
    QString name;  // the label's text: "P`", "v", "i``"...
    LabelSide side = LabelSide::Any;
};

struct PlateLayout {
    // The caption: a translatable text (context "Caption") whose lines are separated by newlines.
    // Without one the plate is captioned by its planes' kinds.
    const char *caption = nullptr;
    QList<LabelHint> hints;
};

// The plate of P and Q under `code` (a catalogue code, or 0 for a plate of any two planes). The
// labels are measured in the plates' font with `ink`, or, without one, with one kept for this
// plate alone: whoever builds many plates passes one for all of them. It needs a
// QGuiApplication.
PlateModel BuildPlate(int code, const SpacePlane &P, const SpacePlane &Q, const PlateLayout &layout = {},
                      TextInk *ink = nullptr);

// The catalogue plate of a pair code as the engine computes it from the pair's two planes (the
// mirror code gives the same plate), computed afresh on every call: a caller that shows a plate
// keeps what it built. Empty for a code without a plate. Its labels are measured with `ink` as
// BuildPlate's are.
std::optional<PlateModel> BuildCataloguePlate(int code, TextInk *ink = nullptr);


}  // namespace plates
