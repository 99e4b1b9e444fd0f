#include "ui/message_presenter.h"

#include <QAbstractButton>
#include <QMessageBox>

namespace kvantolab {

namespace {

MessagePresenter::Hook& TestHook() {
    static MessagePresenter::Hook hook;
    return hook;
}

} // namespace

void MessagePresenter::ShowError(QWidget* parent, const QString& text) {
    Show(parent, {ShownMessage::Kind::Error, QStringLiteral("Fehler"), text});
}

void MessagePresenter::ShowInformation(QWidget* parent, const QString& text) {
    Show(parent, {ShownMessage::Kind::Information, QStringLiteral("Informationen"), text});
}

void MessagePresenter::SetTestHook(Hook hook) {
    TestHook() = std::move(hook);
}

void MessagePresenter::Show(QWidget* parent, const ShownMessage& message) {
    if (TestHook()) {
        TestHook()(message);
        return;
    }
    const QMessageBox::Icon icon = message.kind == ShownMessage::Kind::Error
                                       ? QMessageBox::Critical
                                       : QMessageBox::Information;
    QString shown = message.text;
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QMessageBox box(icon, message.title, shown, QMessageBox::Ok, parent);
    // Typed text is quoted as it is: never read as markup.
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    box.exec();
}

} // namespace kvantolab
