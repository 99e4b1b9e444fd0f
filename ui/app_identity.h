#pragma once

namespace kvantolab {

// The program's id: the name of its desktop entry, its metainfo and its icon.
inline constexpr const char* kApplicationId = "io.github.kvantolab.Kvantolab";

// Name, organisation domain, version and desktop entry of the program. Runs before the
// application object exists, since the X11 window class is taken from the name at its start.
// No display name is set: Qt would append it to the window's title.
void SetApplicationIdentity();

// The window icon, drawn from the same picture as the desktop icon.
void SetApplicationIcon();

} // namespace kvantolab
