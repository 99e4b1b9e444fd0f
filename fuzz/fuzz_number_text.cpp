// Fuzz target: FormatNumber and EighteenDigits against the exact MPFR/GMP reference, for every
// pattern of the program and one freely chosen pattern.
//
// Input layout (bytes from the front; missing bytes read as 0):
//   byte 0      how the value is made: 0 raw bits, 1 near a rounding boundary,
//               2 converter values, 3 a ratio of integers (byte % 4)
//   byte 1      width of the free pattern (% 24)
//   byte 2      bit 0: free pattern in exponent form; the rest: its precision
//   then        the value, as the mode reads it (see the Make... functions)
//
// Raw bits: all 2^80 encodings are possible. Zeros, normals, subnormals, infinities and NaNs are
// compared with the reference as they are. A pseudo-denormal (exponent field 0, integer bit set)
// is a valid operand that the x87 unit reads as the normal number with exponent field 1; no
// arithmetic ever produces one, and glibc's printf prints some of them with the wrong
// magnitude, so the target hands FormatNumber the canonical encoding of the same number.
// Unnormals, pseudo-infinities and pseudo-NaNs are invalid operands that the unit turns into
// the default NaN; FormatNumber must write them as "NAN", and nothing else is asked of them.

#include "model/admissible_values.h"
#include "model/converter.h"
#include "model/number_text.h"
#include "model/signal_model.h"

#include "fuzz_support.h"
#include "reference_number_text.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using kvantolab::NumberPattern;
using kvantolab::fuzz::ByteReader;
using kvantolab::fuzz::HexOf;
namespace ref = kvantolab::reference;

constexpr std::array<NumberPattern, 7> kProgramPatterns{
    kvantolab::kPattern6_3, kvantolab::kPattern7_3, kvantolab::kPattern8_3, kvantolab::kPattern8_4,
    kvantolab::kPattern9_3, kvantolab::kPattern9_4, kvantolab::kPattern8_5e};

std::string Describe(long double value, NumberPattern pattern) {
    char text[160];
    std::snprintf(text, sizeof text, "value %.25Le (bits %s), pattern %%%d.%d%c", value,
                  HexOf(value).c_str(), pattern.width, pattern.precision,
                  pattern.exponent ? 'e' : 'f');
    return text;
}

void CheckPattern(long double value, NumberPattern pattern,
                  const ref::EighteenDigitString* eighteen) {
    const std::string got = kvantolab::FormatNumber(value, pattern);
    const std::string want =
        eighteen != nullptr
            ? ref::ReferenceNumberText(*eighteen, std::signbit(value), pattern.width,
                                       pattern.precision, pattern.exponent)
            : ref::ReferenceNumberText(value, pattern.width, pattern.precision, pattern.exponent);
    FUZZ_CHECK(got == want, "FormatNumber differs from the reference",
               Describe(value, pattern) + "\n  got  \"" + got + "\"\n  want \"" + want + "\"");
}

void CheckValue(long double value, NumberPattern freePattern) {
    const ref::Encoding encoding = ref::ClassifyEncoding(value);
    if (encoding == ref::Encoding::Invalid) {
        for (const NumberPattern& pattern : kProgramPatterns) {
            const std::string got = kvantolab::FormatNumber(value, pattern);
            FUZZ_CHECK(got == ref::ReferenceNumberText(value, pattern.width, pattern.precision,
                                                       pattern.exponent),
                       "an invalid encoding is not written as NAN",
                       Describe(value, pattern) + "\n  got \"" + got + "\"");
        }
        return;
    }
    value = ref::CanonicalEncoding(value);

    if (!std::isfinite(value)) {
        for (const NumberPattern& pattern : kProgramPatterns)
            CheckPattern(value, pattern, nullptr);
        CheckPattern(value, freePattern, nullptr);
        return;
    }
    const kvantolab::DecimalDigits got = kvantolab::EighteenDigits(value);
    const ref::EighteenDigitString want = ref::ReferenceEighteenDigits(value);
    const std::string gotDigits(got.digits, got.digits + 18);
    FUZZ_CHECK(gotDigits == want.digits && got.exponent == want.exponent,
               "EighteenDigits differs from the reference",
               Describe(value, freePattern) + "\n  got  " + gotDigits + " E" +
                   std::to_string(got.exponent) + "\n  want " + want.digits + " E" +
                   std::to_string(want.exponent));
    for (const NumberPattern& pattern : kProgramPatterns)
        CheckPattern(value, pattern, &want);
    CheckPattern(value, freePattern, &want);
}

