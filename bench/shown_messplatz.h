#pragma once

#include <QApplication>

#include <memory>

namespace kvantolab {

// The benchmark's own arguments read, the headless platform chosen unless another is set, and
// the application made and prepared as the program prepares it, every message box answered at
// once; null when an argument is not known. `argc` must outlive the application.
std::unique_ptr<QApplication> StartHeadless(int& argc, char** argv);

class TForm1;
class TMessplatzWindow;

// Sets the main window up as the program does (with the Messplatz's launcher, owned by the
// form), shows it headless and active, opens the Messplatz and waits until it shows its first
// measurement.
TMessplatzWindow& ShowWithMessplatz(TForm1& form);

// Runs the event loop until the Messplatz has shown the newest state.
void WaitForMessplatzAtRest(const TMessplatzWindow& window);

} // namespace kvantolab
