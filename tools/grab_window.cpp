// Renders the main window as the desktop shows it after the start, without a focused control,
// into a PNG of the window's client area:
//   QT_QPA_PLATFORM=offscreen grab_window [--tick BOX]... WINDOW.png [HIDDEN...]
// --tick clicks the check box BOX first, as a user would (the README's picture shows some views).
// HIDDEN names controls left out of the picture; each is rendered on its own into NAME.png
// beside it, and its place in the window printed as "NAME x y width height".
#include "ui/app_setup.h"
#include "ui/form1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <cstdio>
#include <cstring>

int main(int argc, char* argv[]) {
    QStringList ticked;
    int first = 1;
    while (first + 1 < argc && std::strcmp(argv[first], "--tick") == 0) {
        ticked << QString::fromLocal8Bit(argv[first + 1]);
        first += 2;
    }
    if (first >= argc) {
        std::fprintf(stderr, "usage: grab_window [--tick BOX]... WINDOW.png [HIDDEN...]\n");
        return 2;
    }
    QApplication app(argc, argv);
    kvantolab::PrepareApplication(app);
    kvantolab::TForm1 form;
    // No focus frame, as on the page compared with it. The first field, which the window gives
    // the focus as it shows, does not get it: a field that has had the focus shows its text
    // 3 pixels further in, the page's fields show it as a field that has not. The push button
    // takes it instead and gives it up, unchanged.
    QWidget* button = form.findChild<QWidget*>(QStringLiteral("B_ende"));
    if (button == nullptr)
        return 1;
    for (const QString& name : ticked) {
        auto* box = form.findChild<QAbstractButton*>(name);
        if (box == nullptr) {
            std::fprintf(stderr, "no check box %s\n", qPrintable(name));
            return 1;
        }
        box->click();
    }
    button->setFocus(Qt::OtherFocusReason);
    form.show();
    QApplication::processEvents();
    button->clearFocus();
    QApplication::processEvents();
    for (int i = first + 1; i < argc; ++i) {
        auto* hidden = form.findChild<QWidget*>(QString::fromLocal8Bit(argv[i]));
        if (hidden == nullptr) {
            std::fprintf(stderr, "no control %s\n", argv[i]);
            return 1;
        }
        const QString name = QString::fromLocal8Bit(argv[i]);
        const QString path =
            QFileInfo(QString::fromLocal8Bit(argv[first])).dir().filePath(name + ".png");
        if (!hidden->grab().toImage().convertToFormat(QImage::Format_RGB32).save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
        const QPoint place = hidden->mapTo(&form, QPoint(0, 0));
        std::printf("%s %d %d %d %d\n", argv[i], place.x(), place.y(), hidden->width(),
                    hidden->height());
        hidden->hide();
    }
    QApplication::processEvents();
    const QImage image = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (!image.save(QString::fromLocal8Bit(argv[first]), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", argv[first]);
        return 1;
    }
    std::printf("%s: %d x %d\n", argv[first], image.width(), image.height());
    return 0;
}
