#pragma once

// What an entry field shows once its typed text has been judged (model/entry_check.h).

#include "model/entry_check.h"
#include "model/signal_model.h"

#include <string>
#include <string_view>

namespace kvantolab {

// Accepted, the field shows the number text of its value; refused, the typed text stays to be
// corrected. U max shows its stored value again either way, in the converter's pattern. Reads
// the model as the judging (and, for an accepted text, the redraw after it) left it.
std::string JudgedFieldText(const TSignalModel& model, EntryField field,
                            const EntryOutcome& outcome, std::string_view typed);

} // namespace kvantolab
