// The interface's JSON: typed texts answered so that a real parser reads them back, and the
// settings object of kv_apply read member by member.
#include "tests/web_api/answer_reading.h"
#include "web/api/settings_reader.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using namespace kvantolab::testing;
using kvantolab::web::PageSettings;
using kvantolab::web::ReadSettings;

// A refused text comes back in its field's outcome: whatever a user types, quotes, backslashes,
// control characters or bytes that are no UTF-8, the answer stays JSON and gives the text back
// (the bytes that are no UTF-8 as U+FFFD).
TEST(AnswerJson, TypedTextsComeBackInValidJson) {
    struct Case {
        std::string typed;
        QString shown;
    };
    for (const Case& c : {Case{"\"quoted\" and \\ back", QStringLiteral("\"quoted\" and \\ back")},
                          Case{"lines\nbroken\rtwice\tand tabbed",
                               QStringLiteral("lines\nbroken\rtwice\tand tabbed")},
                          Case{std::string("\x01\x1f x", 4), QString::fromUtf8("\x01\x1f x", 4)},
                          Case{"Aufl\xc3\xb6sung \xe2\x82\xac \xf0\x9d\x84\x9e",
                               QString::fromUtf8("Aufl\xc3\xb6sung \xe2\x82\xac \xf0\x9d\x84\x9e")},
                          Case{"1\xff"
                               "2\xc3",
                               QString::fromUtf8("1\xef\xbf\xbd"
                                                 "2\xef\xbf\xbd")}}) {
        const QJsonObject answer = Parsed(kv_enter("E_f", c.typed.c_str()));
        const QJsonObject outcome = Member(Member(answer, "outcomes"), "E_f");
        EXPECT_NE(outcome.value(Q("verdict")).toInt(), 0) << c.typed;
        EXPECT_EQ(outcome.value(Q("text")).toString(), c.shown) << c.typed;
    }
}

TEST(SettingsReader, ReadsEachMemberOfItsType) {
    const std::optional<PageSettings> settings = ReadSettings(
        R"( { "u0": "-1,5", "us": 10, "f": "0.2\u00e4", "phi": "\ud834\udd1e",
              "umax": "1\"2", "resolution": 11, "bipolar": false, "tmax": 0,
              "selection": 63, "levelGrid": true, "sampleGrid": false, "other": null } )");
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->u0, "-1,5");
    EXPECT_EQ(settings->us, "10");
    EXPECT_EQ(settings->f, "0.2\xC3\xA4");
    EXPECT_EQ(settings->phi, "\xF0\x9D\x84\x9E");
    EXPECT_EQ(settings->umax, "1\"2");
    EXPECT_EQ(settings->resolution, 11);
    EXPECT_EQ(settings->bipolar, false);
    EXPECT_EQ(settings->tmax, 0);
    EXPECT_EQ(settings->selection, 63);
    EXPECT_EQ(settings->levelGrid, true);
    EXPECT_EQ(settings->sampleGrid, false);
}

TEST(SettingsReader, LeavesOutAMemberOfAnotherType) {
    const std::optional<PageSettings> settings =
        ReadSettings(R"({"u0": true, "resolution": "2", "tmax": 1.5, "bipolar": 1, "f": null})");
    ASSERT_TRUE(settings);
    EXPECT_FALSE(settings->u0);
    EXPECT_FALSE(settings->resolution);
    EXPECT_FALSE(settings->tmax);
    EXPECT_FALSE(settings->bipolar);
    EXPECT_FALSE(settings->f);
    EXPECT_TRUE(ReadSettings("{}"));
}

TEST(SettingsReader, RefusesWhatIsNoObjectOfPlainMembers) {
    for (const char* json : {"", "[]", "{", "{\"u0\" 1}", "{\"u0\":}", "{\"u0\":1,}",
                             "{\"u0\": [1]}", "{\"u0\": {}}", "{} x", "{\"u0\": \"\\ud834\"}",
                             "{\"u0\": \"\\q\"}", "{\"u0\": \"a\nb\"}", "{u0: 1}", "{\"u0\": tru}"})
        EXPECT_FALSE(ReadSettings(json)) << json;
}

} // namespace
