/*
 * Starts the program: identity and display guard precede QApplication, preparation precedes the
 * window, and the launcher is bound to that window before the event loop runs.
 */
#include "ui/app_identity.h"
#include "ui/app_setup.h"
#include "ui/display_guard.h"
#include "ui/form1.h"
#include "ui/messplatz/messplatz_launcher.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    kvantolab::SetApplicationIdentity();
    kvantolab::DisplayGuard guard;
    QApplication app(argc, argv);
    guard.release();
    kvantolab::PrepareApplication(app);
    kvantolab::TForm1 form;
    kvantolab::TMessplatzLauncher messplatz(form);
    form.show();
    return QApplication::exec();
}
