#pragma once

// The answers of the page's C interface read back as JSON by Qt's parser, which takes valid JSON
// only.

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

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

} // namespace kvantolab::testing
