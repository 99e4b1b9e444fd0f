// The plots of the tab "Abtastung" as the window and kvantolab-export make them: the Qt canvas
// writing into the image, QPainter, and the standard-C++ pixel canvas with the window font's
// inks give the same pixels (the page paints with the last); the PNG image is that picture; the
// SVG holds the same texts.
#include "figures/sampling_pictures.h"
#include "plot/measure/sampling_plots.h"
#include "tests/export/svg_elements.h"
#include "tests/measure/test_signals.h"
#include "tests/plot/qt/raster_surface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace kvantolab {
namespace {

using measure::testing::WindowModel;

struct SamplingCase {
    const char* name;
    TSignalModel model;
    Real freqHz;
    int rateItem;
    int timeRangeItem;
    bool filter;
    bool quantised;
};

// Aliasing, the theorem held, half the rate, the filter, quantisation with few and many bits,
// samples far apart (stems) and close together (small markers), a range above 0 V.
std::vector<SamplingCase> Cases() {
    return {
        {"SevenAtTen", WindowModel(0, 10, 1000, 0, 12, true, 4), 7000, 5, 1, false, false},
        {"ThreeAtTenQuantised", WindowModel(1, 8, 1000, 30, 12, true, 3), 3000, 5, 2, false, true},
        {"HalfTheRate", WindowModel(0, 10, 1000, 45, 12, true, 8), 5000, 5, 1, false, false},
        {"Filtered", WindowModel(2, 6, 1000, 0, 12, true, 8), 13000, 4, 1, true, false},
        {"DenseAt48kHz", WindowModel(0, 10, 1000, 10, 12, true, 16), 19999.5L, 12, 10, false, true},
        {"UnipolarAtCdRate", WindowModel(6, 5, 1000, -60, 12, false, 2), 11000, 6, 0, false, true},
        {"LowestF", WindowModel(-3, 0.1L, 1000, 90, 0.1L, true, 24), 100, 0, 10, false, false},
    };
}

measure::SamplingResult Sampled(const SamplingCase& c) {
    measure::SamplingSettings settings;
    settings.freqHz = c.freqHz;
    settings.rateItem = c.rateItem;
    settings.timeRangeItem = c.timeRangeItem;
    settings.antiAlias = c.filter;
    settings.quantised = c.quantised;
    return measure::ComputeSampling(c.model, settings);
}

TEST(SamplingPicture, EveryCanvasPaintsTheSamePixels) {
    test::RasterPair signal(kSamplingPlotSize.width, kSamplingPlotSize.height,
                            QImage::Format_RGB32);
    test::RasterPair spectrum(kSamplingSpectrumPlotSize.width, kSamplingSpectrumPlotSize.height,
                              QImage::Format_RGB32);
    for (const SamplingCase& c : Cases()) {
        const measure::SamplingResult r = Sampled(c);
        signal.Paint([&](Canvas& canvas) { PaintSamplingPlot(canvas, r); });
        EXPECT_EQ(signal.Difference(), "") << c.name;
        spectrum.Paint([&](Canvas& canvas) { PaintSamplingSpectrumPlot(canvas, r); });
        EXPECT_EQ(spectrum.Difference(), "") << c.name;
        // The exported image at scale 1 is the same picture.
        EXPECT_EQ(RenderSamplingPlotImage(SamplingPlot::Signal, r, 1)
                      .convertToFormat(QImage::Format_RGB32),
                  signal.direct)
            << c.name;
        EXPECT_EQ(RenderSamplingPlotImage(SamplingPlot::Spectrum, r, 1)
                      .convertToFormat(QImage::Format_RGB32),
                  spectrum.direct)
            << c.name;
    }
}

TEST(SamplingPicture, ScaledImageCoversBlocks) {
    const measure::SamplingResult r = Sampled(Cases()[0]);
    const QImage one = RenderSamplingPlotImage(SamplingPlot::Signal, r, 1);
    const QImage two = RenderSamplingPlotImage(SamplingPlot::Signal, r, 2);
    EXPECT_EQ(one.size(), QSize(760, 380));
    EXPECT_EQ(two.size(), QSize(1520, 760));
    EXPECT_EQ(SamplingPlotSize(SamplingPlot::Spectrum), QSize(760, 200));
    // The frame's top row between two grid lines (at 12 V, above the sine's 10 V): a line
    // covers whole 2 x 2 blocks.
    const int x = kSamplingPlotBox.left + 35;
    const int y = kSamplingPlotBox.top;
    ASSERT_EQ(one.pixel(x, y), qRgb(0, 0, 0));
    for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx)
            EXPECT_EQ(two.pixel(2 * x + dx, 2 * y + dy), qRgb(0, 0, 0)) << dx << dy;
}

std::vector<std::string> Texts(const std::string& svg) {
    const test::SvgDocument document = test::ReadSvg(svg);
    EXPECT_TRUE(document.wellFormed) << document.error;
    std::vector<std::string> texts;
    for (const test::SvgElement& text : document.Named("text"))
        texts.push_back(text.text);
    return texts;
}

bool Holds(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST(SamplingPicture, SvgHoldsTheHeadingAndTheLegend) {
    const std::vector<std::string> seven =
        Texts(MakeSamplingPlotSvg(SamplingPlot::Signal, Sampled(Cases()[0])));
    EXPECT_TRUE(Holds(seven, "Abtastung: f = 7.000 kHz, f_abt = 10 kHz, k = 1, f_a = 3.000 kHz"));
    EXPECT_TRUE(Holds(seven, "U(t) = Uo + |Us|·sin(2π·f·t + phi)"));
    EXPECT_TRUE(Holds(seven, "Abtastwerte U1 bei t = n / f_abt"));
    EXPECT_TRUE(Holds(seven, "Rekonstruktion aus den Abtastwerten, bandbegrenzt auf f_abt/2"));
    EXPECT_TRUE(Holds(seven, "t in ms"));
    const std::vector<std::string> quantised =
        Texts(MakeSamplingPlotSvg(SamplingPlot::Signal, Sampled(Cases()[1])));
    EXPECT_TRUE(Holds(quantised, "quantisierte Abtastwerte U3 bei t = n / f_abt"));
    const std::vector<std::string> filtered =
        Texts(MakeSamplingPlotSvg(SamplingPlot::Signal, Sampled(Cases()[3])));
    EXPECT_TRUE(Holds(filtered, "Anti-Aliasing-Filter: Sinus entfernt, es bleibt Uo"));
    const std::vector<std::string> lines =
        Texts(MakeSamplingPlotSvg(SamplingPlot::Spectrum, Sampled(Cases()[0])));
    EXPECT_TRUE(Holds(lines, "f in kHz"));
    EXPECT_TRUE(Holds(lines, "24"));
}

} // namespace
} // namespace kvantolab
