#pragma once

#include <QString>

#include <functional>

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
// a box, so nothing waits for a click.
class MessagePresenter {
public:
    using Hook = std::function<void(const ShownMessage&)>;

    static void ShowError(QWidget* parent, const QString& text);
    static void ShowInformation(QWidget* parent, const QString& text);

    static void SetTestHook(Hook hook);

private:
    static void Show(QWidget* parent, const ShownMessage& message);
};

} // namespace kvantolab
