/*
 * Decodes argv into strings once, registers help, version, the caller's options and, when asked,
 * --language, then parses a single time; every accessor answers from that one parse.
 */
#include "cli/commandline.h"

#include <QLocale>

#include "cli/toolio.h"
#include "i18n/language.h"

namespace toolio {

CommandLine::CommandLine(int argc, char *argv[], const QList<QCommandLineOption> &options, Language language)
    : m_args(Arguments(argc, argv))
{
    // So -help or -platform is one long option, not a cluster of single letters.
    m_parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    m_parser.addOptions({m_help, m_version});
    m_parser.addOptions(options);
    m_takesLanguage = language == Language::Option;
    if (m_takesLanguage) m_parser.addOption(m_language);
    m_parsed = m_parser.parse(m_args);
}

QString CommandLine::language() const
{
    // The system locale decides whenever --language is absent or not accepted.
    return m_takesLanguage && m_parser.isSet(m_language) ? m_parser.value(m_language)
                                                         : i18n::LanguageFor(QLocale::system());
}

QString CommandLine::problem() const
{
    return ParseProblem(m_parser, m_parsed, m_args);
}

int CommandLine::printVersion() const
{
    return PrintLast(QStringLiteral("%1 " MERLADO_VERSION "\n").arg(QString::fromUtf8(ProgramName())));
}

}  // namespace toolio
