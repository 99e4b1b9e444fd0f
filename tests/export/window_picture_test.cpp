// The exported picture at scale 1 against the window itself: the same parameters set through
// the window's controls and through the export's options give the same pixels.
#include "export/export_options.h"
#include "figures/png_picture.h"
#include "model/recompute.h"
#include "tests/ui/form_fixture.h"
#include "ui/diagram_view.h"
#include "ui/widgets/radio_group.h"

#include <QCheckBox>
#include <QComboBox>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace kvantolab {
namespace {

using testing::FormFixture;

// Rows 558 and below are covered by the selection panel on the window.
constexpr int kUncoveredRows = 558;

// The same parameters stated twice: `args` for the export and `setUp` as actions on the window's
// controls. Whoever changes one must change the other, or the comparison of the models in the test
// fails.
struct WindowCase {
    const char* name;
    std::vector<std::string> args;
    std::function<void(FormFixture&)> setUp;
};

void PrintTo(const WindowCase& c, std::ostream* os) {
    *os << c.name;
}

// Types as a user would, then presses Tab so that the focus leaves the field before the next
// control is used.
void Retype(FormFixture& f, const char* field, const char* text) {
    f.retype(f.find(field), QString::fromUtf8(text));
    f.key(Qt::Key_Tab);
}

// A click toggles the box, so the result depends on its state before: a box that starts ticked is
// cleared.
void Tick(FormFixture& f, const char* box) {
    f.click(f.find<QCheckBox>(box));
}

class WindowPicture : public ::testing::TestWithParam<WindowCase> {};

TEST_P(WindowPicture, EqualsTheWindowsDiagram) {
    const WindowCase& c = GetParam();
    FormFixture f;
    c.setUp(f);
    // The entries of a case must go through without the window raising a message.
    EXPECT_TRUE(f.takeMessages().empty());
    // Takes rows 0 to 557, the part of the diagram that the selection panel leaves visible.
    const QImage window = f.form().grab(QRect(0, 0, kDiagramWidth, kUncoveredRows)).toImage();
    ASSERT_EQ(window.height(), kUncoveredRows);

    std::vector<std::string> args = c.args;
    // The arguments name an output, but they are only parsed here; the picture is rendered
    // directly further down.
    args.insert(args.end(), {"--png", "-"});
    ParsedArguments parsed = ParseExportArguments(args);
    ASSERT_TRUE(parsed.ok) << parsed.error;
    // Must run before the comparison and the rendering, which both read this model through
    // references.
    Recompute(parsed.request.model);
    const TSignalModel& exported = parsed.request.model;
    const TSignalModel& shown = f.form().model();
    // The parameters are compared exactly and before any pixel. If they differ the test stops
    // here, so a pixel difference reported later points to the drawing and not to the input.
    ASSERT_TRUE(exported.Uo == shown.Uo && exported.Us == shown.Us && exported.Freq == shown.Freq &&
                exported.Phi == shown.Phi && exported.Tmax == shown.Tmax &&
                exported.Umax == shown.Umax && exported.Nmax == shown.Nmax &&
                exported.Bipolar == shown.Bipolar && exported.Selection == shown.Selection);
    const QImage picture =
        RenderPicture(parsed.request.model,
                      DiagramOptions{parsed.request.selection, parsed.request.grids, true}, 1);

    // Everything the window shows of its diagram, the two time panels included.
    int differing = 0;
    // Counts all differing pixels instead of stopping at the first, so a failure shows whether a
    // few points or the whole picture is affected.
    for (int y = 0; y < kUncoveredRows; ++y)
        for (int x = 0; x < kDiagramWidth; ++x)
            differing += window.pixel(x, y) != picture.pixel(x, y) ? 1 : 0;
    EXPECT_EQ(differing, 0);

    // Without captions the picture is what the diagram view paints, its covered rows included.
    const QImage view =
        f.form().diagramView()->grab(QRect(0, 0, kDiagramWidth, kDiagramHeight)).toImage();
    // The last option is now false, which leaves out the captions, since the diagram view is
    // grabbed by itself, without the form's time panels.
    const QImage bare =
        RenderPicture(parsed.request.model,
                      DiagramOptions{parsed.request.selection, parsed.request.grids, false}, 1);
    // Both images are read up to kDiagramHeight, so they must have the same size before the loop
    // reads their pixels.
    ASSERT_EQ(view.size(), bare.size());
    differing = 0;
    for (int y = 0; y < kDiagramHeight; ++y)
        for (int x = 0; x < kDiagramWidth; ++x)
            differing += view.pixel(x, y) != bare.pixel(x, y) ? 1 : 0;
    EXPECT_EQ(differing, 0);
}

INSTANTIATE_TEST_SUITE_P(
    ParameterSets, WindowPicture,
    ::testing::Values(
        WindowCase{"Defaults", {}, [](FormFixture&) {}},
        WindowCase{
            "AllViews",
            {"--views", "all"},
            [](FormFixture& f) {
                // Every box is clicked once to match "--views all".
                for (const char* box : {"CB_1", "CB_2", "CB_3", "CB_4", "CB_quant1", "CB_quant2"})
                    Tick(f, box);
            }},
        WindowCase{"UnipolarThreeBitsOverdriven",
                   {"--uo", "2", "--f", "0,5", "--unipolar", "--bits", "3", "--views", "U,U3,Uq"},
                   [](FormFixture& f) {
                       Retype(f, "E_u0", "2");
                       Retype(f, "E_f", "0,5");
                       // Button 1 is the counterpart of "--unipolar", and entry 1 of the next list
                       // that of "--bits 3"; the numbers are positions in the controls, not
                       // values.
                       f.click(f.find<TRadioGroup>("RG_unibip")->button(1));
                       f.choose(f.find<QComboBox>("CB_nbit"), 1);
                       for (const char* box : {"CB_1", "CB_4", "CB_quant1"})
                           Tick(f, box);
                   }},
        WindowCase{"FourMillisecondsWithoutSampleGrid",
                   {"--tmax", "4", "--phi", "45", "--umax", "7,5", "--levels", "64",
                    "--no-sample-grid", "--views", "U2,U1,U4"},
                   [](FormFixture& f) {
                       Retype(f, "E_phi", "45");
                       Retype(f, "E_umax", "7,5");
                       // Positions again: entry 4 stands for "--tmax 4" here, and entry 4 of the
                       // next list for "--levels 64".
                       f.choose(f.find<QComboBox>("CB_tmax"), 4);
                       f.choose(f.find<QComboBox>("CB_n"), 4);
                       // This click switches the grid off, to match "--no-sample-grid".
                       Tick(f, "CB_tabt");
                       for (const char* box : {"CB_2", "CB_3", "CB_quant2"})
                           Tick(f, box);
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kvantolab
