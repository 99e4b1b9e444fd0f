#pragma once

namespace kvantolab {

// Watches the start of the window toolkit. While it is alive, Qt's messages are held back;
// should Qt find no display to open its window on, the program prints one line saying that a
// graphical desktop is needed and ends with status 1 (instead of Qt's abort). Once the
// application object stands, release() hands the held messages on and stops watching.
class DisplayGuard {
public:
    DisplayGuard();
    ~DisplayGuard();
    DisplayGuard(const DisplayGuard&) = delete;
    DisplayGuard& operator=(const DisplayGuard&) = delete;

    void release();

private:
    bool active_ = true;
};

// The line printed when no graphical desktop can be reached.
inline constexpr const char* kNoDisplayLine =
    "kvantolab: Kein grafischer Desktop erreichbar (DISPLAY/WAYLAND_DISPLAY) - "
    "no graphical desktop reachable (DISPLAY/WAYLAND_DISPLAY).";

} // namespace kvantolab
