#pragma once

// The diagram's settings and the Messplatz's dither as the fragment of the page's address,
// "#bits=3&unipolar&views=U,U3&dither=tri":
// kvantolab-export's option names without their dashes, each with "=" and its value, a switch
// alone, the parts separated by "&", names and values percent-coded. Read by the same reader
// as the tool's options; an empty fragment is the window's start settings.

#include "tables/diagram_settings.h"

#include <string>
#include <string_view>
#include <vector>

namespace kvantolab {

struct LinkReading {
    // The start settings with every accepted part applied in the link's order.
    DiagramSettings settings;
    // The tool's message for each refused part (its setting kept), every message once, in the
    // order of the parts; lines separated by '\n'.
    std::vector<std::string> refusals;
};

// Reads a fragment, with or without its '#'. Empty parts ("&&") are passed over.
LinkReading ReadSettingsLink(std::string_view fragment);

// The refusal of a part whose name is an option of the tool but none of the link's settings.
std::string NotALinkSetting(std::string_view option);

// The fragment of the settings, '#' included: only what differs from the start settings, in the
// order of the tool's options; each number in the shortest text that reads back to the same
// value; "#" alone for the start settings.
std::string SettingsLink(const DiagramSettings& settings);

} // namespace kvantolab
