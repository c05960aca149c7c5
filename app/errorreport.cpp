// The default error box and the replaceable reporter.
#include "app/errorreport.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QTimer>

namespace {

void showErrorBox(const QString &text)
{
    // Shown once the current event is done, so that the box never opens in the middle of a
    // window's own start-up.
    QTimer::singleShot(0, [text] {
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Merlado"), text, QMessageBox::Ok);
        box.exec();
    });
}

ErrorReporter &reporter()
{
    static ErrorReporter current = showErrorBox;
    return current;
}

}  // namespace

ErrorReporter SetErrorReporter(ErrorReporter next)
{
    ErrorReporter previous = reporter();
    reporter() = next ? std::move(next) : ErrorReporter(showErrorBox);
    return previous;
}

void ShowException(const std::exception &failure)
{
    QString text = QString::fromUtf8(failure.what());
    if (!text.endsWith(QLatin1Char('.'))) text += QLatin1Char('.');
    reporter()(text);
}

void ShowErrorMessage(const QString &text)
{
    reporter()(text);
}
