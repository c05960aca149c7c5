// Writes the desktop entry and the AppStream metainfo with their texts in every language the
// program speaks, taken from its own translations, so that a language menu or a software centre
// shows them as the program does. Run by the build:
//   merlado-desktoptexts DESKTOP.in DESKTOP.out METAINFO.in METAINFO.out
// The templates hold the Spanish texts; each one must be among the texts below, or the build
// stops, so that a new text cannot ship untranslated.
#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringList>
#include <cstdio>

#include "i18n/language.h"

namespace {

// The desktop entry's translated keys, and the texts of the templates that are translated. The
// program's name, Merlado, is its name in every language.
const char *const kTexts[] = {
    QT_TRANSLATE_NOOP("Desktop", "Intersección de planos"),
    QT_TRANSLATE_NOOP("Desktop", "Sistema diédrico: cómo se cortan dos planos y qué recta dan"),
    QT_TRANSLATE_NOOP("Desktop", "diédrico;dibujo técnico;planos;intersección;geometría descriptiva;"),
    QT_TRANSLATE_NOOP("Desktop", "Intersección de planos en el sistema diédrico"),
};
const QStringList kDesktopKeys = {QStringLiteral("GenericName"), QStringLiteral("Comment"),
                                  QStringLiteral("Keywords")};

bool known(const QString &text)
{
    for (const char *t : kTexts)
        if (text == QString::fromUtf8(t)) return true;
    return false;
}

// The text in each translation, in the order of i18n::Languages() after Spanish.
QList<std::pair<QString, QString>> translations(const QString &spanish)
{
    QList<std::pair<QString, QString>> out;
    for (const QString &code : i18n::Languages().mid(1)) {
        i18n::SetLanguage(code);
        out.append({code, QCoreApplication::translate("Desktop", spanish.toUtf8().constData())});
    }
    i18n::SetLanguage(QStringLiteral("es"));
    return out;
}

// After each translated key of the main group, its value in every language.
bool desktopEntry(const QStringList &lines, QStringList &out, QString &error)
{
    static const QRegularExpression keyLine(QStringLiteral("^([A-Za-z]+)=(.*)$"));
    for (const QString &line : lines) {
        out << line;
        const QRegularExpressionMatch m = keyLine.match(line);
        if (!m.hasMatch() || !kDesktopKeys.contains(m.captured(1))) continue;
        if (!known(m.captured(2))) {
            error = QStringLiteral("texto sin traducción en la entrada de escritorio: %1").arg(line);
            return false;
        }
        for (const auto &[code, text] : translations(m.captured(2)))
            out << QStringLiteral("%1[%2]=%3").arg(m.captured(1), code, text);
    }
    return true;
}

// The summary: untagged in English, as AppStream's default, then Spanish, then the others.
bool metainfo(const QStringList &lines, QStringList &out, QString &error)
{
    static const QRegularExpression summary(
        QStringLiteral("^(\\s*)<summary xml:lang=\"es\">(.*)</summary>$"));
    static const QRegularExpression untagged(QStringLiteral("^\\s*<summary>.*</summary>$"));
    bool found = false;
    for (const QString &line : lines) {
        if (untagged.match(line).hasMatch()) continue;  // written from the Spanish line below
        const QRegularExpressionMatch m = summary.match(line);
        if (!m.hasMatch()) {
            out << line;
            continue;
        }
        const QString spanish = m.captured(2);
        if (!known(spanish)) {
            error = QStringLiteral("texto sin traducción en los metadatos: %1").arg(spanish);
            return false;
        }
        found = true;
        const auto all = translations(spanish);
        const QString indent = m.captured(1);
        for (const auto &[code, text] : all)
            if (code == QLatin1String("en"))
                out << indent + QStringLiteral("<summary>%1</summary>").arg(text.toHtmlEscaped());
        out << line;
        for (const auto &[code, text] : all)
            if (code != QLatin1String("en"))
                out << indent + QStringLiteral("<summary xml:lang=\"%1\">%2</summary>")
                                    .arg(code, text.toHtmlEscaped());
    }
    if (!found) error = QStringLiteral("los metadatos no tienen resumen en español");
    return found;
}

bool transform(const QString &from, const QString &to,
               bool (*make)(const QStringList &, QStringList &, QString &))
{
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "no se puede leer %s\n", qPrintable(from));
        return false;
    }
    const QStringList lines = QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'));
    QStringList out;
    QString error;
    if (!make(lines, out, error)) {
        std::fprintf(stderr, "%s\n", error.toLocal8Bit().constData());
        return false;
    }
    QSaveFile file(to);
    if (!file.open(QIODevice::WriteOnly) || file.write(out.join(QLatin1Char('\n')).toUtf8()) < 0 ||
        !file.commit()) {
        std::fprintf(stderr, "no se puede escribir %s\n", qPrintable(to));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5) {
        std::fprintf(stderr, "uso: merlado-desktoptexts ENTRADA.in ENTRADA METAINFO.in METAINFO\n");
        return 2;
    }
    return transform(args[1], args[2], desktopEntry) && transform(args[3], args[4], metainfo) ? 0 : 1;
}
