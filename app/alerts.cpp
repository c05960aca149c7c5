// The default error box and beep, and the window's alerts.
#include "app/alerts.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

void ShowErrorBox(const QString &text)
{
    // Shown once the current event is done, so that the box never opens in the middle of a
    // window's own start-up.
    QTimer::singleShot(0, [text] {
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Merlado"), text, QMessageBox::Ok);
        box.exec();
    });
}

void SystemBeep()
{
    QApplication::beep();
}

void Alerts::showException(const std::exception &failure) const
{
    QString text = QString::fromUtf8(failure.what());
    if (!text.endsWith(QLatin1Char('.'))) text += QLatin1Char('.');
    showErrorMessage(text);
}

void Alerts::showErrorMessage(const QString &text) const
{
    if (report)
        report(text);
    else
        ShowErrorBox(text);
}

void Alerts::sound() const
{
    if (beep)
        beep();
    else
        SystemBeep();
}
