// How a window alerts its user: the beep of a wrong answer, and the error box, the window's
// last line of defence for a failure that escapes one of its handlers: the failure is shown
// with an OK button and the program runs on. Each window holds its own; a test gives its window
// alerts that it can hear.
#pragma once

#include <QString>
#include <exception>
#include <functional>

// The error box, shown once the current event is done, and the system's beep.
void ShowErrorBox(const QString &text);
void SystemBeep();

struct Alerts {
    // An empty function stands for the default.
    std::function<void(const QString &text)> report = ShowErrorBox;
    std::function<void()> beep = SystemBeep;

    // Reports the failure's message with a full stop at its end.
    void showException(const std::exception &failure) const;
    // Reports a message as it stands.
    void showErrorMessage(const QString &text) const;
    void sound() const;

    // Runs a handler; a failure it lets out goes to showException.
    template <typename Handler>
    void run(Handler &&handler) const
    {
        try {
            handler();
        } catch (const std::exception &failure) {
            showException(failure);
        }
    }
};
