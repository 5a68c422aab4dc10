#pragma once
// One QApplication for the whole test program (offscreen, as ctest sets it).

#include <QApplication>
#include <QString>
#include <ostream>

inline QApplication& qtApp() {
    static int argc = 1;
    static char name[] = "test_app";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    return app;
}

// Readable QStrings in test failures.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}
