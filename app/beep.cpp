// The beep seam.
#include "app/beep.h"

#include <QApplication>

namespace {

BeepFunction &current()
{
    static BeepFunction beep = [] { QApplication::beep(); };
    return beep;
}

}  // namespace

BeepFunction SetBeep(BeepFunction beep)
{
    BeepFunction previous = current();
    // An empty function is swapped for the system beep here, so Beep can always call the stored
    // function without checking it.
    current() = beep ? std::move(beep) : BeepFunction([] { QApplication::beep(); });
    return previous;
}

void Beep()
{
    current()();
}
