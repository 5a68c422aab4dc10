#include <QApplication>
#include <QScreen>

#include "app/frmProgram.h"
#include "ui/appicon.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(trindel::ui::applicationId());
    QApplication::setWindowIcon(trindel::ui::applicationIcon());
    trindel::frmProgram program;
    program.Form_Load(QGuiApplication::primaryScreen()->size());
    return app.exec();
}
