/*
 * Turns the argument list into one answer: carry on, or stop with a text and a number that is 0
 * for requested output and 1 for a mistake. The parser first learns the two options of its own and
 * Qt's standard ones, so that the latter are not reported as unknown. Mistakes are looked for
 * before help and version, so a bad argument wins even beside --help. Nothing is printed here; the
 * text goes back to the caller.
 */
#include "app/commandline.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

namespace trindel {

namespace {

// The context of the command line's texts in the translations.
class CommandLine {
    // Supplies the static tr() used below, with the class name as context: renaming the class
    // would cut the texts off from their existing translations.
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

// What every Qt program understands; QApplication takes these out of the arguments itself.
constexpr const char* QT_VALUE_OPTIONS[] = {"platform",      "platformpluginpath",
                                            "platformtheme", "plugin",
                                            "qmljsdebugger", "qwindowgeometry",
                                            "geometry",      "qwindowicon",
                                            "icon",          "qwindowtitle",
                                            "title",         "session",
                                            "display",       "name",
                                            "style",         "stylesheet"};
// Kept apart from the options above because these take no value: declared with one, "-reverse"
// would swallow the argument after it.
constexpr const char* QT_FLAG_OPTIONS[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// The argument as it was typed that the parser calls `name`.
QString spelling(const QStringList& arguments, const QString& name) {
    for (const QString& argument : arguments.mid(1)) {
        for (const QString& dashes : {QStringLiteral("--"), QStringLiteral("-")}) {
            const QString option = dashes + name;
            // The "=" keeps a longer option that merely begins with the same name from matching.
            // For "foo", a typed "-foo=3" matches on the single-dash round and gives back "-foo".
            if (argument == option || argument.startsWith(option + u'='))
                return argument.section(u'=', 0, 0);
        }
    }
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

}  // namespace

CommandLineAnswer readCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    // "-platform xcb", as Qt programs take it, is one option with a value, not eight letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // The short name must come first: the help text below puts one dash before name 0 and two
    // before name 1.
    const QCommandLineOption help({"h", "help"}, CommandLine::tr("Visar den här hjälpen."));
    const QCommandLineOption version({"v", "version"},
                                     CommandLine::tr("Visar programmets version."));
    parser.addOption(help);
    parser.addOption(version);
    for (const char* name : QT_VALUE_OPTIONS) {
        // The non-empty value name is what makes the parser expect a value.
        QCommandLineOption option(QString::fromLatin1(name), {}, QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : QT_FLAG_OPTIONS) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    const QString program = arguments.isEmpty() ? QCoreApplication::applicationName()
                                                : QFileInfo(arguments.first()).fileName();
    const QString seeHelp = CommandLine::tr("Se %1 --help.").arg(program);
    // parse only reports failure, whereas process would print and end the program itself.
    if (!parser.parse(arguments)) {
        QStringList unknown;
        for (const QString& name : parser.unknownOptionNames())
            unknown << spelling(arguments, name);
        // No name is unknown when, say, "--style" comes last without its value; the parser's own
        // message is used then.
        const QString problem =
            unknown.isEmpty()
                ? parser.errorText()
                : CommandLine::tr("Okänd flagga: %1").arg(unknown.join(QStringLiteral(", ")));
        return {false, 1, problem + u'\n' + seeHelp + u'\n'};
    }
    if (!parser.positionalArguments().isEmpty()) {
        // The program opens no files.
        return {
            false, 1,
            CommandLine::tr("Oväntat argument: %1").arg(parser.positionalArguments().join(u' ')) +
                u'\n' + seeHelp + u'\n'};
    }
    if (parser.isSet(help)) {
        QString text = CommandLine::tr("Användning: %1 [flaggor]").arg(program) + u'\n' +
                       CommandLine::tr("Simulerar en kaotisk dubbelpendel av två stela armar.") +
                       QStringLiteral("\n\n") + CommandLine::tr("Flaggor:") + u'\n';
        for (const QCommandLineOption& option : {help, version}) {
            const QString names =
                u'-' + option.names().at(0) + QStringLiteral(", --") + option.names().at(1);
            // The negative width pads on the right: "-h, --help" (10 characters) and "-v,
            // --version" (13) both fill 15, which lines up the descriptions.
            text += QStringLiteral("  %1  %2\n").arg(names, -15).arg(option.description());
        }
        return {false, 0, text};
    }
    if (parser.isSet(version)) {
        return {false, 0,
                QCoreApplication::applicationName() + u' ' +
                    QCoreApplication::applicationVersion() + u'\n'};
    }
    return {};
}

}  // namespace trindel
