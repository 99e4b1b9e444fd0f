/*
 * Words the refusals of options and reads typed numbers, with points put in for commas on a copy
 * so that the caller's text stays as typed.
 */
#include "tables/option_refusals.h"

#include "model/parse_number.h"

#include <algorithm>

namespace kvantolab {

namespace {

constexpr std::string_view kQuoteStart = "Ihre Eingabe   ";

} // namespace

std::string UnknownOption(std::string_view name) {
    return "Unbekannte Option: " + std::string(name) + std::string(kHelpHint);
}

std::string TakesNoValue(std::string_view name) {
    return "Die Option " + std::string(name) + " nimmt keinen Wert.";
}

std::string NeedsAValue(std::string_view name) {
    return "Die Option " + std::string(name) + " verlangt einen Wert.";
}

std::string NotAChoice(std::string_view text, std::string_view what, std::string_view choices) {
    return std::string(kQuoteStart) + std::string(text) + "   ist " + std::string(what) +
           "!\nZulässig: " + std::string(choices);
}

std::string WithPoints(std::string text) {
    // A comma is a decimal sign here, not a thousands separator: "1,000" becomes "1.000".
    std::replace(text.begin(), text.end(), ',', '.');
    return text;
}

std::optional<Real> ReadOptionNumber(const std::string& text) {
    const ParseResult read = ParseNumber(WithPoints(text));
    // Both conditions must hold: a result with a position other than 0 is refused even when its
    // status is Number.
    if (read.status != ParseStatus::Number || read.position != 0)
        return std::nullopt;
    return read.value;
}

std::string TerminalLines(std::string message) {
    // Replaces one for one, so a "\r\n" would become two line feeds.
    std::replace(message.begin(), message.end(), '\r', '\n');
    return message;
}

} // namespace kvantolab
