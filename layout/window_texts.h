#pragma once

// The window's fixed texts besides its controls: its title, the titles of its two message
// boxes and the resolution caption of each polarity, UTF-8, every blank kept.

namespace kvantolab {

// Two blanks after "PROGRAMM", four after "KVANTOLAB", six after "phi )", two after "ZARNOVEK"
// and after "QUENDRIX", one at the end.
inline constexpr const char* kWindowTitle =
    "PROGRAMM  KVANTOLAB    U ( t ) = Uo + | Us | * sin ( 2 * pi * f * t + phi )      "
    "ZARNOVEK  QUENDRIX  STAND 06.09.2015 VERSION 02.00 ";

// The kinds of message box: a refused entry and the resolution notice.
enum class MessageKind { Error, Information };

constexpr const char* MessageTitle(MessageKind kind) {
    return kind == MessageKind::Error ? "Fehler" : "Informationen";
}

// The caption over the resolution lists, which names the sign bit only for a bipolar signal.
constexpr const char* ResolutionCaption(bool bipolar) {
    return bipolar ? "Wandler-Auflösung (inkl. VZ)" : "      Wandler-Auflösung";
}

} // namespace kvantolab
