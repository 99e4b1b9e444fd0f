// What the window's controls show after a redraw, for a table of models and control states: the
// texts written out by hand for the chosen values, the notice from 7 bits on, the overdrive
// panel that keeps the marking's colour, the figure labels only with the error staircase.
#include "layout/window_state.h"
#include "model/admissible_values.h"
#include "model/converter.h"
#include "model/recompute.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace kvantolab;

// The model of the window's start with the changes of a case, recomputed.
TSignalModel ModelWith(const std::function<void(TSignalModel&)>& change) {
    // Builds the model in a fixed order. The change of a case meets a model whose converter values
    // are already derived, and Recompute comes last so that results such as Overdriven answer to
    // the changed values. A case that only writes a field, as m.Uo = 5 does, depends on that last
    // step.
    TSignalModel model;
    SetModelDefaults(model);
    // Starts with no view switched on; a case that needs views sets their bits itself.
    model.Selection = 0;
    DeriveConverterValues(model);
    change(model);
    Recompute(model);
    return model;
}

const ShownControl& Control(const WindowState& state, const char* name) {
    static const ShownControl kMissing{.name = "(missing)"};
    const ShownControl* shown = FindShown(state.controls, name);
    return shown != nullptr ? *shown : kMissing;
}

std::optional<std::string> TextOf(const WindowState& state, const char* name) {
    return Control(state, name).text;
}

// One redraw and what it must show: the texts of L_stufe, L_umin, L_duq and L_aufl, the chosen
// items counted from 0, whether the level-grid controls are visible and whether the notice
// appears. The cause matters as much as the model, since the same 7 bits bring the notice for a
// choice and none for another change.
struct ConverterCase {
    const char* name;
    std::function<void(TSignalModel&)> change;
    RedrawCause cause;
    const char* stepText;
    const char* umin;
    const char* duq;
    const char* caption;
    int resolutionItem;
    int polarityItem;
    bool levelGrid;
    bool notice;
};

// |dUq| is half a step, and the bipolar U min lies one step above -U max: with 1.5 V steps that is
// 750 mV and -12 V + 1.5 V = -10.5 V. For 2 to 8 bits the item is the number of bits less 2, so 4
// bits are item 2; 24 bits are item 11.
const ConverterCase kConverterCases[] = {
    // 24 V over 16 levels.
    {"defaults", [](TSignalModel&) {}, RedrawCause::Change, "dU =  1500.000 mV",
     "U min  =      -10.5000 V", "|dUq| =   750.000 mV", "Wandler-Auflösung (inkl. VZ)", 2, 0, true,
     false},
    // 24 V over 64 levels: the finest resolution with the level grid, no notice.
    {"6 bits chosen", [](TSignalModel& m) { ApplyBitCount(m, 6); }, RedrawCause::ResolutionChoice,
     "dU =   375.000 mV", "U min  =      -11.6250 V", "|dUq| =   187.500 mV",
     "Wandler-Auflösung (inkl. VZ)", 4, 0, true, false},
    // 24 V over 128 levels: the notice from 7 bits on.
    {"7 bits chosen", [](TSignalModel& m) { ApplyBitCount(m, 7); }, RedrawCause::ResolutionChoice,
     "dU =   187.500 mV", "U min  =      -11.8125 V", "|dUq| =    93.750 mV",
     "Wandler-Auflösung (inkl. VZ)", 5, 0, false, true},
    // The same resolution brought by another change: no notice, the grid controls gone.
    {"7 bits redrawn", [](TSignalModel& m) { ApplyBitCount(m, 7); }, RedrawCause::Change,
     "dU =   187.500 mV", "U min  =      -11.8125 V", "|dUq| =    93.750 mV",
     "Wandler-Auflösung (inkl. VZ)", 5, 0, false, false},
    // 12 V over 15 steps from 0 V.
    {"unipolar", [](TSignalModel& m) { ApplyPolarity(m, false); }, RedrawCause::ConverterChange,
     "dU =   800.000 mV", "U min  =        0.0000 V", "|dUq| =   400.000 mV",
     "      Wandler-Auflösung", 2, 1, true, false},
    // 12 V over 255 steps.
    {"unipolar 256 levels chosen",
     [](TSignalModel& m) {
         // A unipolar range divides by the levels less one, a bipolar range by the levels. Here 12
         // V / 255 = 47.059 mV, and half of that is 23.529 mV.
         ApplyPolarity(m, false);
         ApplyLevelCount(m, 256);
     },
     RedrawCause::ResolutionChoice, "dU =    47.059 mV", "U min  =        0.0000 V",
     "|dUq| =    23.529 mV", "      Wandler-Auflösung", 6, 1, false, true},
    // 24 V over 2^24 levels: the step rounds to a thousandth of a millivolt.
    {"24 bits chosen", [](TSignalModel& m) { ApplyBitCount(m, 24); }, RedrawCause::ResolutionChoice,
     "dU =     0.001 mV", "U min  =      -12.0000 V", "|dUq| =     0.001 mV",
     "Wandler-Auflösung (inkl. VZ)", 11, 0, false, true},
    // 0.2 V over 4 levels.
    {"U max 0.1 V, 2 bits",
     [](TSignalModel& m) {
         // Writing U max changes that one field, so the calls after it have to bring the step and
         // U min into line. The range is then -0.1 V to 0.1 V, and 0.2 V / 4 = 50 mV.
         m.Umax = 0.1L;
         ApplyBitCount(m, 2);
     },
     RedrawCause::ResolutionChoice, "dU =    50.000 mV", "U min  =       -0.0500 V",
     "|dUq| =    25.000 mV", "Wandler-Auflösung (inkl. VZ)", 0, 0, true, false},
};

