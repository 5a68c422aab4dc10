#pragma once
// The program's command line: --help and --version, besides the options that every Qt program
// takes (-platform, -style and the like). It is read before the window system is asked for,
// so that both answer where there is no display.

#include <QString>
#include <QStringList>

namespace trindel {

struct CommandLineAnswer {
    bool openWindow = true;
    // Else the program prints `text` and exits with this status: the help and the version on
    // standard output with 0, a refusal on standard error with 1.
    int exitStatus = 0;
    QString text;
};

// `arguments` as the program was called, its own name first. Needs an application object
// (QCoreApplication is enough) for the program's name and version.
CommandLineAnswer readCommandLine(const QStringList& arguments);

}  // namespace trindel
