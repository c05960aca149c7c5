// A plate model as JSON, in the fixed schema other tools read (schema 1).
#pragma once

#include <QJsonObject>

#include "delgraph/delgraph.h"
#include "plates/model.h"

namespace plates {

// The model with the palette it is drawn in (after the palette file and the fixed entries).
QJsonObject ModelJson(const PlateModel &model, const delgraph::PaletteRecord &palette);

}  // namespace plates