TEST(WindowState, ConverterTextsListsAndTheNotice) {
    for (const ConverterCase& c : kConverterCases) {
        SCOPED_TRACE(c.name);
        const TSignalModel model = ModelWith(c.change);
        // Both grid boxes are ticked in each case, so hidden level-grid controls come from the
        // resolution and not from an empty box.
        const WindowState state =
            WindowStateAfterRedraw(model, {.grids = {true, true}, .cause = c.cause});
        EXPECT_EQ(TextOf(state, "L_stufe"), c.stepText);
        EXPECT_EQ(TextOf(state, "L_umin"), c.umin);
        EXPECT_EQ(TextOf(state, "L_duq"), c.duq);
        EXPECT_EQ(TextOf(state, "L_aufl"), c.caption);
        EXPECT_EQ(FindShown(state.selections, "CB_nbit")->selected, c.resolutionItem);
        EXPECT_EQ(FindShown(state.selections, "CB_n")->selected, c.resolutionItem);
        EXPECT_EQ(FindShown(state.selections, "RG_unibip")->selected, c.polarityItem);
        // The other resolution list follows a choice in either list.
        const bool chosen = c.cause == RedrawCause::ResolutionChoice;
        // The selections hold both lists after any redraw, whereas the controls to be set hold
        // them only after a choice of resolution.
        EXPECT_EQ(FindShown(state.controls, "CB_nbit") != nullptr, chosen);
        EXPECT_EQ(FindShown(state.controls, "CB_n") != nullptr, chosen);
        if (chosen) {
            EXPECT_EQ(Control(state, "CB_nbit").selected, c.resolutionItem);
            EXPECT_EQ(Control(state, "CB_n").selected, c.resolutionItem);
        }
        // Has to stop the case on a mismatch, because the next lines read the notice whenever one
        // is expected.
        ASSERT_EQ(state.notice.has_value(), c.notice);
        // The level-grid controls: with the notice they change only once it is closed.
        const std::vector<ShownControl>& grid = c.notice ? state.notice->then : state.controls;
        EXPECT_EQ(FindShown(grid, "CB_udisk")->visible, c.levelGrid);
        EXPECT_EQ(FindShown(grid, "L_qrast")->visible, c.levelGrid);
        if (c.notice) {
            // The changes that wait for the box to be closed must not stand among the immediate
            // ones as well, or the grid controls would vanish while the box is still open.
            EXPECT_EQ(Control(state, "CB_udisk").visible, std::nullopt);
            EXPECT_EQ(Control(state, "L_qrast").visible, std::nullopt);
        }
    }
}

TEST(WindowState, TheNoticeSaysWhyAndComesAfterTheConverterTexts) {
    const WindowState bipolar =
        WindowStateAfterRedraw(ModelWith([](TSignalModel& m) { ApplyBitCount(m, 7); }),
                               {.cause = RedrawCause::ResolutionChoice});
    ASSERT_TRUE(bipolar.notice);
    EXPECT_EQ(bipolar.notice->kind, MessageKind::Information);
    EXPECT_STREQ(bipolar.notice->title, "Informationen");
    // rfind with position 0 can match only at the very start, so the result is 0 when the text
    // begins with these words and npos otherwise.
    EXPECT_EQ(bipolar.notice->text.rfind("Bei der gewählten Auflösung von 7 Bit inklusive "
                                         "Vorzeichen unterscheiden sich die\r",
                                         0),
              0U);
    // The notice sets the number one blank narrower than L_stufe does, so the label's text cannot
    // be reused for this comparison.
    EXPECT_NE(bipolar.notice->text.find("dU =  187.500 mV."), std::string::npos);
    // The window shows the lists and the converter texts first, then the box.
    std::vector<std::string> before;
    // shownBefore counts entries from the front of controls, which makes the order of that list
    // part of the behaviour. The caption L_aufl is not among these first entries.
    for (std::size_t i = 0; i < bipolar.notice->shownBefore; ++i)
        before.emplace_back(bipolar.controls[i].name);
    EXPECT_EQ(before, (std::vector<std::string>{"CB_nbit", "CB_n", "E_umax", "L_stufe", "L_umin",
                                                "L_duq"}));

    // Unipolar, the wording drops the sign bit. 8 bits are 256 levels, so the step is 12 V / 255 =
    // 47.059 mV, as in the table above.
    const WindowState unipolar = WindowStateAfterRedraw(ModelWith([](TSignalModel& m) {
                                                            ApplyPolarity(m, false);
                                                            ApplyBitCount(m, 8);
                                                        }),
                                                        {.cause = RedrawCause::ResolutionChoice});
    ASSERT_TRUE(unipolar.notice);
    EXPECT_NE(unipolar.notice->text.find("von 8 Bit unterscheiden sich die\r"), std::string::npos);
    EXPECT_NE(unipolar.notice->text.find("dU =   47.059 mV."), std::string::npos);
}

