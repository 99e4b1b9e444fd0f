/*
 * Writes an extended real as decimal text, scientific or in the manner of "%g". Both text
 * functions unpack the operand, settle zeros and other special kinds themselves, and pass finite
 * nonzero values to RoundedDigits, the one place where rounding happens. It works on the exact
 * decimal expansion held in a big integer and hands back digits with a decimal exponent, which the
 * callers only lay out.
 */
#include "number_texts.h"

#include "big_integer.h"

#include <cstdint>

namespace kvantolab {

namespace {

using extended::BigInteger;
using extended::Kind;

// A finite nonzero |x| rounded to `digits` significant decimal digits: the digits and the
// decimal exponent of the first one.
struct Rounded {
    std::string digits;
    int exponent;
};

Rounded RoundedDigits(const extended::Unpacked& u, int digits) {
    // |x| = significand x 2^exponent = N x 10^scale exactly, with N a whole number.
    BigInteger n(u.significand);
    int scale = 0;
    if (u.exponent >= 0) {
        n.ShiftLeft(u.exponent);
    } else {
        // Since 2^-k = 5^k / 10^k, the factor 5^k makes N whole and leaves 10^-k to scale. For
        // 1.5, significand 3 x 2^62 and exponent -63 give N = 15 followed by 62 zeros: 64 digits,
        // so the decimal exponent is 63 - 63 = 0.
        n.MultiplyByPowerOfFive(-u.exponent);
        scale = u.exponent;
    }
    std::string all = extended::DecimalText(n);
    const int exponent = static_cast<int>(all.size()) - 1 + scale;
    if (static_cast<int>(all.size()) <= digits) {
        all.append(static_cast<std::size_t>(digits) - all.size(), '0');
        return {all, exponent};
    }
    const auto kept = static_cast<std::size_t>(digits);
    const std::string rest = all.substr(kept);
    std::string head = all.substr(0, kept);
    bool up = rest[0] > '5';
    // A first dropped digit of 5 is a tie only if nothing but zeros follows: to one digit, 2.5
    // stays 2 and 3.5 becomes 4.
    if (rest[0] == '5') {
        const bool beyondHalf = rest.find_first_not_of('0', 1) != std::string::npos;
        up = beyondHalf || (head.back() - '0') % 2 == 1;
    }
    if (!up)
        return {head, exponent};
    for (std::size_t i = head.size(); i-- > 0;) {
        if (head[i] != '9') {
            ++head[i];
            return {head, exponent};
        }
        head[i] = '0';
    }
    // 99...9 became 100...0: one digit more, kept to `digits`.
    head.insert(head.begin(), '1');
    head.pop_back();
    return {head, exponent + 1};
}

} // namespace

std::string ScientificExponent(int exponent) {
    std::string text = exponent < 0 ? "e-" : "e+";
    const std::string number = std::to_string(exponent < 0 ? -exponent : exponent);
    if (number.size() < 2)
        text += '0';
    return text + number;
}

std::string ScientificText(const SoftExtended& x, int digits) {
    const extended::Unpacked u = extended::Unpack(x);
    const std::string sign = x.SignBit() ? "-" : "";
    if (u.kind == Kind::NaN)
        return sign + "nan";
    if (u.kind == Kind::Infinity)
        return sign + "inf";
    // Zero keeps these digits and exponent 0, since RoundedDigits takes nonzero values only.
    Rounded r{std::string(static_cast<std::size_t>(digits), '0'), 0};
    if (u.kind == Kind::Finite)
        r = RoundedDigits(u, digits);
    std::string text = sign + r.digits.substr(0, 1);
    if (digits > 1) {
        text += '.';
        text.append(r.digits, 1);
    }
    return text + ScientificExponent(r.exponent);
}

std::string GeneralText(const SoftExtended& x, int digits) {
    const extended::Unpacked u = extended::Unpack(x);
    const std::string sign = x.SignBit() ? "-" : "";
    if (u.kind != Kind::Finite)
        return sign + "0";
    const Rounded r = RoundedDigits(u, digits);
    std::string mantissa;
    std::string exponentText;
    // The exponent after rounding decides: 999999.5 to 6 digits becomes 100000 with exponent 6,
    // hence "1e+06".
    if (r.exponent < -4 || r.exponent >= digits) {
        mantissa = r.digits.substr(0, 1) + "." + r.digits.substr(1);
        exponentText = ScientificExponent(r.exponent);
    } else if (r.exponent >= 0) {
        const auto whole = static_cast<std::size_t>(r.exponent) + 1;
        mantissa = r.digits.substr(0, whole) + "." + r.digits.substr(whole);
    } else {
        mantissa = "0." + std::string(static_cast<std::size_t>(-r.exponent - 1), '0') + r.digits;
    }
    // Without '#', "%g" drops the trailing zeros of the fraction and a point left bare.
    if (mantissa.find('.') != std::string::npos) {
        // Each branch above wrote a point, so the erasure stops there and spares the zeros of the
        // whole part: "100." ends as "100".
        mantissa.erase(mantissa.find_last_not_of('0') + 1);
        if (mantissa.back() == '.')
            mantissa.pop_back();
    }
    return sign + mantissa + exponentText;
}

} // namespace kvantolab
