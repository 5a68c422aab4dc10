// Start-up as main does it, on a screen of the test's choosing: the program's identity on the
// desktop, and the window in the largest layout that fits the screen's free area in the frame
// the platform puts round windows, centred there. ctest runs this once more on a platform of
// several screens (screens.json), among them one that the 1024 window fits only without its
// frame.

#include <QScreen>

#include "app/startup.h"
#include "program_fixture.h"

namespace {

struct Window {
    const char* name;
    QSize size;
    int narrowestScreen;  // the layout is for screens at least this wide
};
// The layouts' windows, largest first.
constexpr Window WINDOWS[] = {{"frmTrindel1200", {928, 892}, 1100},
                              {"frmTrindel1024", {873, 713}, 1000},
                              {"frmTrindel800", {774, 567}, 0}};

// The frame round a window on `screen`, as a shown window of the platform reports it.
QMargins frameOn(QScreen* screen) {
    QWidget probe;
    probe.setScreen(screen);
    probe.setGeometry(QRect(screen->availableGeometry().topLeft() + QPoint(50, 50), QSize(40, 30)));
    probe.show();
    QApplication::processEvents();
    const QRect inner = probe.geometry(), outer = probe.frameGeometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

}  // namespace

class StartUpTest : public ProgramTest {
  protected:
    void SetUp() override {}
};

TEST_F(StartUpTest, EachScreenGetsTheLayoutThatFitsItsFreeAreaWithTheFrame) {
    qtApp();
    // Run on the platform of several screens, that platform's screens must be there.
    if (const QByteArray wanted = qgetenv("TRINDEL_SCREENS"); !wanted.isEmpty()) {
        ASSERT_EQ(QGuiApplication::screens().size(), wanted.toInt());
    }
    for (QScreen* screen : QGuiApplication::screens()) {
        SCOPED_TRACE(screen->name().toStdString());
        const QRect free = screen->availableGeometry();
        const QMargins frame = frameOn(screen);
        const Window* expected = &WINDOWS[2];
        for (const Window& w : WINDOWS) {
            const QSize framed = w.size.grownBy(frame);
            if (free.width() >= w.narrowestScreen && framed.width() <= free.width() &&
                framed.height() <= free.height()) {
                expected = &w;
                break;
            }
        }
        program = std::make_unique<trindel::frmProgram>();
        trindel::startProgram(*program, screen);
        QApplication::processEvents();
        const QWidget& window = *program->mainForm;
        EXPECT_EQ(window.objectName(), expected->name);
        EXPECT_EQ(window.size(), expected->size);
        if (expected->size.grownBy(frame).height() <= free.height()) {
            EXPECT_TRUE(free.contains(window.frameGeometry()))
                << window.frameGeometry().x() << "," << window.frameGeometry().y();
        }
        EXPECT_EQ(window.screen(), screen);
    }
    // Desktops match the window to its entry by these.
    EXPECT_EQ(QGuiApplication::desktopFileName(), "se.trindeln.trindeln");
    EXPECT_FALSE(QApplication::windowIcon().isNull());
}
