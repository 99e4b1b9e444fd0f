/*
 * Words the sampling figures and the code word table for display, rounded by the window's number
 * patterns rather than exact. TheoremWord is shared with the CSV row, so screen and file use the
 * same verdict.
 */
#include "tables/measure/sampling_texts.h"

#include "model/number_text.h"

namespace kvantolab {

namespace {

// Strips the leading blanks a pattern pads with. A text of blanks alone becomes empty, because the
// search then returns npos and erase removes everything.
std::string Trimmed(std::string text) {
    text.erase(0, text.find_first_not_of(' '));
    return text;
}

} // namespace

const char* TheoremWord(const SamplingFigures& figures) {
    return figures.theoremHolds ? "erfüllt" : "verletzt";
}

// The numbers keep their padding here, unlike in the table: an alias of 3000 Hz is divided to 3
// and shown as " 3.000", six characters wide.
SamplingFigureTexts MakeSamplingFigureTexts(const SamplingFigures& figures) {
    SamplingFigureTexts texts;
    texts.alias =
        "Alias-Frequenz f_a = " + FormatNumber(figures.aliasHz / 1000, kPattern6_3) + " kHz";
    texts.theorem = std::string("Abtasttheorem f_abt > 2·f: ") + TheoremWord(figures);
    texts.rate =
        "Datenrate f_abt · N = " + FormatNumber(figures.dataRateKbits, kPattern9_3) + " kbit/s";
    texts.amount =
        "Datenmenge je Minute = " + FormatNumber(figures.dataPerMinuteKb, kPattern9_3) + " kB";
    return texts;
}

CodeWordShownTexts MakeCodeWordShownTexts(const std::vector<CodeWord>& words) {
    CodeWordShownTexts texts;
    texts.header = {"i", "t / ms", "U1 / V", "q", "Codewort", "U3 / V"};
    texts.rows.reserve(words.size());
    for (const CodeWord& word : words)
        texts.rows.push_back(
            {std::to_string(word.index), Trimmed(FormatNumber(word.timeMs, kPattern6_3)),
             Trimmed(FormatNumber(word.sample, kPattern9_4)), std::to_string(word.q), word.word,
             Trimmed(FormatNumber(word.quantised, kPattern9_4))});
    return texts;
}

// With N = 4 and q_min = -7, the step q = 0 has the word 0 - (-7) = 7, which is 0111, and q = 8
// has 15, which is 1111.
std::string CodeWordLegend(const TSignalModel& model) {
    // Parentheses are needed: braces would make a string of two characters instead of Nbit zeros.
    const std::string zeros(model.Nbit, '0');
    const std::string ones(model.Nbit, '1');
    return "Codewörter der Abtastwerte des Hauptfensters (T_abt = 100 µs), N = " +
           std::to_string(model.Nbit) + " Bit, " + (model.Bipolar ? "bipolar" : "unipolar") +
           ", Offset-Binär: Codewort = q - q_min, q_min = " + std::to_string(LowestStep(model)) +
           "; U min = " + zeros + ", U max = " + ones;
}

} // namespace kvantolab
