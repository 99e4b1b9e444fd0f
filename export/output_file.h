#pragma once

#include <string>
#include <string_view>

namespace kvantolab {

// Writes the data to a temporary file beside `path` and renames it to `path` once it is whole,
// so that a failure never leaves a half-written file. Returns an empty text on success, else a
// German message naming the file.
std::string WriteFileAtomically(const std::string& path, std::string_view data);

} // namespace kvantolab
