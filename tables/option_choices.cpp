#include "tables/option_choices.h"

#include "model/admissible_values.h"
#include "model/real_math.h"
#include "model/sampling_rates.h"

#include <cmath>

namespace kvantolab {

namespace {

// The samples of an item's time range: t max in tenths of a millisecond.
long long TenthsOfItem(int item) {
    return RoundToInt64(TmaxOfTimeRangeItem(item) * 10000);
}

template <typename Text> std::string Joined(int count, Text text) {
    std::string joined;
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            joined += ", ";
        joined += text(i);
    }
    return joined;
}

} // namespace

int TimeRangeItemOfMilliseconds(Real ms) {
    for (int item = 0; item < kTimeRangeItemCount; ++item)
        if (ms == static_cast<Real>(TenthsOfItem(item)) / 10)
            return item;
    return -1;
}

std::string TimeRangeItemText(int item) {
    const long long tenths = TenthsOfItem(item);
    std::string text = std::to_string(tenths / 10);
    if (tenths % 10 != 0) {
        text += '.';
        text += std::to_string(tenths % 10);
    }
    return text;
}

int SamplingRateItemOfKilohertz(Real khz) {
    for (std::size_t item = 0; item < kSamplingRates.size(); ++item)
        if (khz == static_cast<Real>(kSamplingRates[item].hz) / 1000)
            return static_cast<int>(item);
    return -1;
}

std::string SamplingRateChoices() {
    return Joined(static_cast<int>(kSamplingRates.size()), [](int i) {
        return std::string(kSamplingRates[static_cast<std::size_t>(i)].text);
    });
}

std::string TimeRangeChoices() {
    return Joined(kTimeRangeItemCount, TimeRangeItemText);
}

std::string BitCountChoices() {
    return Joined(static_cast<int>(kResolutions.size()),
                  [](int i) { return std::to_string(kResolutions[i].bits); });
}

std::string LevelCountChoices() {
    return Joined(static_cast<int>(kResolutions.size()),
                  [](int i) { return std::to_string(kResolutions[i].levels); });
}

} // namespace kvantolab
