#pragma once

#include <string>

namespace kvantolab {

// The section OPTIONEN of the manual page kvantolab-export.1 in groff, made from the option
// table: a subsection per group, a tagged paragraph per option with the help's words. The page
// in the source tree holds this text; a test compares the two.
std::string ManualOptionsSection();

} // namespace kvantolab
