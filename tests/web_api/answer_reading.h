#pragma once

// The answers of the page's C interface read back as JSON by Qt's parser, which takes valid JSON
// only.

#include "web/api/kv_api.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace kvantolab::testing {

// The answer parsed; a text that is no JSON object fails the test.
QJsonObject Parsed(const char* json);

// Every member the entries named `name` of an array of shown controls give, merged.
QJsonObject ShownIn(const QJsonArray& controls, const char* name);
// The same, from an answer's state.controls.
QJsonObject Shown(const QJsonObject& answer, const char* name);

// The diagram's 820 x 595 RGBA pixels at the answer's address; none for address 0.
std::vector<std::uint8_t> PixelsOf(const QJsonObject& answer);
const std::uint8_t* PixelAddress(const QJsonObject& answer);

inline constexpr std::size_t kPixelBytes = 820 * 595 * 4;

inline QString Q(const char* text) {
    return QString::fromUtf8(text);
}

inline QJsonObject Member(const QJsonObject& object, const char* name) {
    return object.value(Q(name)).toObject();
}

// The window as it starts: the settings of a new window, applied as a whole.
inline constexpr const char* kStartSettings = R"({"u0": "0", "us": "10", "f": "0.2", "phi": "0",
    "umax": "12", "resolution": 2, "bipolar": true, "tmax": 5, "selection": 0, "levelGrid": true,
    "sampleGrid": true})";

// Each test starts from the window's start settings; the module's page lives on between tests.
class PageApi : public ::testing::Test {
protected:
    void SetUp() override { last_ = Parsed(kv_apply(kStartSettings)); }

    QJsonObject last_; // the answer of the start settings
};

} // namespace kvantolab::testing
