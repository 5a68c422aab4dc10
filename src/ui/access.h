#pragma once
// What screen readers are given of the window. The window is a window to them, each drawing
// surface a picture with a name, and a container lists only the controls a sighted user can
// see: hidden controls, labels without text and the bars of the energy picture are left out.
// The message line announces what it says as an alert.

#include <QAccessibleWidget>
#include <QLabel>
#include <QList>
#include <QString>

namespace trindel::ui {

// Installs the program's accessible interfaces; once is enough, further calls do nothing.
// Called before the window's controls are made: Qt makes a control's interface the first time
// it is asked for one, which can be while the window is being built, and keeps it.
void installAccessibility();

// Whether a child control is given to screen readers.
bool spokenChild(const QWidget* widget);
// The children of `parent` that are, in the order they were made.
QList<QWidget*> spokenChildren(const QWidget* parent);

// A container whose children are the spoken ones of a widget.
class ContainerAccess : public QAccessibleWidget {
  public:
    ContainerAccess(QWidget* widget, QAccessible::Role role);
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

  protected:
    virtual QList<QWidget*> shownChildren() const;
};

// What a picture shows, in words. Screen readers are told of a change at most once a second:
// a change that comes sooner is told when that second is over, and a reader that asks is
// always given the latest words. Whatever drew the picture last sets them.
void describePicture(QWidget* picture, const QString& words);
// The words last given to describePicture (empty if none).
QString pictureWords(const QWidget* picture);
// How long after telling of a change a picture waits before it tells of the next.
inline constexpr int PICTURE_WORDS_INTERVAL_MS = 1000;

// A label lying on a drawing surface: an axis value, a legend line, a caption of the picture.
bool isCaption(const QWidget* widget);
// Keeps a caption from telling screen readers of each new text: on a chart they change at every
// block end, or at every tick, far more often than anyone can listen. A reader that reads the
// caption is still given its text as it is, and the picture tells of its captions as a whole,
// through describeCaptions.
void quietCaption(QLabel* caption);
// What the captions of a picture say, top to bottom and left to right.
QString captionWords(const QWidget* picture);
// The captions of a picture have changed: its description reads them, and screen readers are
// told of the change as of describePicture's words, at most once a second.
void describeCaptions(QWidget* picture);

// The line under the arms view that tells of refused input and of what the program did.
class MessageLine : public QLabel {
    Q_OBJECT
  public:
    explicit MessageLine(QWidget* parent = nullptr);
    // Shows `text`. A new text is announced to screen readers as an alert; the same text
    // again is not, and an empty one clears the line without a word.
    void setMessage(const QString& text);
};

}  // namespace trindel::ui
