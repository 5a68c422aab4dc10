#include <QApplication>
#include <QScreen>

#include "app/frmProgram.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    trindel::frmProgram program;
    program.Form_Load(QGuiApplication::primaryScreen()->size());
    return app.exec();
}
