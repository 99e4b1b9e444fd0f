/*
 * Turns an extended real into its expected decimal text in two roundings: MPFR reduces the
 * magnitude to 18 digits, then GMP integers cut those to the requested precision. The bits are
 * classified first, so that infinities, NaNs and invalid encodings get fixed words and only finite
 * values reach MPFR. The digit string with its exponent links the two stages, and a caller can
 * format one such string repeatedly. The sign travels separately and is put back only at the end.
 * No state is kept between calls.
 */
#include "reference_number_text.h"

#include <gmp.h>
#include <mpfr.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace kvantolab::reference {

namespace {

struct Bits {
    std::uint64_t significand; // with the explicit integer bit on top
    std::uint16_t signAndExponent;
};

// Copies the ten value bytes in x87 little-endian order, significand first; the padding bytes of
// long double are ignored.
Bits BitsOf(long double value) {
    unsigned char bytes[sizeof(long double)];
    std::memcpy(bytes, &value, sizeof bytes);
    Bits bits{};
    std::memcpy(&bits.significand, bytes, 8);
    std::memcpy(&bits.signAndExponent, bytes + 8, 2);
    return bits;
}

// The byte array starts zeroed, so the padding of the rebuilt value is defined.
long double FromBits(Bits bits) {
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &bits.significand, 8);
    std::memcpy(bytes + 8, &bits.signAndExponent, 2);
    long double value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;

bool Negative(long double value) {
    return (BitsOf(value).signAndExponent & 0x8000) != 0;
}

// Owns one GMP integer.
class Integer {
public:
    // The mpz_t is initialised on construction and cleared once on destruction; copying is deleted
    // because two owners would clear the same storage.
    Integer() { mpz_init(z_); }
    ~Integer() { mpz_clear(z_); }
    Integer(const Integer&) = delete;
    Integer& operator=(const Integer&) = delete;
    mpz_ptr get() { return z_; }

private:
    mpz_t z_;
};

// N x 10^shift rounded half up (shift may be negative).
void ScaleRoundHalfUp(mpz_ptr result, mpz_srcptr n, long shift) {
    Integer power;
    if (shift >= 0) {
        mpz_ui_pow_ui(power.get(), 10, static_cast<unsigned long>(shift));
        mpz_mul(result, n, power.get());
        return;
    }
    // floor((2N + 10^s) / (2 x 10^s)) with s = -shift: adds one half and truncates. Below
    // 10^18, N never reaches the half of 10^s from s = 19 on, and the result is 0.
    if (-shift >= 19 && mpz_cmp_ui(n, 1'000'000'000'000'000'000UL) < 0) {
        mpz_set_ui(result, 0);
        return;
    }
    // With N = 25 and shift = -1 this gives (50 + 10) / 20 = 3, so 2.5 goes up.
    mpz_ui_pow_ui(power.get(), 10, static_cast<unsigned long>(-shift));
    Integer numerator;
    mpz_mul_2exp(numerator.get(), n, 1);
    mpz_add(numerator.get(), numerator.get(), power.get());
    mpz_mul_2exp(power.get(), power.get(), 1);
    mpz_fdiv_q(result, numerator.get(), power.get());
}

std::string DecimalString(mpz_srcptr n) {
    // mpz_sizeinbase may be one too large in base 10, and the 2 extra bytes hold a sign and the
    // terminator; the resize below cuts the text to its real length.
    std::string text(mpz_sizeinbase(n, 10) + 2, '\0');
    mpz_get_str(text.data(), 10, n);
    text.resize(std::strlen(text.c_str()));
    return text;
}

// Text already as wide as the field is returned whole, never cut.
std::string RightAligned(std::string text, int width) {
    if (width > 0 && text.size() < static_cast<std::size_t>(width))
        text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
    return text;
}

} // namespace

Encoding ClassifyEncoding(long double value) {
    const Bits bits = BitsOf(value);
    const unsigned exponent = bits.signAndExponent & 0x7FFFu;
    const bool integerBit = (bits.significand & kIntegerBit) != 0;
    // Exponent field 0 must be handled before the integer bit test below, because subnormals
    // rightly lack that bit.
    if (exponent == 0) {
        if (bits.significand == 0)
            return Encoding::Zero;
        return integerBit ? Encoding::PseudoDenormal : Encoding::Finite;
    }
    if (!integerBit)
        return Encoding::Invalid; // unnormal, pseudo-infinity or pseudo-NaN
    if (exponent == 0x7FFFu)
        return (bits.significand & ~kIntegerBit) == 0 ? Encoding::Infinite : Encoding::NaN;
    return Encoding::Finite;
}

long double CanonicalEncoding(long double value) {
    if (ClassifyEncoding(value) != Encoding::PseudoDenormal)
        return value;
    Bits bits = BitsOf(value);
    // Fields 0 and 1 share the same scale, so setting the field to 1 keeps the value; the mask
    // keeps the sign.
    bits.signAndExponent = static_cast<std::uint16_t>((bits.signAndExponent & 0x8000u) | 1u);
    return FromBits(bits);
}

