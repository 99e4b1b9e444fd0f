// The PNG picture in pixels: at scale 1 the plot's own diagram with the time panels over it,
// at larger scales the same picture in blocks of device pixels with texts drawn anew.
#include "figures/png_picture.h"
#include "model/admissible_values.h"
#include "model/converter.h"
#include "model/recompute.h"
#include "plot/qt/qt_canvas.h"
#include "plot/views.h"
#include "tests/plot/qt/picture.h"
#include "tests/tables/parameter_set.h"

#include <QPainter>
#include <QRect>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace kvantolab {
namespace {

using test::PixelAt;

const QRect kTminPanel(30, 543, 100, 18);
const QRect kTmaxPanel(720, 543, 100, 18);

struct PictureCase {
    const char* name;
    test::ParameterSet parameters;
    std::uint8_t selection;
    GridSwitches grids;
};

void PrintTo(const PictureCase& c, std::ostream* os) {
    *os << c.name;
}

class PictureTest : public ::testing::TestWithParam<PictureCase> {
protected:
    void SetUp() override {
        const PictureCase& c = GetParam();
        model = test::ModelWith(c.parameters);
        model.Selection = c.selection;
        options = DiagramOptions{c.selection, c.grids, true};
        Recompute(model);
    }
    // The diagram as the plot paints it on the window's drawing area.
    QImage PlotRender() {
        QImage image(kDiagramWidth, kDiagramHeight, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        CanvasState state;
        QtCanvas canvas(painter, state, test::WindowFont());
        PaintDiagram(canvas, model, DiagramOptions{GetParam().selection, GetParam().grids, false});
        return image;
    }
    // The row of 0 V.
    int ZeroRow() const {
        return 535 - static_cast<int>(std::lrint(-model.Umin / (model.Umax - model.Umin) * 500));
    }
    // Where texts lie: the scale texts left of the ticks, "Zeit", the panels and the strip.
    bool InText(int x, int y) const {
        const int zero = ZeroRow();
        const bool scaleTexts = x < 50 && ((y >= 23 && y <= 41) || (y >= 529 && y <= 541) ||
                                           (y >= zero - 6 && y <= zero + 6));
        const bool zeit = x >= 790 && y >= zero - 8 && y <= zero + 4;
        return scaleTexts || zeit || kTminPanel.contains(x, y) || kTmaxPanel.contains(x, y) ||
               y >= kDiagramHeight;
    }
    TSignalModel model;
    DiagramOptions options;
};

TEST_P(PictureTest, AtScaleOneItIsThePlotsDiagramOutsideThePanels) {
    const QImage picture = RenderPicture(model, options, 1);
    const QImage plot = PlotRender();
    ASSERT_EQ(picture.width(), kDiagramWidth);
    int differing = 0;
    for (int y = 0; y < kDiagramHeight; ++y) {
        for (int x = 0; x < kDiagramWidth; ++x) {
            if (!kTminPanel.contains(x, y) && !kTmaxPanel.contains(x, y))
                differing += picture.pixel(x, y) != plot.pixel(x, y) ? 1 : 0;
        }
    }
    EXPECT_EQ(differing, 0);
}

TEST_P(PictureTest, TimePanelsShowTheirCaptionsOverTheDiagram) {
    const QImage picture = RenderPicture(model, options, 1);
    for (const QRect& panel : {kTminPanel, kTmaxPanel}) {
        // A raised bevel: white on the top and left, grey on the bottom and right.
        EXPECT_EQ(PixelAt(picture, panel.left(), panel.top()), kWhite);
        EXPECT_EQ(PixelAt(picture, panel.left(), panel.bottom() - 1), kWhite);
        EXPECT_EQ(PixelAt(picture, panel.right(), panel.top()), kGrey);
        EXPECT_EQ(PixelAt(picture, panel.left() + 1, panel.bottom()), kGrey);
        EXPECT_EQ(PixelAt(picture, panel.left() + 2, panel.top() + 2), kSkyBlue);
        // The caption: some dark pixels, centred (as many left as right of the middle, roughly).
        const int left = test::DarkPixels(picture, panel.left() + 1, panel.top() + 1,
                                          panel.center().x(), panel.bottom() - 1);
        const int right = test::DarkPixels(picture, panel.center().x() + 1, panel.top() + 1,
                                           panel.right() - 1, panel.bottom() - 1);
        EXPECT_GT(left, 20);
        EXPECT_GT(right, 20);
        EXPECT_LT(std::abs(left - right), (left + right) / 3);
    }
}

TEST_P(PictureTest, FiguresStripOnlyWithTheErrorStaircase) {
    const QImage picture = RenderPicture(model, options, 1);
    const bool strip = (GetParam().selection & kShowErrorStaircase) != 0;
    ASSERT_EQ(picture.height(), strip ? kDiagramHeight + kFigureStripHeight : kDiagramHeight);
    if (!strip)
        return;
    EXPECT_GT(test::DarkPixels(picture, 0, kDiagramHeight, kDiagramWidth - 1, picture.height() - 1),
              300);
}

TEST_P(PictureTest, AtScaleTwoEveryPixelIsABlockOfFour) {
    const QImage one = RenderPicture(model, options, 1);
    const QImage two = RenderPicture(model, options, 2);
    ASSERT_EQ(two.width(), 2 * one.width());
    ASSERT_EQ(two.height(), 2 * one.height());
    int differing = 0;
    for (int y = 0; y < one.height(); ++y)
        for (int x = 0; x < one.width(); ++x) {
            if (InText(x, y))
                continue;
            const QRgb p = one.pixel(x, y);
            differing += (two.pixel(2 * x, 2 * y) != p) + (two.pixel(2 * x + 1, 2 * y) != p) +
                         (two.pixel(2 * x, 2 * y + 1) != p) +
                         (two.pixel(2 * x + 1, 2 * y + 1) != p);
        }
    EXPECT_EQ(differing, 0);
}

TEST_P(PictureTest, AtScaleThreeTheAxisLineHasCrispEdges) {
    const QImage three = RenderPicture(model, options, 3);
    // The time axis runs from column 50 to 779 in the zero row; with no view over it, its
    // three rows are black and the rows beside it hold no grey of a blurred edge.
    if (GetParam().selection != 0)
        return;
    const int row = 3 * ZeroRow();
    const std::vector<Rgb> palette{kWhite, kBlack, kSilver, kOrange,  kLime,
                                   kBlue,  kRed,   kGreen,  kFuchsia, kMaroon};
    const auto inPalette = [&palette](Rgb c) {
        return std::find(palette.begin(), palette.end(), c) != palette.end();
    };
    for (int x = 3 * 70; x < 3 * 760; ++x) {
        for (int dy = 0; dy < 3; ++dy)
            EXPECT_EQ(PixelAt(three, x, row + dy), kBlack) << x;
        EXPECT_TRUE(inPalette(PixelAt(three, x, row - 1))) << x;
        EXPECT_TRUE(inPalette(PixelAt(three, x, row + 3))) << x;
    }
}

// The PNG file decodes to the rendered pixels and asks to be printed at the window's 96 dots
// per inch times the scale, whatever the scale.
TEST_P(PictureTest, PngReadsBackToTheSamePixelsAndDensityAtEveryScale) {
    for (int scale = 1; scale <= 4; ++scale) {
        const QImage image = RenderPicture(model, options, scale);
        QImage read = QImage::fromData(EncodePng(image), "PNG");
        ASSERT_EQ(read.size(), image.size()) << scale;
        EXPECT_EQ(read.dotsPerMeterX(), scale * 3780) << scale;
        EXPECT_EQ(read.dotsPerMeterY(), scale * 3780) << scale;
        read = read.convertToFormat(QImage::Format_RGB32);
        read.setDevicePixelRatio(image.devicePixelRatio());
        EXPECT_TRUE(read == image) << scale;
    }
}

INSTANTIATE_TEST_SUITE_P(
    ParameterSets, PictureTest,
    ::testing::Values(PictureCase{"DefaultsNoView", {}, 0, {true, true}},
                      PictureCase{"AllViewsOverdriven",
                                  {5, 10, 4000, 0, 10, 12, 4, true},
                                  kAllViews,
                                  {true, true}},
                      PictureCase{"UnipolarSamples",
                                  {0, 10, 200, 30, 0, 12, 3, false},
                                  kShowSamples | kShowQuantised | kShowErrorStaircase,
                                  {true, false}},
                      PictureCase{"FourMillisecondsStaircase",
                                  {-3, 6, 700, -90, 4, 12, 24, true},
                                  kShowCurve | kShowStaircase | kShowSignalError,
                                  {false, true}}),
    [](const auto& info) { return std::string(info.param.name); });

// Texts at scale 2 are drawn at twice their size, not enlarged from the small picture: their
// edges fall on single device pixels, which an enlarged picture never has.
TEST(PictureTexts, AreDrawnAnewAtTheScale) {
    TSignalModel model;
    SetModelDefaults(model);
    Recompute(model);
    const DiagramOptions options{0, {false, false}, true};
    const QImage one = RenderPicture(model, options, 1);
    const QImage two = RenderPicture(model, options, 2);
    // The text "Zeit" at (790, 294), one 13-row cell high.
    const int darkOne = test::DarkPixels(one, 790, 294, 819, 306);
    const int darkTwo = test::DarkPixels(two, 2 * 790, 2 * 294, 2 * 819 + 1, 2 * 306 + 1);
    EXPECT_GT(darkOne, 10);
    EXPECT_GT(darkTwo, 2 * darkOne);
    EXPECT_LT(darkTwo, 8 * darkOne);
    int mixedBlocks = 0;
    for (int y = 294; y <= 306; ++y)
        for (int x = 790; x <= 819; ++x) {
            const QRgb p = two.pixel(2 * x, 2 * y);
            mixedBlocks += (two.pixel(2 * x + 1, 2 * y) != p || two.pixel(2 * x, 2 * y + 1) != p ||
                            two.pixel(2 * x + 1, 2 * y + 1) != p)
                               ? 1
                               : 0;
        }
    EXPECT_GT(mixedBlocks, 10);
}

TEST(PictureEncoding, PngReadsBackToTheSameImage) {
    TSignalModel model;
    SetModelDefaults(model);
    Recompute(model);
    const QImage image = RenderPicture(model, DiagramOptions{kAllViews, {true, true}, true}, 2);
    QImage read = QImage::fromData(EncodePng(image), "PNG");
    ASSERT_EQ(read.size(), image.size());
    read = read.convertToFormat(QImage::Format_RGB32);
    // Marked to print at the window's size: 96 dots per inch times the scale.
    EXPECT_EQ(read.dotsPerMeterX(), 2 * 3780);
    EXPECT_EQ(read.dotsPerMeterY(), 2 * 3780);
    read.setDevicePixelRatio(image.devicePixelRatio());
    EXPECT_TRUE(read == image);
}

} // namespace
} // namespace kvantolab
