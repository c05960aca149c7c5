// Choosing the language and installing its translators.
#include "i18n/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <atomic>
#include <memory>

namespace i18n {

namespace {

// Qt's own catalogue for each language. Qt has none in Galician: its Spanish buttons read
// better to a Galician classroom than English ones. Qt's Portuguese is Brazil's.
QString qtCatalogueOf(const QString &code)
{
    if (code == QLatin1String("gl")) return QStringLiteral("qtbase_es");
    if (code == QLatin1String("pt")) return QStringLiteral("qtbase_pt_BR");
    return QStringLiteral("qtbase_") + code;
}

struct Installed {
    std::unique_ptr<QTranslator> own, qt;
    QString code = QStringLiteral("es");
};

Installed &installed()
{
    static Installed state;
    return state;
}

std::atomic<int> generation{0};

}  // namespace

QStringList Languages()
{
    return {QStringLiteral("es"), QStringLiteral("ca"), QStringLiteral("gl"), QStringLiteral("pt"),
            QStringLiteral("en")};
}

bool IsLanguage(const QString &code)
{
    return Languages().contains(code);
}

QString LanguageFor(const QLocale &locale)
{
    if (locale.language() == QLocale::C) return QStringLiteral("es");
    // Walked by hand rather than left to QTranslator::load(QLocale...), which would pass over
    // Spanish, having no file of its own, and take a fallback such as LANGUAGE=es:en's English.
    for (const QString &name : locale.uiLanguages()) {
        const QLocale ui(name);
        if (ui.language() == QLocale::C) continue;
        const QString code = QLocale::languageToCode(ui.language(), QLocale::ISO639Part1);
        if (IsLanguage(code)) return code;
    }
    return QStringLiteral("es");
}

QString UnknownLanguage(const QString &code)
{
    return QStringLiteral("idioma desconocido «%1»: usa %2")
        .arg(code, Languages().join(QStringLiteral(", ")));
}

bool SetLanguage(const QString &code)
{
    if (!IsLanguage(code) || !QCoreApplication::instance()) return false;
    Installed &state = installed();
    for (auto *translator : {&state.own, &state.qt})
        if (*translator) {
            QCoreApplication::removeTranslator(translator->get());
            translator->reset();
        }
    // Spanish is the source: the program's texts need no translator, Qt's buttons do.
    if (code != QLatin1String("es")) {
        state.own = std::make_unique<QTranslator>();
        if (state.own->load(QStringLiteral("merlado_") + code, QStringLiteral(":/i18n")))
            QCoreApplication::installTranslator(state.own.get());
        else
            state.own.reset();
    }
    state.qt = std::make_unique<QTranslator>();
    if (state.qt->load(qtCatalogueOf(code), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(state.qt.get());
    else
        state.qt.reset();
    if (state.code != code) ++generation;
    state.code = code;
    return true;
}

QString TranslateEarly(const QString &code, const char *context, const char *source)
{
    QTranslator translator;
    if (code != QLatin1String("es") && IsLanguage(code) &&
        translator.load(QStringLiteral("merlado_") + code, QStringLiteral(":/i18n"))) {
        const QString translated = translator.translate(context, source);
        if (!translated.isEmpty()) return translated;
    }
    return QString::fromUtf8(source);
}

QString CurrentLanguage()
{
    return installed().code;
}

int LanguageGeneration()
{
    return generation;
}

}  // namespace i18n
