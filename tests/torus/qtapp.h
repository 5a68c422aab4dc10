#pragma once
// One QApplication for the whole test program (offscreen, as ctest sets it).

#include <QApplication>

inline QApplication& qtApp() {
    static int argc = 1;
    static char name[] = "test_torus";
    static char* argv[] = {name, nullptr};
    // Never destroyed: tearing Qt down from a static destructor can crash at exit.
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}
