#include "app/startup.h"

#include <QApplication>
#include <QScreen>

#include "app/frmProgram.h"
#include "ui/appicon.h"
#include "ui/screen.h"

namespace trindel {

void identifyProgram() {
    // Also the class of the program's windows, which the desktop entry names; set here so
    // that it does not follow the name the program was called by.
    QCoreApplication::setApplicationName(QStringLiteral("trindeln"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TRINDEL_VERSION));
}

void startProgram(frmProgram& program, QScreen* screen) {
    QGuiApplication::setDesktopFileName(ui::applicationId());
    QApplication::setWindowIcon(ui::applicationIcon());
    program.Form_Load(screen->availableGeometry(), ui::windowFrame(screen));
}

}  // namespace trindel