TEST(WindowState, UmaxBeingTypedStaysUnlessTheConverterChanges) {
    const TSignalModel model = ModelWith([](TSignalModel&) {});
    struct Case {
        bool typed;
        RedrawCause cause;
        bool shown;
    };
    // Of these four cases only a plain change during typing leaves the field alone. A change of
    // the converter or a choice of resolution writes U max back even then.
    for (const Case c :
         {Case{false, RedrawCause::Change, true}, Case{true, RedrawCause::Change, false},
          Case{true, RedrawCause::ConverterChange, true},
          Case{true, RedrawCause::ResolutionChoice, true}}) {
        const WindowState state =
            WindowStateAfterRedraw(model, {.cause = c.cause, .umaxTyped = c.typed});
        if (c.shown)
            EXPECT_EQ(TextOf(state, "E_umax"), "  12.0000");
        else
            EXPECT_EQ(FindShown(state.controls, "E_umax"), nullptr);
        // The labels follow the model all the same.
        EXPECT_EQ(TextOf(state, "L_stufe"), "dU =  1500.000 mV");
    }
}

TEST(WindowState, TheOverdrivePanelKeepsTheMarkingsColour) {
    const TSignalModel calm = ModelWith([](TSignalModel&) {});
    // 5 V + 10 V reach beyond U max = 12 V.
    const TSignalModel overdriven = ModelWith([](TSignalModel& m) { m.Uo = 5; });
    ASSERT_FALSE(calm.Overdriven);
    ASSERT_TRUE(overdriven.Overdriven);
    // Both are present values. own holds a ShownColour without a marking, so a redraw that left
    // the panel's colour out would match neither of them.
    const std::optional<ShownColour> orange{ShownColour{Rgb{255, 120, 0}}};
    const std::optional<ShownColour> own{ShownColour{}};

    // The first redraw has no marking behind it: the panel is hidden and still in its own colour.
    const WindowState first = WindowStateAfterRedraw(calm, {});
    EXPECT_EQ(Control(first, "P_ueber").visible, false);
    EXPECT_EQ(Control(first, "P_ueber").colour, own);
    EXPECT_FALSE(first.overdriveMarked);

    const WindowState marked = WindowStateAfterRedraw(overdriven, {});
    EXPECT_EQ(Control(marked, "P_ueber").visible, true);
    EXPECT_EQ(Control(marked, "P_ueber").colour, orange);
    EXPECT_TRUE(marked.overdriveMarked);
    EXPECT_NE(marked.description.find("AD-Wandler übersteuert!"), std::string::npos);

    // The redraw keeps no memory of its own: the flag comes in with the arguments and goes out
    // with the state, and the caller carries it from one redraw to the next. With the flag set, a
    // calm model hides the panel but leaves it orange, and the flag stays set.
    const WindowState after = WindowStateAfterRedraw(calm, {.overdriveMarked = true});
    EXPECT_EQ(Control(after, "P_ueber").visible, false);
    EXPECT_EQ(Control(after, "P_ueber").colour, orange);
    EXPECT_TRUE(after.overdriveMarked);
}

