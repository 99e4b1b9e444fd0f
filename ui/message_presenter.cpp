#include "ui/message_presenter.h"

#include "layout/window_texts.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>

#include <algorithm>

namespace kvantolab {

namespace {

MessagePresenter::Hook& TestHook() {
    static MessagePresenter::Hook hook;
    return hook;
}

// A message box whose text keeps its lines whole. QMessageBox turns on the word wrap of its text
// whenever a line is wider than about half the screen (at most 500 pixels), each time it is shown
// and each time its layout is redone; this box turns it off again right after and widens
// instead.
class LineBreakMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    bool event(QEvent* e) override {
        const bool handled = QMessageBox::event(e);
        if (e->type() == QEvent::Show || e->type() == QEvent::LayoutRequest)
            KeepLinesWhole();
        return handled;
    }

private:
    void KeepLinesWhole() {
        auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        if (label == nullptr || !label->wordWrap())
            return;
        label->setWordWrap(false);
        QLayout* grid = layout();
        grid->activate();
        const int width = std::max(this->width(), grid->totalMinimumSize().width());
        const int height = grid->hasHeightForWidth() ? grid->totalHeightForWidth(width)
                                                     : grid->totalMinimumSize().height();
        setFixedSize(width, height);
        // The unwrapping asked for a new layout, which would wrap the text once more.
        QCoreApplication::removePostedEvents(this, QEvent::LayoutRequest);
    }
};

} // namespace

void MessagePresenter::ShowError(QWidget* parent, const QString& text) {
    Show(parent,
         {ShownMessage::Kind::Error, QString::fromUtf8(MessageTitle(MessageKind::Error)), text});
}

void MessagePresenter::ShowInformation(QWidget* parent, const QString& text) {
    Show(parent, {ShownMessage::Kind::Information,
                  QString::fromUtf8(MessageTitle(MessageKind::Information)), text});
}

void MessagePresenter::SetTestHook(Hook hook) {
    TestHook() = std::move(hook);
}

std::unique_ptr<QMessageBox> MessagePresenter::MakeBox(QWidget* parent,
                                                       const ShownMessage& message) {
    const QMessageBox::Icon icon = message.kind == ShownMessage::Kind::Error
                                       ? QMessageBox::Critical
                                       : QMessageBox::Information;
    QString shown = message.text;
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    auto box = std::make_unique<LineBreakMessageBox>(icon, message.title, QString(),
                                                     QMessageBox::Ok, parent);
    // Typed text is quoted as it is: never read as markup.
    box->setTextFormat(Qt::PlainText);
    box->setText(shown);
    box->button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    return box;
}

void MessagePresenter::Show(QWidget* parent, const ShownMessage& message) {
    if (TestHook()) {
        TestHook()(message);
        return;
    }
    MakeBox(parent, message)->exec();
}

} // namespace kvantolab
