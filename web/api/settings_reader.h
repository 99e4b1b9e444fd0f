#pragma once

// The settings that the page hands to kv_apply as a JSON object, read member by member.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kvantolab::web {

// Every member is optional; a member of another type than its own is left out, and so is a
// member of another name.
struct PageSettings {
    // The typed texts of the entry fields (a JSON number is taken as typed).
    std::optional<std::string> u0;
    std::optional<std::string> us;
    std::optional<std::string> f;
    std::optional<std::string> phi;
    std::optional<std::string> umax;
    std::optional<std::int64_t> resolution; // item of the resolution lists
    std::optional<bool> bipolar;
    std::optional<std::int64_t> tmax;      // item of the time-range list
    std::optional<std::int64_t> selection; // the views' bits
    std::optional<bool> levelGrid;
    std::optional<bool> sampleGrid;
};

// The settings in `json`, one JSON object whose members are texts, numbers, truth values or
// null; none when `json` is not such an object.
std::optional<PageSettings> ReadSettings(std::string_view json);

} // namespace kvantolab::web
