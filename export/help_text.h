#pragma once

#include <string>

namespace kvantolab {

// The German help: every option with its bounds and default, the exit statuses and the
// layout of the CSV tables.
std::string HelpText();

// "kvantolab-export " and the version number.
std::string VersionText();

} // namespace kvantolab
