#include "ui/app_setup.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

namespace kvantolab {

void PrepareApplication(QApplication& app) {
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) {
        QApplication::setStyle(fusion);
        QApplication::setPalette(fusion->standardPalette());
    }
    QApplication::setQuitOnLastWindowClosed(true);
    (void)app;
}

} // namespace kvantolab
