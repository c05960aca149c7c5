// Alerts for a window under test that must never show its error box: the box fails the test,
// and a wrong answer makes no sound.
#pragma once

#include <QtTest>

#include "app/alerts.h"

inline Alerts ErrorBoxFails()
{
    return {.report = [](const QString &text) { QFAIL(qPrintable("error box: " + text)); }, .beep = [] {}};
}
