// The C interface of the tab "Abtastung" in the page's module: its field "f =" judged as the
// window judges its fields, and the words of the window's model the tab's computation starts
// from (the station's worker computes it). Each answers with one JSON text (UTF-8, owned by the
// module, valid until the next call).
#include "web/api/json.h"
#include "web/api/kv_export.h"
#include "web/api/page_state.h"
#include "web/station/sampling_parameters.h"
#include "web/station/station_parameters.h"

#include "layout/window_texts.h"
#include "model/sampling_entry.h"

#include <string>

namespace {

using namespace kvantolab;

const char* Hand(std::string json) {
    static std::string handed;
    handed = std::move(json);
    return handed.c_str();
}

// The page breaks lines at "\n" where the core's messages break them at carriage returns.
std::string Lines(std::string text) {
    for (char& c : text)
        if (c == '\r')
            c = '\n';
    return text;
}

} // namespace

// The field's text judged as the window judges its fields, within 0.1 ... 20 kHz:
// {"verdict", "text" (the field's text afterwards), "message", "kind" (-1 accepted, else the
// message box's kind), "title", "hz" (accepted: "#" and the hex digits of f in Hz, else "")}.
KV_EXPORT const char* kv_sampling_entry(const char* text) {
    const SamplingFrequencyEntry entry = JudgeSamplingFrequency(text != nullptr ? text : "");
    const bool accepted = entry.outcome.verdict == EntryVerdict::Accepted;
    const web::Json json = {
        {"verdict", static_cast<int>(entry.outcome.verdict)},
        {"text", accepted ? entry.outcome.fieldText : std::string(text != nullptr ? text : "")},
        {"message", accepted ? std::string() : Lines(entry.outcome.message)},
        {"kind", accepted ? -1 : static_cast<int>(MessageKind::Error)},
        {"title", accepted ? "" : MessageTitle(MessageKind::Error)},
        {"hz", accepted ? web::HexOfReal(entry.hz) : std::string()}};
    return Hand(web::JsonText(json));
}

// After a redraw of the window: {"words" (the model's words of the tab's parameter text,
// web/station/sampling_parameters.h), "fieldText" (the window's f as the tab's field shows it
// while no value was typed there)}.
KV_EXPORT const char* kv_sampling_window() {
    const TSignalModel& model = web::PageModel();
    const web::Json json = {{"words", web::SamplingModelText(model)},
                            {"fieldText", SamplingFrequencyText(model.Freq)}};
    return Hand(web::JsonText(json));
}
