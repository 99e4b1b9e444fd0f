/*
 * Turns a text of `key=value` words into a model with station settings, and writes such texts
 * back. Reading starts from the model's defaults, applies the words one after the other and
 * recomputes once at the end. kRealKeys serves both directions, so a real quantity has the same
 * key when read and when written. Written reals are the ten raw bytes of the x87 value in hex,
 * which avoids any rounding through decimal text.
 */
#include "web/station/station_parameters.h"

#include "model/converter.h"
#include "model/entry_check.h"
#include "model/real_math.h"
#include "model/recompute.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <cstring>

namespace kvantolab::web {

namespace {

// Ties a word's key to the entry field that judges a typed text and to the model member that a hex
// value is stored in.
struct RealKey {
    const char* key;
    EntryField field;
    Real TSignalModel::*member;
};

// The order here is also the order in which StationModelText writes the words.
constexpr std::array<RealKey, 5> kRealKeys = {{
    {"u0", EntryField::U0, &TSignalModel::Uo},
    {"us", EntryField::Us, &TSignalModel::Us},
    {"f", EntryField::F, &TSignalModel::Freq},
    {"phi", EntryField::Phi, &TSignalModel::Phi},
    {"umax", EntryField::Umax, &TSignalModel::Umax},
}};

// Takes exactly 20 digits: 4 for sign and exponent, 16 for the significand. For
// "4002a000000000000000" the exponent is 0x4002 - 0x3fff = 3 and the significand
// 0xa000000000000000 stands for 1.25, so the value is 1.25 * 8 = 10.
bool ReadHexReal(std::string_view hex, Real& value) {
    if (hex.size() != 20)
        return false;
    std::uint16_t signExponent = 0;
    std::uint64_t significand = 0;
    const char* first = hex.data();
    // from_chars stops at the first character that is no hex digit, so an end pointer short of the
    // field's end reveals a bad digit. Overflow cannot occur, as 4 and 16 digits just fill 16 and
    // 64 bits.
    if (std::from_chars(first, first + 4, signExponent, 16).ptr != first + 4 ||
        std::from_chars(first + 4, first + 20, significand, 16).ptr != first + 20)
        return false;
    std::array<std::uint8_t, 10> bytes{};
    std::memcpy(bytes.data(), &significand, 8); // little-endian, as the x87 unit stores it
    std::memcpy(bytes.data() + 8, &signExponent, 2);
    // A Real may take more room in memory than its 10 value bytes; clearing it first leaves no
    // stray padding.
    value = Real{};
    std::memcpy(&value, bytes.data(), 10);
    return true;
}

// `value` is overwritten even when the number is out of range, so it counts only when this returns
// true. Trailing characters and numbers too large for an int are refused.
bool ReadWhole(std::string_view text, int low, int high, int& value) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && value >= low && value <= high;
}

// Applies one word to `p`. A known key with a bad value matches no later key either and falls
// through to the final false, so it is refused just like an unknown key.
bool ApplyWord(std::string_view key, std::string_view value, StationParameters& p) {
    for (const RealKey& k : kRealKeys) {
        if (key != k.key)
            continue;
        if (!value.empty() && value.front() == '#') {
            Real real;
            if (!ReadHexReal(value.substr(1), real))
                return false;
            p.model.*k.member = real;
            // The hex value is stored directly, past JudgeEntry, so what the converter derives
            // from Umax has to be brought up to date here.
            if (k.field == EntryField::Umax)
                DeriveConverterValues(p.model);
            return true;
        }
        // Without "#" the text is judged as a typed entry; any verdict but Accepted refuses the
        // word.
        return JudgeEntry(p.model, k.field, value).verdict == EntryVerdict::Accepted;
    }
    int whole = 0;
    if (key == "bits" && ReadWhole(value, 1, 24, whole)) {
        ApplyBitCount(p.model, static_cast<std::uint8_t>(whole));
        return true;
    }
    if (key == "bipolar" && ReadWhole(value, 0, 1, whole)) {
        ApplyPolarity(p.model, whole == 1);
        return true;
    }
    // Both tests together leave 0, 20 and 40: 30 lies in the range, but 30 % 20 is 10, so it is
    // refused.
    if (key == "boost" && ReadWhole(value, 0, 40, whole) && whole % 20 == 0) {
        p.settings.errorBoostDb = whole;
        return true;
    }
    if (key == "dither") {
        const std::array<std::pair<std::string_view, measure::DitherKind>, 3> kinds = {{
            {"none", measure::DitherKind::None},
            {"rect", measure::DitherKind::Rectangular},
            {"tri", measure::DitherKind::Triangular},
        }};
        for (const auto& [word, kind] : kinds)
            if (value == word) {
                p.settings.dither = kind;
                return true;
            }
    }
    return false;
}

} // namespace

