/*
 * Writes the case list the dump program reads: P lines with a whole parameter set and J lines with
 * one typed text for one field. WriteCases puts the fixed edge cases first and draws the rest from
 * a single generator, so an added draw changes the random cases after it. NumberText forms the
 * random numbers within kFieldBounds; ParameterSet formats fixed and random sets alike.
 */
#include "case_generator.h"

#include "model/admissible_values.h"

#include <ostream>
#include <random>
#include <string>

namespace kvantolab::web {

namespace {

using Random = std::mt19937_64;

int Uniform(Random& random, int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
}

// A number text with up to four decimals in [low, high] (both in tenths-of-ten-thousandths
// units), sometimes with a decimal comma, an exponent or a leading plus sign.
std::string NumberText(Random& random, long long low, long long high) {
    const int decimals = Uniform(random, 0, 4);
    long long scale = 1;
    for (int i = decimals; i < 4; ++i)
        scale *= 10;
    // n counts steps of scale, so low is rounded up and high down to keep the number within its
    // bounds. Division truncates toward zero, which is why signs are told apart: without decimals,
    // low = 1000 gives 10999 / 10000 = 1 and low = -100000 gives -10.
    const long long first = (low + scale - 1 - (low < 0 ? scale - 1 : 0)) / scale;
    const long long last = high / scale - (high < 0 && high % scale != 0 ? 1 : 0);
    const long long n = std::uniform_int_distribution<long long>(first, last)(random);
    const long long magnitude = n < 0 ? -n : n;
    std::string digits = std::to_string(magnitude);
    if (decimals > 0) {
        // Keeps a digit before the separator: 5 with 2 decimals becomes 005, then 0.05.
        while (static_cast<int>(digits.size()) <= decimals)
            digits.insert(digits.begin(), '0');
        digits.insert(digits.end() - decimals, Uniform(random, 0, 5) == 0 ? ',' : '.');
    }
    const int form = Uniform(random, 0, 19);
    if (form == 0 && decimals == 0)
        digits += "e0";
    else if (form == 1)
        digits = "+" + digits;
    return (n < 0 ? "-" : "") + digits;
}

// The fields' bounds in units of 1e-4.
struct Bounds {
    long long low;
    long long high;
};
// In the order of the texts on a P line; the first pair means -10 to 10.
constexpr Bounds kFieldBounds[5] = {
    {-100000, 100000}, {1000, 100000}, {1000, 40000}, {-1800000, 1800000}, {1000, 150000}};

void ParameterSet(std::ostream& out, const std::string (&texts)[5], int resolution, int bipolar,
                  int tmax, int selection, int grids) {
    out << 'P';
    for (const std::string& text : texts)
        out << '\t' << text;
    out << '\t' << resolution << '\t' << bipolar << '\t' << tmax << '\t' << selection << '\t'
        << grids << '\n';
}

void EdgeCases(std::ostream& out) {
    // The defaults at every resolution, polarity and time range.
    for (int r = 0; r < static_cast<int>(kResolutions.size()); ++r)
        for (int b = 0; b <= 1; ++b)
            for (int t = 0; t < kTimeRangeItemCount; ++t)
                ParameterSet(out, {"0", "10", "0.2", "0", "12"}, r, b, t, 63, 3);
    // Bounds of the fields and the model's own test cases.
    const std::string sets[][5] = {
        {"-10", "0.1", "0.1", "-180", "0.1"}, {"10", "10", "4", "180", "15"},
        {"-10", "10", "4", "-180", "15"},     {"10", "0.1", "0.1", "180", "0.1"},
        {"0.75", "10", "0.2", "0", "12"},     {"5", "10", "0.2", "0", "12"},
        {"2", "10", "0.2", "90", "12"},       {"2.001", "10", "0.2", "90", "12"},
        {"-10", "0.1", "0.2", "0", "12"},     {"0", "10", "0.1", "0", "10"},
        {"0", "10", "2.5", "0", "10"},        {"0", "10", "1", "90", "10"},
        {"0", "7.5", "0.5", "-90", "7.5"},    {"-2.5", "2.5", "3.3", "45", "2.5"},
        {"0", "10", "0.2", "0", "0.1"},       {"0", "0.1", "4", "0", "15"}};
    // The time range is not crossed with the rest here: r * 3 + b only spreads its items over the
    // cases, which keeps the list short.
    for (const auto& set : sets)
        for (int r = 0; r < static_cast<int>(kResolutions.size()); ++r)
            for (int b = 0; b <= 1; ++b)
                ParameterSet(out, set, r, b, (r * 3 + b) % kTimeRangeItemCount, 63, 3);
    // Texts the fields refuse or read at their limits.
    const char* texts[] = {"",
                           " ",
                           "-",
                           ".",
                           "1e4933",
                           "1e4932",
                           "1e-4950",
                           "-0",
                           "0,1",
                           "0.09999999999999999999",
                           "10.0000000000000000001",
                           "1,2,3",
                           "1e",
                           "abc",
                           "  5",
                           "5  ",
                           "-180.0",
                           "180.0005",
                           "1e-5",
                           "0x10",
                           "inf",
                           "nan",
                           "4.0000",
                           "1e+1",
                           "15",
                           "15.00000000000000000001"};
    // Each text goes to all five fields because their limits differ: 15 is the last field's upper
    // bound but too large for the second. Others probe the number format: 1e4932 fits an x87
    // extended real, 1e4933 does not.
    for (const char* text : texts)
        for (int f = 0; f < 5; ++f)
            out << 'J' << f << '\t' << text << '\n';
}

} // namespace

// A count of zero or less leaves just the edge cases. How the distribution maps the engine's
// numbers is up to the standard library, so both builds should read one written list.
void WriteCases(std::ostream& out, int count, std::uint64_t seed) {
    EdgeCases(out);
    Random random(seed);
    for (int i = 0; i < count; ++i) {
        std::string texts[5];
        for (int f = 0; f < 5; ++f)
            texts[f] = NumberText(random, kFieldBounds[f].low, kFieldBounds[f].high);
        ParameterSet(out, texts, Uniform(random, 0, static_cast<int>(kResolutions.size()) - 1),
                     Uniform(random, 0, 1), Uniform(random, 0, kTimeRangeItemCount - 1),
                     Uniform(random, 0, 63), Uniform(random, 0, 3));
    }
    // Random texts: digits, signs, points, commas, exponents and blanks in any order.
    static constexpr char kAlphabet[] = "0123456789012345678901234567890123456789.,-+eE x";
    for (int i = 0; i < count; ++i) {
        std::string text;
        const int length = Uniform(random, 0, 14);
        // sizeof includes the closing null character, so the last index is sizeof minus 2, here
        // 47. Forty of the 48 characters are digits.
        for (int c = 0; c < length; ++c)
            text += kAlphabet[Uniform(random, 0, static_cast<int>(sizeof kAlphabet) - 2)];
        out << 'J' << Uniform(random, 0, 4) << '\t' << text << '\n';
    }
}

} // namespace kvantolab::web
