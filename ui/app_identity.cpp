/*
 * Hands the program's identity to Qt through static setters and builds the window icon from
 * embedded pictures, both keyed by kApplicationId.
 */
#include "ui/app_identity.h"

#include <QGuiApplication>
#include <QIcon>

namespace kvantolab {

void SetApplicationIdentity() {
    QCoreApplication::setApplicationName(QStringLiteral("kvantolab"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("kvantolab.github.io"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KVANTOLAB_VERSION));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kApplicationId));
}

void SetApplicationIcon() {
    QIcon icon;
    // The first arg fills both %1, so 48 gives the folder 48x48.
    for (const int size : {48, 256})
        icon.addFile(QStringLiteral(":/icons/%1x%1/%2.png").arg(size).arg(kApplicationId),
                     QSize(size, size));
    QGuiApplication::setWindowIcon(icon);
}

} // namespace kvantolab
