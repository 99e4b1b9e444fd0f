#pragma once

// A small JSON writer for the answers of the page's C interface: objects, arrays, texts (UTF-8,
// escaped as JSON needs), integers, truth values and null, with the commas put in by itself.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kvantolab::web {

class JsonWriter {
public:
    JsonWriter& BeginObject();
    JsonWriter& EndObject();
    JsonWriter& BeginArray();
    JsonWriter& EndArray();
    // The name of the next member of the open object.
    JsonWriter& Key(std::string_view name);

    JsonWriter& Text(std::string_view text);
    JsonWriter& Integer(std::int64_t value);
    JsonWriter& Unsigned(std::uint64_t value);
    JsonWriter& Bool(bool value);
    JsonWriter& Null();

    // The text written so far.
    const std::string& Json() const { return json_; }

private:
    // Puts the comma before a value or a key that follows another in its object or array.
    void Separate();

    std::string json_;
    std::vector<bool> hasMembers_; // one entry per open object or array
    bool afterKey_ = false;
};

// `text` as a JSON string, quotes included.
std::string JsonText(std::string_view text);

} // namespace kvantolab::web
