/*
 * Turns an Answer into a single JSON object for the page. AnswerObject gathers the judged entries
 * by field name, the window state and the optional extras, and AnswerJson writes the result as
 * text. The state joins the redraw's controls with the selections they do not already contain, and
 * message texts get their line breaks converted on the way.
 */
#include "web/api/answer_json.h"

#include "layout/window_texts.h"

#include <cstdint>
#include <cstdio>
#include <string_view>

namespace kvantolab::web {

namespace {

// The page breaks lines at "\n" where the core's messages break them at carriage returns.
std::string Lines(std::string_view text) {
    std::string lines(text);
    for (char& c : lines)
        if (c == '\r')
            c = '\n';
    return lines;
}

std::string CssColour(Rgb colour) {
    // Exactly "#", six hex digits and the closing zero: 255, 128, 0 becomes "#ff8000". The
    // two-digit padding keeps small values from shortening the text.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", colour.r, colour.g, colour.b);
    return text;
}

Json Outcome(const FieldOutcome& judged) {
    // An accepted entry keeps all its keys, but with an empty message and title and the kind -1
    // for no message.
    const bool accepted = judged.outcome.verdict == EntryVerdict::Accepted;
    return {{"verdict", static_cast<int>(judged.outcome.verdict)},
            {"text", judged.text},
            {"message", accepted ? std::string() : Lines(judged.outcome.message)},
            {"kind", accepted ? -1 : static_cast<int>(MessageKind::Error)},
            {"title", accepted ? "" : MessageTitle(MessageKind::Error)}};
}

Json Control(const ShownControl& shown) {
    Json json = {{"name", shown.name}};
    // A key is written only if the control holds that property; a missing key means no change,
    // unlike a key with an empty or zero value.
    if (shown.text)
        json["text"] = *shown.text;
    if (shown.visible)
        json["visible"] = *shown.visible;
    if (shown.place) {
        json["x"] = shown.place->x;
        json["y"] = shown.place->y;
    }
    if (shown.selected)
        json["selected"] = *shown.selected;
    if (shown.checked)
        json["checked"] = *shown.checked;
    // Three cases: no key leaves the colour alone, null stands for the control's own colour, and a
    // string sets a new one.
    if (shown.colour)
        json["colour"] = *shown.colour ? Json(CssColour(**shown.colour)) : Json(nullptr);
    return json;
}

// Whether the redraw's controls set this selection already (the resolution lists after a choice).
bool SetAlready(const std::vector<ShownControl>& controls, const ShownControl& selection) {
    // Name and values must all match. If the redraw selects item 3 of a list, a selection of 3 is
    // dropped, but a selection of 4 is still sent and, coming later in the array, follows it.
    for (const ShownControl& shown : controls)
        if (std::string_view(shown.name) == selection.name &&
            shown.selected == selection.selected && shown.checked == selection.checked)
            return true;
    return false;
}

Json State(const WindowState& state) {
    // Created as an array, so that a state without controls gives [] and not null.
    Json controls = Json::array();
    for (const ShownControl& shown : state.controls)
        controls.push_back(Control(shown));
    // The page's selection controls are set from the module; what the redraw sets already is not
    // repeated.
    for (const ShownControl& selection : state.selections)
        if (!SetAlready(state.controls, selection))
            controls.push_back(Control(selection));
    Json notice = nullptr;
    if (state.notice) {
        Json then = Json::array();
        // These controls travel inside the notice, apart from the ones in the main list.
        for (const ShownControl& shown : state.notice->then)
            then.push_back(Control(shown));
        notice = {{"kind", static_cast<int>(state.notice->kind)},
                  {"title", state.notice->title},
                  {"text", Lines(state.notice->text)},
                  {"then", then}};
    }
    return {{"controls", controls}, {"description", state.description}, {"notice", notice}};
}

} // namespace

Json AnswerObject(const Answer& answer) {
    // Starts as an object, so no outcomes give {}. The field name is the key; a second outcome for
    // the same field would replace the first.
    Json outcomes = Json::object();
    for (const FieldOutcome& judged : answer.outcomes)
        outcomes[judged.field] = Outcome(judged);
    // Parts the answer lacks are written as null, so the set of keys is the same in each answer.
    // The pixels go out as a plain number, the address itself, and not as image data.
    return {{"outcomes", outcomes},
            {"state", answer.state ? State(*answer.state) : Json(nullptr)},
            {"pixels", reinterpret_cast<std::uintptr_t>(answer.pixels)},
            {"station", answer.station ? Json(*answer.station) : Json(nullptr)},
            {"link", answer.link ? Json(*answer.link) : Json(nullptr)},
            {"refusals", answer.refusals},
            {"dither", answer.dither ? Json(*answer.dither) : Json(nullptr)}};
}

std::string AnswerJson(const Answer& answer) {
    return JsonText(AnswerObject(answer));
}

} // namespace kvantolab::web
