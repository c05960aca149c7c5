// The test every plate family runs, compiled into each family's executable with that family's
// table (familytest.h): each row's plate read and checked against its captions, labels, mark
// colours and facts, then against what the family holds everywhere; and each row's plate moved
// on purpose, which its facts must catch.
#include <QtTest>

#include "familytest.h"

using familytest::kFamily;

class FamilyPlates : public QObject {
    Q_OBJECT

private slots:
    void plate_data();
    void plate();
    // The same rows catch each plate broken on purpose.
    void brokenPlateFails_data() { plate_data(); }
    void brokenPlateFails() { platecheck::CheckBrokenRowFails(); }
};

void FamilyPlates::plate_data()
{
    platecheck::AddPlateColumns();
    kFamily.addRows();
}

void FamilyPlates::plate()
{
    platecheck::PlateDrawing d;
    platecheck::CheckPlateRow(&d);
    if (QTest::currentTestFailed()) {
        if (kFamily.dump) kFamily.dump(d);
        return;
    }
    if (kFamily.alsoHolds) kFamily.alsoHolds(d);
}

QTEST_MAIN(FamilyPlates)
#include "familytest.moc"
