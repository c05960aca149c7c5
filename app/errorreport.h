// The program's last line of defence for a failure that escapes an event handler: it is shown
// in an error box with an OK button and the program runs on. Tests put their own reporter in.
#pragma once

#include <QString>
#include <exception>
#include <functional>

using ErrorReporter = std::function<void(const QString &text)>;

// Replaces the reporter; an empty one puts back the error box. Returns the previous one.
ErrorReporter SetErrorReporter(ErrorReporter reporter);
// Reports the failure's message with a full stop at its end.
void ShowException(const std::exception &failure);
// Reports a message as it stands.
void ShowErrorMessage(const QString &text);

// Runs a handler; a failure it lets out goes to ShowException.
template <typename Handler>
void RunHandler(Handler &&handler)
{
    try {
        handler();
    } catch (const std::exception &failure) {
        ShowException(failure);
    }
}
