// What one family's test (tst_plates_oblique, ..._vproj, ..._hproj, ..._horfront, ..._parallel,
// ..._profile) gives the scaffold in familytest.cpp, which runs it: its table of rows and what a
// drawn row of it holds besides its facts. Each family's source defines kFamily.
#pragma once

#include "platecheck.h"

namespace familytest {

struct Family {
    // Adds the family's rows, and any column of its own, after the columns every family has
    // (platecheck::AddPlateColumns).
    void (*addRows)();
    // What every plate of the family holds besides its row's facts, checked with QVERIFY or
    // QCOMPARE once the row holds; null when there is nothing more.
    void (*alsoHolds)(const platecheck::PlateDrawing &drawing) = nullptr;
    // Prints a failing row's drawing, for reading it; null when the family prints nothing.
    void (*dump)(const platecheck::PlateDrawing &drawing) = nullptr;
};

extern const Family kFamily;

}  // namespace familytest
