/*
 * Assembles the answer by joining strings, without a JSON library. Texts pass through JsonText,
 * while the gain, the flag and the brackets are written as they are. The figures and code words
 * are first turned into display texts, so the JSON carries them as strings and not as numbers.
 */
#include "web/station/sampling_json.h"

#include "model/real_math.h"
#include "model/sampling_entry.h"
#include "tables/measure/sampling_texts.h"
#include "web/station/station_json.h"

#include <cstdio>
#include <vector>

namespace kvantolab::web {

namespace {

// The comma goes before each element but the first, so an empty list gives "[]".
std::string TextArray(const std::vector<std::string>& texts) {
    std::string out = "[";
    for (std::size_t i = 0; i < texts.size(); ++i)
        out += (i == 0 ? "" : ",") + JsonText(texts[i]);
    return out + "]";
}

// A double that reads back as itself (the gain is finite).
std::string Number(Real value) {
    // 17 significant digits identify a double: 0.1 becomes 0.10000000000000001. The longest
    // result, with sign, point and an exponent such as e-308, has 24 characters and fits with its
    // terminator.
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", ToDouble(value));
    return text;
}

} // namespace

std::string SamplingJson(const measure::SamplingResult& result, const TSignalModel& model) {
    const SamplingFigureTexts figures = MakeSamplingFigureTexts(result.figures);
    const CodeWordShownTexts codes = MakeCodeWordShownTexts(result.codeWords);
    std::string rows = "[";
    // Each row becomes an array of its own, so the table nests as rows of cells.
    for (std::size_t r = 0; r < codes.rows.size(); ++r)
        rows += (r == 0 ? "" : ",") + TextArray(codes.rows[r]);
    rows += "]";
    return "{\"figures\":{\"alias\":" + JsonText(figures.alias) +
           ",\"theorem\":" + JsonText(figures.theorem) + ",\"rate\":" + JsonText(figures.rate) +
           ",\"amount\":" + JsonText(figures.amount) + "}" +
           ",\"description\":" + JsonText(figures.alias + ", " + figures.theorem) +
           ",\"codeLegend\":" + JsonText(CodeWordLegend(model)) +
           ",\"codes\":{\"header\":" + TextArray(codes.header) + ",\"rows\":" + rows + "}" +
           ",\"fieldText\":" + JsonText(SamplingFrequencyText(result.settings.freqHz)) +
           ",\"gain\":" + Number(result.gain) +
           ",\"clipped\":" + (result.clipped ? "true" : "false") + "}";
}

} // namespace kvantolab::web
