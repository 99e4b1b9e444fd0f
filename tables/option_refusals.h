#pragma once

// The words with which kvantolab-export refuses an option, shared by every reader of its
// options (the command line, the page's links): each message as the tool prints it, its lines
// separated by '\n'.

#include "model/real.h"

#include <optional>
#include <string>
#include <string_view>

namespace kvantolab {

// The last line of the messages about an unknown option or argument.
inline constexpr std::string_view kHelpHint = "\nAlle Optionen zeigt:  kvantolab-export --help";

// "Unbekannte Option: --name" with the hint; "Die Option --name nimmt keinen Wert.";
// "Die Option --name verlangt einen Wert.".
std::string UnknownOption(std::string_view name);
std::string TakesNoValue(std::string_view name);
std::string NeedsAValue(std::string_view name);

// "Ihre Eingabe   TEXT   ist WHAT!\nZulässig: CHOICES".
std::string NotAChoice(std::string_view text, std::string_view what, std::string_view choices);

// The working copy of a typed number, as the entry fields make it: every comma is a point.
std::string WithPoints(std::string text);
// The number a value names, read as the entry fields read it; none when it names none.
std::optional<Real> ReadOptionNumber(const std::string& text);

// The message boxes break their lines with a carriage return; a terminal wants a line feed.
std::string TerminalLines(std::string message);

} // namespace kvantolab
