// The page's C interface, natively: one call per user action, each answering with one valid JSON
// text (read back by Qt's parser) that carries the verdict, the field's text, the message, the
// window state and the pixels; a refused entry leaves the model and the pixels alone.
#include "answer_reading.h"

#include "model/signal_model.h"
#include "web/api/page_state.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>

#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace kvantolab;
using namespace kvantolab::testing;

TEST_F(PageApi, AnAcceptedEntryAnswersWithItsTextAndTheNewState) {
    struct Case {
        const char* field;
        const char* typed;
        const char* text;
    };
    // The answered text is the value formatted anew, not the text typed: a decimal comma is
    // accepted and comes back as a point, and U max has four decimals where the other fields have
    // three.
    for (const Case c : {Case{"E_f", "4", " 4.000"}, Case{"E_u0", "1,5", " 1.500"},
                         Case{"E_phi", "-90", "-90.000"}, Case{"E_umax", "13", "  13.0000"}}) {
        SCOPED_TRACE(c.field);
        const QJsonObject answer = Parsed(kv_enter(c.field, c.typed));
        const QJsonObject outcome = Member(Member(answer, "outcomes"), c.field);
        // Verdict 0 is acceptance. Kind -1, with an empty title and message, tells the page that
        // there is no box to show.
        EXPECT_EQ(outcome.value(Q("verdict")).toInt(), 0);
        EXPECT_EQ(outcome.value(Q("text")).toString(), Q(c.text));
        EXPECT_EQ(outcome.value(Q("message")).toString(), Q(""));
        EXPECT_EQ(outcome.value(Q("kind")).toInt(), -1);
        EXPECT_EQ(outcome.value(Q("title")).toString(), Q(""));
        EXPECT_TRUE(answer.value(Q("state")).isObject());
        EXPECT_NE(PixelAddress(answer), nullptr);
    }
    // 26 V over 16 levels.
    const QJsonObject answer = Parsed(kv_apply("{}"));
    // An empty object changes no setting but is still answered with the whole state, so this reads
    // what the four entries left behind.
    EXPECT_EQ(Shown(answer, "E_umax").value(Q("text")).toString(), Q("  13.0000"));
    EXPECT_EQ(Shown(answer, "L_stufe").value(Q("text")).toString(), Q("dU =  1625.000 mV"));
}

TEST_F(PageApi, ARefusedEntryLeavesTheModelAndThePixelsAlone) {
    struct Case {
        const char* field;
        const char* typed;
        int verdict;
        const char* text;
        const char* message;
    };
    // The indent of 23 spaces before the permitted range on the second line of the out-of-range
    // message, used at the end of this test.
    const std::string range = std::string(23, ' ');
    // The three verdicts of refusal: 2 for text that is no number, 1 for a well-formed number too
    // large to be held, as with an exponent of 5000, and 3 for a value outside the field's range.
    // Where the message is null, only its beginning is checked.
    const Case cases[] = {
        {"E_f", "abc", 2, "abc", "Ihre Eingabe   abc\nenthält unzulässige Zeichen!"},
        {"E_u0", "1e5000", 1, "1e5000", "Ihre Eingabe   1e5000\nist keine zulässige Zahl!"},
        {"E_f", "5", 3, "5", nullptr},
        // U max shows its stored value again.
        {"E_umax", "99", 3, "  12.0000", nullptr},
    };
    // A copy of the pixels before any refused entry. A refused answer carries no pixel address, so
    // the earlier address is kept as well and the memory there is compared with the copy after
    // each case.
    const std::vector<std::uint8_t> pixels = PixelsOf(last_);
    // The comparison below reads kPixelBytes from the copy, so the test must stop here if the copy
    // is shorter.
    ASSERT_EQ(pixels.size(), kPixelBytes);
    const std::uint8_t* address = PixelAddress(last_);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Taken anew for each case as a copy, so a change is pinned to the entry that caused it.
        const TSignalModel before = web::PageModel();
        const QJsonObject answer = Parsed(kv_enter(c.field, c.typed));
        const QJsonObject outcome = Member(Member(answer, "outcomes"), c.field);
        EXPECT_EQ(outcome.value(Q("verdict")).toInt(), c.verdict);
        EXPECT_EQ(outcome.value(Q("text")).toString(), Q(c.text));
        // Kind 0 is an error box; the resolution notice further down has kind 1.
        EXPECT_EQ(outcome.value(Q("kind")).toInt(), 0);
        EXPECT_EQ(outcome.value(Q("title")).toString(), Q("Fehler"));
        const QString message = outcome.value(Q("message")).toString();
        if (c.message != nullptr) {
            EXPECT_EQ(message, Q(c.message));
        }
        EXPECT_TRUE(message.startsWith(Q("Ihre Eingabe   ") + Q(c.typed)));
        // The page's messages break their lines with a newline; no carriage return may be left in
        // them.
        EXPECT_FALSE(message.contains(QLatin1Char('\r')));
        // A null state and a pixel address of 0 tell the page to keep what it shows.
        EXPECT_TRUE(answer.value(Q("state")).isNull());
        EXPECT_EQ(answer.value(Q("pixels")).toInteger(), 0);
        EXPECT_TRUE(SameModel(before, web::PageModel()));
        EXPECT_EQ(std::memcmp(address, pixels.data(), kPixelBytes), 0);
    }
    // The upper limit belongs to the range: the first test has 4 accepted, and here 5 is refused.
    const QJsonObject range5 = Member(Member(Parsed(kv_enter("E_f", "5")), "outcomes"), "E_f");
    EXPECT_EQ(range5.value(Q("message")).toString(),
              Q("Ihre Eingabe   5   liegt ausserhalb des zulässigen Wertebereiches!\n") +
                  Q(range.c_str()) + Q(" 0.100 <= Zahl <=  4.000"));
}

