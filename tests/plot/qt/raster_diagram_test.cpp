// The whole diagram for a few hundred seeded random parameter sets, written directly into the
// image by the Qt canvas, painted by QPainter and painted by the standard-C++ pixel canvas,
// texts, figure strip and time panels included: pixel for pixel the same.

#include "model/recompute.h"
#include "plot/diagram.h"
#include "plot/views.h"
#include "tests/plot/qt/random_diagram_sets.h"
#include "tests/plot/qt/raster_surface.h"

#include <gtest/gtest.h>

namespace kvantolab {
namespace {

using test::Describe;
using test::kSets;
using test::ParameterSet;
using test::RandomSet;

TEST(RasterDiagramTest, WrittenDiagramsAreThePaintedOnes) {
    // The diagram's image in the window's format, the other format of a window surface and a
    // rectangular clip such as a paint event's, each with its canvas state carried from one
    // set to the next as in the window.
    // Every third picture is captioned: as high as a picture with the figure strip.
    const int height = DiagramPictureSize({kAllViews, {}, true}).height;
    test::RasterPair rgb32(820, height, QImage::Format_RGB32);
    test::RasterPair premultiplied(820, height, QImage::Format_ARGB32_Premultiplied);
    test::RasterPair clipped(820, height, QImage::Format_RGB32, QRect(45, 20, 700, 540));
    int overdriven = 0;
    for (int index = 0; index < kSets; ++index) {
        const ParameterSet set = RandomSet(index);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        test::RasterPair& other = index % 2 == 0 ? premultiplied : clipped;
        const TSignalModel model = Recomputed(set.model);
        overdriven += model.Overdriven ? 1 : 0;
        for (test::RasterPair* pair : {&rgb32, &other}) {
            pair->Paint([&](Canvas& canvas) {
                PaintDiagram(canvas, model, {model.Selection, set.grids, index % 3 == 0});
            });
            ASSERT_EQ(pair->Difference(index % 3 == 0), "")
                << Describe(index, set.model, set.grids);
        }
    }
    // The sets include overdriven signals and signals in range.
    EXPECT_GT(overdriven, kSets / 10);
    EXPECT_LT(overdriven, kSets * 9 / 10);
}

} // namespace
} // namespace kvantolab
