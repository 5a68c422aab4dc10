#pragma once
// One QApplication for the whole test program (offscreen, as ctest sets it).

#include <QApplication>
#include <QString>
#include <ostream>

// Never destroyed: Qt's own globals may already be gone when static destructors run, and
// tearing the application down then crashes at exit.
inline QApplication& qtApp() {
    static int argc = 1;
    static char name[] = "trindel_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// Readable QStrings in test failures.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}
