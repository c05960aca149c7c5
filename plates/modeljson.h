// A plate model as JSON, in the fixed schema other tools read (schema 2: schema 1 with the planes'
// values, the line's classes, whether the plate reads, the names each step cites, a file plate's title).
#pragma once

#include <QJsonObject>

#include "delgraph/delgraph.h"
#include "plates/model.h"

namespace plates {

// The model with the palette it is drawn in (after the palette file and the fixed entries).
QJsonObject ModelJson(const PlateModel &model, const delgraph::PaletteRecord &palette);

}  // namespace plates
