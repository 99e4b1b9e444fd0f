// Renders the main window as the desktop shows it after the start, without a focused control,
// into a PNG of the window's client area:
//   QT_QPA_PLATFORM=offscreen grab_window WINDOW.png
#include "ui/app_setup.h"
#include "ui/form1.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: grab_window WINDOW.png\n");
        return 2;
    }
    QApplication app(argc, argv);
    kvantolab::PrepareApplication(app);
    kvantolab::TForm1 form;
    form.show();
    QApplication::processEvents();
    // No focus frame: the page's controls are compared unfocused as well.
    if (QWidget* focused = QApplication::focusWidget())
        focused->clearFocus();
    QApplication::processEvents();
    const QImage image = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (!image.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    std::printf("%s: %d x %d\n", argv[1], image.width(), image.height());
    return 0;
}