// 24 V over 2^24 levels: 1.43 uV steps, shown to a thousandth of a millivolt.
TEST_F(PageApi, ResolutionAppliedAsAWholeShowsWhatTheListChoiceShowsButNoNotice) {
    // The number is the item in the resolution list, not a bit count: item 11 is 24 bits. The next
    // call goes back to item 2, 4 bits, so that the list choice after it is a real change and not
    // a repetition.
    const QJsonObject applied = Parsed(kv_apply(R"({"resolution": 11})"));
    Parsed(kv_apply(R"({"resolution": 2})"));
    const QJsonObject chosen = Parsed(kv_select("CB_nbit", 11));
    for (const QJsonObject& answer : {applied, chosen}) {
        EXPECT_EQ(Shown(answer, "CB_nbit").value(Q("selected")).toInt(), 11);
        EXPECT_EQ(Shown(answer, "CB_n").value(Q("selected")).toInt(), 11);
        EXPECT_EQ(Shown(answer, "L_stufe").value(Q("text")).toString(), Q("dU =     0.001 mV"));
        EXPECT_EQ(Shown(answer, "L_umin").value(Q("text")).toString(),
                  Q("U min  =      -12.0000 V"));
        EXPECT_EQ(Shown(answer, "L_duq").value(Q("text")).toString(), Q("|dUq| =     0.001 mV"));
    }
    // Whole entries are compared, so a property present in only one of the two answers counts as a
    // difference. CB_udisk and L_qrast are left out, because the two ways treat them differently.
    for (const char* name : {"CB_nbit", "CB_n", "L_stufe", "L_umin", "L_duq", "E_umax"})
        EXPECT_EQ(Shown(applied, name), Shown(chosen, name)) << name;
    EXPECT_TRUE(Member(applied, "state").value(Q("notice")).isNull());
    // The default of true makes a missing "visible" fail the check: the answer has to say outright
    // that the box is hidden.
    EXPECT_EQ(Shown(applied, "CB_udisk").value(Q("visible")).toBool(true), false);

    // The list choice brings the notice; the level-grid controls go once it is closed.
    const QJsonObject notice = Member(Member(chosen, "state"), "notice");
    EXPECT_EQ(notice.value(Q("kind")).toInt(), 1);
    EXPECT_EQ(notice.value(Q("title")).toString(), Q("Informationen"));
    const QString text = notice.value(Q("text")).toString();
    // For a bipolar signal the notice counts the sign among the bits; the unipolar notice in the
    // next test speaks of the bits alone.
    EXPECT_TRUE(text.startsWith(
        Q("Bei der gewählten Auflösung von 24 Bit inklusive Vorzeichen unterscheiden sich die\n"
          "diskretisierten Signalwerte voneinander nur um   dU =    0.001 mV.\n\n")));
    EXPECT_FALSE(text.contains(QLatin1Char('\r')));
    // What the page must apply after the notice is closed. Each entry holds just the name and the
    // visibility, and the comparison of whole objects would fail on anything more.
    const QJsonArray then = notice.value(Q("then")).toArray();
    EXPECT_EQ(ShownIn(then, "CB_udisk"), QJsonObject({{"name", "CB_udisk"}, {"visible", false}}));
    EXPECT_EQ(ShownIn(then, "L_qrast"), QJsonObject({{"name", "L_qrast"}, {"visible", false}}));
    // The main state must not give the hiding away early: CB_udisk is listed without its
    // visibility and L_qrast is not listed at all.
    EXPECT_FALSE(Shown(chosen, "CB_udisk").contains(Q("visible")));
    EXPECT_TRUE(Shown(chosen, "L_qrast").isEmpty());
    // The box keeps its tick although it is about to be hidden, so the user's choice is not lost
    // with it.
    EXPECT_EQ(Shown(chosen, "CB_udisk").value(Q("checked")).toBool(), true);
}

