// The sentence of each step of a construction (plates/construction.h): a translatable Spanish
// form citing, as notation, every name the step cites, in the classroom's terms.
#pragma once

#include <QList>

#include "plates/construction.h"
#include "plates/model.h"

namespace plates {

// The sentence of `step`, one of `c`'s steps.
Sentence StepSentenceOf(const Construction &c, const ConstructionStep &step);
// The sentences of all of `c`'s steps, in order.
QList<Sentence> StepSentencesOf(const Construction &c);

}  // namespace plates
