// The pointer's events on a drawing surface as its handlers get them: which button, which of
// Shift, Ctrl and Alt are held, and where, from real mouse events on its drawing area.

#include <QMouseEvent>
#include <vector>

#include <gtest/gtest.h>

#include "qtapp.h"
#include "ui/surface.h"

namespace trindel::ui {
namespace {

struct PointerCase {
    Qt::MouseButton button;
    Qt::MouseButtons alsoHeld;  // other buttons already down
    Qt::KeyboardModifiers modifiers;
    int buttonCode;  // left 1, right 2, middle 4
    int heldCode;    // every button down while it moves
    int shiftCode;   // Shift 1, Ctrl 2, Alt 4
    const char* name;
};

struct Heard {
    char what;  // 'd'own, 'm'ove, 'u'p
    int button, shift;
    double x, y;
    bool operator==(const Heard&) const = default;
};
void PrintTo(const Heard& h, std::ostream* os) {
    *os << h.what << " button " << h.button << " shift " << h.shift << " at " << h.x << "," << h.y;
}

class SurfacePointer : public ::testing::TestWithParam<PointerCase> {
  protected:
    SurfacePointer() {
        surface.setGeometry(0, 0, 204, 104);
        // As a window with a handler of the moves has it: moves with no button held come too.
        surface.canvas()->setMouseTracking(true);
        for (auto [signal, what] : {std::pair{&DrawingSurface::mouseDown, 'd'},
                                    std::pair{&DrawingSurface::mouseMove, 'm'},
                                    std::pair{&DrawingSurface::mouseUp, 'u'}}) {
            QObject::connect(&surface, signal, &surface,
                             [this, what = what](int button, int shift, double x, double y) {
                                 heard.push_back({what, button, shift, x, y});
                             });
        }
    }
    void send(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held,
              Qt::KeyboardModifiers modifiers) {
        QWidget* canvas = surface.canvas();
        QMouseEvent event(type, at, canvas->mapToGlobal(at), button, held, modifiers);
        QApplication::sendEvent(canvas, &event);
    }

    QApplication& app = qtApp();  // before the surface
    DrawingSurface surface;
    std::vector<Heard> heard;
};

TEST_P(SurfacePointer, PressMoveAndReleaseTellTheButtonTheKeysAndThePlace) {
    const PointerCase& c = GetParam();
    const Qt::MouseButtons held = c.alsoHeld | c.button;
    send(QEvent::MouseButtonPress, {10.5, 20}, c.button, held, c.modifiers);
    send(QEvent::MouseMove, {30, 40.25}, Qt::NoButton, held, c.modifiers);
    send(QEvent::MouseButtonRelease, {50, 60}, c.button, c.alsoHeld, c.modifiers);
    // A move with nothing held, as while the pointer only passes over.
    send(QEvent::MouseMove, {70, 80}, Qt::NoButton, {}, Qt::NoModifier);
    const std::vector<Heard> expected = {{'d', c.buttonCode, c.shiftCode, 10.5, 20},
                                         {'m', c.heldCode, c.shiftCode, 30, 40.25},
                                         {'u', c.buttonCode, c.shiftCode, 50, 60},
                                         {'m', 0, 0, 70, 80}};
    EXPECT_EQ(heard, expected);
}

const Qt::KeyboardModifiers NONE = Qt::NoModifier;

INSTANTIATE_TEST_SUITE_P(
    Buttons, SurfacePointer,
    ::testing::Values(PointerCase{Qt::LeftButton, {}, NONE, 1, 1, 0, "left"},
                      PointerCase{Qt::RightButton, {}, NONE, 2, 2, 0, "right"},
                      PointerCase{Qt::MiddleButton, {}, NONE, 4, 4, 0, "middle"},
                      PointerCase{Qt::RightButton, Qt::LeftButton, NONE, 2, 3, 0,
                                  "right_while_left_held"},
                      PointerCase{Qt::LeftButton, Qt::MiddleButton | Qt::RightButton, NONE, 1, 7, 0,
                                  "left_while_right_and_middle_held"},
                      PointerCase{Qt::LeftButton, {}, Qt::ShiftModifier, 1, 1, 1, "shift"},
                      PointerCase{Qt::LeftButton, {}, Qt::ControlModifier, 1, 1, 2, "ctrl"},
                      PointerCase{Qt::LeftButton, {}, Qt::AltModifier, 1, 1, 4, "alt"},
                      PointerCase{Qt::RightButton,
                                  {},
                                  Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier,
                                  2,
                                  2,
                                  7,
                                  "right_shift_ctrl_alt"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace trindel::ui
