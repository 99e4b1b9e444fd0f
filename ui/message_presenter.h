#pragma once

#include <QString>

#include <functional>
#include <memory>

class QMessageBox;
class QWidget;

namespace kvantolab {

// A message the program shows in a modal box with one "OK" button.
struct ShownMessage {
    enum class Kind { Error, Information };
    Kind kind;
    QString title; // "Fehler" or "Informationen"
    QString text;  // line breaks as carriage returns
};

// Shows the program's messages. A test installs a hook that receives each message instead of
// a box, so nothing waits for a click; the hook may build the real box with MakeBox and show
// it without waiting.
class MessagePresenter {
public:
    using Hook = std::function<void(const ShownMessage&)>;

    static void ShowError(QWidget* parent, const QString& text);
    static void ShowInformation(QWidget* parent, const QString& text);

    static void SetTestHook(Hook hook);

    // The box that shows the message: its icon, title, text and "OK" button. The text breaks
    // into lines at its carriage returns and nowhere else; the box is as wide as its longest
    // line needs.
    static std::unique_ptr<QMessageBox> MakeBox(QWidget* parent, const ShownMessage& message);

private:
    static void Show(QWidget* parent, const ShownMessage& message);
};

} // namespace kvantolab
