#pragma once

// The command line of kvantolab-export read option by option: "--name value" or
// "--name=value", a switch alone. The reader of each option's value is the caller's.

#include "tables/option_table.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kvantolab {

// Applies an option's value (empty for a switch); the tool's message when it is refused.
using ApplyOption =
    std::function<std::optional<std::string>(const ExportOption& option, const std::string& value)>;

// Reads the arguments (without the program name) in order; the first refused argument ends the
// reading and its message comes back: a stray argument, an unknown option, a value for a switch,
// a missing value, or what `apply` says of the value.
std::optional<std::string> ReadOptionArguments(const std::vector<std::string>& args,
                                               const ApplyOption& apply);

} // namespace kvantolab
