#pragma once

// What the tab "Abtastung" shows as text, for every front end: its four figures and the table
// of code words cell by cell.

#include "measure/sampling.h"

#include <string>
#include <vector>

namespace kvantolab {

// The figures in the window's number patterns (model/number_text.h), padded as the window pads
// its labels' numbers: f_a in kHz "%6.3f", the data rate and the data of a minute "%9.3f".
struct SamplingFigureTexts {
    std::string alias;   // "Alias-Frequenz f_a =  3.000 kHz"
    std::string theorem; // "Abtasttheorem f_abt > 2·f: erfüllt" or "... verletzt"
    std::string rate;    // "Datenrate f_abt · N =    40.000 kbit/s"
    std::string amount;  // "Datenmenge je Minute =   300.000 kB"
};
SamplingFigureTexts MakeSamplingFigureTexts(const SamplingFigures& figures);

// "erfüllt" or "verletzt".
const char* TheoremWord(const SamplingFigures& figures);

// The column titles, then one row of cell texts per sample: i, t in ms ("%6.3f"), U1 and U3 in
// V ("%9.4f", the pattern of the window's voltages), q, the code word; numbers without the
// pattern's leading blanks.
struct CodeWordShownTexts {
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;
};
CodeWordShownTexts MakeCodeWordShownTexts(const std::vector<CodeWord>& words);

// "N = 4 Bit, bipolar: q_min = -7, U min = 00…0, U max = 11…1": how the words are made.
std::string CodeWordLegend(const TSignalModel& model);

} // namespace kvantolab