bool ReadStationParameters(std::string_view text, StationParameters& parameters,
                           std::string& error) {
    StationParameters p;
    SetModelDefaults(p.model);
    // Sends the start resolution through the same call as a "bits" word, so a text without that
    // word also gets a model set up for its bit count.
    ApplyBitCount(p.model, p.model.Nbit);
    std::size_t at = 0;
    while (at < text.size()) {
        if (text[at] == ' ' || text[at] == '\n' || text[at] == '\t') {
            ++at;
            continue;
        }
        std::size_t end = text.find_first_of(" \n\t", at);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view word = text.substr(at, end - at);
        const std::size_t equals = word.find('=');
        // Splits at the first "="; a word without one is refused. The first refused word ends the
        // reading, and the caller's `parameters` stay untouched.
        if (equals == std::string_view::npos ||
            !ApplyWord(word.substr(0, equals), word.substr(equals + 1), p)) {
            error = "refused: " + std::string(word);
            return false;
        }
        at = end;
    }
    // Once, after the last word, so the computed values rest on the final parameters and not on a
    // state between two words.
    Recompute(p.model);
    parameters = p;
    return true;
}

// The reverse of ReadHexReal, with the same byte layout. 1 has exponent 0x3fff and only the top
// bit of its significand set, which gives "#3fff8000000000000000".
std::string HexOfReal(Real value) {
    std::array<std::uint8_t, 10> bytes{};
    std::memcpy(bytes.data(), &value, 10);
    std::uint64_t significand = 0;
    std::uint16_t signExponent = 0;
    std::memcpy(&significand, bytes.data(), 8);
    std::memcpy(&signExponent, bytes.data() + 8, 2);
    char text[24];
    // The fixed widths keep leading zeros, which matters because ReadHexReal refuses anything but
    // 20 digits. With "#" and the closing zero that makes 22 characters.
    std::snprintf(text, sizeof text, "#%04x%016llx", signExponent,
                  static_cast<unsigned long long>(significand));
    return text;
}

bool RealOfHex(std::string_view text, Real& value) {
    return !text.empty() && text.front() == '#' && ReadHexReal(text.substr(1), value);
}

// Each real word brings its own blank behind it and the text ends without one, so callers that
// append words begin them with a blank.
std::string StationModelText(const TSignalModel& model) {
    std::string text;
    for (const RealKey& k : kRealKeys)
        text += std::string(k.key) + "=" + HexOfReal(model.*k.member) + " ";
    text += "bits=" + std::to_string(model.Nbit) + " bipolar=" + (model.Bipolar ? "1" : "0");
    return text;
}

std::string StationParametersText(const TSignalModel& model,
                                  const measure::StationSettings& settings) {
    std::string text = StationModelText(model);
    const char* dither = settings.dither == measure::DitherKind::Rectangular  ? "rect"
                         : settings.dither == measure::DitherKind::Triangular ? "tri"
                                                                              : "none";
    text += std::string(" dither=") + dither;
    // Written as a whole number because the reader takes no fraction; the text reads back only if
    // the rounded boost is 0, 20 or 40.
    text += " boost=" + std::to_string(RoundToInt64(settings.errorBoostDb));
    return text;
}

} // namespace kvantolab::web
