#pragma once

// The answers of the page's C interface as JSON: the outcomes of the typed texts, the window
// state after the redraw and the address of the diagram's pixels in the module's memory.

#include "web/api/json.h"
#include "web/api/page.h"

#include <string>

namespace kvantolab::web {

// {"outcomes": {...}, "state": null | {...}, "pixels": 0 | address, "station": null | text};
// line breaks as "\n".
Json AnswerObject(const Answer& answer);
std::string AnswerJson(const Answer& answer);

} // namespace kvantolab::web
