// The Messplatz's plots as the window and kvantolab-export make them: the Qt canvas writing into
// the image, QPainter, and the standard-C++ pixel canvas with the window font's inks give the
// same pixels; the PNG image is that picture; the SVG holds the same texts.
#include "figures/measure_pictures.h"
#include "plot/measure/measure_plots.h"
#include "tests/export/svg_elements.h"
#include "tests/measure/test_signals.h"
#include "tests/plot/qt/raster_surface.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace kvantolab {
namespace {

using measure::testing::ShareOfRange;

std::vector<measure::Measurement> Measurements() {
    std::vector<measure::Measurement> all;
    measure::MeasurementStation station;
    // Whole periods and not, overdriven and not, a small signal, with and without dither.
    all.push_back(station.Update(ShareOfRange(0.9L, 1000, 8), {}));
    all.push_back(station.Update(ShareOfRange(0.45L, 997.5L, 16), {}));
    all.push_back(station.Update(ShareOfRange(1.3L, 440, 3), {}));
    all.push_back(
        station.Update(ShareOfRange(0.01L, 1234.5L, 12), {measure::DitherKind::Triangular, 0}));
    return all;
}

TEST(MeasurePicture, EveryCanvasPaintsTheSamePixels) {
    test::RasterPair sn(kSnPlotSize.width, kSnPlotSize.height, QImage::Format_RGB32);
    test::RasterPair spectrum(kSpectrumPlotSize.width, kSpectrumPlotSize.height,
                              QImage::Format_RGB32);
    int index = 0;
    for (const measure::Measurement& m : Measurements()) {
        sn.Paint([&](Canvas& canvas) { PaintSnPlot(canvas, m); });
        EXPECT_EQ(sn.Difference(), "") << index;
        spectrum.Paint([&](Canvas& canvas) { PaintSpectrumPlot(canvas, m); });
        EXPECT_EQ(spectrum.Difference(), "") << index;
        // The exported image at scale 1 is the same picture.
        EXPECT_EQ(RenderMeasurePlotImage(MeasurePlot::SnOverBits, m, 1)
                      .convertToFormat(QImage::Format_RGB32),
                  sn.direct)
            << index;
        EXPECT_EQ(RenderMeasurePlotImage(MeasurePlot::Spectrum, m, 1)
                      .convertToFormat(QImage::Format_RGB32),
                  spectrum.direct)
            << index;
        ++index;
    }
}

TEST(MeasurePicture, ScaledImageCoversBlocks) {
    const measure::Measurement m = Measurements()[0];
    const QImage one = RenderMeasurePlotImage(MeasurePlot::SnOverBits, m, 1);
    const QImage three = RenderMeasurePlotImage(MeasurePlot::SnOverBits, m, 3);
    EXPECT_EQ(one.size(), QSize(640, 480));
    EXPECT_EQ(three.size(), QSize(3 * 640, 3 * 480));
    EXPECT_EQ(MeasurePlotSize(MeasurePlot::Spectrum), QSize(760, 480));
    // The frame's left column: a line covers whole 3 x 3 blocks.
    const int x = kSnPlotBox.left;
    const int y = (kSnPlotBox.top + kSnPlotBox.bottom) / 2 + 3;
    EXPECT_EQ(one.pixel(x, y), qRgb(0, 0, 0));
    for (int dy = 0; dy < 3; ++dy)
        for (int dx = 0; dx < 3; ++dx)
            EXPECT_EQ(three.pixel(3 * x + dx, 3 * y + dy), qRgb(0, 0, 0)) << dx << dy;
}

TEST(MeasurePicture, SvgHoldsTheTextsAndTheSize) {
    for (const measure::Measurement& m : Measurements()) {
        const test::SvgDocument spectrum =
            test::ReadSvg(MakeMeasurePlotSvg(MeasurePlot::Spectrum, m));
        ASSERT_TRUE(spectrum.wellFormed) << spectrum.error;
        EXPECT_EQ(spectrum.Named("svg")[0].Attribute("width"), "760");
        std::vector<std::string> texts;
        for (const test::SvgElement& text : spectrum.Named("text"))
            texts.push_back(text.text);
        EXPECT_NE(std::find(texts.begin(), texts.end(), "Fenster: " + m.windowName), texts.end());
        const test::SvgDocument sn = test::ReadSvg(MakeMeasurePlotSvg(MeasurePlot::SnOverBits, m));
        ASSERT_TRUE(sn.wellFormed) << sn.error;
        EXPECT_EQ(sn.Named("svg")[0].Attribute("height"), "480");
        // One dot per N.
        EXPECT_GE(sn.Named("circle").size() + sn.Named("ellipse").size(), 23u);
    }
}

} // namespace
} // namespace kvantolab
