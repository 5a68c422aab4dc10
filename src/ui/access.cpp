#include "ui/access.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QTimer>
#include <algorithm>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/surface.h"

namespace trindel::ui {

namespace {

void tell(QObject* object, QAccessible::Event kind) {
    QAccessibleEvent event(object, kind);
    QAccessible::updateAccessibility(&event);
}

// The words of one picture, and when a reader was last told of them.
class PictureWords : public QObject {
    Q_OBJECT
  public:
    explicit PictureWords(QWidget* picture) : QObject(picture), picture_(picture) {
        pending_.setSingleShot(true);
        connect(&pending_, &QTimer::timeout, this, [this] {
            if (words_ != told_)
                tellNow();
        });
    }
    const QString& words() const { return words_; }
    // The words are what the picture's captions say, read afresh whenever a reader asks.
    bool fromCaptions = false;
    void setWords(const QString& words) {
        words_ = words;
        if (words_ == told_) {
            pending_.stop();
        } else if (!since_.isValid() || since_.elapsed() >= PICTURE_WORDS_INTERVAL_MS) {
            tellNow();
        } else if (!pending_.isActive()) {
            pending_.start(PICTURE_WORDS_INTERVAL_MS - static_cast<int>(since_.elapsed()));
        }
    }

  private:
    // A change told now leaves nothing waiting.
    void tellNow() {
        pending_.stop();
        told_ = words_;
        since_.start();
        tell(picture_, QAccessible::DescriptionChanged);
    }

    QWidget* picture_;
    QString words_, told_;
    QElapsedTimer since_;
    QTimer pending_;
};

PictureWords* wordsOf(const QWidget* picture) {
    return picture->findChild<PictureWords*>(QString(), Qt::FindDirectChildrenOnly);
}

// A frame with a caption, named by it.
class GroupAccess : public ContainerAccess {
  public:
    explicit GroupAccess(QGroupBox* box) : ContainerAccess(box, QAccessible::Grouping) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return plainCaption(static_cast<const QGroupBox*>(widget())->title());
        return ContainerAccess::text(t);
    }
};

// A drawing surface: a picture named by what it shows and described by what is in it. What
// lies on it (chart captions, the torus's check boxes) sits in its inner area, which is
// listed only when it holds something to read.
class PictureAccess : public ContainerAccess {
  public:
    explicit PictureAccess(DrawingSurface* surface)
        : ContainerAccess(surface, QAccessible::Graphic) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Description) {
            if (const PictureWords* words = wordsOf(widget()); words && words->fromCaptions)
                return captionWords(widget());
            if (const PictureWords* words = wordsOf(widget()); words && !words->words().isEmpty())
                return words->words();
        }
        return ContainerAccess::text(t);
    }

  protected:
    QList<QWidget*> shownChildren() const override {
        QWidget* inner = static_cast<const DrawingSurface*>(widget())->canvas();
        if (spokenChildren(inner).isEmpty())
            return {};
        return {inner};
    }
};

// A caption speaks its text as it is now: its own accessible name only keeps it quiet.
class CaptionAccess : public QAccessibleWidget {
  public:
    explicit CaptionAccess(QLabel* caption) : QAccessibleWidget(caption, QAccessible::StaticText) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return static_cast<const QLabel*>(widget())->text();
        if (t == QAccessible::Description)
            return QString();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        return s;
    }
};

struct PictureCaptions {
    Q_DECLARE_TR_FUNCTIONS(PictureCaptions)
};

// A label with an accessible name of its own does not tell of a new text; this one is never
// heard (CaptionAccess speaks the text), so it is a character with no sound.
const QString QUIET_NAME = QStringLiteral("\u200B");

class MessageAccess : public QAccessibleWidget {
  public:
    explicit MessageAccess(QLabel* line) : QAccessibleWidget(line, QAccessible::AlertMessage) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

bool isClass(const QString& name, const QMetaObject& meta) {
    return name == QLatin1StringView(meta.className());
}

QAccessibleInterface* makeInterface(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    if (isClass(className, Form::staticMetaObject))
        return new ContainerAccess(widget, QAccessible::Window);
    if (isClass(className, DrawingSurface::staticMetaObject))
        return new PictureAccess(static_cast<DrawingSurface*>(widget));
    if (isClass(className, MessageLine::staticMetaObject))
        return new MessageAccess(static_cast<QLabel*>(widget));
    if (isClass(className, QLabel::staticMetaObject) && isCaption(widget))
        return new CaptionAccess(static_cast<QLabel*>(widget));
    if (isClass(className, QGroupBox::staticMetaObject))
        return new GroupAccess(static_cast<QGroupBox*>(widget));
    // Plain containers, such as a picture's inner area.
    if (object->metaObject() == &QWidget::staticMetaObject)
        return new ContainerAccess(widget, QAccessible::Client);
    return nullptr;
}

}  // namespace

void installAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(makeInterface);
        return true;
    }();
    (void)installed;
}

bool spokenChild(const QWidget* widget) {
    if (widget->isWindow() || widget->isHidden())
        return false;
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return !label->text().trimmed().isEmpty();
    // The energy bars say nothing the energy table does not.
    return !qobject_cast<const ShapeControl*>(widget);
}

QList<QWidget*> spokenChildren(const QWidget* parent) {
    QList<QWidget*> shown;
    for (QObject* child : parent->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget && spokenChild(widget))
            shown.append(widget);
    }
    return shown;
}

ContainerAccess::ContainerAccess(QWidget* widget, QAccessible::Role role)
    : QAccessibleWidget(widget, role) {}

QList<QWidget*> ContainerAccess::shownChildren() const {
    return spokenChildren(widget());
}

int ContainerAccess::childCount() const {
    return static_cast<int>(shownChildren().size());
}

QAccessibleInterface* ContainerAccess::child(int index) const {
    const QList<QWidget*> children = shownChildren();
    if (index < 0 || index >= children.size())
        return nullptr;
    return QAccessible::queryAccessibleInterface(children[index]);
}

int ContainerAccess::indexOfChild(const QAccessibleInterface* child) const {
    if (!child)
        return -1;
    return static_cast<int>(shownChildren().indexOf(qobject_cast<QWidget*>(child->object())));
}

void describePicture(QWidget* picture, const QString& words) {
    PictureWords* kept = wordsOf(picture);
    if (!kept)
        kept = new PictureWords(picture);
    kept->setWords(words);
}

QString pictureWords(const QWidget* picture) {
    const PictureWords* kept = wordsOf(picture);
    return kept ? kept->words() : QString();
}

bool isCaption(const QWidget* widget) {
    if (!qobject_cast<const QLabel*>(widget))
        return false;
    for (const QWidget* w = widget->parentWidget(); w; w = w->parentWidget()) {
        if (qobject_cast<const DrawingSurface*>(w))
            return true;
    }
    return false;
}

void quietCaption(QLabel* caption) {
    caption->setAccessibleName(QUIET_NAME);
}

QString captionWords(const QWidget* picture) {
    const auto* surface = qobject_cast<const DrawingSurface*>(picture);
    if (!surface)
        return QString();
    const QWidget* canvas = surface->canvas();
    // The captions a reader reaches: shown, with text, and in no hidden frame.
    QList<std::pair<QPoint, QString>> captions;
    for (const QLabel* caption : canvas->findChildren<QLabel*>()) {
        if (caption->isVisibleTo(canvas) && spokenChild(caption))
            captions.append({caption->mapTo(canvas, QPoint(0, 0)), caption->text().trimmed()});
    }
    std::stable_sort(captions.begin(), captions.end(), [](const auto& a, const auto& b) {
        return a.first.y() != b.first.y() ? a.first.y() < b.first.y() : a.first.x() < b.first.x();
    });
    QString words;
    for (const auto& caption : captions)
        words = words.isEmpty() ? caption.second
                                : PictureCaptions::tr("%1, %2").arg(words, caption.second);
    return words;
}

void describeCaptions(QWidget* picture) {
    PictureWords* kept = wordsOf(picture);
    if (!kept)
        kept = new PictureWords(picture);
    kept->fromCaptions = true;
    kept->setWords(captionWords(picture));
}

MessageLine::MessageLine(QWidget* parent) : QLabel(parent) {}

void MessageLine::setMessage(const QString& message) {
    if (message == text())
        return;
    if (message.isEmpty()) {
        clear();
        return;
    }
    setText(message);
    // Shown anew: what a screen reader presents of an alert.
    tell(this, QAccessible::ObjectShow);
    tell(this, QAccessible::Alert);
}

}  // namespace trindel::ui

#include "access.moc"
