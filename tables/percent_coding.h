#pragma once

// The percent coding of an address's fragment: "%HH" for a byte that may not stand there as it
// is.

#include <string>
#include <string_view>

namespace kvantolab {

// Every "%HH" (two hexadecimal digits, either case) read as its byte; any other byte, a '%'
// without two hexadecimal digits after it too, stays as it is.
std::string PercentDecoded(std::string_view text);

// The text with every byte but the letters, digits and "-._~,:" written as "%HH".
std::string PercentEncoded(std::string_view text);

} // namespace kvantolab
