// Starts the program as ui/main.cpp does, but ends as soon as the window's first paint has been
// made, and reports the clock; with --redraws N it then repaints the window N times and reports
// the memory of the process. Built twice: kvantolab_probe sets the window up with the Messplatz's
// launcher and Qt Multimedia linked, as the program is; kvantolab_probe_without_messplatz
// leaves both out, for comparison.
//
// Printed, one "name value" per line:
//   main_entry_ns, form_painted_ns, frame_done_ns
//       CLOCK_MONOTONIC at the entry of main, when the diagram view's paint event (the whole
//       diagram) has returned, and when the rest of that frame (the child controls, the flush of
//       the backing store) is done. A parent that reads the clock just before it starts this
//       process gets the whole start-up from these, including exec, loading the libraries and
//       static initialisation.
//   main_to_paint_ms          main entry to the first completed paint of the window.
//   start_to_paint_ms         process creation (/proc/self/stat, in clock ticks of 10 ms) to
//                             that paint; coarse, for runs without a parent that keeps time.
//   vmhwm_kb_start, vmrss_kb_start              after the first paint
//   vmhwm_kb_<n>, vmrss_kb_<n>, repaint_us_<n>  after n repaints (1000 and N)
#include "ui/app_setup.h"
#include "ui/diagram_view.h"
#include "ui/form1.h"
#include "ui/legend_table.h"
#include "ui/widgets/check_box.h"
#include "ui/widgets/entry_field.h"
#ifdef KVANTOLAB_PROBE_WITH_MESSPLATZ
#include "ui/messplatz/messplatz_launcher.h"
#endif

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMetaObject>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

namespace {

using namespace kvantolab;

long long MonotonicNs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

long long BoottimeNs() {
    timespec ts{};
    clock_gettime(CLOCK_BOOTTIME, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

// The creation time of this process on the CLOCK_BOOTTIME scale, from field 22 of
// /proc/self/stat (clock ticks since boot); -1 when it cannot be read.
long long ProcessStartBoottimeNs() {
    std::ifstream stat("/proc/self/stat");
    std::string line;
    if (!std::getline(stat, line))
        return -1;
    // The command name in field 2 may hold blanks; the fields after it follow its ')'.
    const std::size_t close = line.rfind(')');
    if (close == std::string::npos)
        return -1;
    std::istringstream rest(line.substr(close + 2));
    std::string field;
    for (int i = 3; i <= 22; ++i)
        if (!(rest >> field))
            return -1;
    const long ticks = sysconf(_SC_CLK_TCK);
    return static_cast<long long>(std::stoull(field) * (1000000000ULL / ticks));
}

long StatusKilobytes(const char* key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::size_t length = std::strlen(key);
    while (std::getline(status, line))
        if (line.compare(0, length, key) == 0 && line.size() > length && line[length] == ':')
            return std::strtol(line.c_str() + length + 1, nullptr, 10);
    return -1;
}

// Watches the paint events of the window's diagram view; when the first has been painted, notes
// the clock and ends the event loop once the rest of the frame is done.
class FirstPaintWatch : public QObject {
public:
    explicit FirstPaintWatch(QWidget* form) : form_(form) { form->installEventFilter(this); }

    long long formPaintedNs = 0;
    long long frameDoneNs = 0;
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != form_ || event->type() != QEvent::Paint)
            return false;
        ++paints;
        if (formPaintedNs != 0)
            return false;
        // Let the window paint now, so the clock is read when its paint has returned.
        static_cast<QObject*>(form_)->event(event);
        formPaintedNs = MonotonicNs();
        QMetaObject::invokeMethod(
            this,
            [this] {
                frameDoneNs = MonotonicNs();
                // Ends the event loop only; quit() would close the window.
                QCoreApplication::exit(0);
            },
            Qt::QueuedConnection);
        return true;
    }

private:
    QWidget* form_;
};

void Print(const char* name, long long value) {
    std::printf("%s %lld\n", name, value);
}

void Print(const char* name, int checkpoint, long long value) {
    std::printf("%s_%d %lld\n", name, checkpoint, value);
}

// Puts the window into its heaviest picture: all six views and an overdriven signal.
void ShowEverything(TForm1& form) {
    for (const Legend& legend : kLegends)
        LegendBox(form, legend)->setChecked(true);
    QApplication::setActiveWindow(&form);
    form.E_u0->setFocus(Qt::OtherFocusReason);
    form.E_u0->setText(QStringLiteral("5"));
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(form.E_u0, &tab);
    QCoreApplication::processEvents();
}

void Repaint(TForm1& form, const FirstPaintWatch& watch, int redraws) {
    constexpr int kFirstCheckpoint = 1000;
    ShowEverything(form);
    const long long start = MonotonicNs();
    for (int n = 1; n <= redraws; ++n) {
        form.diagramView()->repaint();
        if (n == kFirstCheckpoint || n == redraws) {
            Print("repaint_us", n, (MonotonicNs() - start) / 1000 / n);
            Print("vmhwm_kb", n, StatusKilobytes("VmHWM"));
            Print("vmrss_kb", n, StatusKilobytes("VmRSS"));
        }
    }
    Print("paints", watch.paints);
    Print("overdriven", form.model().Overdriven ? 1 : 0);
    Print("selection", form.model().Selection);
}

} // namespace

int main(int argc, char* argv[]) {
    const long long mainEntryNs = MonotonicNs();
    const long long mainEntryBootNs = BoottimeNs();
    int redraws = 0;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--redraws") == 0)
            redraws = std::atoi(argv[i + 1]);

    QApplication app(argc, argv);
    kvantolab::PrepareApplication(app);
    kvantolab::TForm1 form;
#ifdef KVANTOLAB_PROBE_WITH_MESSPLATZ
    kvantolab::TMessplatzLauncher messplatz(form);
#endif
    FirstPaintWatch watch(form.diagramView());
    form.show();
    QApplication::exec();

    const long long startBootNs = ProcessStartBoottimeNs();
    Print("main_entry_ns", mainEntryNs);
    Print("form_painted_ns", watch.formPaintedNs);
    Print("frame_done_ns", watch.frameDoneNs);
    std::printf("main_to_paint_ms %.3f\n", (watch.formPaintedNs - mainEntryNs) / 1e6);
    if (startBootNs >= 0)
        std::printf("start_to_paint_ms %.3f\n",
                    (mainEntryBootNs - startBootNs + watch.formPaintedNs - mainEntryNs) / 1e6);
    Print("vmhwm_kb_start", StatusKilobytes("VmHWM"));
    Print("vmrss_kb_start", StatusKilobytes("VmRSS"));
    if (redraws > 0)
        Repaint(form, watch, redraws);
    std::fflush(stdout);
    return 0;
}
