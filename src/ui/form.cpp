/*
 * Builds a window from a table of control entries and ties each control's events to handler slots
 * found by name. The constructor sets the font and size, then passes the entries in table order to
 * add(), which gets the parent from containerOf(), makes the object, gives it name, look and
 * state, and last calls forward() for its events. Object names are the link throughout:
 * containers, buddies and slots are looked up by them, so a container has to stand in the table
 * before its contents. scrollWithin() works on the finished window, giving it a scroll area and a
 * smaller size.
 */
#include "ui/form.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMetaMethod>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <string_view>

#include "ui/access.h"
#include "ui/controls.h"
#include "ui/surface.h"

namespace trindel::ui {

namespace {

// Gives the free function below a tr() with a translation context of its own, as it has no QObject
// class to borrow one from.
struct WindowScrolling {
    Q_DECLARE_TR_FUNCTIONS(WindowScrolling)
};

// A screen reader says what each of the window's own bars moves.
void nameScrollBars(QScrollArea& area) {
    area.verticalScrollBar()->setAccessibleName(
        WindowScrolling::tr("Rulla fönstret uppåt och nedåt"));
    area.horizontalScrollBar()->setAccessibleName(WindowScrolling::tr("Rulla fönstret åt sidan"));
}

// A container without border or caption. (A style sheet could hide the border as well, but
// it would stop the window's font from reaching the controls inside.)
class PlainFrame : public QGroupBox {
  public:
    using QGroupBox::QGroupBox;

  protected:
    // QGroupBox draws its border and caption here, so an empty body leaves nothing of the frame
    // itself; the child widgets are painted by their own events and still show.
    void paintEvent(QPaintEvent*) override {}
};

// A child widget normally lets its parent show through, so the colour takes effect only together
// with the auto-fill flag. The palette is a changed copy of the widget's own, which keeps its text
// and other colours.
void fillBackground(QWidget* widget, const QColor& colour) {
    widget->setAutoFillBackground(true);
    QPalette p = widget->palette();
    p.setColor(QPalette::Window, colour);
    widget->setPalette(p);
}

}  // namespace

// Drops the markers in one pass, then tidies what is left: "&Antal  && mer: " becomes "Antal  &
// mer: ", then "Antal & mer:" and at last "Antal & mer".
QString plainCaption(const QString& caption) {
    QString plain;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // Stepping past the ampersand adds the character after it unseen, so the second of "&&" is
        // kept and not taken for a marker. An ampersand at the very end has nothing to mark and
        // stays.
        if (caption[i] == u'&' && i + 1 < caption.size())
            ++i;
        plain += caption[i];
    }
    // Blanks go before the colon is looked for, since a blank after the colon would hide it from
    // endsWith(). Just one colon is removed.
    plain = plain.simplified();
    if (plain.endsWith(u':'))
        plain.chop(1);
    return plain;
}

Form::Form(const LayoutSpec& layout, QObject* handlers) : handlers_(handlers) {
    installAccessibility();
    setObjectName(layout.name);
    setWindowTitle(layout.caption);
    // The font has to be in place before any control is made: the controls inherit it, and add()
    // measures AUTOSIZE labels with it.
    QFont f = font();
    f.setPointSizeF(layout.fontPointSize);
    setFont(f);
    // This full size is what scrollWithin() later reads through size() and compares with the room
    // on the screen.
    setFixedSize(layout.width, layout.height);
    for (const ControlSpec& entry : layout.controls)
        add(entry);
    // Labels' mnemonics focus their fields.
    for (const ControlSpec& entry : layout.controls) {
        // Buddies need a second pass because a label may stand in the table before the field it
        // focuses. An entry that is no label, or a buddy name that matches nothing, is passed
        // over.
        if (entry.buddy[0] == '\0')
            continue;
        auto* label = control<QLabel>(entry.name);
        auto* buddy = control<QWidget>(entry.buddy);
        if (label && buddy)
            label->setBuddy(buddy);
    }
}

