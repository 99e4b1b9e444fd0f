/*
 * Builds the JSON text of a measurement by joining strings, without a JSON library. Small writers
 * turn a number, a truth value, a list or a table row into JSON, and MeasurementJson sets them
 * under fixed keys. Table values appear twice: as numbers in "table" and as the shown wording in
 * "texts", which comes from MakeSnTableShownTexts. Strings pass through JsonText, which adds the
 * quotes and escapes.
 */
#include "web/station/station_json.h"

#include "model/real_math.h"
#include "tables/measure/shown_texts.h"

#include <cmath>
#include <cstdio>
#include <vector>

namespace kvantolab::web {

namespace {

// A double that reads back as itself; JSON has no infinity or NaN: an infinity as a number
// beyond the doubles (JSON.parse reads 1e999 as Infinity), NaN as null.
std::string Number(Real value) {
    // Narrowed to double first, so the tests below also catch a Real that is finite but too large
    // for a double.
    const double d = ToDouble(value);
    if (std::isnan(d))
        return "null";
    if (std::isinf(d))
        return d < 0 ? "-1e999" : "1e999";
    // Room enough: 17 digits with sign, point and an exponent such as e-308 take 24 characters and
    // the closing zero.
    char text[32];
    // 17 significant digits are what it takes to tell any two doubles apart; with fewer,
    // neighbouring values could read back as the same number.
    std::snprintf(text, sizeof text, "%.17g", d);
    return text;
}

std::string Bool(bool value) {
    return value ? "true" : "false";
}

// `write` must return a std::string, since the separator before it is a plain C string. The comma
// goes in front of each item but the first, so an empty vector gives "[]". Calls nest: with
// TextArray as `write`, a list of rows becomes an array of arrays.
template <typename T, typename Write> std::string Array(const std::vector<T>& items, Write write) {
    std::string out = "[";
    for (std::size_t i = 0; i < items.size(); ++i)
        out += (i == 0 ? "" : ",") + write(items[i]);
    return out + "]";
}

std::string TextArray(const std::vector<std::string>& texts) {
    return Array(texts, [](const std::string& t) { return JsonText(t); });
}

// One object per resolution; the keys are the names the reader of the JSON looks up, so renaming
// one changes the interface.
std::string Rows(const std::vector<measure::SnRow>& table) {
    return Array(table, [](const measure::SnRow& r) {
        return "{\"bits\":" + std::to_string(r.bits) + ",\"levels\":" + std::to_string(r.levels) +
               ",\"offered\":" + Bool(r.offered) + ",\"dU\":" + Number(r.dU) +
               ",\"uqEff\":" + Number(r.uqEff) + ",\"uniformUqEff\":" + Number(r.uniformUqEff) +
               ",\"snDb\":" + Number(r.snDb) + ",\"totalSnDb\":" + Number(r.totalSnDb) +
               ",\"theoryDb\":" + Number(r.theoryDb) + ",\"lineDb\":" + Number(r.lineDb) +
               ",\"overdriven\":" + Bool(r.overdriven) + "}";
    });
}

} // namespace

std::string JsonText(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// The braces and commas are part of the literals, so a new entry has to bring its own leading
// comma; "texts" and "figures" are nested objects closed by their own "}".
std::string MeasurementJson(const measure::Measurement& m) {
    const SnTableShownTexts texts = MakeSnTableShownTexts(m);
    const measure::SeriesFigures& f = m.figures;
    return "{\"table\":" + Rows(m.table) +                                             //
           ",\"texts\":{\"header\":" + TextArray(texts.header) +                       //
           ",\"rows\":" + Array(texts.rows, TextArray) +                               //
           ",\"offered\":" + Array(texts.offered, Bool) +                              //
           ",\"appliedBoost\":" + JsonText(AppliedBoostText(m.sound.appliedBoostDb)) + //
           ",\"windowFunction\":" + JsonText(WindowFunctionText(m)) + "}" +            //
           ",\"figures\":{\"uqEff\":" + Number(f.uqEff) + ",\"snDb\":" + Number(f.snDb) +
           ",\"totalEff\":" + Number(f.totalEff) + ",\"totalSnDb\":" + Number(f.totalSnDb) +
           ",\"ueff\":" + Number(f.ueff) + ",\"overdriven\":" + Bool(f.overdriven) + "}" +
           ",\"fullScale\":" + Number(m.fullScale) + ",\"floorDb\":" + Number(m.floorDb) +
           ",\"windowName\":" + JsonText(m.windowName) + ",\"gain\":" + Number(m.sound.gain) +
           ",\"appliedBoostDb\":" + Number(m.sound.appliedBoostDb) +
           ",\"clipped\":" + Bool(m.sound.clipped) + "}";
}

} // namespace kvantolab::web
