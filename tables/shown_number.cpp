#include "tables/shown_number.h"

#include <cmath>
#include <cstdio>
#include <vector>

namespace kvantolab {

namespace {

// Enough digits after the point for the exact value of every double (2^-1074 has 1074).
constexpr int kExactDigits = 1100;
// Digits written beyond the last kept one before the exact value is needed.
constexpr int kGuardDigits = 40;

// The digits of |value| in the form of printf's %.<precision>e or %.<precision>f.
std::string Printed(double magnitude, int precision, bool scientific) {
    const int length =
        std::snprintf(nullptr, 0, scientific ? "%.*e" : "%.*f", precision, magnitude);
    std::vector<char> text(static_cast<std::size_t>(length) + 1);
    std::snprintf(text.data(), text.size(), scientific ? "%.*e" : "%.*f", precision, magnitude);
    return {text.data(), static_cast<std::size_t>(length)};
}

// The text of |value| with `kept` digits of the form (after the point for %f, after the first
// digit for %e) and the digits beyond, as printf writes them with kGuardDigits more digits;
// where those read 5 followed by zeros only (a tie, or a run of nines rounded up by printf) the
// exact digits. Returns true where the dropped digits round the kept ones up (half up).
bool RoundsUp(double magnitude, int kept, bool scientific, std::string& text) {
    text = Printed(magnitude, kept + kGuardDigits, scientific);
    std::size_t first = text.find('.') + 1 + static_cast<std::size_t>(kept);
    const auto allZeros = [&](std::size_t from, std::size_t count) {
        for (std::size_t i = from; i < from + count; ++i)
            if (text[i] != '0')
                return false;
        return true;
    };
    if (text[first] == '5' && allZeros(first + 1, kGuardDigits - 1)) {
        const int exactDigits = scientific ? kExactDigits + 400 : kExactDigits;
        text = Printed(magnitude, exactDigits, scientific);
        first = text.find('.') + 1 + static_cast<std::size_t>(kept);
    }
    const bool up = text[first] >= '5';
    // Keep the kept digits (and, for %e, the exponent part).
    const std::size_t exponent = scientific ? text.find('e') : std::string::npos;
    const std::string tail = scientific ? text.substr(exponent) : std::string();
    text.erase(kept == 0 ? first - 1 : first);
    text += tail;
    return up;
}

// Adds one unit to the last digit of a digit string (a point in it is passed over), carrying; a
// carry out of the first digit puts a 1 in front.
void Increment(std::string& digits) {
    for (std::size_t i = digits.size(); i-- > 0;) {
        if (digits[i] == '.')
            continue;
        if (digits[i] != '9') {
            ++digits[i];
            return;
        }
        digits[i] = '0';
    }
    digits.insert(digits.begin(), '1');
}

std::string NonFinite(double value) {
    if (std::isnan(value))
        return "nan";
    return value < 0 ? "-inf" : "inf";
}

} // namespace

std::string FixedText(double value, int decimals) {
    if (!std::isfinite(value))
        return NonFinite(value);
    std::string text;
    if (RoundsUp(std::fabs(value), decimals, false, text))
        Increment(text);
    return value < 0 ? "-" + text : text;
}

std::string SignificantText(double value, int digits) {
    if (!std::isfinite(value))
        return NonFinite(value);
    std::string text;
    const bool up = RoundsUp(std::fabs(value), digits - 1, true, text);
    // text: d.ddde±XX; the digits without the point, then the exponent.
    const std::size_t e = text.find('e');
    std::string significant;
    for (std::size_t i = 0; i < e; ++i)
        if (text[i] != '.')
            significant += text[i];
    int exponent = std::stoi(text.substr(e + 1));
    if (up) {
        Increment(significant);
        if (significant.size() > static_cast<std::size_t>(digits)) {
            // 9.99 became 10.00: one exponent more.
            significant.pop_back();
            ++exponent;
        }
    }
    while (significant.size() > 1 && significant.back() == '0')
        significant.pop_back();
    if (value == 0)
        exponent = 0;

    std::string out;
    if (exponent < -4 || exponent >= digits) {
        out = significant.substr(0, 1);
        if (significant.size() > 1)
            out += "." + significant.substr(1);
        char exponentText[16];
        std::snprintf(exponentText, sizeof exponentText, "e%c%02d", exponent < 0 ? '-' : '+',
                      exponent < 0 ? -exponent : exponent);
        out += exponentText;
    } else if (exponent < 0) {
        out = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + significant;
    } else {
        const auto whole = static_cast<std::size_t>(exponent) + 1;
        if (significant.size() <= whole) {
            out = significant + std::string(whole - significant.size(), '0');
        } else {
            out = significant.substr(0, whole) + "." + significant.substr(whole);
        }
    }
    return value < 0 ? "-" + out : out;
}

} // namespace kvantolab