// U eff of a 10 V sine is 10 V / sqrt(2); S / N is 20 lg (U eff / Uq eff).
TEST(WindowState, FigureLabelsOnlyWithTheErrorStaircase) {
    // 1 + 2 + 4 + 8 + 32 switches on every view except bit 16, the error staircase. So no other
    // view, nor all of them together, brings the labels.
    const WindowState off = WindowStateAfterRedraw(
        ModelWith([](TSignalModel& m) { m.Selection = 1 + 2 + 4 + 8 + 32; }), {});
    for (const char* name : {"L_uqeff", "L_ueff", "L_sn1", "L_sn2", "L_sn3"}) {
        EXPECT_EQ(Control(off, name).visible, false) << name;
        // Hidden, a label keeps the text it had.
        EXPECT_EQ(Control(off, name).text, std::nullopt) << name;
    }

    const WindowState on =
        WindowStateAfterRedraw(ModelWith([](TSignalModel& m) { m.Selection = 16; }), {});
    for (const char* name : {"L_uqeff", "L_ueff", "L_sn1", "L_sn2", "L_sn3"})
        EXPECT_EQ(Control(on, name).visible, true) << name;
    // This label is made visible but gets no text from the redraw.
    EXPECT_EQ(TextOf(on, "L_sn1"), std::nullopt);
    EXPECT_EQ(TextOf(on, "L_ueff"), "U eff =   7.0711 V");
    // A missing text becomes an empty string, so the prefix checks below stop the test before
    // substr could throw on a text that is too short.
    const std::string uqeff = TextOf(on, "L_uqeff").value_or("");
    const std::string sn = TextOf(on, "L_sn3").value_or("");
    ASSERT_EQ(uqeff.rfind("Uq eff = ", 0), 0U);
    ASSERT_EQ(sn.rfind("S / N  -> ", 0), 0U);
    EXPECT_EQ(sn.substr(sn.size() - 3), " dB");
    // "Uq eff = " has 9 characters and "S / N  -> " has 10, so the numbers start there. std::stod
    // skips the blanks in front and stops at the unit.
    const double uq = std::stod(uqeff.substr(9));
    const double db = std::stod(sn.substr(10));
    // Both figures are read back from rounded texts, so the tolerance has to take in the rounding
    // of each.
    EXPECT_NEAR(db, 20 * std::log10(10 / std::sqrt(2.0) / uq), 0.002);
}

TEST(WindowState, TimePanelsAtTheirPlacesWithTheTimeRange) {
    struct Case {
        int item;
        const char* tmax;
        const char* described;
    };
    for (const Case c : {Case{0, "t max =  0.500 ms", "t max = 0.500 ms."},
                         Case{5, "t max =  5.000 ms", "t max = 5.000 ms."},
                         Case{10, "t max = 10.000 ms", "t max = 10.000 ms."}}) {
        // The range goes from the item to Tmax and must come back from the model as the same item
        // in CB_tmax.
        const WindowState state = WindowStateAfterRedraw(
            ModelWith([&](TSignalModel& m) { m.Tmax = TmaxOfTimeRangeItem(c.item); }), {});
        EXPECT_EQ(TextOf(state, "P_tmin"), "t min = 0.000 ms");
        EXPECT_EQ(Control(state, "P_tmin").place, (Point{30, 543}));
        EXPECT_EQ(TextOf(state, "P_tmax"), c.tmax);
        EXPECT_EQ(Control(state, "P_tmax").place, (Point{720, 543}));
        EXPECT_EQ(FindShown(state.selections, "CB_tmax")->selected, c.item);
        // The description writes the number without padding, whereas the panel fills it to six
        // characters: 0.500 gets an extra blank there and 10.000 does not.
        EXPECT_NE(state.description.find(c.described), std::string::npos) << c.item;
    }
}

TEST(WindowState, TicksFollowTheSelectionAndTheGridBoxes) {
    // U2 (2) and Uq (16).
    const TSignalModel model = ModelWith([](TSignalModel& m) { m.Selection = 18; });
    // The first flag belongs to the level grid, CB_udisk, and the second to the sampling grid,
    // CB_tabt. Giving them different values shows up a swap.
    const WindowState state = WindowStateAfterRedraw(model, {.grids = {false, true}});
    const std::vector<std::pair<const char*, bool>> ticks{
        {"CB_1", false},     {"CB_2", true},       {"CB_3", false},   {"CB_4", false},
        {"CB_quant1", true}, {"CB_quant2", false}, {"CB_tabt", true}, {"CB_udisk", false}};
    for (const auto& [name, ticked] : ticks) {
        const ShownControl* box = FindShown(state.selections, name);
        ASSERT_NE(box, nullptr) << name;
        EXPECT_EQ(box->checked, ticked) << name;
    }
    // Only the two views that are on and the one ticked grid are named. The time range and the
    // resolution are those of the defaults, 5 ms and 4 bits.
    EXPECT_EQ(state.description,
              "Eingeschaltet: wertdiskretes Treppensignal U2(t), Fehler-Treppensignal Uq(t). "
              "Raster: Abtastzeitpunkte. Zeitbereich 0 bis t max = 5.000 ms. Auflösung N = 4 "
              "Bit. AD-Wandler nicht übersteuert.");
    // A redraw sets no tick: the window's boxes are where the ticks come from.
    for (const auto& [name, ticked] : ticks) {
        const ShownControl* set = FindShown(state.controls, name);
        EXPECT_TRUE(set == nullptr || !set->checked) << name;
    }
}

} // namespace
