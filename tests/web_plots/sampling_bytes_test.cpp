// The tab Abtastung's result as bytes: what the station's worker writes, the page reads back with
// every real's bits, every flag, item and spectral line, so that its plots are painted from the
// very values computed; bytes of another layout are refused whole.
#include "web/plots/sampling_bytes.h"

#include "model/recompute.h"

#include <gtest/gtest.h>

namespace kvantolab {
namespace {

// A template, so that it fits any container with size() and an index; it compares the curves and
// the sample lists as well as the figures' vectors.
template <typename Reals> void ExpectSameReals(const Reals& a, const Reals& b, const char* what) {
    ASSERT_EQ(a.size(), b.size()) << what;
    for (std::size_t i = 0; i < a.size(); ++i)
        EXPECT_TRUE(SameBits(a[i], b[i])) << what << ' ' << i;
}

// Compares what the bytes carry. The fields original and codeWords are not among them, and the
// test checks those on its own.
void ExpectSamePlotFields(const measure::SamplingResult& a, const measure::SamplingResult& b) {
    EXPECT_TRUE(SameBits(a.settings.freqHz, b.settings.freqHz));
    EXPECT_EQ(a.settings.rateItem, b.settings.rateItem);
    EXPECT_EQ(a.settings.timeRangeItem, b.settings.timeRangeItem);
    EXPECT_EQ(a.settings.antiAlias, b.settings.antiAlias);
    EXPECT_EQ(a.settings.quantised, b.settings.quantised);
    EXPECT_EQ(a.rateHz, b.rateHz);
    EXPECT_EQ(a.bits, b.bits);
    EXPECT_EQ(a.figures.k, b.figures.k);
    EXPECT_EQ(a.figures.theoremHolds, b.figures.theoremHolds);
    EXPECT_EQ(a.figures.atHalfRate, b.figures.atHalfRate);
    EXPECT_EQ(a.filtered, b.filtered);
    EXPECT_EQ(a.clipped, b.clipped);
    // Gathered in the same order as y below; a failure prints the position, so "figures 4" is the
    // offset and "figures 9" the gain.
    const std::vector<Real> x{a.figures.signedAliasHz,
                              a.figures.aliasHz,
                              a.figures.dataRateKbits,
                              a.figures.dataPerMinuteKb,
                              a.offset,
                              a.amplitude,
                              a.umin,
                              a.umax,
                              a.tmax,
                              a.gain};
    const std::vector<Real> y{b.figures.signedAliasHz,
                              b.figures.aliasHz,
                              b.figures.dataRateKbits,
                              b.figures.dataPerMinuteKb,
                              b.offset,
                              b.amplitude,
                              b.umin,
                              b.umax,
                              b.tmax,
                              b.gain};
    ExpectSameReals(x, y, "figures");
    ExpectSameReals(a.signal, b.signal, "signal");
    ExpectSameReals(a.reconstruction, b.reconstruction, "reconstruction");
    ExpectSameReals(a.sampleTimes, b.sampleTimes, "sample times");
    ExpectSameReals(a.sampleValues, b.sampleValues, "sample values");
    // The loop indexes both lists, so unequal counts must end the comparison here.
    ASSERT_EQ(a.lines.size(), b.lines.size());
    for (std::size_t i = 0; i < a.lines.size(); ++i) {
        EXPECT_TRUE(SameBits(a.lines[i].hz, b.lines[i].hz)) << i;
        EXPECT_EQ(a.lines[i].kind, b.lines[i].kind) << i;
    }
}

// A result for the default model. The time range stays at item 3, so results differ by the
// frequency, the rate and the two switches alone.
measure::SamplingResult Sampled(Real freqHz, int rateItem, bool filter, bool quantised) {
    TSignalModel model;
    SetModelDefaults(model);
    // Runs on the defaults just set and before ComputeSampling, which takes the model as it then
    // stands.
    Recompute(model);
    measure::SamplingSettings settings;
    settings.freqHz = freqHz;
    settings.rateItem = rateItem;
    settings.timeRangeItem = 3;
    settings.antiAlias = filter;
    settings.quantised = quantised;
    return measure::ComputeSampling(model, settings);
}

TEST(SamplingBytes, ReadBackAsComputed) {
    // 7 kHz at 10 kHz (an alias), at half the rate, taken away by the filter, quantised.
    const measure::SamplingResult results[] = {
        Sampled(7000, 5, false, false), Sampled(5000, 5, false, true),
        Sampled(7500, 5, true, false), Sampled(Real(19999), 12, false, true)};
    for (const measure::SamplingResult& r : results) {
        const std::vector<std::uint8_t> bytes = web::SamplingPlotBytes(r);
        const std::size_t samples = r.sampleTimes.size();
        // The layout's sizes add up: 8 + settings 20 + 8 + figures 50 + 1 + 50 + 2 curves
        // + 2 sample lists + the lines + 11.
        EXPECT_EQ(bytes.size(), 8 + 20 + 8 + 50 + 1 + 50 + 2 * 7010 + 2 * (4 + 10 * samples) + 4 +
                                    11 * r.lines.size() + 11);
        const std::optional<measure::SamplingResult> read = web::ReadSamplingPlotBytes(bytes);
        ASSERT_TRUE(read.has_value());
        ExpectSamePlotFields(r, *read);
        // These two are not handed over and come back empty, so a plot painted from the read
        // result must not rely on them.
        EXPECT_TRUE(read->original.empty() && read->codeWords.empty());
    }
}

TEST(SamplingBytes, OtherBytesAreRefused) {
    const std::vector<std::uint8_t> bytes = web::SamplingPlotBytes(Sampled(7000, 5, false, false));
    // Accepted before anything is changed; otherwise the refusals below would prove nothing.
    ASSERT_TRUE(web::ReadSamplingPlotBytes(bytes).has_value());
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    std::vector<Case> cases{{"nothing", {}}};
    cases.push_back({"one byte short", {bytes.begin(), bytes.end() - 1}});
    cases.push_back({"half", {bytes.begin(), bytes.begin() + bytes.size() / 2}});
    std::vector<std::uint8_t> longer = bytes;
    // Bytes behind the end are refused as well as missing ones.
    longer.push_back(0);
    cases.push_back({"one byte more", longer});
    std::vector<std::uint8_t> magic = bytes;
    // The last of the magic's four bytes; a reader that compared just the first ones would let
    // this pass.
    magic[3] = 'X';
    cases.push_back({"another magic", magic});
    std::vector<std::uint8_t> version = bytes;
    version[4] = 2;
    cases.push_back({"another version", version});
    std::vector<std::uint8_t> rate = bytes;
    // Byte 18: the 8 bytes of the header, then the frequency's 10. The items run from 0 to 12, and
    // one beyond them would point outside the list of rates.
    rate[8 + 10] = 13; // the rate's item: one past the list
    cases.push_back({"a rate not in the list", rate});
    std::vector<std::uint8_t> range = bytes;
    // Byte 22, four after the rate's item. Here the items run from 0 to 10.
    range[8 + 14] = 11; // the time range's item: one past the list
    cases.push_back({"a time range not in the list", range});
    std::vector<std::uint8_t> flag = bytes;
    // Byte 26, behind the frequency and the two items; the flag for quantised follows it as the
    // last of the settings' 20 bytes.
    flag[8 + 18] = 2; // antiAlias
    cases.push_back({"a flag neither 0 nor 1", flag});
    std::vector<std::uint8_t> kind = bytes;
    // Counted from the end, because the lists before it vary in length: the last 11 bytes come
    // after the lines, and the byte before them ends the last line. This needs a result with at
    // least one line; without one the byte would belong to the lines' count. Kinds are 0 to 2.
    kind[bytes.size() - 11 - 1] = 3; // the last line's kind
    cases.push_back({"a line of no kind", kind});
    for (const Case& c : cases)
        EXPECT_FALSE(web::ReadSamplingPlotBytes(c.bytes).has_value()) << c.what;
}

} // namespace
} // namespace kvantolab
