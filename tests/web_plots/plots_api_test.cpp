// The plots' C interface, native: a measurement handed over as bytes or as the worker's doubles
// gives at scale 1 and 2 the pixels of kvantolab-export's image of the plot (QPainter with the
// window font), as the page paints them from the glyph atlas; a call out of turn gives nothing
// and changes nothing.
#include "web/plots/kv_plots.h"
#include "web/plots/measurement_bytes.h"

#include "figures/measure_pictures.h"
#include "tests/measure/test_signals.h"
#include "tests/web_plots/plot_doubles.h"

#include <QGuiApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace kvantolab;
using measure::testing::ShareOfRange;

// The order the interface asks for: get a buffer of the length, fill it, then take the same
// length. The buffer stays the interface's; nothing is freed here.
bool Take(const std::vector<std::uint8_t>& bytes) {
    const int length = static_cast<int>(bytes.size());
    std::uint8_t* buffer = kv_plots_buffer(length);
    std::memcpy(buffer, bytes.data(), bytes.size());
    return kv_plots_take(length) == 1;
}

// As Take, but the length counts doubles, not bytes, and the window's name comes with the call
// that takes them.
bool TakeDoubles(const std::vector<double>& values, const std::string& windowName) {
    const int count = static_cast<int>(values.size());
    double* buffer = kv_plots_doubles(count);
    std::copy(values.begin(), values.end(), buffer);
    return kv_plots_take_doubles(count, windowName.c_str()) == 1;
}

// The pixels that differ between the RGBA pixels and the image: their count and the first.
std::string Difference(const std::uint8_t* rgba, const QImage& image) {
    long long differing = 0;
    std::string first;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // Four bytes a pixel and no padding between rows: in a picture 600 wide, the pixel x =
            // 2, y = 1 begins at byte 4 * 602 = 2408.
            const std::uint8_t* p = rgba + 4 * (static_cast<std::size_t>(y) * image.width() + x);
            const QRgb q = image.pixel(x, y);
            // The page's pixels must be opaque, whatever alpha the image has. qRed and its like
            // pick the channels by meaning, so the image's byte order in memory does not matter.
            if (p[0] == qRed(q) && p[1] == qGreen(q) && p[2] == qBlue(q) && p[3] == 255)
                continue;
            // The place is noted at the first difference; the count runs on, which tells a stray
            // pixel from a shifted picture.
            if (differing++ == 0)
                first = " first at " + std::to_string(x) + ", " + std::to_string(y);
        }
    return differing == 0 ? "" : std::to_string(differing) + " pixels differ," + first;
}

TEST(PlotsApi, PaintTheExportedPicturesPixelForPixel) {
    measure::MeasurementStation station;
    const measure::Measurement measured[] = {
        station.Update(ShareOfRange(0.9L, 1000, 8), {}),
        station.Update(ShareOfRange(1.3L, 440.5L, 3), {}), // overdriven, Kaiser window
        station.Update(ShareOfRange(0.01L, 1234.5L, 24), {measure::DitherKind::Rectangular, 0}),
    };
    int index = 0;
    for (const measure::Measurement& m : measured) {
        // Both forms of the same measurement in turn, each taken before its plots are painted; the
        // second replaces the first.
        for (const bool doubles : {false, true}) {
            ASSERT_TRUE(doubles ? TakeDoubles(test::PlotDoubles(m), m.windowName)
                                : Take(web::MeasurementBytes(m)));
            for (const MeasurePlot plot : {MeasurePlot::SnOverBits, MeasurePlot::Spectrum}) {
                const int number = plot == MeasurePlot::SnOverBits ? 0 : 1;
                // The size is that at scale 1 and is asked once for each plot, outside the loop
                // over the scales.
                EXPECT_EQ(QSize(kv_plot_width(number), kv_plot_height(number)),
                          MeasurePlotSize(plot));
                for (const int scale : {1, 2}) {
                    // Painted from the measurement's full reals even when the page's side got
                    // doubles, so the test also shows that rounding to double moves no pixel.
                    const QImage image = RenderMeasurePlotImage(plot, m, scale);
                    const std::uint8_t* pixels = kv_plot_pixels(number, scale);
                    // Difference reads through the pointer for the whole image, so a null has to
                    // end the test here.
                    ASSERT_NE(pixels, nullptr);
                    EXPECT_EQ(Difference(pixels, image), "")
                        << "measurement " << index << (doubles ? " as doubles" : " as bytes")
                        << ", plot " << number << ", scale " << scale;
                }
            }
        }
        ++index;
    }
}

TEST(PlotsApi, RefusedBytesKeepTheMeasurementAndUnknownPlotsGiveNothing) {
    measure::MeasurementStation station;
    const measure::Measurement m = station.Update(ShareOfRange(0.9L, 1000, 8), {});
    ASSERT_TRUE(Take(web::MeasurementBytes(m)));
    std::vector<std::uint8_t> wrong = web::MeasurementBytes(m);
    wrong.pop_back();
    EXPECT_FALSE(Take(wrong));
    // No buffer of this length was asked for, so the call must refuse by the length before it
    // reads anything.
    EXPECT_EQ(kv_plots_take(1 << 30), 0); // more than the buffer holds
    EXPECT_EQ(kv_plots_buffer(-1), nullptr);
    std::vector<double> wrongDoubles = test::PlotDoubles(m);
    // One row less than the doubles hold: the count no longer fits the length.
    wrongDoubles[0] = 22;
    EXPECT_FALSE(TakeDoubles(wrongDoubles, m.windowName));
    EXPECT_EQ(kv_plots_take_doubles(1 << 30, ""), 0);
    EXPECT_EQ(kv_plots_take_doubles(0, nullptr), 0);
    EXPECT_EQ(kv_plots_doubles(-1), nullptr);
    // After all the refused calls the plot still shows m, the last measurement that was taken.
    EXPECT_EQ(
        Difference(kv_plot_pixels(0, 1), RenderMeasurePlotImage(MeasurePlot::SnOverBits, m, 1)),
        "");
    // One wrong argument in each pair: plots 2 and -1 lie outside 0 and 1, scales 0 and 3 outside
    // 1 and 2.
    for (const auto& [plot, scale] : {std::pair{2, 1}, {-1, 1}, {0, 0}, {1, 3}})
        EXPECT_EQ(kv_plot_pixels(plot, scale), nullptr) << plot << ' ' << scale;
    EXPECT_EQ(kv_plot_width(2), 0);
    EXPECT_EQ(kv_plot_height(-1), 0);
}

} // namespace

int main(int argc, char** argv) {
    // Qt reads the variable when the application object is built, so it is set before that.
    // Offscreen needs no display; a platform already chosen in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    // Has to exist before the tests run, since QPainter's text needs the application's fonts. It
    // stands after InitGoogleTest, which has by then taken its own options out of argv.
    QGuiApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
