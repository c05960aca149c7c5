// How the program and the tools read their command line, the same in each: the arguments as the
// bytes the user typed, an option with one dash read as with two (-help, -platform), -h and
// --help, --version, and --language CÓDIGO in those that speak more than one language. Every
// argument is read, even past a wrong one, so that the message about it speaks the language
// asked for; what then to make of help, version and a wrong argument is each program's own.
#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <QStringList>

namespace toolio {

class CommandLine {
public:
    enum class Language { None, Option };
    // Reads the arguments with `options` besides help and version (and --language with
    // Language::Option), before any Qt application exists: none of them is taken for one of
    // Qt's own options.
    CommandLine(int argc, char *argv[], const QList<QCommandLineOption> &options,
                Language language = Language::None);
    CommandLine(const CommandLine &) = delete;
    CommandLine &operator=(const CommandLine &) = delete;

    // Whether every argument could be read.
    bool parsed() const { return m_parsed; }
    // -h or --help given, whether or not the rest could be read.
    bool helpGiven() const { return m_parser.isSet(m_help); }
    // --version given, and everything could be read.
    bool versionAsked() const { return m_parsed && m_parser.isSet(m_version); }
    bool isSet(const QCommandLineOption &option) const { return m_parser.isSet(option); }
    QString value(const QCommandLineOption &option) const { return m_parser.value(option); }
    QStringList positionalArguments() const { return m_parser.positionalArguments(); }
    // The language code given with --language, or else the system's; it may name no language
    // the program has (i18n::IsLanguage says).
    QString language() const;
    // What is wrong with the arguments in the program's language (ParseProblem); empty when
    // nothing is.
    QString problem() const;
    // Prints "<program> <version>", the name as SetProgramName gave it: the exit code.
    int printVersion() const;

private:
    const QStringList m_args;
    QCommandLineParser m_parser;
    const QCommandLineOption m_help{QStringList{QStringLiteral("h"), QStringLiteral("help")}};
    const QCommandLineOption m_version{QStringLiteral("version")};
    const QCommandLineOption m_language{QStringLiteral("language"), QString(), QStringLiteral("código")};
    bool m_parsed = false;
    bool m_takesLanguage = false;
};

}  // namespace toolio
