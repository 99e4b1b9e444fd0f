#pragma once

// The main window with the Messplatz's launcher, as the program builds them, for the Qt Test
// classes of the Messplatz window: each creates it before every test function and deletes it
// after.
#include "../ui/form_fixture.h"

#include "ui/messplatz/messplatz_launcher.h"
#include "ui/messplatz/messplatz_window.h"

#include <QApplication>
#include <QObject>
#include <QTest>
#include <QWidget>

#include <memory>

namespace kvantolab::testing {

class MessplatzFixture : public QObject {
protected:
    void start() {
        f_ = std::make_unique<FormFixture>();
        launcher_ = new TMessplatzLauncher(f_->form());
    }
    void stop() {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        f_.reset(); // takes the launcher and the Messplatz with it
    }

    // The Messplatz opened by F9, once it shows a measurement.
    TMessplatzWindow& open() {
        f_->key(Qt::Key_F9);
        TMessplatzWindow* window = launcher_->window();
        if (window == nullptr)
            qFatal("F9 opened no Messplatz");
        if (!QTest::qWaitForWindowExposed(window) || !waitForNewest(*window))
            qFatal("the Messplatz showed no measurement");
        return *window;
    }
    static bool waitForNewest(TMessplatzWindow& window) {
        return QTest::qWaitFor([&] { return !window.Computing() && window.Shown() != nullptr; },
                               20000);
    }

    std::unique_ptr<FormFixture> f_;
    TMessplatzLauncher* launcher_ = nullptr;
};

} // namespace kvantolab::testing
