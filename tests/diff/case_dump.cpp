/*
 * Writes the computed state and shown texts of a test case as lines of text, so that the dumps of
 * two builds can be compared. DumpParameterSet sets up a model from tab-separated fields,
 * recomputes it and prints first its numbers, then its captions and a fingerprint of the painted
 * diagram. DumpJudgedText checks a single entry without recomputing. Numbers are printed as raw
 * bytes, and a letter at the start of each line gives its class, which separates values that
 * depend on a sine or logarithm from those that do not.
 */
#include "case_dump.h"

#include "recording_canvas.h"

#include "model/admissible_values.h"
#include "model/compute_signals.h"
#include "model/converter.h"
#include "model/entry_check.h"
#include "model/recompute.h"
#include "model/resolution_notice.h"
#include "model/sample_rule.h"
#include "plot/diagram.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ostream>
#include <sstream>
#include <vector>

namespace kvantolab::web {

namespace {

// Empty parts are kept, so field positions stay fixed: two tabs in a row give an empty field
// between them, and an empty text gives one empty part.
std::vector<std::string> SplitTabs(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = text.find('\t', start);
        // Without a further tab the count is npos - start, which is still larger than the rest of
        // the text; substr cuts it to what is there.
        parts.push_back(text.substr(start, tab - start));
        if (tab == std::string::npos)
            return parts;
        start = tab + 1;
    }
}

// Gives the value's ten bytes in hex, so that even a difference in the last bit or in the sign of
// zero shows. Real must be at least ten bytes long; padding after them is not printed, as its
// content is arbitrary.
std::string Bits(Real value) {
    unsigned char bytes[10];
    std::memcpy(bytes, &value, 10);
    // Twenty digits and a terminating zero. Each snprintf writes two digits and a zero that the
    // next one overwrites. Bytes are taken from the last to the first, so on a little-endian
    // machine the sign and exponent lead: 1.0 in 80-bit extended format reads
    // 3fff8000000000000000.
    char text[21];
    for (int i = 0; i < 10; ++i)
        std::snprintf(text + 2 * i, 3, "%02x", bytes[9 - i]);
    return text;
}

// Carriage returns and backslashes written as escapes, so that every text is one line.
std::string OneLine(const std::string& text) {
    // Doubling the backslash keeps the result unambiguous: a real line feed becomes \n, while a
    // backslash followed by an n in the text becomes \\n.
    std::string line;
    for (const char c : text) {
        if (c == '\r')
            line += "\\r";
        else if (c == '\n')
            line += "\\n";
        else if (c == '\\')
            line += "\\\\";
        else
            line += c;
    }
    return line;
}

void Value(std::ostream& out, char kind, const char* name, Real value) {
    out << kind << ' ' << name << ' ' << Bits(value) << '\n';
}

// The head holds the class letter and the array's name, and for classes S and E also the array it
// is derived from. The count may be below N but must not exceed it.
template <std::size_t N>
void Array(std::ostream& out, const char* head, const std::array<Real, N>& values, int count) {
    out << head;
    for (int i = 0; i < count; ++i)
        out << ' ' << Bits(values[static_cast<std::size_t>(i)]);
    out << '\n';
}

void Text(std::ostream& out, const std::string& name, const std::string& text) {
    out << "T " << name << ' ' << OneLine(text) << '\n';
}

// The verdict is written as its enum number, so reordering EntryVerdict changes the dumps even
// where the behaviour is the same.
void Outcome(std::ostream& out, const std::string& name, const EntryOutcome& outcome) {
    Text(out, name + ".verdict", std::to_string(static_cast<int>(outcome.verdict)));
    Text(out, name + ".text", outcome.fieldText);
    Text(out, name + ".message", outcome.message);
}

void Model(std::ostream& out, const TSignalModel& m) {
    // Reached by no sine and no logarithm.
    Value(out, 'X', "Uo", m.Uo);
    Value(out, 'X', "Us", m.Us);
    Value(out, 'X', "Umin", m.Umin);
    Value(out, 'X', "SigMin", m.SigMin);
    Value(out, 'X', "Umax", m.Umax);
    Value(out, 'X', "SigMax", m.SigMax);
    Value(out, 'X', "Freq", m.Freq);
    Value(out, 'X', "Tabt", m.Tabt);
    Value(out, 'X', "Tmax", m.Tmax);
    Value(out, 'X', "TimeStep", m.TimeStep);
    Value(out, 'X', "Phi", m.Phi);
    Value(out, 'X', "dU", m.dU);
    Value(out, 'X', "dUq", m.dUq);
    Value(out, 'X', "Ueff", m.Ueff);
    Text(out, "Selection", std::to_string(m.Selection));
    Text(out, "Nbit", std::to_string(m.Nbit));
    Text(out, "Nmax", std::to_string(m.Nmax));
    Text(out, "M", std::to_string(m.SampleCount));
    Text(out, "Bipolar", std::to_string(m.Bipolar));
    Text(out, "Overdriven", std::to_string(m.Overdriven));
    // The held sample of every plot column goes into one line, which exposes a column assigned to
    // the wrong sample even if both samples have equal values.
    std::string holds;
    for (int k = 0; k <= kLastColumn; ++k) {
        if (k)
            holds += ' ';
        holds += std::to_string(HoldIndex(m, k));
    }
    Text(out, "HoldIndex", holds);
    // Reached by a sine or a logarithm.
    // The figures sum the squares of all sample errors (and take a logarithm): checked after
    // the samples, see compare_dumps.cpp.
    Value(out, 'F', "UqEff", m.UqEff);
    Value(out, 'F', "SnDb", m.SnDb);
    // The sines themselves, formed as ComputeSignals forms them.
    const PhaseTerms terms = MakePhaseTerms(m);
    // Zero-initialised because the whole capacity is printed, while the loop fills only the
    // columns up to kLastColumn.
    std::array<Real, kCurveCapacity> sines{};
    // The time k * TimeStep is formed before the multiplication by the angular frequency; another
    // grouping could round differently and change the last bits.
    for (int k = 0; k <= kLastColumn; ++k)
        sines[k] =
            Sin(terms.angularFrequency * (static_cast<Real>(k) * m.TimeStep) + terms.phaseOffset);
    Array(out, "U ColumnSine", sines, kCurveCapacity);
    Array(out, "S Curve ColumnSine", m.Curve, kCurveCapacity);
    Array(out, "E CurveError Curve", m.CurveError, kCurveCapacity);
    // The samples 0 ... M and one slot beyond; the rest stay zero in both builds.
    const int samples = std::min(m.SampleCount + 2, kSampleCapacity);
    std::array<Real, kSampleCapacity> sampleSines{};
    for (int i = 0; i < samples; ++i)
        sampleSines[i] = Sin(SamplePhase(terms, i));
    Array(out, "U SampleSine", sampleSines, samples);
    Array(out, "S Samples SampleSine", m.Samples, samples);
    Array(out, "E SampleError Samples", m.SampleError, samples);
    Array(out, "U Quantised", m.Quantised, samples);
}

void Shown(std::ostream& out, const TSignalModel& m, const DiagramOptions& options) {
    const ConverterTexts converter = MakeConverterTexts(m);
    Text(out, "E_umax", converter.umax);
    Text(out, "L_stufe", converter.stepText);
    Text(out, "L_umin", converter.umin);
    Text(out, "L_duq", converter.duq);
    Text(out, "notice", ResolutionNoticeText(m));
    const DiagramControls controls = DiagramControlsFor(m, options.selection);
    Text(out, "P_ueber", std::to_string(controls.overdriveMarked));
    Text(out, "P_tmin", controls.tminCaption);
    Text(out, "P_tmax", controls.tmaxCaption);
    Text(out, "L_uqeff", controls.uqeffCaption);
    Text(out, "L_sn3", controls.sn3Caption);
    Text(out, "L_ueff", controls.ueffCaption);
    RecordingCanvas canvas;
    // The canvas records the calls instead of drawing. Its texts are listed one by one so that a
    // difference can be read, while the remaining calls are covered by the hash and the call
    // count.
    PaintDiagram(canvas, m, options);
    for (const std::string& text : canvas.Texts())
        Text(out, "painted", text);
    std::ostringstream hash;
    // The hex setting stays on the stream, so it is switched back before the count is written in
    // decimal.
    hash << std::hex << canvas.Hash() << ' ' << std::dec << canvas.CallCount();
    Text(out, "canvas", hash.str());
}

} // namespace

