/*
 * Turns the quantised voltages of a computed model into step numbers and binary words.
 * MakeCodeWords divides by dU, counts the steps from the lowest value and hands that count to
 * BinaryDigits, so dU, Umin, Nbit and the samples must belong together.
 */
#include "code_words.h"

#include "real_math.h"

namespace kvantolab {

std::int64_t LowestStep(const TSignalModel& model) {
    return RoundToInt64(model.Umin / model.dU);
}

std::string BinaryDigits(std::uint64_t value, int digits) {
    std::string text(static_cast<std::size_t>(digits), '0');
    // Filled from the last place, since the lowest bit comes off first.
    for (int d = digits - 1; d >= 0; --d) {
        text[static_cast<std::size_t>(d)] = (value & 1) != 0 ? '1' : '0';
        value >>= 1;
    }
    return text;
}

std::vector<CodeWord> MakeCodeWords(const TSignalModel& model) {
    const std::int64_t lowest = LowestStep(model);
    std::vector<CodeWord> words;
    words.reserve(static_cast<std::size_t>(model.SampleCount) + 1);
    for (int i = 0; i <= model.SampleCount; ++i) {
        CodeWord word;
        word.index = i;
        word.timeMs = static_cast<Real>(i) / 10;
        word.sample = model.Samples[static_cast<std::size_t>(i)];
        word.quantised = model.Quantised[static_cast<std::size_t>(i)];
        word.q = RoundToInt64(word.quantised / model.dU);
        // With 4 bits bipolar the lowest step is -7: q = 0 gives 7, 0111, and q = 8 gives 15,
        // 1111.
        word.word = BinaryDigits(static_cast<std::uint64_t>(word.q - lowest), model.Nbit);
        words.push_back(std::move(word));
    }
    return words;
}

} // namespace kvantolab
