/*
 * Turns the page's JSON settings into a PageSettings in which whatever is missing stays unset.
 * ReadSettings first judges the text as a whole, then hands each member it knows by name to the
 * converter of its kind. Two failures are kept apart: a broken text or a nested value discards
 * everything, while a plain value of the wrong type leaves just its own field empty.
 */
#include "web/api/settings_reader.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>

namespace kvantolab::web {

namespace {

using Json = nlohmann::json;

// A typed text: a JSON text, or a number taken as typed in its shortest form ("0.5", "10").
std::optional<std::string> TypedText(const Json& value) {
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_number())
        return value.dump();
    return std::nullopt;
}

std::optional<std::int64_t> WholeNumber(const Json& value) {
    // The parser stores whole numbers without a minus sign as unsigned, and is_number_integer()
    // holds for those too, so this case must come first: 9223372036854775808 would otherwise come
    // out negative instead of as none.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            return std::nullopt;
        return static_cast<std::int64_t>(number);
    }
    if (value.is_number_integer())
        return value.get<std::int64_t>();
    // A number written with a fraction, such as 3.0, is not taken as whole either.
    return std::nullopt;
}

std::optional<bool> Truth(const Json& value) {
    if (!value.is_boolean())
        return std::nullopt;
    return value.get<bool>();
}

// A member's value must be a text, a number, a truth value or null.
bool IsPlain(const Json& value) {
    return value.is_string() || value.is_number() || value.is_boolean() || value.is_null();
}

} // namespace

std::optional<PageSettings> ReadSettings(std::string_view json) {
    // Without exceptions: a text that is no JSON reads as discarded.
    const Json read = Json::parse(json.begin(), json.end(), nullptr, false);
    if (read.is_discarded() || !read.is_object())
        return std::nullopt;
    PageSettings settings;
    for (const auto& [name, value] : read.items()) {
        // Tested before the name, so that an array or object under an unknown name also rejects
        // the whole text.
        if (!IsPlain(value))
            return std::nullopt;
        if (name == "u0")
            settings.u0 = TypedText(value);
        else if (name == "us")
            settings.us = TypedText(value);
        else if (name == "f")
            settings.f = TypedText(value);
        else if (name == "phi")
            settings.phi = TypedText(value);
        else if (name == "umax")
            settings.umax = TypedText(value);
        else if (name == "resolution")
            settings.resolution = WholeNumber(value);
        else if (name == "bipolar")
            settings.bipolar = Truth(value);
        else if (name == "tmax")
            settings.tmax = WholeNumber(value);
        else if (name == "selection")
            settings.selection = WholeNumber(value);
        else if (name == "levelGrid")
            settings.levelGrid = Truth(value);
        else if (name == "sampleGrid")
            settings.sampleGrid = Truth(value);
    }
    return settings;
}

} // namespace kvantolab::web