TEST_F(PageApi, TheLevelListUnderAUnipolarSignal) {
    // Item 1 is unipolar. The range then begins at 0 V instead of -12 V, and at the 4 bits still
    // set there is no notice.
    const QJsonObject unipolar = Parsed(kv_select("RG_unibip", 1));
    EXPECT_EQ(Shown(unipolar, "RG_unibip").value(Q("selected")).toInt(), 1);
    EXPECT_EQ(Shown(unipolar, "L_aufl").value(Q("text")).toString(), Q("      Wandler-Auflösung"));
    EXPECT_EQ(Shown(unipolar, "L_umin").value(Q("text")).toString(), Q("U min  =        0.0000 V"));
    EXPECT_TRUE(Member(unipolar, "state").value(Q("notice")).isNull());

    // 256 levels: 8 bits, 12 V over 255 steps.
    const QJsonObject levels = Parsed(kv_select("CB_n", 6));
    EXPECT_EQ(Shown(levels, "CB_nbit").value(Q("selected")).toInt(), 6);
    // A unipolar range is divided by the number of levels less one: 12 V / 255 = 47.059 mV. A
    // bipolar range is divided by the number of levels itself, as with 26 V / 16 in the first
    // test.
    EXPECT_EQ(Shown(levels, "L_stufe").value(Q("text")).toString(), Q("dU =    47.059 mV"));
    const QString text = Member(Member(levels, "state"), "notice").value(Q("text")).toString();
    EXPECT_TRUE(text.contains(Q("von 8 Bit unterscheiden sich die\n")));
    EXPECT_TRUE(text.contains(Q("dU =   47.059 mV.")));

    // 64 levels: 6 bits, the grid again and no notice.
    const QJsonObject back = Parsed(kv_select("CB_n", 4));
    EXPECT_EQ(Shown(back, "CB_nbit").value(Q("selected")).toInt(), 4);
    EXPECT_TRUE(Member(back, "state").value(Q("notice")).isNull());
    // 6 bits still have the level grid and 7 bits do not, so going back from 8 to 6 bits must
    // bring both controls back. As there is no notice to wait for, they stand in the main state.
    EXPECT_EQ(Shown(back, "CB_udisk").value(Q("visible")).toBool(), true);
    EXPECT_EQ(Shown(back, "L_qrast").value(Q("visible")).toBool(), true);
}

// U eff of the 10 V sine is 10 V / sqrt(2).
TEST_F(PageApi, TheErrorStaircaseBringsTheFigures) {
    const QJsonObject on = Parsed(kv_select("CB_quant1", 1));
    EXPECT_EQ(Shown(on, "CB_quant1").value(Q("checked")).toBool(), true);
    for (const char* name : {"L_uqeff", "L_ueff", "L_sn1", "L_sn2", "L_sn3"})
        EXPECT_EQ(Shown(on, name).value(Q("visible")).toBool(), true) << name;
    EXPECT_EQ(Shown(on, "L_ueff").value(Q("text")).toString(), Q("U eff =   7.0711 V"));
    // Only the beginnings are compared here; the exact value is checked for U eff alone.
    EXPECT_TRUE(Shown(on, "L_uqeff").value(Q("text")).toString().startsWith(Q("Uq eff = ")));
    EXPECT_TRUE(Shown(on, "L_sn3").value(Q("text")).toString().startsWith(Q("S / N  -> ")));
    EXPECT_TRUE(Member(on, "state")
                    .value(Q("description"))
                    .toString()
                    .startsWith(Q("Eingeschaltet: Fehler-Treppensignal Uq(t). ")));

    const QJsonObject off = Parsed(kv_select("CB_quant1", 0));
    EXPECT_EQ(Shown(off, "CB_quant1").value(Q("checked")).toBool(true), false);
    // The labels are sent as hidden and without a text. A default of true again makes a missing
    // visibility fail.
    for (const char* name : {"L_uqeff", "L_ueff", "L_sn1", "L_sn2", "L_sn3"}) {
        EXPECT_EQ(Shown(off, name).value(Q("visible")).toBool(true), false) << name;
        EXPECT_FALSE(Shown(off, name).contains(Q("text"))) << name;
    }
}

