/*
 * Builds JSON by appending to one string, while a stack with one flag per open object or array
 * decides where commas go. Values, keys and opening brackets pass through Separate first; closing
 * brackets only drop their level's flag. The caller has to pair the Begin and End calls and write
 * a Key before each member's value.
 */
#include "web/api/json_writer.h"

#include <cstdio>

namespace kvantolab::web {

std::string JsonText(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        switch (c) {
        case '"':
            quoted += "\\\"";
            break;
        case '\\':
            quoted += "\\\\";
            break;
        case '\n':
            quoted += "\\n";
            break;
        case '\r':
            quoted += "\\r";
            break;
        case '\t':
            quoted += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x",
                              static_cast<unsigned>(static_cast<unsigned char>(c)));
                quoted += escaped;
            } else {
                // Bytes of UTF-8 sequences go through as they are.
                quoted += c;
            }
        }
    }
    return quoted + '"';
}

void JsonWriter::Separate() {
    // The comma, if one was due, went before the key, so the key's value takes none.
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (hasMembers_.empty())
        return;
    // In [1,2] the flag is false at 1 and true at 2, so only 2 gets a comma.
    if (hasMembers_.back())
        json_ += ',';
    hasMembers_.back() = true;
}

JsonWriter& JsonWriter::BeginObject() {
    Separate();
    json_ += '{';
    hasMembers_.push_back(false);
    return *this;
}

JsonWriter& JsonWriter::EndObject() {
    json_ += '}';
    // BeginObject already marked the enclosing level as non-empty, so only this object's own flag
    // goes.
    hasMembers_.pop_back();
    return *this;
}

JsonWriter& JsonWriter::BeginArray() {
    Separate();
    json_ += '[';
    hasMembers_.push_back(false);
    return *this;
}

JsonWriter& JsonWriter::EndArray() {
    json_ += ']';
    hasMembers_.pop_back();
    return *this;
}

JsonWriter& JsonWriter::Key(std::string_view name) {
    Separate();
    json_ += JsonText(name);
    json_ += ':';
    afterKey_ = true;
    return *this;
}

JsonWriter& JsonWriter::Text(std::string_view text) {
    Separate();
    json_ += JsonText(text);
    return *this;
}

JsonWriter& JsonWriter::Integer(std::int64_t value) {
    Separate();
    json_ += std::to_string(value);
    return *this;
}

JsonWriter& JsonWriter::Unsigned(std::uint64_t value) {
    Separate();
    json_ += std::to_string(value);
    return *this;
}

JsonWriter& JsonWriter::Bool(bool value) {
    Separate();
    json_ += value ? "true" : "false";
    return *this;
}

JsonWriter& JsonWriter::Null() {
    Separate();
    json_ += "null";
    return *this;
}

} // namespace kvantolab::web
