#pragma once
// The control kinds the program relies on, with the event rules it expects of them.

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QWidget>

#include "ui/colour.h"

class QKeyEvent;

namespace trindel::ui {

// Key codes as the field-editing rules know them: digits 48..57, keypad digits 96..105,
// keypad minus 109, minus 189, full stop 190, keypad point 110, comma 188, letters 65..90,
// Enter (either key) 13. Every other key gives 0.
int keyCodeOf(const QKeyEvent& event);
inline constexpr int ENTER_KEY = 13;

// The text a key types into a line edit: its character, or nothing for a key that types
// none (Backspace, Enter, the arrows, Ctrl with a letter).
QString typedText(const QKeyEvent& event);

// A text box whose key-down handler runs before the key reaches the text, so a handler that
// empties the text gets the key typed into the empty box; with the key it gets the text the key
// types. The box also reports losing the focus to another control of the window (not to another
// window or to its own context menu).
class TextBox : public QLineEdit {
    Q_OBJECT
  public:
    explicit TextBox(QWidget* parent = nullptr);
  signals:
    void keyDown(int keyCode, int shift, const QString& typed);
    void lostFocus();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

// A horizontal scroll bar from 0 to 100 whose thumb is narrow enough to show where the value
// lies, however short the bar. Tab reaches it; Right and Left move it by 1, Page Up and Page
// Down by 10, Home and End to its ends.
class ScrollBar : public QScrollBar {
    Q_OBJECT
  public:
    explicit ScrollBar(QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

// A line lying on a drawing surface's canvas, drawn over the surface's image.
class LineControl : public QObject {
    Q_OBJECT
    Q_PROPERTY(int x1 READ x1 WRITE setX1)
    Q_PROPERTY(int y1 READ y1 WRITE setY1)
    Q_PROPERTY(int x2 READ x2 WRITE setX2)
    Q_PROPERTY(int y2 READ y2 WRITE setY2)
    Q_PROPERTY(bool visible READ isVisible WRITE setVisible)
  public:
    explicit LineControl(QWidget* canvas);
    int x1() const { return x1_; }
    int y1() const { return y1_; }
    int x2() const { return x2_; }
    int y2() const { return y2_; }
    bool isVisible() const { return visible_; }
    Colour colour() const { return colour_; }
    int width() const { return width_; }
    void setX1(int v) { set(x1_, v); }
    void setY1(int v) { set(y1_, v); }
    void setX2(int v) { set(x2_, v); }
    void setY2(int v) { set(y2_, v); }
    void setEnds(int x1, int y1, int x2, int y2);
    void setVisible(bool visible);
    void setColour(Colour colour);
    void setWidth(int width);

  private:
    void set(int& field, int value);
    int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    bool visible_ = true;
    Colour colour_ = BLACK;
    int width_ = 1;
};

// A filled rectangle with a one-pixel black border.
class ShapeControl : public QWidget {
    Q_OBJECT
  public:
    explicit ShapeControl(QWidget* parent = nullptr);
    void setFillColour(Colour colour);
    Colour fillColour() const { return fill_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Colour fill_ = rgb(255, 255, 255);
};

// Check boxes and option buttons show their caption left of the box.
void putCaptionLeft(QWidget* button);

// Of a group of option buttons, Tab stops at the selected one only, so that tabbing into the
// group lands on it; the arrow keys move the selection within the group.
void tabToSelected(QRadioButton* option);

// Moving and sizing a control along one coordinate, keeping the others.
void setLeft(QWidget* w, int left);
void setTop(QWidget* w, int top);
void setHeight(QWidget* w, int height);
void setWidth(QWidget* w, int width);

}  // namespace trindel::ui