// Mode 0: ten raw bytes, little-endian x87 layout (significand, then sign and exponent).
long double MakeRaw(ByteReader& in) {
    unsigned char bytes[sizeof(long double)] = {};
    in.Bytes(bytes, 10);
    long double value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

// Mode 1: a decimal text built around the cut of one of the program's patterns, read to the
// nearest extended real and moved by a few units in the last place.
//   byte  pattern (% 7) whose cut is aimed at
//   byte  number of integer digits (% 8; fixed patterns only, 0 gives "0")
//   bytes the kept digits (% 10 each): integer digits and decimals, or for the exponent
//         pattern its first digit (1 ... 9) and the further significant digits
//   byte  the first cut-off digit (% 10)
//   byte  tail kind (% 4: none, zeros then a 1, nines, free digits) and length (/ 4 % 24)
//   bytes free tail digits (% 10 each), when the tail kind asks for them
//   byte  decimal exponent of the exponent pattern (signed); a fixed pattern ignores it
//   byte  nudge in units of the last place (signed % 4), bit 7 of the next byte the sign
long double MakeNearBoundary(ByteReader& in) {
    const NumberPattern target = kProgramPatterns[in.Byte() % kProgramPatterns.size()];
    std::string text;
    if (!target.exponent) {
        const int integerDigits = in.Byte() % 8;
        for (int i = 0; i < integerDigits; ++i)
            text.push_back(static_cast<char>('0' + in.Byte() % 10));
        if (integerDigits == 0)
            text.push_back('0');
        text.push_back('.');
        for (int i = 0; i < target.precision; ++i)
            text.push_back(static_cast<char>('0' + in.Byte() % 10));
    } else {
        in.Byte(); // keeps the layout of both kinds alike
        text.push_back(static_cast<char>('1' + in.Byte() % 9));
        text.push_back('.');
        for (int i = 1; i < target.precision; ++i)
            text.push_back(static_cast<char>('0' + in.Byte() % 10));
    }
    text.push_back(static_cast<char>('0' + in.Byte() % 10));
    const std::uint8_t tail = in.Byte();
    const int tailLength = (tail / 4) % 24;
    switch (tail % 4) {
    case 1:
        text.append(static_cast<std::size_t>(tailLength), '0');
        text.push_back('1');
        break;
    case 2:
        text.append(static_cast<std::size_t>(tailLength), '9');
        break;
    case 3:
        for (int i = 0; i < tailLength; ++i)
            text.push_back(static_cast<char>('0' + in.Byte() % 10));
        break;
    default:
        break;
    }
    const int exponent = in.Signed();
    if (target.exponent) {
        text += 'e';
        text += std::to_string(exponent);
    }
    long double value = std::strtold(text.c_str(), nullptr);
    const int nudge = in.Signed() % 4;
    for (int i = 0; i < nudge; ++i)
        value = std::nextafterl(value, HUGE_VALL);
    for (int i = 0; i > nudge; --i)
        value = std::nextafterl(value, -HUGE_VALL);
    if ((in.Byte() & 0x80) != 0)
        value = -value;
    return value;
}

// Mode 2: the converter values that the program writes: U max, dU x 1000, U min and
// |dUq| x 1000, for U max = u / 10000 with u = 1000 + (three bytes % 149001), so within
// 0.1 ... 15 V, a resolution item (byte % 12) and a last byte whose bit 7 makes the range
// unipolar and whose value % 4 picks one of the four.
long double MakeConverterValue(ByteReader& in) {
    const unsigned u = 1000 + static_cast<unsigned>(in.Unsigned(3) % 149001);
    const std::size_t item = in.Byte() % kvantolab::kResolutions.size();
    const std::uint8_t choice = in.Byte();
    char text[32];
    std::snprintf(text, sizeof text, "%u.%04u", u / 10000, u % 10000);
    kvantolab::TSignalModel model;
    kvantolab::SetModelDefaults(model);
    model.Umax = std::strtold(text, nullptr);
    kvantolab::ApplyBitCount(model, kvantolab::kResolutions[item].bits);
    kvantolab::ApplyPolarity(model, (choice & 0x80) == 0);
    switch (choice % 4) {
    case 0:
        return model.Umax;
    case 1:
        return model.dU * 1000;
    case 2:
        return model.Umin;
    default:
        return model.dUq * 1000;
    }
}

// Mode 3: a / b x 10^k with a, b from four bytes each (b = 0 reads as 1), k from a signed byte
// (% 25), bit 7 of the last byte the sign. Gives long and repeating decimal expansions.
long double MakeRatio(ByteReader& in) {
    const auto a = static_cast<long double>(in.Unsigned(4));
    std::uint64_t b = in.Unsigned(4);
    if (b == 0)
        b = 1;
    const int k = in.Signed() % 25;
    long double value = a / static_cast<long double>(b);
    for (int i = 0; i < k; ++i)
        value *= 10;
    for (int i = 0; i > k; --i)
        value /= 10;
    return (in.Byte() & 0x80) != 0 ? -value : value;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ByteReader in(data, size);
    const std::uint8_t mode = in.Byte() % 4;
    const int width = in.Byte() % 24;
    const std::uint8_t kind = in.Byte();
    NumberPattern freePattern{};
    freePattern.width = width;
    freePattern.exponent = (kind & 1) != 0;
    freePattern.precision = freePattern.exponent ? 2 + (kind >> 1) % 19 : 1 + (kind >> 1) % 20;

    long double value = 0;
    switch (mode) {
    case 0:
        value = MakeRaw(in);
        break;
    case 1:
        value = MakeNearBoundary(in);
        break;
    case 2:
        value = MakeConverterValue(in);
        break;
    default:
        value = MakeRatio(in);
        break;
    }
    CheckValue(value, freePattern);
    return 0;
}
