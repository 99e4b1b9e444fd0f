// The diagram rendered through the entry point that every output uses: its size, the captions
// and figure strip of a picture that stands on its own, and a surface with a device pixel
// ratio above 1.

#include "model/admissible_values.h"
#include "model/recompute.h"
#include "plot/diagram.h"
#include "plot/qt/qt_canvas.h"
#include "plot/qt/render.h"
#include "plot/views.h"
#include "tests/plot/qt/picture.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <string>

namespace kvantolab {
namespace {

using test::DarkPixels;
using test::PixelAt;
using test::PixelsOf;

constexpr GridSwitches kBothGrids{true, true};

class RenderTest : public ::testing::Test {
protected:
    RenderTest() {
        SetModelDefaults(model);
        model.Uo = 5; // overdriven upward
        Recompute(model);
    }
    QImage Render(const DiagramOptions& options, qreal ratio = 1) const {
        const PictureSize size = DiagramPictureSize(options);
        QImage image(static_cast<int>(size.width * ratio), static_cast<int>(size.height * ratio),
                     QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::black);
        QPainter painter(&image);
        RenderDiagram(painter, model, options);
        return image;
    }
    TSignalModel model;
};

struct SizeCase {
    const char* name;
    DiagramOptions options;
    PictureSize size;
};

class PictureSizeTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(PictureSizeTest, FollowsTheOptions) {
    EXPECT_EQ(DiagramPictureSize(GetParam().options), GetParam().size);
}

INSTANTIATE_TEST_SUITE_P(
    Options, PictureSizeTest,
    ::testing::Values(SizeCase{"Plain", {kAllViews, kBothGrids, false}, {820, 595}},
                      SizeCase{"CaptionsWithoutFigures",
                               {kAllViews & ~kShowErrorStaircase, kBothGrids, true},
                               {820, 595}},
                      SizeCase{"CaptionsWithFigures", {kShowErrorStaircase, {}, true}, {820, 620}}),
    [](const auto& info) { return std::string(info.param.name); });

// Without captions the picture is the diagram alone, exactly as a canvas on the same surface
// paints it, and covers the whole picture.
TEST_F(RenderTest, PlainPictureIsTheDiagram) {
    const DiagramOptions options{kAllViews, kBothGrids, false};
    const QImage rendered = Render(options);
    QImage painted(820, 595, QImage::Format_RGB32);
    painted.fill(Qt::black);
    {
        QPainter painter(&painted);
        CanvasState state;
        QtCanvas canvas(painter, state, test::WindowFont());
        PaintDiagram(canvas, model, options);
    }
    EXPECT_TRUE(rendered == painted);
    EXPECT_EQ(PixelsOf(rendered, kBlack, 0, 0, 9, 594), 0); // the background covers everything
}

// The captions add the two time panels where the window shows them and change nothing else.
TEST_F(RenderTest, CaptionsAddTheTimePanels) {
    const QImage plain = Render({0, kBothGrids, false});
    const QImage captioned = Render({0, kBothGrids, true});
    const QRect panels[] = {QRect(30, 543, 100, 18), QRect(720, 543, 100, 18)};
    for (int y = 0; y < 595; ++y) {
        for (int x = 0; x < 820; ++x) {
            if (!panels[0].contains(x, y) && !panels[1].contains(x, y)) {
                ASSERT_EQ(PixelAt(plain, x, y), PixelAt(captioned, x, y)) << x << ", " << y;
            }
        }
    }
    for (const QRect& r : panels) {
        EXPECT_EQ(PixelAt(captioned, r.left(), r.top()), kWhite);    // raised bevel
        EXPECT_EQ(PixelAt(captioned, r.right(), r.bottom()), kGrey); // its shadow
        EXPECT_EQ(PixelAt(captioned, r.left() + 2, r.top() + 2), kSkyBlue);
        EXPECT_GT(DarkPixels(captioned, r.left() + 1, r.top() + 1, r.right() - 1, r.bottom() - 1),
                  20); // the caption
    }
}

// With the error staircase the figure texts stand in a white strip below the diagram.
TEST_F(RenderTest, FigureStripBelowTheDiagram) {
    const QImage image = Render({kShowErrorStaircase, {}, true});
    ASSERT_EQ(image.height(), 620);
    const int top = 595;
    const int bottom = 619;
    EXPECT_GT(DarkPixels(image, 60, top, 250, bottom), 20);  // U eff
    EXPECT_GT(DarkPixels(image, 260, top, 490, bottom), 20); // Uq eff
    EXPECT_GT(DarkPixels(image, 500, top, 819, bottom), 20); // S / N
    EXPECT_EQ(DarkPixels(image, 0, top, 55, bottom), 0);
    EXPECT_EQ(PixelsOf(image, kFuchsia, 0, top, 819, bottom), 0);
}

// On a surface with twice the pixels every pixel of the lines becomes a 2 x 2 block (compared
// inside the frame, away from the texts and the hatching).
TEST_F(RenderTest, DevicePixelRatioTwo) {
    const DiagramOptions options{kShowCurve | kShowSamples, kBothGrids, false};
    const QImage single = Render(options);
    const QImage doubled = Render(options, 2);
    ASSERT_EQ(doubled.size(), QSize(1640, 1190));
    for (int y = 37; y < 535; ++y)
        for (int x = 61; x < 760; ++x)
            for (int i = 0; i < 4; ++i)
                ASSERT_EQ(PixelAt(doubled, 2 * x + i % 2, 2 * y + i / 2), PixelAt(single, x, y))
                    << x << ", " << y;
    EXPECT_GT(PixelsOf(single, kLime, 61, 37, 759, 534), 1000);
}

} // namespace
} // namespace kvantolab