// Works once: after a scroll area exists a further call returns at once, even with another room.
// Being too large in one direction is enough to need scrolling. control() searches the whole tree
// below the window, so it also finds controls that lie inside the scroll area.
void Form::scrollWithin(QSize room) {
    const QSize whole = size();
    if (scrollArea_ || (whole.width() <= room.width() && whole.height() <= room.height()))
        return;
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("formContent"));
    // The content keeps the full layout size, so the coordinates from the table stay valid however
    // small the visible part is.
    content->setFixedSize(whole);
    // The controls move over in the order they were made, which is their Tab order.
    for (QObject* child : children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (!widget || widget->isWindow())
            continue;
        const bool hidden = widget->isHidden();
        widget->setParent(content);
        widget->setVisible(!hidden);
    }
    scrollArea_ = new QScrollArea(this);
    scrollArea_->setObjectName(QStringLiteral("formScroll"));
    scrollArea_->setFrameShape(QFrame::NoFrame);
    // Tab goes from control to control, as in a window that fits, and brings each into view.
    scrollArea_->setFocusPolicy(Qt::NoFocus);
    // The scroll area takes ownership of the content, which was made without a parent.
    scrollArea_->setWidget(content);
    nameScrollBars(*scrollArea_);
    // A bar along one side takes room from the other, which may then need a bar too.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    QSize shown = whole.boundedTo(room);
    // Too little height means a vertical bar, so the window widens by the bar if the room allows.
    // With a layout of 800 x 600, a room of 1000 x 500 and a bar of 15, shown starts at 800 x 500
    // and becomes 815 x 500, leaving the content its 800.
    if (shown.height() < whole.height())
        shown.setWidth(std::min(room.width(), whole.width() + bar));
    // The same for a horizontal bar: a layout of 1000 x 600 in a room of 900 x 700 with a bar of
    // 15 starts at 900 x 600 and becomes 900 x 615.
    if (shown.width() < whole.width())
        shown.setHeight(std::min(room.height(), whole.height() + bar));
    if (shown.height() < whole.height())
        shown.setWidth(std::min(room.width(), whole.width() + bar));
    auto* layout = new QVBoxLayout(this);
    // Without margins the scroll area fills the window exactly, as the sizes worked out above
    // assume.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scrollArea_);
    setFixedSize(shown);
}

// The casts drop const because the window itself serves as parent, both for an entry that names no
// container and for one whose container is not found among the controls made so far.
QWidget* Form::containerOf(const ControlSpec& entry) const {
    if (entry.container[0] == '\0')
        return const_cast<Form*>(this);
    QWidget* container = control<QWidget>(entry.container);
    // Children of a surface go on its canvas, not on the bordered frame: their coordinates then
    // start inside the border, and the canvas paints just those lines that are its direct
    // children.
    if (auto* surface = qobject_cast<DrawingSurface*>(container))
        return surface->canvas();
    return container ? container : const_cast<Form*>(this);
}

// Connects one event of one control. The control must already bear its object name, from which the
// slot's name is made: a control "box" with the event "Change" looks for "box_Change". Without a
// handler object, or without such a slot, nothing is connected.
void Form::forward(QObject* control, const char* event) {
    QObject* handlers = handlers_;
    if (!handlers)
        return;
    const QByteArray name = control->objectName().toLatin1() + "_" + event;
    // The search starts at methodOffset(), so it covers the methods of the handler's own class and
    // not those it inherits.
    const QMetaObject* meta = handlers->metaObject();
    // Handler names follow the control names, but not always their case (opt_None is
    // handled by opt_none_click), so the match ignores case.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.name().compare(name, Qt::CaseInsensitive) != 0)
            continue;
        if (auto* surface = qobject_cast<DrawingSurface*>(control)) {
            forwardPointer(surface, event, method);
        } else if (auto* box = qobject_cast<TextBox*>(control);
                   box && method.parameterCount() == 3) {
            // The handler object is the connection's context, here and in the other branches, so
            // the connection ends when that object is destroyed. The key slot is recognised by its
            // three parameters; a KeyDown slot with another number of them is connected to
            // nothing.
            connect(box, &TextBox::keyDown, handlers,
                    [handlers, method](int key, int shift, const QString& typed) {
                        method.invoke(handlers, Qt::DirectConnection, Q_ARG(int, key),
                                      Q_ARG(int, shift), Q_ARG(QString, typed));
                    });
        } else if (auto* box = qobject_cast<TextBox*>(control); box && *event == 'L') {
            connect(box, &TextBox::lostFocus, handlers,
                    [handlers, method] { method.invoke(handlers, Qt::DirectConnection); });
        } else if (auto* option = qobject_cast<QRadioButton*>(control)) {
            // An option button's click handler runs when it becomes selected.
            connect(option, &QRadioButton::toggled, handlers, [handlers, method](bool on) {
                // Changing the selection toggles two buttons, one off and one on; this test lets
                // only the newly selected one call its handler. Since toggled also follows
                // setChecked(), selecting an option from code runs the handler too. The option
                // branch must come before the general button branch, which would match it as well.
                if (on)
                    method.invoke(handlers, Qt::DirectConnection);
            });
        } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            connect(button, &QAbstractButton::clicked, handlers,
                    [handlers, method] { method.invoke(handlers, Qt::DirectConnection); });
        } else if (auto* bar = qobject_cast<QScrollBar*>(control)) {
            // valueChanged is emitted inside setValue when the value changes.
            connect(bar, &QScrollBar::valueChanged, handlers,
                    [handlers, method] { method.invoke(handlers, Qt::DirectConnection); });
        } else if (auto* tick = qobject_cast<QTimer*>(control)) {
            connect(tick, &QTimer::timeout, handlers,
                    [handlers, method] { method.invoke(handlers, Qt::DirectConnection); });
        }
        // The first method with a matching name ends the search, so of several overloads or
        // spellings just the first declared is used.
        return;
    }
}

