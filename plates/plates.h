// The plate procedures: each draws the fixed picture of one unordered pair of plane kinds,
// named after the smaller pair code.
#pragma once

namespace plates {

void Plate11();

}  // namespace plates
