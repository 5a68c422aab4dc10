#pragma once
// The three layouts of the main window, one per range of screen widths. Each is a table of
// controls (name, kind, container, caption, place, initial state) that ui::Form builds; the
// three carry the same controls under the same names and differ in the window's size and in
// the places of the controls.

#include <QMargins>
#include <QSize>

#include "ui/form.h"

namespace trindel {

enum class LayoutId { w800, w1024, w1200 };

// The table of a layout, its captions in the language installed when it is built.
ui::LayoutSpec layoutSpec(LayoutId id);

// The layout for an available screen area: the largest whose window, with the frame a window
// manager puts round it, fits the area in width and in height, among those the area's width
// allows (below 1000 pixels the 800 layout, below 1100 at most the 1024 one). When none fits,
// the 800 layout.
LayoutId chooseLayout(QSize available, QMargins frame);

}  // namespace trindel
