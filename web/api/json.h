#pragma once

// The JSON of the page's C interface: nlohmann's, its members in the order written.

#include <nlohmann/json.hpp>

#include <string>

namespace kvantolab::web {

using Json = nlohmann::ordered_json;

// The compact text of `json`, UTF-8; bytes of a typed text that are no UTF-8 become U+FFFD, so
// that every answer is JSON.
inline std::string JsonText(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace kvantolab::web
