/*
 * Shows the real window and drives it with simulated mouse and key events, so tests act on it as a
 * user would. Clicks and single keys go to the native window, and Qt finds the receiving widget
 * itself; typed text goes straight to the focused widget. Messages are caught by a hook and
 * gathered until takeMessages hands them over. The hook is global, so only one fixture may live at
 * a time.
 */
#include "form_fixture.h"

#include "ui/app_setup.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <QTest>
#include <QWindow>

namespace kvantolab::testing {

FormFixture::FormFixture() {
    // The application is set up once per process, though each test makes its own fixture.
    static bool prepared = false;
    if (!prepared) {
        PrepareApplication(*qApp);
        prepared = true;
    }
    // Set before the form exists, so messages from its construction are caught too.
    MessagePresenter::SetTestHook([this](const ShownMessage& m) { messages_.push_back(m); });
    form_ = std::make_unique<TForm1>();
    form_->show();
    QApplication::setActiveWindow(form_.get());
    // Without an active window focusWidget() is null; the test still goes on after the warning.
    if (!QTest::qWaitForWindowActive(form_.get()))
        qWarning("the window did not become active");
}

FormFixture::~FormFixture() {
    // The form goes first, while the hook still catches its messages; the hook holds this and must
    // not outlive the fixture.
    form_.reset();
    MessagePresenter::SetTestHook(nullptr);
}

std::vector<ShownMessage> FormFixture::takeMessages() {
    std::vector<ShownMessage> taken;
    taken.swap(messages_);
    return taken;
}

QPoint FormFixture::windowPoint(QWidget* widget, QPoint at) const {
    // (-1, -1) stands for the centre: (49, 9) in a widget of 100 by 20.
    if (at == QPoint(-1, -1))
        at = widget->rect().center();
    return widget->mapTo(form_.get(), at);
}

void FormFixture::click(QWidget* widget, QPoint at) {
    QTest::mouseClick(form_->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      windowPoint(widget, at));
}

void FormFixture::press(QWidget* widget, QPoint at) {
    QTest::mousePress(form_->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      windowPoint(widget, at));
}

void FormFixture::release(QWidget* widget, QPoint at) {
    QTest::mouseRelease(form_->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                        windowPoint(widget, at));
}

void FormFixture::key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(form_->windowHandle(), key, modifiers);
}

void FormFixture::type(const QString& text) {
    QWidget* target = focus();
    if (target == nullptr)
        return;
    // Plain ASCII goes key by key; anything else as the text of a key the keyboard lacks.
    for (const uint code : text.toUcs4()) {
        if (code >= 0x20 && code < 0x7f)
            QTest::keyClick(target, static_cast<char>(code));
        else
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown,
                                QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1),
                                Qt::NoModifier);
        // Stops once a key has moved the focus, as the rest would go to a field already left.
        if (focus() != target)
            return;
    }
}

void FormFixture::retype(QWidget* field, const QString& text) {
    // Relies on the click selecting the whole text, which the first key then replaces.
    click(field);
    if (text.isEmpty())
        key(Qt::Key_Delete);
    else
        type(text);
}

bool FormFixture::choose(QComboBox* list, int item) {
    click(list);
    QAbstractItemView* view = list->view();
    // The list stays shut when, for instance, a refused entry holds the focus.
    if (!view->isVisible())
        return false;
    const QModelIndex index = view->model()->index(item, 0);
    // Brings the item into view, so its visualRect lies inside the viewport.
    view->scrollTo(index);
    // The popup ignores a release close to the press that opened it, as a user's mouse moves
    // away from there first.
    QWidget* viewport = view->viewport();
    auto moveTo = [viewport](QPoint at) {
        QMouseEvent move(QEvent::MouseMove, at, viewport->mapToGlobal(at), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
    };
    moveTo(QPoint(1, 1));
    moveTo(QPoint(viewport->width() - 2, viewport->height() - 2));
    const QPoint target(viewport->width() / 2, view->visualRect(index).center().y());
    moveTo(target);
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, target);
    if (view->isVisible()) {
        // An open popup would catch the test's next clicks.
        list->hidePopup();
        return false;
    }
    return true;
}

QWidget* FormFixture::focus() const {
    return QApplication::focusWidget();
}

QString FormFixture::focusName() const {
    QWidget* widget = focus();
    return widget != nullptr ? widget->objectName() : QStringLiteral("<none>");
}

} // namespace kvantolab::testing
