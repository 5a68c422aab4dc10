#pragma once
// What Qt logs while a test runs: installed for the life of the object, it keeps every line
// instead of printing it.

#include <QString>
#include <QStringList>
#include <QtGlobal>

class QtLog {
  public:
    QtLog() : previous_(qInstallMessageHandler(keep)) { lines().clear(); }
    ~QtLog() { qInstallMessageHandler(previous_); }
    QtLog(const QtLog&) = delete;
    QtLog& operator=(const QtLog&) = delete;

    // The lines that contain `text`.
    QStringList containing(const QString& text) const { return lines().filter(text); }
    const QStringList& all() const { return lines(); }

  private:
    static QStringList& lines() {
        static QStringList kept;
        return kept;
    }
    static void keep(QtMsgType, const QMessageLogContext&, const QString& text) {
        lines().append(text);
    }
    QtMessageHandler previous_;
};
