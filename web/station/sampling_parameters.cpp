/*
 * Reads the text of `key=value` words for the sampling tab in one pass. The tab's own words go
 * straight into the settings; the others are collected and handed to ReadStationParameters, which
 * builds the model from them. The time range and the frequency wait in optionals until that model
 * exists, because one overrides its Tmax and the other falls back on its Freq. SamplingModelText
 * goes the other way and writes a model as words this reader takes.
 */
#include "web/station/sampling_parameters.h"

#include "model/admissible_values.h"
#include "model/recompute.h"
#include "model/sampling_rates.h"
#include "web/station/station_parameters.h"

#include <charconv>
#include <optional>

namespace kvantolab::web {

namespace {

// The whole text must be a number from 0 to count - 1: "5x" stops short of the end and is refused,
// as is "13" with a count of 13. `item` may already hold a number out of range when this returns
// false.
bool ReadItem(std::string_view text, int count, int& item) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, item);
    return ec == std::errc() && ptr == end && item >= 0 && item < count;
}

bool ReadSwitch(std::string_view text, bool& on) {
    if (text != "0" && text != "1")
        return false;
    on = text == "1";
    return true;
}

// A word of the tab's own: true when it is one (`known`) and its value is taken.
bool ApplyTabWord(std::string_view key, std::string_view value, SamplingParameters& p, bool& known,
                  std::optional<Real>& tmax, std::optional<Real>& freqHz) {
    // Set before the value is looked at, so a bad value of a known key returns false and stops the
    // reading, while a foreign key returns true with `known` false.
    known = true;
    if (key == "tmax") {
        Real real = 0;
        // Written as !(real > 0) so that a NaN is refused along with zero and negative values.
        if (!RealOfHex(value, real) || !(real > 0))
            return false;
        tmax = real;
        return true;
    }
    if (key == "abtf") {
        Real real = 0;
        if (!RealOfHex(value, real) || !(real > 0))
            return false;
        freqHz = real;
        return true;
    }
    if (key == "fabt")
        return ReadItem(value, static_cast<int>(kSamplingRates.size()), p.settings.rateItem);
    if (key == "abttmax")
        return ReadItem(value, kTimeRangeItemCount, p.settings.timeRangeItem);
    if (key == "filter")
        return ReadSwitch(value, p.settings.antiAlias);
    if (key == "quant")
        return ReadSwitch(value, p.settings.quantised);
    known = false;
    return true;
}

} // namespace

bool ReadSamplingParameters(std::string_view text, SamplingParameters& parameters,
                            std::string& error) {
    // Everything is gathered in a local copy; the caller's `parameters` stay as they were when a
    // word is refused.
    SamplingParameters p;
    std::optional<Real> tmax;
    std::optional<Real> freqHz;
    std::string stationWords;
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
        at = end;
        const std::size_t equals = word.find('=');
        bool known = false;
        if (equals != std::string_view::npos &&
            !ApplyTabWord(word.substr(0, equals), word.substr(equals + 1), p, known, tmax,
                          freqHz)) {
            error = "refused: " + std::string(word);
            return false;
        }
        // A word without "=" also lands here and is refused by ReadStationParameters, so there is
        // one place that judges foreign words.
        if (!known)
            (stationWords += word) += ' ';
    }
    StationParameters station;
    if (!ReadStationParameters(stationWords, station, error))
        return false;
    p.model = station.model;
    // ReadStationParameters has already recomputed the model with its start time range, so a new
    // Tmax needs a second Recompute.
    if (tmax) {
        p.model.Tmax = *tmax;
        Recompute(p.model);
    }
    // Decided after the station's words are read, so the fallback is the frequency they set,
    // wherever "f" stands in the text.
    p.settings.freqHz = freqHz.value_or(p.model.Freq);
    parameters = p;
    return true;
}

std::string SamplingModelText(const TSignalModel& model) {
    return StationModelText(model) + " tmax=" + HexOfReal(model.Tmax);
}

} // namespace kvantolab::web