TEST_F(PageApi, AViewDrawnAndTakenAwayAgainRepaintsTheSamePixels) {
    // Full copies are compared, not addresses. Every pixel must return to its former value, so a
    // redraw may leave nothing of the view behind.
    const std::vector<std::uint8_t> without = PixelsOf(last_);
    const std::vector<std::uint8_t> with = PixelsOf(Parsed(kv_select("CB_1", 1)));
    EXPECT_NE(with, without);
    EXPECT_EQ(PixelsOf(Parsed(kv_select("CB_1", 0))), without);
}

TEST_F(PageApi, GridBoxesAndTimeRange) {
    // With the sample grid off, the description still names the other grid, that of the possible
    // signal values.
    const QJsonObject sampleless = Parsed(kv_select("CB_tabt", 0));
    EXPECT_EQ(Shown(sampleless, "CB_tabt").value(Q("checked")).toBool(true), false);
    EXPECT_TRUE(Member(sampleless, "state")
                    .value(Q("description"))
                    .toString()
                    .contains(Q(" Raster: mögliche Signalwerte. ")));
    // Builds on the call before it: now both grids are off, and the description must not mention a
    // grid at all.
    const QJsonObject gridless = Parsed(kv_select("CB_udisk", 0));
    EXPECT_EQ(Shown(gridless, "CB_udisk").value(Q("checked")).toBool(true), false);
    EXPECT_FALSE(
        Member(gridless, "state").value(Q("description")).toString().contains(Q("Raster")));

    // The first item stands for half a millisecond, item 1 for 1 ms and the last, item 10, for 10
    // ms. The number is padded to six characters, so the captions are equally long.
    for (const auto& [item, caption] : std::vector<std::pair<int, const char*>>{
             {0, "t max =  0.500 ms"}, {1, "t max =  1.000 ms"}, {10, "t max = 10.000 ms"}}) {
        const QJsonObject answer = Parsed(kv_select("CB_tmax", item));
        EXPECT_EQ(Shown(answer, "CB_tmax").value(Q("selected")).toInt(), item);
        EXPECT_EQ(Shown(answer, "P_tmax").value(Q("text")).toString(), Q(caption));
        // The panel's place is sent along with its caption and is the same for short and long
        // ranges.
        EXPECT_EQ(Shown(answer, "P_tmax").value(Q("x")).toInt(), 720);
    }
}

// 5 V + 10 V reach beyond U max = 12 V.
TEST_F(PageApi, TheOverdrivePanelKeepsTheMarkingsColour) {
    const QJsonObject overdriven = Parsed(kv_enter("E_u0", "5"));
    // The colour #ff7800 is 255, 120, 0. Comparing the whole object also shows that no other
    // property, such as a text, is sent for the panel.
    EXPECT_EQ(Shown(overdriven, "P_ueber"),
              QJsonObject({{"name", "P_ueber"}, {"visible", true}, {"colour", "#ff7800"}}));
    EXPECT_TRUE(Member(overdriven, "state")
                    .value(Q("description"))
                    .toString()
                    .endsWith(Q("AD-Wandler übersteuert!")));
    // 0 V + 10 V stays within 12 V, so the panel goes, but its colour is still sent and not reset.
    const QJsonObject calm = Parsed(kv_enter("E_u0", "0"));
    EXPECT_EQ(Shown(calm, "P_ueber"),
              QJsonObject({{"name", "P_ueber"}, {"visible", false}, {"colour", "#ff7800"}}));
}

