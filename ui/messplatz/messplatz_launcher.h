#pragma once

#include <QObject>

#include <memory>

class QAction;

namespace kvantolab {

class TForm1;
class TMessplatzWindow;

// Opens the Messplatz from the main window without changing anything of it: a third entry
// "Messplatz …" in the diagram's context menu, the key F9 (which no control of the window
// uses) and a long press of a finger on the diagram (touch screens). The Messplatz follows every
// redraw of the main window and is closed with it.
class TMessplatzLauncher : public QObject {
    Q_OBJECT
public:
    explicit TMessplatzLauncher(TForm1& form);
    ~TMessplatzLauncher() override;

    // The window, once opened.
    TMessplatzWindow* window() const { return window_.get(); }
    QAction* menuEntry() const { return entry_; }

    void Open();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TForm1& form_;
    QAction* entry_;
    std::unique_ptr<TMessplatzWindow> window_;
};

} // namespace kvantolab
