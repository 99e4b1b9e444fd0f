// kv_start: the window's title and sizes, the layout rows with the legends expanded, the focus
// rules and the answer for the start state, as one valid JSON text.
#include "answer_reading.h"

#include "layout/layout_rows.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>

#include <set>
#include <vector>

namespace {

using namespace kvantolab;
using namespace kvantolab::testing;

// The 18 names stand in the order in which the focus moves, and the ring is compared as a list, so
// swapping two of them fails the test. CB_2 does come before CB_1.
const QStringList kRing{"E_u0",      "E_us",    "E_f",  "E_phi",   "CB_tmax",  "RG_unibip",
                        "E_umax",    "CB_nbit", "CB_n", "CB_tabt", "CB_udisk", "CB_quant1",
                        "CB_quant2", "CB_2",    "CB_1", "CB_3",    "CB_4",     "B_ende"};

// An element that is no string becomes an empty text instead of being dropped, so the list keeps
// the array's length and a comparison shows the wrong place.
QStringList Texts(const QJsonArray& array) {
    QStringList texts;
    for (const QJsonValue& value : array)
        texts << value.toString();
    return texts;
}

// Returns the first row of that name. A missing row is recorded as a failure without ending the
// test; the empty object then yields undefined members, for which isNull() is false, so the null
// checks below fail as well.
QJsonObject RowNamed(const QJsonArray& rows, const char* name) {
    for (const QJsonValue& row : rows)
        if (row.toObject().value(Q("name")).toString() == Q(name))
            return row.toObject();
    ADD_FAILURE() << "no row " << name;
    return {};
}

// One kv_start answer is read in three parts: the window's fixed data with the focus rules, the
// layout rows, and the nested "answer", which has the form of the other calls' answers and so can
// be read with Shown. The fixture has applied the start settings before, so the expected state
// does not hang on what an earlier test left.
TEST_F(PageApi, StartGivesTheWindowItsRowsFocusRulesAndState) {
    const QJsonObject start = Parsed(kv_start());
    // The text is compared exactly: the run of spaces before the line break of the literal and the
    // single space at the end belong to the title.
    EXPECT_EQ(start.value(Q("title")).toString(),
              Q("PROGRAMM  KVANTOLAB    U ( t ) = Uo + | Us | * sin ( 2 * pi * f * t + phi )      "
                "ZARNOVEK  QUENDRIX  STAND 06.09.2015 VERSION 02.00 "));
    EXPECT_EQ(Member(start, "client").value(Q("width")).toInt(), 1002);
    EXPECT_EQ(Member(start, "client").value(Q("height")).toInt(), 674);
    EXPECT_EQ(Member(start, "diagram").value(Q("name")).toString(), Q("Diagramm"));
    // kPixelBytes is built from the same 820 x 595. If the diagram's size changes, that constant
    // has to change too, because PixelsOf copies that many bytes from the address.
    EXPECT_EQ(Member(start, "diagram").value(Q("width")).toInt(), 820);
    EXPECT_EQ(Member(start, "diagram").value(Q("height")).toInt(), 595);
    EXPECT_EQ(Texts(start.value(Q("messageTitles")).toArray()),
              QStringList({"Fehler", "Informationen"}));

    const QJsonObject focus = Member(start, "focus");
    EXPECT_EQ(Texts(focus.value(Q("ring")).toArray()), kRing);
    const QStringList takers = Texts(focus.value(Q("pressTakers")).toArray());
    EXPECT_EQ(std::set<QString>(takers.begin(), takers.end()),
              std::set<QString>(kRing.begin(), kRing.end()));
    // The sets above ignore order and repeats; with the equal count of 18, a name listed twice is
    // ruled out too.
    EXPECT_EQ(takers.size(), kRing.size());
    EXPECT_TRUE(focus.value(Q("enterMovesAsTab")).toBool());

    const QJsonArray rows = start.value(Q("rows")).toArray();
    // The table's rows with the six legends (panel, heading, box) in the place of theirs.
    EXPECT_EQ(static_cast<std::size_t>(rows.size()), kLayoutRows.size() - 1 + 18);
    for (const QJsonValue& value : rows) {
        const QJsonObject row = value.toObject();
        // contains is true for a member that is null, so each row must carry the full set of
        // members even where one does not apply. The later reads rely on this, since toInt would
        // also give 0 for a missing viewBit.
        for (const char* member : {"name", "parent", "kind", "x", "y", "width", "height", "text",
                                   "colour", "textColour", "tab", "selected", "accessibleName",
                                   "itemNames", "items", "keyboard", "viewBit", "group"})
            EXPECT_TRUE(row.contains(Q(member)))
                << row.value(Q("name")).toString().toStdString() << " " << member;
    }
    // The groups in the order a narrow screen shows them; each row names one of them or, a
    // frame of the window's arrangement, none.
    const QStringList groups = Texts(start.value(Q("groups")).toArray());
    EXPECT_EQ(groups,
              (QStringList{Q("diagram"), Q("signal"), Q("timeRange"), Q("sampling"), Q("converter"),
                           Q("views"), Q("grids"), Q("figures"), Q("end")}));
    EXPECT_EQ(RowNamed(rows, "E_u0").value(Q("group")).toString(), Q("signal"));
    EXPECT_EQ(RowNamed(rows, "CB_2").value(Q("group")).toString(), Q("views"));
    EXPECT_TRUE(RowNamed(rows, "P_ut").value(Q("group")).isNull());
    for (const QJsonValue& value : rows) {
        const QJsonValue group = value.toObject().value(Q("group"));
        // A row without the member would fail here: its value is undefined, not null, and its
        // empty text is in no group.
        EXPECT_TRUE(group.isNull() || groups.contains(group.toString()));
    }
    // A field that takes negative numbers gets the full keyboard.
    for (const auto& [field, keyboard] :
         std::vector<std::pair<const char*, const char*>>{{"E_u0", "text"},
                                                          {"E_us", "decimal"},
                                                          {"E_f", "decimal"},
                                                          {"E_phi", "text"},
                                                          {"E_umax", "decimal"}})
        EXPECT_EQ(RowNamed(rows, field).value(Q("keyboard")).toString(), Q(keyboard)) << field;
    const QJsonObject box = RowNamed(rows, "CB_1");
    EXPECT_EQ(box.value(Q("kind")).toString(), Q("check"));
    EXPECT_EQ(box.value(Q("parent")).toString(), Q("Panel4"));
    EXPECT_EQ(box.value(Q("viewBit")).toInt(), 1);
    EXPECT_EQ(box.value(Q("selected")).toInt(), 1);
    EXPECT_EQ(box.value(Q("textColour")).toString(), Q("#000000"));
    EXPECT_EQ(box.value(Q("accessibleName")).toString(),
              Q("Wertkontinuierliches, zeitkontinuierliches Signal U(t)"));
    EXPECT_TRUE(box.value(Q("keyboard")).isNull());
    EXPECT_EQ(RowNamed(rows, "CB_quant1").value(Q("viewBit")).toInt(), 16);
    EXPECT_EQ(RowNamed(rows, "Panel4").value(Q("colour")).toString(), Q("#00ff00"));
    EXPECT_TRUE(RowNamed(rows, "Panel4").value(Q("textColour")).isNull());
    EXPECT_TRUE(RowNamed(rows, "Label11").value(Q("accessibleName")).isNull());
    EXPECT_EQ(RowNamed(rows, "E_u0").value(Q("viewBit")).toInt(), 0);
    EXPECT_EQ(Texts(RowNamed(rows, "RG_unibip").value(Q("itemNames")).toArray()),
              QStringList({"Bipolares Signal", "Unipolares Signal"}));
    const QStringList bits = Texts(RowNamed(rows, "CB_nbit").value(Q("items")).toArray());
    // Stops the test on a wrong count, since front() and back() must not be called on an empty
    // list.
    ASSERT_EQ(bits.size(), 12);
    EXPECT_EQ(bits.front(), Q("   2 Bit"));
    EXPECT_EQ(bits.back(), Q(" 24 Bit"));

    const QJsonObject answer = Member(start, "answer");
    EXPECT_NE(PixelAddress(answer), nullptr);
    EXPECT_EQ(Shown(answer, "E_umax").value(Q("text")).toString(), Q("  12.0000"));
    // With 4 bits the range of -12 V to 12 V has 16 steps, so dU = 24 V / 16 = 1.5 V. The top
    // level is 12 V and the lowest lies 15 steps below it, 12 - 22.5 = -10.5 V. |dUq| is half a
    // step, 0.75 V.
    EXPECT_EQ(Shown(answer, "L_stufe").value(Q("text")).toString(), Q("dU =  1500.000 mV"));
    EXPECT_EQ(Shown(answer, "L_umin").value(Q("text")).toString(), Q("U min  =      -10.5000 V"));
    EXPECT_EQ(Shown(answer, "L_duq").value(Q("text")).toString(), Q("|dUq| =   750.000 mV"));
    EXPECT_EQ(Shown(answer, "L_aufl").value(Q("text")).toString(),
              Q("Wandler-Auflösung (inkl. VZ)"));
    const QJsonObject tmax = Shown(answer, "P_tmax");
    EXPECT_EQ(tmax.value(Q("text")).toString(), Q("t max =  5.000 ms"));
    EXPECT_EQ(tmax.value(Q("x")).toInt(), 720);
    EXPECT_EQ(tmax.value(Q("y")).toInt(), 543);
    EXPECT_EQ(Shown(answer, "P_tmin").value(Q("x")).toInt(), 30);
    // Compares the whole merged object, so a further member in the state of this control fails the
    // test as well; the order of the members does not matter.
    EXPECT_EQ(Shown(answer, "CB_udisk"),
              QJsonObject({{"name", "CB_udisk"}, {"visible", true}, {"checked", true}}));
    EXPECT_EQ(Shown(answer, "CB_tabt").value(Q("checked")).toBool(), true);
    // This is an index into the items, not a number of bits: 2 stands for 4 bits, as the
    // description below says.
    EXPECT_EQ(Shown(answer, "CB_nbit").value(Q("selected")).toInt(), 2);
    EXPECT_EQ(Shown(answer, "CB_tmax").value(Q("selected")).toInt(), 5);
    EXPECT_EQ(Shown(answer, "RG_unibip").value(Q("selected")).toInt(), 0);
    const QJsonObject state = Member(answer, "state");
    EXPECT_TRUE(state.value(Q("notice")).isNull());
    // The sentence sums up the start settings: selection 0 gives no view, and both grids are on.
    // The signal of 0 V offset and 10 V amplitude stays between -10 V and 10 V, inside the
    // converter's -10.5 V to 12 V.
    EXPECT_EQ(state.value(Q("description")).toString(),
              Q("Keine Darstellung eingeschaltet. Raster: Abtastzeitpunkte, mögliche "
                "Signalwerte. Zeitbereich 0 bis t max = 5.000 ms. Auflösung N = 4 Bit. "
                "AD-Wandler nicht übersteuert."));
}

} // namespace
