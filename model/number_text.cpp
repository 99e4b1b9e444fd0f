#include "number_text.h"

#include "real_math.h"

#include <cstdio>
#include <cstdlib>

namespace kvantolab {

DecimalDigits EighteenDigits(Real value) {
    DecimalDigits result{};
    // glibc prints extended reals exactly rounded (to nearest, ties to even). Only the digits
    // and the exponent are read from its text, so the locale's decimal point does not matter.
    char text[64];
    const Real magnitude = Fabs(value);
    WriteScientific17(magnitude, text, sizeof text);
    int count = 0;
    const char* p = text;
    for (; *p != '\0' && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9' && count < 18)
            result.digits[count++] = *p;
    while (count < 18)
        result.digits[count++] = '0';
    result.exponent = (*p == 'e') ? std::atoi(p + 1) : 0;
    if (value == 0)
        result.exponent = 0;
    return result;
}

namespace {

// Rounds the digit string up by one unit in its last place. Returns true
// when the carry runs out of the front (all nines), which the caller turns into a leading 1.
bool RoundUp(std::string& kept) {
    for (std::size_t i = kept.size(); i-- > 0;) {
        if (kept[i] != '9') {
            ++kept[i];
            return false;
        }
        kept[i] = '0';
    }
    return true;
}

bool AllZero(const std::string& digits) {
    return digits.find_first_not_of('0') == std::string::npos;
}

std::string PadLeft(std::string text, int width) {
    if (static_cast<int>(text.size()) < width)
        text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
    return text;
}

// The digit at decimal position `power` (10^power) of the 18-digit string, '0' outside it.
char DigitAt(const DecimalDigits& d, int power) {
    const int index = d.exponent - power;
    return (index >= 0 && index < 18) ? d.digits[index] : '0';
}

std::string FixedText(const DecimalDigits& d, int decimals, bool negative) {
    // Kept digits run from the highest of 10^exponent and 10^0 down to 10^-decimals.
    const int top = d.exponent > 0 ? d.exponent : 0;
    std::string kept;
    kept.reserve(static_cast<std::size_t>(top) + static_cast<std::size_t>(decimals) + 2);
    for (int power = top; power >= -decimals; --power)
        kept.push_back(DigitAt(d, power));
    if (DigitAt(d, -decimals - 1) >= '5' && RoundUp(kept))
        kept.insert(kept.begin(), '1');
    const bool showMinus = negative && !AllZero(kept);
    const std::size_t integerDigits = kept.size() - static_cast<std::size_t>(decimals);
    std::string text;
    text.reserve(kept.size() + 2);
    if (showMinus)
        text.push_back('-');
    // Leading zeros of the integer part go, one digit stays.
    std::size_t first = 0;
    while (first + 1 < integerDigits && kept[first] == '0')
        ++first;
    text.append(kept, first, integerDigits - first);
    if (decimals > 0) {
        text.push_back('.');
        text.append(kept, integerDigits, std::string::npos);
    }
    return text;
}

std::string ExponentText(const DecimalDigits& d, int significant, bool negative) {
    std::string kept(d.digits, d.digits + (significant < 18 ? significant : 18));
    while (static_cast<int>(kept.size()) < significant)
        kept.push_back('0');
    int exponent = d.exponent;
    if (significant < 18 && d.digits[significant] >= '5' && RoundUp(kept)) {
        kept.insert(kept.begin(), '1');
        kept.pop_back();
        ++exponent;
    }
    const bool zero = AllZero(kept);
    if (zero)
        exponent = 0;
    std::string text;
    if (negative && !zero)
        text.push_back('-');
    text.push_back(kept[0]);
    text.push_back('.');
    text.append(kept, 1, std::string::npos);
    text.push_back('E');
    text.push_back(exponent < 0 ? '-' : '+');
    char digits[16];
    std::snprintf(digits, sizeof digits, "%03d", exponent < 0 ? -exponent : exponent);
    text.append(digits);
    return text;
}

} // namespace

std::string FormatNumber(Real value, NumberPattern pattern) {
    if (IsNan(value))
        return PadLeft("NAN", pattern.width);
    if (IsInf(value))
        return PadLeft(value < 0 ? "-INF" : "INF", pattern.width);
    const DecimalDigits digits = EighteenDigits(value);
    const bool negative = SignBit(value);
    std::string text = pattern.exponent ? ExponentText(digits, pattern.precision, negative)
                                        : FixedText(digits, pattern.precision, negative);
    return PadLeft(std::move(text), pattern.width);
}

} // namespace kvantolab
