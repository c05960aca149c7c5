// Choosing the language and installing its translators.
#include "i18n/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <QVariant>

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

// The language and its translators belong to the application object, as everything Qt
// installs there does: the translators are its children, the language's code its property.
constexpr char kLanguageProperty[] = "merladoLanguage";
const QString kTranslatorName = QStringLiteral("merladoTranslator");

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
    QCoreApplication *app = QCoreApplication::instance();
    if (!IsLanguage(code) || !app) return false;
    // Set first: the windows told of the change as the translators come and go read it.
    app->setProperty(kLanguageProperty, code);
    for (QTranslator *old : app->findChildren<QTranslator *>(kTranslatorName, Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(old);
        delete old;
    }
    const auto install = [&](const QString &file, const QString &folder) {
        auto *translator = new QTranslator(app);
        translator->setObjectName(kTranslatorName);
        if (translator->load(file, folder))
            QCoreApplication::installTranslator(translator);
        else
            delete translator;
    };
    // Spanish is the source: the program's texts need no translator, Qt's buttons do.
    if (code != QLatin1String("es")) install(QStringLiteral("merlado_") + code, QStringLiteral(":/i18n"));
    install(qtCatalogueOf(code), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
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
    const QCoreApplication *app = QCoreApplication::instance();
    const QString code = app ? app->property(kLanguageProperty).toString() : QString();
    return code.isEmpty() ? QStringLiteral("es") : code;
}

}  // namespace i18n
