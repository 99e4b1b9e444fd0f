// Fuzz target: the sine, ln and lg of the software reals (SoftExtended) against MPFR. Wherever
// the fast evaluation decides the rounding its result must be the correctly rounded one, and so
// must the 256-bit evaluation's and that of Sin, Log and Log10 (for ln and lg of a positive
// argument; the sine of any finite one).
//
// Input layout (bytes from the front; missing bytes read as 0):
//   byte 0      how the argument is made (byte % 4):
//               0 raw bits: the next 10 bytes, significand first, as the x87 unit stores them
//               1 next to 1: 1 + i 2^-(63 + s), i the next 8 bytes as a signed integer, s the
//                 byte after them % 64
//               2 next to a multiple of pi/2: the extended real nearest to k pi/2 (k the next 4
//                 bytes, times 2^(the byte after them % 64)), then moved by the signed byte after
//                 that many steps of one unit in the last place
//               3 where x - sin x is some units of x's last place: the next 8 bytes with the top
//                 bit set, times 2^(-96 + the byte after them % 4)
// Arguments that are no finite extended real (NaN, infinities, the formats the x87 unit refuses)
// and pseudo-denormals are left alone.

#include "model/extended/fast_paths.h"
#include "model/extended/wide_evaluations.h"

#include "fuzz_support.h"

#include <mpfr.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

namespace {

using kvantolab::SoftExtended;
using kvantolab::fuzz::ByteReader;
namespace extended = kvantolab::extended;

long double Native(const SoftExtended& x) {
    long double value = 0;
    const auto bytes = x.Bytes();
    std::memcpy(&value, bytes.data(), 10);
    return value;
}

SoftExtended Soft(long double x) {
    std::array<std::uint8_t, 10> bytes{};
    std::memcpy(bytes.data(), &x, 10);
    return SoftExtended::FromBytes(bytes);
}

bool Same(const SoftExtended& a, const SoftExtended& b) {
    return a.Bytes() == b.Bytes();
}

std::string Hex(const SoftExtended& x) {
    char text[32];
    std::snprintf(text, sizeof text, "%04X:%016llX", x.SignExponent(),
                  static_cast<unsigned long long>(x.Significand()));
    return text;
}

// f(x) rounded once to 64 bits, to nearest with ties to even (the results are normal).
SoftExtended Correctly(int (*f)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t), const SoftExtended& x) {
    mpfr_t argument;
    mpfr_t result;
    mpfr_init2(argument, 64);
    mpfr_init2(result, 64);
    mpfr_set_ld(argument, Native(x), MPFR_RNDN);
    f(result, argument, MPFR_RNDN);
    const long double value = mpfr_get_ld(result, MPFR_RNDN);
    mpfr_clear(argument);
    mpfr_clear(result);
    return Soft(value);
}

SoftExtended NextToOne(ByteReader& in) {
    const auto i = static_cast<std::int64_t>(in.Unsigned(8));
    const int s = in.Byte() % 64;
    return Soft(1 + std::ldexp(static_cast<long double>(i), -(63 + s)));
}

SoftExtended NextToHalfPiMultiple(ByteReader& in) {
    const auto k = static_cast<long>(in.Unsigned(4));
    const int scale = in.Byte() % 64;
    const int steps = in.Signed();
    mpfr_t multiple;
    mpfr_init2(multiple, 256);
    mpfr_const_pi(multiple, MPFR_RNDN);
    mpfr_mul_si(multiple, multiple, k, MPFR_RNDN);
    mpfr_mul_2si(multiple, multiple, scale - 1, MPFR_RNDN);
    long double x = mpfr_get_ld(multiple, MPFR_RNDN);
    mpfr_clear(multiple);
    for (int i = 0; i < (steps < 0 ? -steps : steps); ++i)
        x = std::nextafter(x, steps < 0 ? -1e4000L : 1e4000L);
    return Soft(x);
}

SoftExtended SmallSineArgument(ByteReader& in) {
    const std::uint64_t significand = in.Unsigned(8) | SoftExtended::kIntegerBit;
    const int exponent = -96 + in.Byte() % 4;
    return Soft(std::ldexp(static_cast<long double>(significand), exponent));
}

SoftExtended Argument(ByteReader& in) {
    switch (in.Byte() % 4) {
    case 0: {
        std::array<std::uint8_t, 10> bytes{};
        in.Bytes(bytes.data(), bytes.size());
        return SoftExtended::FromBytes(bytes);
    }
    case 1:
        return NextToOne(in);
    case 2:
        return NextToHalfPiMultiple(in);
    default:
        return SmallSineArgument(in);
    }
}

void CheckSine(const SoftExtended& x, const extended::Unpacked& u) {
    const SoftExtended expected = Correctly(mpfr_sin, x);
    const std::string detail = "sin(" + Hex(x) + "): expected " + Hex(expected);
    FUZZ_CHECK(Same(kvantolab::Sin(x), expected), "Sin is correctly rounded",
               detail + ", got " + Hex(kvantolab::Sin(x)));
    if (u.exponent < -33 - 63)
        return; // sin x rounds to x, without a series
    const std::optional<SoftExtended> fast =
        extended::FastSine(u.negative, u.significand, u.exponent);
    FUZZ_CHECK(!fast || Same(*fast, expected), "the fast sine decides right",
               detail + ", fast " + Hex(*fast));
    const SoftExtended wide = extended::SineIn256Bits(u);
    FUZZ_CHECK(Same(wide, expected), "the 256-bit sine is correctly rounded",
               detail + ", 256-bit " + Hex(wide));
}

void CheckLogarithm(const SoftExtended& x, const extended::Unpacked& u, bool decimal) {
    const SoftExtended expected = Correctly(decimal ? mpfr_log10 : mpfr_log, x);
    const SoftExtended actual = decimal ? kvantolab::Log10(x) : kvantolab::Log(x);
    const std::string detail =
        std::string(decimal ? "lg(" : "ln(") + Hex(x) + "): expected " + Hex(expected);
    FUZZ_CHECK(Same(actual, expected), "Log and Log10 are correctly rounded",
               detail + ", got " + Hex(actual));
    const std::optional<SoftExtended> fast = extended::FastLogarithm(u, decimal);
    FUZZ_CHECK(!fast || Same(*fast, expected), "the fast logarithm decides right",
               detail + ", fast " + Hex(*fast));
    const SoftExtended wide = extended::LogarithmIn256Bits(u, decimal);
    FUZZ_CHECK(Same(wide, expected), "the 256-bit logarithm is correctly rounded",
               detail + ", 256-bit " + Hex(wide));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ByteReader in(data, size);
    const SoftExtended x = Argument(in);
    const extended::Unpacked u = extended::Unpack(x);
    // A pseudo-denormal stands for a normal number, which the other encodings reach as well.
    const bool pseudoDenormal =
        x.BiasedExponent() == 0 && x.Significand() >= SoftExtended::kIntegerBit;
    if (u.kind != extended::Kind::Finite || pseudoDenormal)
        return 0;
    CheckSine(x, u);
    const SoftExtended magnitude = kvantolab::Fabs(x);
    const extended::Unpacked positive = extended::Unpack(magnitude);
    CheckLogarithm(magnitude, positive, false);
    CheckLogarithm(magnitude, positive, true);
    return 0;
}
