#include "ui/screen.h"

#include <QEventLoop>
#include <QExposeEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "model/numbers.h"

namespace trindel::ui {

namespace {

// A window manager decorates a window before it maps it, so the frame is known once the
// window is first exposed.
class Probe : public QWindow {
  public:
    Probe(QScreen* screen, QEventLoop& loop) : QWindow(screen), loop_(loop) {}

  protected:
    void exposeEvent(QExposeEvent*) override {
        if (isExposed())
            loop_.quit();
    }

  private:
    QEventLoop& loop_;
};

}  // namespace

QMargins windowFrame(QScreen* screen) {
    if (!screen)
        return {};
    QEventLoop loop;
    Probe probe(screen, loop);
    probe.setFlags(Qt::Window);
    probe.setOpacity(0.0);
    probe.setGeometry(QRect(screen->availableGeometry().topLeft(), QSize(1, 1)));
    QTimer::singleShot(1000, &loop, &QEventLoop::quit);
    probe.show();
    if (!probe.isExposed())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    const QMargins frame = probe.frameMargins();
    probe.destroy();
    return frame;
}

void centreWindow(QWidget& window, QRect available, QMargins frame) {
    const QRect inner = window.geometry(), outer = window.frameGeometry();
    frame = QMargins(std::max(frame.left(), inner.left() - outer.left()),
                     std::max(frame.top(), inner.top() - outer.top()),
                     std::max(frame.right(), outer.right() - inner.right()),
                     std::max(frame.bottom(), outer.bottom() - inner.bottom()));
    const QSize size = inner.size().grownBy(frame);
    const QPoint corner(
        available.left() + std::max(0, intDiv(available.width() - size.width(), 2)),
        available.top() + std::max(0, intDiv(available.height() - size.height(), 2)));
    // The place is given for the window's inside: a window manager keeps that where it is
    // asked to be, whereas a place for the outside would be taken as meant for the inside
    // while the frame is not there yet.
    window.setGeometry(QRect(corner + QPoint(frame.left(), frame.top()), inner.size()));
}

}  // namespace trindel::ui
