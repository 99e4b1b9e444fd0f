#include "ui/app_setup.h"
#include "ui/form1.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    kvantolab::PrepareApplication(app);
    kvantolab::TForm1 form;
    form.show();
    return QApplication::exec();
}
