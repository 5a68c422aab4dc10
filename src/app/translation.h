#pragma once
// The window's language. Swedish is the language the program is written in; every other
// language is a translation compiled into the program.

class QCoreApplication;
class QLocale;

namespace trindel {

// Installs the translation for `locale`'s UI languages, taken in their order of preference: a
// Swedish one first (or none but C/POSIX) installs nothing, the first language with a
// translation installs that one, and when none has one, English. Replaces what an earlier
// call installed; returns whether a translation is installed now.
bool installTranslation(QCoreApplication& app, const QLocale& locale);

}  // namespace trindel
