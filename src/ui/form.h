#pragma once
// A window built from a table of controls. Every control is a QObject whose objectName is its
// name in the table, so the program (and tools outside it) reach controls by name; every
// control event is forwarded to the handler object's slot of the same name
// (<control>_Click, <control>_Change, <control>_KeyDown(int,int,QString), <control>_LostFocus,
// <surface>_MouseDown/_MouseMove/_MouseUp(int button, int shift, double x, double y),
// timer_Timer), where the handler has one.

#include <QString>
#include <QWidget>
#include <vector>

#include "ui/colour.h"

class QMetaMethod;
class QScrollArea;
class QTimer;

namespace trindel::ui {

class DrawingSurface;

enum class ControlKind {
    frame,       // QGroupBox with a caption (an empty caption gives a plain bordered frame)
    plainFrame,  // borderless container
    label,       // QLabel
    valueLabel,  // QLabel, white, bordered, centred text
    textBox,     // TextBox
    button,      // QPushButton
    checkBox,    // QCheckBox, caption left of the box
    option,      // QRadioButton, caption left of the button, exclusive per container
    scrollBar,   // horizontal QScrollBar 0..100
    surface,     // DrawingSurface
    shape,       // ShapeControl (filled rectangle)
    line,        // LineControl: left, top, width, height are x1, y1, x2, y2
    timer,       // QTimer
};

// Bits of ControlSpec::flags.
enum ControlFlag : unsigned {
    HIDDEN = 1u << 0,
    CHECKED = 1u << 1,  // check box checked, option button selected
    BOLD = 1u << 2,
    TRANSPARENT = 1u << 3,  // label without background
    WHITE = 1u << 4,        // white background (text boxes)
    CENTRED = 1u << 5,      // label text centred
    AUTOSIZE = 1u << 6,     // label sizes itself to its caption
    RIGHT = 1u << 7,        // label text right-aligned
    WRAP = 1u << 8,         // label text wraps at the label's width, from its top left
    ALERT = 1u << 9,        // label is a MessageLine: what it comes to say is announced
};

struct ControlSpec {
    const char* name;
    ControlKind kind;
    const char* container;  // "" for the window itself
    QString caption;        // caption or initial text; for a scroll bar, its initial value
    int left, top, width, height;
    unsigned flags = 0;
    const char* buddy = "";  // for labels with a mnemonic: the control it focuses
    Colour colour = 0;       // fill colour of shapes and the colour of lines
    // What screen readers say: the name of a control whose own caption does not say what it
    // is (text boxes, scroll bars) or of a drawing surface (what it shows).
    QString accessibleName = {};
    QString accessibleDescription = {};
};

// A caption as it is spoken: without its mnemonic ampersands ("&&" stands for one), a
// trailing colon or doubled blanks.
QString plainCaption(const QString& caption);

struct LayoutSpec {
    const char* name;  // frmTrindel800, frmTrindel1024, frmTrindel1200
    QString caption;
    int width, height;  // size of the window
    double fontPointSize;
    std::vector<ControlSpec> controls;
};

class Form : public QWidget {
    Q_OBJECT
  public:
    // Builds the window and connects every control event to `handlers`' slot of the same
    // name, if it has one. Containers must come before the controls they hold.
    Form(const LayoutSpec& layout, QObject* handlers);

    // The control of that name, or nullptr.
    template <class T>
    T* control(const QString& name) const {
        return findChild<T*>(name);
    }
    QTimer* timer() const { return timer_; }

    // For a screen too small for the window: the window takes `room` (less where the
    // controls need less) and its controls, as the layout places them, scroll inside it.
    // Does nothing when the window fits.
    void scrollWithin(QSize room);
    // The scrolling area, once scrollWithin has made one.
    QScrollArea* scrollArea() const { return scrollArea_; }

  private:
    QWidget* containerOf(const ControlSpec& entry) const;
    void add(const ControlSpec& entry);
    void forward(QObject* control, const char* event);
    void forwardPointer(DrawingSurface* surface, const char* event, const QMetaMethod& method);

    QObject* handlers_;
    QTimer* timer_ = nullptr;
    QScrollArea* scrollArea_ = nullptr;
};

}  // namespace trindel::ui