TEST_F(PageApi, WhatIsNoActionChangesNothing) {
    const TSignalModel before = web::PageModel();
    // Unknown names, items just outside a list, a tick that is neither 0 nor 1, controls of the
    // wrong kind for the call, broken JSON, JSON with text after it, and null pointers. Each
    // answer is copied into a string at once, so the checks do not depend on how long the returned
    // pointer stays valid.
    for (const std::string& json :
         {std::string(kv_select("CB_none", 1)), std::string(kv_select("CB_nbit", 12)),
          std::string(kv_select("CB_n", -1)), std::string(kv_select("CB_tmax", 11)),
          std::string(kv_select("CB_1", 2)), std::string(kv_select("RG_unibip", 2)),
          std::string(kv_select("L_stufe", 0)), std::string(kv_select("E_u0", 1)),
          std::string(kv_enter("E_none", "1")), std::string(kv_enter("CB_nbit", "1")),
          std::string(kv_apply("no JSON")), std::string(kv_apply("[1]")),
          std::string(kv_apply(R"({"u0": )")), std::string(kv_apply(R"({"u0": "1"} x)")),
          std::string(kv_select(nullptr, 0)), std::string(kv_enter(nullptr, nullptr)),
          std::string(kv_apply(nullptr))}) {
        SCOPED_TRACE(json);
        const QJsonObject answer = Parsed(json.c_str());
        // Even such a call is answered with valid JSON: no outcomes, no state and no pixels.
        EXPECT_TRUE(Member(answer, "outcomes").isEmpty());
        EXPECT_TRUE(answer.value(Q("state")).isNull());
        EXPECT_EQ(answer.value(Q("pixels")).toInteger(), 0);
    }
    EXPECT_TRUE(SameModel(before, web::PageModel()));
}

TEST_F(PageApi, SettingsAsAWholeJudgeTheTextsInTurnThenTheSelections) {
    // The refused frequency does not stop the rest: the other settings are still applied. U max is
    // given as a number instead of a text, and the phase, not given, must have no outcome.
    const QJsonObject answer = Parsed(kv_apply(R"({"u0": "2", "f": "x", "umax": 13, "tmax": 0,
        "selection": 18, "resolution": 5})"));
    const QJsonObject outcomes = Member(answer, "outcomes");
    // QJsonObject returns its keys sorted, so this checks which fields were judged, not the order
    // in which that happened.
    EXPECT_EQ(QStringList(outcomes.keys()), QStringList({"E_f", "E_u0", "E_umax"}));
    EXPECT_EQ(Member(outcomes, "E_u0").value(Q("text")).toString(), Q(" 2.000"));
    EXPECT_EQ(Member(outcomes, "E_f").value(Q("verdict")).toInt(), 2);
    EXPECT_EQ(Member(outcomes, "E_f").value(Q("text")).toString(), Q("x"));
    EXPECT_EQ(Member(outcomes, "E_umax").value(Q("text")).toString(), Q("  13.0000"));
    EXPECT_TRUE(web::PageModel().Uo == 2);
    // The refused "x" leaves the frequency at the value it had before.
    EXPECT_TRUE(web::PageModel().Freq == 200);
    EXPECT_EQ(Shown(answer, "P_tmax").value(Q("text")).toString(), Q("t max =  0.500 ms"));
    // The selection 18 is 16 + 2, the bits of CB_quant1 and CB_2, so exactly these are ticked here
    // and CB_1 is not.
    EXPECT_EQ(Shown(answer, "CB_2").value(Q("checked")).toBool(), true);
    EXPECT_EQ(Shown(answer, "CB_quant1").value(Q("checked")).toBool(), true);
    EXPECT_EQ(Shown(answer, "CB_1").value(Q("checked")).toBool(true), false);
    // 7 bits: no notice from settings applied as a whole, the level-grid controls gone at once.
    EXPECT_EQ(Shown(answer, "CB_nbit").value(Q("selected")).toInt(), 5);
    EXPECT_TRUE(Member(answer, "state").value(Q("notice")).isNull());
    EXPECT_EQ(Shown(answer, "L_qrast").value(Q("visible")).toBool(true), false);

    // Only refused texts: nothing recomputed or repainted.
    const QJsonObject refused = Parsed(kv_apply(R"({"f": "x", "phi": "999"})"));
    // Both entries are refused, and each still gets its own verdict: the 999 for the phase is a
    // number, but outside the range.
    EXPECT_EQ(Member(Member(refused, "outcomes"), "E_phi").value(Q("verdict")).toInt(), 3);
    EXPECT_TRUE(refused.value(Q("state")).isNull());
    EXPECT_EQ(refused.value(Q("pixels")).toInteger(), 0);
    // Nothing at all: the state as it is.
    EXPECT_TRUE(Parsed(kv_apply("{}")).value(Q("state")).isObject());
}

} // namespace
