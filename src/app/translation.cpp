#include "app/translation.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QTranslator>
#include <algorithm>

namespace trindel {

namespace {

// Where the build puts the compiled translations (the resource prefix in CMakeLists.txt).
constexpr const char* DIRECTORY = ":/i18n/";
constexpr const char* STEM = "trindeln_";
constexpr const char* FALLBACK = "en";
constexpr const char* TRANSLATOR = "trindelTranslator";

// "en-Latn-GB" is looked for as trindeln_en_Latn_GB, trindeln_en_Latn and trindeln_en.
QString compiledTranslation(const QString& language) {
    QStringList parts = language.split(u'-');
    while (!parts.isEmpty()) {
        const QString path = QString::fromLatin1(DIRECTORY) + QString::fromLatin1(STEM) +
                             parts.join(u'_') + QStringLiteral(".qm");
        if (QFile::exists(path))
            return path;
        parts.removeLast();
    }
    return {};
}

// The file to install for the UI languages, or none for the source language.
QString chosenTranslation(const QStringList& languages) {
    for (const QString& language : languages) {
        const QString code = language.section(u'-', 0, 0);
        if (code == u"sv")
            return {};
        // C and POSIX name no language; what follows them may.
        if (code == u"C" || code == u"POSIX")
            continue;
        if (QString path = compiledTranslation(language); !path.isEmpty())
            return path;
    }
    const bool onlyC = std::all_of(languages.begin(), languages.end(),
                                   [](const QString& l) { return l == u"C" || l == u"POSIX"; });
    if (onlyC)
        return {};
    return compiledTranslation(QString::fromLatin1(FALLBACK));
}

}  // namespace

bool installTranslation(QCoreApplication& app, const QLocale& locale) {
    if (auto* earlier = app.findChild<QTranslator*>(QString::fromLatin1(TRANSLATOR),
                                                    Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(earlier);
        delete earlier;
    }
    const QString path = chosenTranslation(locale.uiLanguages());
    if (path.isEmpty())
        return false;
    auto* translator = new QTranslator(&app);
    translator->setObjectName(QString::fromLatin1(TRANSLATOR));
    if (!translator->load(path) || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    return true;
}

}  // namespace trindel