// Expects ten fields: five entry texts, the index of the resolution, 1 for bipolar, the item of
// the time range, the view mask and the grid bits. A different number of fields yields a single
// bad-input line.
void DumpParameterSet(const std::string& fields, std::ostream& out) {
    const std::vector<std::string> parts = SplitTabs(fields);
    if (parts.size() != 10) {
        out << "T bad-input " << OneLine(fields) << '\n';
        return;
    }
    TSignalModel model;
    SetModelDefaults(model);
    static constexpr const char* kNames[] = {"E_u0", "E_us", "E_f", "E_phi", "E_umax"};
    // The cast requires the first five values of EntryField to be in the order of kNames. All
    // entries are judged on the same model, so an earlier one can affect how a later one is
    // judged.
    for (int f = 0; f < 5; ++f)
        Outcome(out, kNames[f], JudgeEntry(model, static_cast<EntryField>(f), parts[f]));
    // An index outside the list makes at() throw, and a field that is no number makes stoul or
    // stoi throw; neither is caught here.
    const Resolution resolution = kResolutions.at(std::stoul(parts[5]));
    ApplyBitCount(model, resolution.bits);
    ApplyPolarity(model, parts[6] == "1");
    model.Tmax = TmaxOfTimeRangeItem(std::stoi(parts[7]));
    DiagramOptions options;
    options.selection = static_cast<std::uint8_t>(std::stoi(parts[8]));
    const int grids = std::stoi(parts[9]);
    // Bit 0 is the level grid and bit 1 the sample grid: 3 turns both on, 2 only the sample grid.
    options.grids.levelGrid = (grids & 1) != 0;
    options.grids.sampleGrid = (grids & 2) != 0;
    options.captions = true;
    model.Selection = options.selection;
    // Has to follow all the settings above, because Model and Shown print values derived from
    // them.
    Recompute(model);
    Model(out, model);
    Shown(out, model, options);
}

void DumpJudgedText(const std::string& fields, std::ostream& out) {
    // Only the first tab separates, so the judged text may itself contain tabs or be empty.
    const std::size_t tab = fields.find('\t');
    if (tab == std::string::npos) {
        out << "T bad-input " << OneLine(fields) << '\n';
        return;
    }
    const auto field = static_cast<EntryField>(std::stoi(fields.substr(0, tab)));
    TSignalModel model;
    SetModelDefaults(model);
    const EntryOutcome outcome = JudgeEntry(model, field, fields.substr(tab + 1));
    Outcome(out, "judged", outcome);
    // Read back from the model after the judgement, this shows what the entry left there, whether
    // accepted or refused. Freq is added for every field, so a side effect on it becomes visible.
    Value(out, 'X', "value", EntryValue(model, field));
    Value(out, 'X', "Freq", model.Freq);
}

} // namespace kvantolab::web