EighteenDigitString ReferenceEighteenDigits(long double value) {
    value = CanonicalEncoding(value);
    const Encoding encoding = ClassifyEncoding(value);
    if (encoding == Encoding::Zero)
        return {std::string(18, '0'), 0};
    if (encoding != Encoding::Finite)
        throw std::invalid_argument("ReferenceEighteenDigits needs a finite value");

    mpfr_t x;
    mpfr_init2(x, 64);
    if (mpfr_set_ld(x, value, MPFR_RNDN) != 0)
        throw std::logic_error("an extended real did not fit 64 bits exactly");
    // Dropping the sign keeps a '-' out of the digit string, which must be exactly 18 characters.
    mpfr_abs(x, x, MPFR_RNDN);
    mpfr_exp_t e = 0;
    char* digits = mpfr_get_str(nullptr, &e, 10, 18, x, MPFR_RNDN);
    // mpfr_get_str places the point before the first digit, so its exponent is one higher than E:
    // 1.5 comes back as 0.15 x 10^1 and gives E = 0.
    EighteenDigitString result{digits, static_cast<long>(e) - 1};
    mpfr_free_str(digits);
    mpfr_clear(x);
    if (result.digits.size() != 18 || result.digits[0] == '0')
        throw std::logic_error("unexpected digit string from mpfr_get_str");
    return result;
}

std::string ReferenceNumberText(long double value, int width, int precision, bool exponentForm) {
    // Checked before classification, so a bad precision throws for infinities and NaNs too.
    if (precision < 1)
        throw std::invalid_argument("the reference needs a precision of at least 1");
    value = CanonicalEncoding(value);
    switch (ClassifyEncoding(value)) {
    case Encoding::Infinite:
        return RightAligned(Negative(value) ? "-INF" : "INF", width);
    case Encoding::NaN:
    case Encoding::Invalid:
        return RightAligned("NAN", width);
    case Encoding::Zero:
    case Encoding::Finite:
    case Encoding::PseudoDenormal:
        break;
    }
    return ReferenceNumberText(ReferenceEighteenDigits(value), Negative(value), width, precision,
                               exponentForm);
}

std::string ReferenceNumberText(const EighteenDigitString& eighteen, bool negative, int width,
                                int precision, bool exponentForm) {
    if (precision < 1)
        throw std::invalid_argument("the reference needs a precision of at least 1");
    Integer n;
    mpz_set_str(n.get(), eighteen.digits.c_str(), 10);
    // |value| rounded to 18 digits is N x 10^(E - 17).
    Integer kept;
    std::string text;
    if (!exponentForm) {
        // The result counts units of 10^-precision. For 0.05 with precision 1, N = 5 x 10^17 and E
        // = -2 give shift -18, and the half rounds up to 1.
        ScaleRoundHalfUp(kept.get(), n.get(), eighteen.exponent - 17 + precision);
        std::string digits = DecimalString(kept.get());
        // Pads to at least one digit before the point: "1" with precision 1 becomes "01" and then
        // "0.1".
        if (digits.size() < static_cast<std::size_t>(precision) + 1)
            digits.insert(0, static_cast<std::size_t>(precision) + 1 - digits.size(), '0');
        text = digits.substr(0, digits.size() - static_cast<std::size_t>(precision)) + "." +
               digits.substr(digits.size() - static_cast<std::size_t>(precision));
    } else {
        // N has 18 digits unless it is zero, so this leaves precision digits, or one more after a
        // carry; above 18 the shift is positive and appends zeros.
        ScaleRoundHalfUp(kept.get(), n.get(), precision - 18L);
        long exponent = eighteen.exponent;
        std::string digits = DecimalString(kept.get());
        // Zero prints as the single digit "0", so it is widened to precision zeros here.
        if (mpz_sgn(kept.get()) == 0) {
            digits.assign(static_cast<std::size_t>(precision), '0');
            exponent = 0;
        } else if (digits.size() > static_cast<std::size_t>(precision)) {
            // The carry ran through every digit: 9.99...9 became 10.00...0.
            digits.pop_back();
            ++exponent;
        }
        char exponentText[32];
        std::snprintf(exponentText, sizeof exponentText, "E%c%03ld", exponent < 0 ? '-' : '+',
                      exponent < 0 ? -exponent : exponent);
        text = digits.substr(0, 1) + "." + digits.substr(1) + exponentText;
    }
    // Tests the rounded integer, not the input: -0.04 with precision 1 keeps 0 and reads "0.0"
    // without a sign.
    if (negative && mpz_sgn(kept.get()) != 0)
        text.insert(0, 1, '-');
    return RightAligned(std::move(text), width);
}

} // namespace kvantolab::reference
