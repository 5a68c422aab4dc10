#pragma once
// The controller started offscreen on a screen of a given size, and small helpers to drive it
// by control name the way the window does.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <memory>

#include "app/frmProgram.h"
#include "qtapp.h"
#include "ui/surface.h"

class ProgramTest : public ::testing::Test {
  protected:
    void start(QSize screen = QSize(1024, 768)) {
        qtApp();
        program = std::make_unique<trindel::frmProgram>();
        program->Form_Load(screen);
    }
    void SetUp() override { start(); }

    template <class T>
    T* ctl(const char* name) const {
        return program->mainForm->control<T>(QString::fromLatin1(name));
    }
    QLineEdit* field(const char* name) const { return ctl<QLineEdit>(name); }
    QString caption() const { return program->mainForm->windowTitle(); }
    QImage arms() const { return ctl<trindel::ui::DrawingSurface>("picTrindel")->image(); }
    bool running() const { return program->mainForm->timer()->isActive(); }

    // Types a key into a field as the keyboard would: key-down handler first, then the text.
    void type(const char* name, Qt::Key key, const QString& text,
              Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(field(name), &event);
    }
    void leave(const char* name) {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(field(name), &out);
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i)
            program->timer_Timer();
    }

    std::unique_ptr<trindel::frmProgram> program;
};
