/*
 * Settles the command line under a console-only application object, which may end the process, and
 * once that object is destroyed creates the GUI application, opens the main window and runs the
 * event loop.
 */
#include <QApplication>
#include <QLocale>
#include <cstdio>

#include "app/commandline.h"
#include "app/frmProgram.h"
#include "app/startup.h"
#include "app/translation.h"

int main(int argc, char* argv[]) {
    trindel::identifyProgram();
    {
        // Answered before the window system is asked for: --help and --version need no
        // display.
        QCoreApplication commandLine(argc, argv);
        trindel::installTranslation(commandLine, QLocale::system());
        const trindel::CommandLineAnswer answer = trindel::readCommandLine(commandLine.arguments());
        if (!answer.openWindow) {
            std::fputs(answer.text.toLocal8Bit().constData(),
                       answer.exitStatus == 0 ? stdout : stderr);
            return answer.exitStatus;
        }
    }
    QApplication app(argc, argv);
    // Needed a second time because the first translator was a child of commandLine and was deleted
    // with it.
    trindel::installTranslation(app, QLocale::system());
    trindel::frmProgram program;
    trindel::startProgram(program, QGuiApplication::primaryScreen());
    return app.exec();
}
