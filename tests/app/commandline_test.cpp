// The command line: --help and --version answer and end the program, anything else that is
// not Qt's own is refused by name, and Qt's own options open the window as before.

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "app/commandline.h"
#include "app/startup.h"
#include "qtapp.h"

using trindel::CommandLineAnswer;
using trindel::readCommandLine;

namespace {

// Puts a program path ahead of the options, as argv does, so that each test lists only what
// follows the program's name.
CommandLineAnswer read(const QStringList& options) {
    qtApp();
    trindel::identifyProgram();
    return readCommandLine(QStringList{QStringLiteral("/usr/bin/trindeln")} + options);
}

}  // namespace

TEST(CommandLine, HelpNamesBothOptionsAndEndsWell) {
    for (const char* spelling : {"--help", "-h"}) {
        SCOPED_TRACE(spelling);
        const CommandLineAnswer answer = read({spelling});
        EXPECT_FALSE(answer.openWindow);
        EXPECT_EQ(answer.exitStatus, 0);
        EXPECT_TRUE(answer.text.startsWith("Användning: trindeln ")) << answer.text.toStdString();
        // Both spellings of each option must stand together in the text, whichever spelling asked
        // for it.
        for (const char* option : {"-h, --help", "-v, --version"})
            EXPECT_TRUE(answer.text.contains(option)) << option;
        // Qt's own options are taken, not offered.
        EXPECT_FALSE(answer.text.contains("platform"));
    }
}

TEST(CommandLine, VersionIsTheProjectsAndEndsWell) {
    for (const char* spelling : {"--version", "-v"}) {
        SCOPED_TRACE(spelling);
        const CommandLineAnswer answer = read({spelling});
        EXPECT_FALSE(answer.openWindow);
        EXPECT_EQ(answer.exitStatus, 0);
        // The whole text is compared, so one line with its newline is all that may be printed; the
        // version macro is joined to the literals at compile time.
        EXPECT_EQ(answer.text, QStringLiteral("trindeln " TRINDEL_PROJECT_VERSION "\n"));
    }
}

// One command line to refuse, without the program's name.
struct Refusal {
    QStringList arguments;
    QString named;  // what the message names
};

TEST(CommandLine, AnythingElseIsRefusedByName) {
    // The rows cover precedence and values as well as unknown names: in "-platform offscreen
    // --bogus" Qt's option takes "offscreen" as its value, so the refusal falls on "--bogus";
    // "--version --bogus" is refused rather than answered; "-platform" with no value after it is
    // refused too.
    const Refusal refusals[] = {
        {{"--bogus"}, "--bogus"},
        {{"-x"}, "-x"},
        {{"-bogus"}, "-bogus"},
        {{"--colour=red"}, "--colour"},
        {{"-platform", "offscreen", "--bogus"}, "--bogus"},
        {{"--version", "--bogus"}, "--bogus"},
        {{"pendel.txt"}, "pendel.txt"},
        {{"--help=all"}, "--help"},
        {{"-platform"}, "-platform"},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.arguments.join(' ').toStdString());
        const CommandLineAnswer answer = read(r.arguments);
        EXPECT_FALSE(answer.openWindow);
        EXPECT_EQ(answer.exitStatus, 1);
        EXPECT_TRUE(answer.text.contains(r.named)) << answer.text.toStdString();
        EXPECT_TRUE(answer.text.contains("trindeln --help")) << answer.text.toStdString();
    }
}

TEST(CommandLine, NoneOrQtsOwnOptionsOpenTheWindow) {
    // Values such as "xcb" or ":1" must go with the option before them, since a stray word like
    // "pendel.txt" is refused; "-reverse" stands without a value.
    const QStringList calls[] = {
        {},
        {"-platform", "xcb"},
        {"--platform", "xcb", "-style", "fusion", "-reverse"},
        {"-qwindowgeometry", "800x600+0+0", "-display", ":1"},
    };
    for (const QStringList& call : calls) {
        SCOPED_TRACE(call.join(' ').toStdString());
        const CommandLineAnswer answer = read(call);
        // On failure the answer's text is printed, which shows what was refused.
        EXPECT_TRUE(answer.openWindow) << answer.text.toStdString();
        EXPECT_TRUE(answer.text.isEmpty());
    }
}
