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
#include <string>

#include "app/frmProgram.h"
#include "qtapp.h"
#include "ui/surface.h"

// A field text or a caption as a test name: letters and digits as they are, a minus as
// "minus", anything else as "_" ("0.0004" gives "0_0004", "-3" gives "minus3").
inline std::string nameOf(const std::string& text) {
    std::string name;
    for (char c : text) {
        const bool alnum =
            (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        name += alnum ? std::string(1, c) : c == '-' ? std::string("minus") : std::string("_");
    }
    return name;
}

// Pixels that differ from the drawing surfaces' background: what was drawn on the image.
// The axes, ticks and legend of a chart are controls lying over it, not pixels of it.
inline int colouredPixels(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            n += QColor(image.pixel(x, y)) != QColor(224, 224, 224);
    }
    return n;
}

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
    QImage chart() const { return ctl<trindel::ui::DrawingSurface>("picGraph")->image(); }
    QImage torusView() const { return ctl<trindel::ui::DrawingSurface>("picTorus")->image(); }
    bool shown(const char* name) const { return !ctl<QWidget>(name)->isHidden(); }
    void select(const char* option) { ctl<QAbstractButton>(option)->click(); }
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
