/*
 * Chooses by field first and verdict second, so U max takes its text from the model even after a
 * refused entry.
 */
#include "layout/judged_field_text.h"

#include "model/converter.h"

namespace kvantolab {

std::string JudgedFieldText(const TSignalModel& model, EntryField field,
                            const EntryOutcome& outcome, std::string_view typed) {
    if (field == EntryField::Umax)
        return MakeConverterTexts(model).umax;
    if (outcome.verdict == EntryVerdict::Accepted)
        return outcome.fieldText;
    return std::string(typed);
}

} // namespace kvantolab
