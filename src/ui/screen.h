#pragma once
// What the window system adds round a top-level window, asked before the main window is made.

#include <QMargins>
#include <QRect>

class QScreen;
class QWidget;

namespace trindel::ui {

// The frame (title bar and borders) that the window manager puts round a normal top-level
// window on `screen`, measured on a small invisible probe window. No frame where there is
// no window manager, or when none has answered within a second.
QMargins windowFrame(QScreen* screen);

// Puts a shown top-level window in the middle of `available`, counting its frame as the
// larger of `frame` and what the platform reports already. A window larger than the area
// keeps its top left corner in it, so that its title bar can still be reached.
void centreWindow(QWidget& window, QRect available, QMargins frame);

}  // namespace trindel::ui