// A surface's pointer events carry the button, the shift state and the place in the image.
void Form::forwardPointer(DrawingSurface* surface, const char* event, const QMetaMethod& method) {
    using Signal = void (DrawingSurface::*)(int, int, double, double);
    const std::string_view name(event);
    // Movement is the default; the two button events replace it below. Tracking is turned on only
    // here, after a matching slot was found, so a surface without a movement handler is spared the
    // extra events.
    Signal signal = &DrawingSurface::mouseMove;
    if (name == "MouseDown") {
        signal = &DrawingSurface::mouseDown;
    } else if (name == "MouseUp") {
        signal = &DrawingSurface::mouseUp;
    } else {
        // Moves with no button held arrive only while the pointer is tracked.
        surface->canvas()->setMouseTracking(true);
    }
    QObject* handlers = handlers_;
    connect(surface, signal, handlers,
            [handlers, method](int button, int shift, double x, double y) {
                method.invoke(handlers, Qt::DirectConnection, Q_ARG(int, button), Q_ARG(int, shift),
                              Q_ARG(double, x), Q_ARG(double, y));
            });
}

// Widgets end up in `widget` and get the shared treatment of name, font, geometry and visibility
// further down. Lines and timers are plain QObjects, set only `object`, and must receive their
// whole state inside their own case.
void Form::add(const ControlSpec& entry) {
    QWidget* parent = containerOf(entry);
    QWidget* widget = nullptr;
    QObject* object = nullptr;
    switch (entry.kind) {
        case ControlKind::frame: {
            auto* frame = new QGroupBox(entry.caption, parent);
            widget = frame;
            break;
        }
        case ControlKind::plainFrame: {
            widget = new PlainFrame(parent);
            break;
        }
        case ControlKind::label:
        case ControlKind::valueLabel: {
            QLabel* label = nullptr;
            if (entry.flags & ALERT) {
                label = new MessageLine(parent);
                label->setText(entry.caption);
            } else {
                label = new QLabel(entry.caption, parent);
            }
            if (entry.kind == ControlKind::valueLabel) {
                fillBackground(label, Qt::white);
                label->setFrameStyle(QFrame::Box | QFrame::Plain);
                label->setAlignment(Qt::AlignCenter);
            }
            // The alignment flags are applied in turn and the last one wins: WRAP with CENTRED
            // wraps but is centred, and RIGHT overrides both as well as a value label's centring.
            if (entry.flags & WRAP) {
                label->setWordWrap(true);
                label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            }
            if (entry.flags & CENTRED)
                label->setAlignment(Qt::AlignCenter);
            if (entry.flags & RIGHT)
                label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (isCaption(label))
                quietCaption(label);
            if (entry.flags & TRANSPARENT) {
                label->setAttribute(Qt::WA_TranslucentBackground);
            } else if (entry.kind == ControlKind::label &&
                       qobject_cast<DrawingSurface*>(control<QWidget>(entry.container))) {
                // A label on a picture hides what is drawn under it, as one on the window
                // does, so that no curve runs through its text.
                fillBackground(label, toQColor(SURFACE_BACKGROUND));
            }
            if (entry.flags & AUTOSIZE) {
                // Position and size are settled here because the geometry step further down leaves
                // such labels out.
                label->move(entry.left, entry.top);
                label->adjustSize();
            }
            widget = label;
            break;
        }
        case ControlKind::textBox: {
            auto* box = new TextBox(parent);
            box->setText(entry.caption);
            widget = box;
            break;
        }
        case ControlKind::button: {
            auto* button = new QPushButton(entry.caption, parent);
            button->setAutoDefault(false);
            widget = button;
            break;
        }
        case ControlKind::checkBox: {
            auto* box = new QCheckBox(entry.caption, parent);
            putCaptionLeft(box);
            box->setChecked(entry.flags & CHECKED);
            widget = box;
            break;
        }
        case ControlKind::option: {
            auto* option = new QRadioButton(entry.caption, parent);
            putCaptionLeft(option);
            option->setChecked(entry.flags & CHECKED);
            tabToSelected(option);
            widget = option;
            break;
        }
        case ControlKind::scrollBar: {
            auto* bar = new ScrollBar(parent);
            // A caption that is no number gives 0, and the bar holds the value within its range,
            // so "250" would end at 100.
            bar->setValue(entry.caption.toInt());
            widget = bar;
            break;
        }
        case ControlKind::surface:
            widget = new DrawingSurface(parent);
            break;
        case ControlKind::shape: {
            auto* shape = new ShapeControl(parent);
            shape->setFillColour(entry.colour);
            widget = shape;
            break;
        }
        case ControlKind::line: {
            auto* line = new LineControl(parent);
            // The entry's width and height are passed on as the second end point, not as a size.
            line->setEnds(entry.left, entry.top, entry.width, entry.height);
            line->setColour(entry.colour);
            line->setVisible(!(entry.flags & HIDDEN));
            object = line;
            break;
        }
        case ControlKind::timer: {
            // The timer is made but not started and has no interval set here; whoever fetches it
            // through timer() does that. With several timer entries, timer() would return the
            // last.
            timer_ = new QTimer(this);
            timer_->setTimerType(Qt::PreciseTimer);
            object = timer_;
            break;
        }
    }
    if (widget)
        object = widget;
    // Entries later in the table find their container by this name, and so does the buddy pass in
    // the constructor.
    object->setObjectName(entry.name);
    if (widget) {
        if (!entry.accessibleName.isEmpty())
            widget->setAccessibleName(entry.accessibleName);
        if (!entry.accessibleDescription.isEmpty())
            widget->setAccessibleDescription(entry.accessibleDescription);
        // The font is a copy of the one the widget already has, so family and size still follow
        // the window's.
        if (entry.flags & BOLD) {
            QFont f = widget->font();
            f.setBold(true);
            widget->setFont(f);
        }
        // Setting the geometry would undo the size an AUTOSIZE label took from adjustSize(), so
        // the table's width and height have no effect on it. The exception is for plain labels; a
        // value label takes its table geometry even with that flag.
        if (!(entry.kind == ControlKind::label && (entry.flags & AUTOSIZE))) {
            widget->setGeometry(entry.left, entry.top, entry.width, entry.height);
        }
        widget->setVisible(!(entry.flags & HIDDEN));
    }
    // Events are connected once the control has its name and initial state, so that
    // building the window runs no handler.
    switch (entry.kind) {
        case ControlKind::textBox:
            forward(object, "KeyDown");
            forward(object, "LostFocus");
            break;
        case ControlKind::button:
        case ControlKind::checkBox:
        case ControlKind::option:
            forward(object, "Click");
            break;
        case ControlKind::scrollBar:
            forward(object, "Change");
            break;
        case ControlKind::timer:
            forward(object, "Timer");
            break;
        case ControlKind::surface:
            forward(object, "MouseDown");
            forward(object, "MouseMove");
            forward(object, "MouseUp");
            break;
        // Frames, labels, shapes and lines forward no events.
        default:
            break;
    }
    // A line edit paints its background in the Base colour, not in the Window colour that
    // fillBackground() sets. The flag has no effect on other kinds of control.
    if (entry.kind == ControlKind::textBox && (entry.flags & WHITE)) {
        QPalette p = widget->palette();
        p.setColor(QPalette::Base, Qt::white);
        widget->setPalette(p);
    }
}

}  // namespace trindel::ui
