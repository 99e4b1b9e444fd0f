// The interface's own JSON: texts written so that a real parser reads them back unchanged, and
// the settings object of kv_apply read member by member.
#include "web/api/json_writer.h"
#include "web/api/settings_reader.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using kvantolab::web::JsonWriter;
using kvantolab::web::PageSettings;
using kvantolab::web::ReadSettings;

TEST(JsonWriter, TextsReadBackUnchanged) {
    for (const std::string& text :
         {std::string("plain"), std::string("\"quoted\" and \\ back"),
          std::string("lines\nbroken\rtwice\tand tabbed"), std::string("\x01\x1f controls", 11),
          std::string("Auflösung 24 Bit, 5 € and \xF0\x9D\x84\x9E"), std::string()}) {
        JsonWriter json;
        json.BeginObject().Key("text").Text(text).Key("list").BeginArray();
        json.Integer(-3).Unsigned(4000000000U).Bool(false).Null().EndArray().EndObject();
        QJsonParseError error{};
        const QJsonDocument read =
            QJsonDocument::fromJson(QByteArray::fromStdString(json.Json()), &error);
        ASSERT_EQ(error.error, QJsonParseError::NoError) << json.Json();
        EXPECT_EQ(read.object().value(QStringLiteral("text")).toString().toStdString(), text);
        const QJsonArray list = read.object().value(QStringLiteral("list")).toArray();
        ASSERT_EQ(list.size(), 4);
        EXPECT_EQ(list[0].toInteger(), -3);
        EXPECT_EQ(list[1].toInteger(), 4000000000);
        EXPECT_EQ(list[2].toBool(true), false);
        EXPECT_TRUE(list[3].isNull());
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
