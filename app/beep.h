// The system's default beep, behind a seam that tests can replace to hear it.
#pragma once

#include <functional>

using BeepFunction = std::function<void()>;

// Replaces the beep; an empty function puts back the system's. Returns the previous one.
BeepFunction SetBeep(BeepFunction beep);
void Beep();
