/*
 * Installs Qt's German base translation for the whole application.
 */
#include "ui/qt_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace kvantolab {

bool LoadQtGermanTexts(QCoreApplication& app) {
    // Installing doesn't pass ownership; as a child of app the translator lives as long as the
    // application needs it.
    auto* translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral("qtbase_de"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

} // namespace kvantolab
