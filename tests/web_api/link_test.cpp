// A link's settings through the page's C interface: kv_open_link shows them in place of the
// window's, every control anew, the refused parts' messages in "refusals"; every answer after a
// redraw carries the link of what it shows; kv_start offers the lesson examples.
#include "answer_reading.h"

#include <QJsonArray>
#include <QJsonObject>

#include <string>

namespace {

using namespace kvantolab;
using namespace kvantolab::testing;

const char* kHint = "\nAlle Optionen zeigt:  kvantolab-export --help";

TEST_F(PageApi, ALinkShowsItsSettingsAndTheRefusedPartsMessages) {
    const QJsonObject answer = Parsed(kv_open_link("#bits=3&unipolar&f=0,5&uo=11&farbe=rot"));
    const QJsonArray refusals = answer.value(Q("refusals")).toArray();
    ASSERT_EQ(refusals.size(), 2);
    EXPECT_EQ(refusals[0].toString(),
              Q("Ihre Eingabe   11   liegt ausserhalb des zulässigen Wertebereiches!\n"
                "                       -10.000 <= Zahl <= 10.000"));
    EXPECT_EQ(refusals[1].toString(), Q("Unbekannte Option: --farbe") + Q(kHint));
    EXPECT_EQ(answer.value(Q("link")).toString(), Q("#f=0.5&bits=3&unipolar"));
    EXPECT_EQ(Shown(answer, "E_f").value(Q("text")).toString(), Q(" 0.500"));
    // At their start values the fields show their start texts.
    EXPECT_EQ(Shown(answer, "E_u0").value(Q("text")).toString(), Q("0.000"));
    EXPECT_EQ(Shown(answer, "E_us").value(Q("text")).toString(), Q("10.000"));
    EXPECT_EQ(Shown(answer, "CB_nbit").value(Q("selected")).toInt(), 1);
    EXPECT_EQ(Shown(answer, "CB_n").value(Q("selected")).toInt(), 1);
    EXPECT_EQ(Shown(answer, "RG_unibip").value(Q("selected")).toInt(), 1);
    EXPECT_NE(PixelAddress(answer), nullptr);

    // A user's change afterwards: the link follows.
    EXPECT_EQ(Parsed(kv_enter("E_f", "2")).value(Q("link")).toString(), Q("#f=2&bits=3&unipolar"));
    EXPECT_TRUE(Parsed(kv_enter("E_f", "abc")).value(Q("link")).isNull());
}

TEST_F(PageApi, ALinkCarriesTheMessplatzsDither) {
    const QJsonObject answer = Parsed(kv_open_link("dither=tri&bits=3"));
    EXPECT_TRUE(answer.value(Q("refusals")).toArray().isEmpty());
    EXPECT_EQ(answer.value(Q("dither")).toString(), Q("tri"));
    EXPECT_EQ(answer.value(Q("link")).toString(), Q("#bits=3&dither=tri"));
    // The dither stays with the next redraw's link.
    EXPECT_EQ(Parsed(kv_enter("E_f", "2")).value(Q("link")).toString(),
              Q("#f=2&bits=3&dither=tri"));

    // Chosen in the Messplatz: only the link comes back, nothing redrawn.
    const QJsonObject chosen = Parsed(kv_set_dither("rect"));
    EXPECT_EQ(chosen.value(Q("link")).toString(), Q("#f=2&bits=3&dither=rect"));
    EXPECT_TRUE(chosen.value(Q("state")).isNull());
    EXPECT_TRUE(chosen.value(Q("station")).isNull());
    EXPECT_TRUE(chosen.value(Q("dither")).isNull());
    EXPECT_EQ(Parsed(kv_set_dither("none")).value(Q("link")).toString(), Q("#f=2&bits=3"));
    // A word that is no dither changes nothing.
    EXPECT_TRUE(Parsed(kv_set_dither("<b>")).value(Q("link")).isNull());
    EXPECT_EQ(Parsed(kv_enter("E_f", "3")).value(Q("link")).toString(), Q("#f=3&bits=3"));

    // A refused dither keeps the start value, with the tool's message; the answer names it.
    const QJsonObject refused = Parsed(kv_open_link("dither=xyz"));
    const QJsonArray refusals = refused.value(Q("refusals")).toArray();
    ASSERT_EQ(refusals.size(), 1);
    EXPECT_EQ(refusals[0].toString(), Q("Ihre Eingabe   xyz   ist keine zulässige Art von Dither!\n"
                                        "Zulässig: none, rect, tri"));
    EXPECT_EQ(refused.value(Q("dither")).toString(), Q("none"));
    EXPECT_EQ(refused.value(Q("link")).toString(), Q("#"));
}

TEST_F(PageApi, AnEmptyLinkIsTheStartOfTheWindow) {
    const std::vector<std::uint8_t> start =
        PixelsOf(Parsed(kv_start()).value(Q("answer")).toObject());
    Parsed(kv_open_link("views=all&bits=12&uo=3"));
    const QJsonObject answer = Parsed(kv_open_link(""));
    EXPECT_TRUE(answer.value(Q("refusals")).toArray().isEmpty());
    EXPECT_EQ(answer.value(Q("link")).toString(), Q("#"));
    EXPECT_EQ(Shown(answer, "E_u0").value(Q("text")).toString(), Q("0.000"));
    EXPECT_EQ(Shown(answer, "CB_nbit").value(Q("selected")).toInt(), 2);
    EXPECT_EQ(PixelsOf(answer), start);
}

TEST_F(PageApi, AHostileLinkGivesValidJsonWithItsTextsAsText) {
    const QJsonObject markup = Parsed(kv_open_link("%3Cscript%3Ealert(1)%3C/script%3E"));
    EXPECT_EQ(markup.value(Q("refusals")).toArray()[0].toString(),
              Q("Unbekannte Option: --<script>alert(1)</script>") + Q(kHint));
    const QJsonObject bytes = Parsed(kv_open_link("%FF%FE=1&us=%00"));
    const QJsonArray refusals = bytes.value(Q("refusals")).toArray();
    ASSERT_EQ(refusals.size(), 2);
    EXPECT_TRUE(refusals[0].toString().startsWith(Q("Unbekannte Option: --\uFFFD")));
    EXPECT_TRUE(refusals[1].toString().startsWith(Q("Ihre Eingabe   ")));
}

TEST(PageStart, OffersTheLessonExamples) {
    const QJsonArray examples = Parsed(kv_start()).value(Q("examples")).toArray();
    ASSERT_EQ(examples.size(), 6);
    EXPECT_EQ(examples[0].toObject().value(Q("title")).toString(), Q("Grundeinstellung"));
    for (const auto& example : examples) {
        const QJsonObject opened =
            Parsed(kv_open_link(example.toObject().value(Q("link")).toString().toUtf8().data()));
        EXPECT_TRUE(opened.value(Q("refusals")).toArray().isEmpty());
        EXPECT_EQ(opened.value(Q("link")).toString(),
                  example.toObject().value(Q("link")).toString());
        EXPECT_FALSE(example.toObject().value(Q("sentence")).toString().isEmpty());
    }
}

} // namespace
