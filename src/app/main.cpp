#include <QApplication>
#include <QLocale>
#include <QScreen>

#include "app/frmProgram.h"
#include "app/translation.h"
#include "ui/appicon.h"
#include "ui/screen.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    trindel::installTranslation(app, QLocale::system());
    QGuiApplication::setDesktopFileName(trindel::ui::applicationId());
    QApplication::setWindowIcon(trindel::ui::applicationIcon());
    trindel::frmProgram program;
    QScreen* screen = QGuiApplication::primaryScreen();
    program.Form_Load(screen->availableGeometry(), trindel::ui::windowFrame(screen));
    return app.exec();
}
