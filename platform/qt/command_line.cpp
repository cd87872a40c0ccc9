// command_line.cpp — the program's options and its one game argument, read with QCommandLineParser.
#include "platform/qt/command_line.h"

#include <QCommandLineParser>
#include <QStringList>

#include <stdio.h>

#include "platform/command_line_texts.h"
#include "platform/language.h"

namespace {

QString Text(int id) { return QString::fromUtf8(Translate(COMMAND_LINE_CONTEXT, COMMAND_LINE_TEXTS[id])); }

std::string HelpText()
{
    const int lines[] = {CLI_USAGE, CLI_ABOUT, -1, CLI_OPTIONS, CLI_HELP_OPTION, CLI_VERSION_OPTION, -1, CLI_QT_OPTIONS};
    QString help;
    for (int id : lines) help += (id < 0 ? QString() : Text(id)) + "\n";
    return help.toStdString();
}

CommandLine Refusal(const QString &why, int final)
{
    return {COMMAND_LINE_REFUSE, EXIT_BAD_COMMAND_LINE, (why + "\n" + Text(CLI_SEE_HELP) + "\n").toStdString(), nullptr,
            final};
}

// The argument whose text is `text`, as its own bytes: a name that is not valid UTF-8 still names its file.
char *ArgumentWithText(int argc, char **argv, const QString &text)
{
    for (int i = 1; i < argc; i++)
        if (QString::fromLocal8Bit(argv[i]) == text) return argv[i];
    return nullptr;
}

// The unknown option as the player wrote it (one dash or two, a value after "=").
QString AsWritten(const QStringList &arguments, const QString &name)
{
    for (const QString &a : arguments)
        if (a == "-" + name || a == "--" + name || a.startsWith("--" + name + "=")) return a;
    return "--" + name;
}

}  // namespace

CommandLine ReadCommandLine(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; i++) arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    QCommandLineOption help(QStringList{"h", "help"}), version(QStringList{"v", "version"});
    parser.addOption(help);
    parser.addOption(version);
    bool understood = parser.parse(arguments);

    if (parser.isSet(help)) return {COMMAND_LINE_PRINT, 0, HelpText(), nullptr, 1};
    if (parser.isSet(version))
        return {COMMAND_LINE_PRINT, 0, (Text(CLI_VERSION).arg(NUBO_VERSION) + "\n").toStdString(), nullptr, 1};
    // An option unknown here may be one of Qt's, whose value would then count as a game below: with
    // one, the answer waits until Qt has taken its own.
    if (!parser.unknownOptionNames().isEmpty())
        return Refusal(Text(CLI_UNKNOWN_OPTION).arg(AsWritten(arguments, parser.unknownOptionNames().first())), 0);
    if (!understood) return Refusal(Text(CLI_OPTION_VALUE), 1);
    QStringList games = parser.positionalArguments();
    if (games.size() > 1) return Refusal(Text(CLI_TWO_GAMES).arg(games[0], games[1]), 1);
    char *game = games.isEmpty() ? nullptr : ArgumentWithText(argc, argv, games[0]);
    return {COMMAND_LINE_PLAY, 0, std::string(), game, 0};
}

int FinishCommandLine(const CommandLine &line)
{
    fputs(line.text.c_str(), line.action == COMMAND_LINE_REFUSE ? stderr : stdout);
    return line.exitCode;
}
