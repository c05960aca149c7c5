// The language the program and the tools speak: Spanish, the language of the source texts, or
// one of the translations built into the program, chosen by the locale or by --language.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

namespace i18n {

// The codes --language takes: "es" first, then the translations ("ca", "gl", "pt", "en").
QStringList Languages();
// Whether `code` is one of Languages().
bool IsLanguage(const QString &code);
// The first of the locale's interface languages that the program speaks; "es" when none is,
// and for the C locale.
QString LanguageFor(const QLocale &locale);
// The Spanish message for a --language value the program does not speak.
QString UnknownLanguage(const QString &code);

// Installs the translators of `code` in the running application, the program's own and Qt's
// (for the buttons of the standard dialogs), in place of those of any earlier language. False
// for a code outside Languages() and when there is no application yet.
bool SetLanguage(const QString &code);
// A text of the program's in the language `code`, before any application exists (the
// messages a start-up failure leaves no time to translate); the Spanish source when `code` has
// no translation of it.
QString TranslateEarly(const QString &code, const char *context, const char *source);

// The language last set; "es" before any.
QString CurrentLanguage();

}  // namespace i18n
