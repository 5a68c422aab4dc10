#pragma once
// The three layouts of the main window, one per range of screen widths. Each is a table of
// controls (name, kind, container, caption, place, initial state) that ui::Form builds; the
// three carry the same controls under the same names and differ in the window's size and in
// the places of the controls.

#include "ui/form.h"

namespace trindel {

enum class LayoutId { w800, w1024, w1200 };

// The table of a layout; built once, alive for the whole run.
const ui::LayoutSpec& layoutSpec(LayoutId id);

}  // namespace trindel
