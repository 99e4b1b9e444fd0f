// The picture of scale 2 (kvantolab-export --scale 2: QPainter on an image of device pixel ratio
// 2) and the same picture painted by the standard-C++ scaled pixel canvas with the inks that
// QPainter draws the window font with at that scale: pixel for pixel the same, texts, figure
// strip and time panels with their captions included, for seeded random parameter sets.

#include "model/recompute.h"
#include "plot/diagram.h"
#include "plot/pixel_canvas.h"
#include "plot/qt/qt_glyph_source.h"
#include "plot/qt/render.h"
#include "plot/qt/window_font.h"
#include "plot/scaled_pixel_canvas.h"
#include "plot/views.h"
#include "tests/plot/qt/random_diagram_sets.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace kvantolab {
namespace {

constexpr int kScale = 2;

QImage PaintedPicture(const TSignalModel& model, const DiagramOptions& options) {
    const PictureSize size = DiagramPictureSize(options);
    QImage image(size.width * kScale, size.height * kScale, QImage::Format_RGB32);
    image.setDevicePixelRatio(kScale);
    image.fill(Qt::white);
    QPainter painter(&image);
    RenderDiagram(painter, model, options);
    painter.end();
    return image;
}

// Empty when the pixels are the same, else how many differ and the first of them.
std::string Difference(const QImage& painted, const PixelImage& scaled) {
    if (painted.width() != scaled.width || painted.height() != scaled.height)
        return "sizes differ";
    long long count = 0;
    std::string first;
    for (int y = 0; y < scaled.height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(painted.constScanLine(y));
        for (int x = 0; x < scaled.width; ++x) {
            const std::uint32_t mine =
                scaled.pixels[static_cast<std::size_t>(y) * scaled.width + x];
            if ((row[x] | 0xff000000U) == mine)
                continue;
            if (count++ == 0)
                first = " first at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
        }
    }
    return count == 0 ? std::string() : std::to_string(count) + " pixels differ," + first;
}

TEST(ScaledDiagramTest, ScaledPixelCanvasPaintsTheTwiceScaledPicture) {
    QtGlyphSource glyphs(LoadWindowFont(), kScale);
    int captioned = 0;
    for (int index = 0; index < test::kSets; ++index) {
        const test::ParameterSet set = test::RandomSet(index);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        const TSignalModel model = Recomputed(set.model);
        const DiagramOptions options{model.Selection, set.grids, index % 2 == 0};
        const PictureSize size = DiagramPictureSize(options);
        PixelImage scaled(size.width * kScale, size.height * kScale, kWhite);
        {
            CanvasState state;
            ScaledPixelCanvas canvas(scaled.Surface(), kScale, state, glyphs);
            PaintDiagram(canvas, model, options);
        }
        ASSERT_EQ(Difference(PaintedPicture(model, options), scaled), "")
            << test::Describe(index, set.model, set.grids);
        captioned += options.captions && (model.Selection & kShowErrorStaircase) != 0 ? 1 : 0;
    }
    // Some of the pictures have the figure strip.
    EXPECT_GT(captioned, 5);
}

} // namespace
} // namespace kvantolab
