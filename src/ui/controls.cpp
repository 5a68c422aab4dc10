#include "ui/controls.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOptionFocusRect>

namespace trindel::ui {

int keyCodeOf(const QKeyEvent& event) {
    const int key = event.key();
    const bool keypad = event.modifiers() & Qt::KeypadModifier;
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return (keypad ? 96 : 48) + (key - Qt::Key_0);
    if (key == Qt::Key_Minus)
        return keypad ? 109 : 189;
    if (key == Qt::Key_Period)
        return keypad ? 110 : 190;
    if (key == Qt::Key_Comma)
        return 188;
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return key;
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        return ENTER_KEY;
    // Every other key is 0, so that none can pass for a digit or a minus (Qt's value of
    // the grave accent is 96, that of the one-half sign 189).
    return 0;
}

// As a line edit decides it: printable text, not with Ctrl alone or Ctrl and Shift (Ctrl with
// Alt is AltGr on some systems, which does type).
QString typedText(const QKeyEvent& event) {
    const QString text = event.text();
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if (text.isEmpty() || modifiers == Qt::ControlModifier ||
        modifiers == (Qt::ControlModifier | Qt::ShiftModifier)) {
        return {};
    }
    const QChar first = text.front();
    const bool pair = first.isHighSurrogate() && text.size() > 1 && text[1].isLowSurrogate();
    return first.isPrint() || pair ? text : QString();
}

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {}

void TextBox::keyPressEvent(QKeyEvent* event) {
    const int shift = (event->modifiers() & Qt::ShiftModifier) ? 1 : 0;
    emit keyDown(keyCodeOf(*event), shift, typedText(*event));
    QLineEdit::keyPressEvent(event);
}

void TextBox::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // Switching to another window or opening the field's context menu leaves the focus where
    // it is as far as the program is concerned; only a move within the window counts.
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return;
    emit lostFocus();
}

namespace {

// The window's style with a thumb of a fixed short length: styles size the thumb by the page
// step and give it a minimum length that fills the whole track of a bar this short.
class ThumbStyle : public QProxyStyle {
  public:
    static constexpr int THUMB = 9;
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        if (metric == PM_ScrollBarSliderMin)
            return THUMB;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

// One style for all bars, alive as long as the application (a widget's style must outlive
// the widget).
QStyle* thumbStyle() {
    static QPointer<ThumbStyle> style;
    if (!style) {
        style = new ThumbStyle;
        style->setParent(QCoreApplication::instance());
    }
    return style;
}

}  // namespace

ScrollBar::ScrollBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {
    setStyle(thumbStyle());
    setRange(0, 100);
    setSingleStep(1);
    setPageStep(10);
    // Right, Page Up and the wheel turned up all raise the value (a scroll bar's default is
    // the other way round, as for scrolling a page down).
    setInvertedControls(false);
    setFocusPolicy(Qt::StrongFocus);
}

void ScrollBar::paintEvent(QPaintEvent* event) {
    QScrollBar::paintEvent(event);
    if (!hasFocus())
        return;
    // The style draws no focus mark on a scroll bar, so the bar draws its own.
    QPainter painter(this);
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = rect();
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
}

LineControl::LineControl(QWidget* canvas) : QObject(canvas) {}

namespace {
void repaint(QObject* line) {
    if (auto* canvas = qobject_cast<QWidget*>(line->parent()))
        canvas->update();
}
}  // namespace

void LineControl::set(int& field, int value) {
    if (field == value)
        return;
    field = value;
    repaint(this);
}

void LineControl::setEnds(int x1, int y1, int x2, int y2) {
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    repaint(this);
}

void LineControl::setVisible(bool visible) {
    visible_ = visible;
    repaint(this);
}

void LineControl::setColour(Colour colour) {
    colour_ = colour;
    repaint(this);
}

void LineControl::setWidth(int width) {
    width_ = width;
    repaint(this);
}

ShapeControl::ShapeControl(QWidget* parent) : QWidget(parent) {}

void ShapeControl::setFillColour(Colour colour) {
    fill_ = colour;
    update();
}

void ShapeControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(Qt::black);
    painter.setBrush(toQColor(fill_));
    painter.drawRect(0, 0, width() - 1, height() - 1);
}

void putCaptionLeft(QWidget* button) {
    button->setLayoutDirection(Qt::RightToLeft);
}

void tabToSelected(QRadioButton* option) {
    const auto follow = [option](bool selected) {
        option->setFocusPolicy(selected ? Qt::StrongFocus : Qt::ClickFocus);
    };
    follow(option->isChecked());
    QObject::connect(option, &QAbstractButton::toggled, option, follow);
}

void setLeft(QWidget* w, int left) {
    w->move(left, w->y());
}
void setTop(QWidget* w, int top) {
    w->move(w->x(), top);
}
void setHeight(QWidget* w, int height) {
    w->resize(w->width(), height);
}
void setWidth(QWidget* w, int width) {
    w->resize(width, w->height());
}

}  // namespace trindel::ui
