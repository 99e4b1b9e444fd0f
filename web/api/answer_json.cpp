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
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", colour.r, colour.g, colour.b);
    return text;
}

void WriteOutcome(JsonWriter& json, const FieldOutcome& judged) {
    const bool accepted = judged.outcome.verdict == EntryVerdict::Accepted;
    json.Key(judged.field).BeginObject();
    json.Key("verdict").Integer(static_cast<int>(judged.outcome.verdict));
    json.Key("text").Text(judged.text);
    json.Key("message").Text(accepted ? "" : Lines(judged.outcome.message));
    json.Key("kind").Integer(accepted ? -1 : static_cast<int>(MessageKind::Error));
    json.Key("title").Text(accepted ? "" : MessageTitle(MessageKind::Error));
    json.EndObject();
}

void WriteControl(JsonWriter& json, const ShownControl& shown) {
    json.BeginObject().Key("name").Text(shown.name);
    if (shown.text)
        json.Key("text").Text(*shown.text);
    if (shown.visible)
        json.Key("visible").Bool(*shown.visible);
    if (shown.place) {
        json.Key("x").Integer(shown.place->x);
        json.Key("y").Integer(shown.place->y);
    }
    if (shown.selected)
        json.Key("selected").Integer(*shown.selected);
    if (shown.checked)
        json.Key("checked").Bool(*shown.checked);
    if (shown.colour) {
        json.Key("colour");
        if (*shown.colour)
            json.Text(CssColour(**shown.colour));
        else
            json.Null();
    }
    json.EndObject();
}

// Whether the redraw's controls set this selection already (the resolution lists after a choice).
bool SetAlready(const std::vector<ShownControl>& controls, const ShownControl& selection) {
    for (const ShownControl& shown : controls)
        if (std::string_view(shown.name) == selection.name &&
            shown.selected == selection.selected && shown.checked == selection.checked)
            return true;
    return false;
}

void WriteState(JsonWriter& json, const WindowState& state) {
    json.BeginObject().Key("controls").BeginArray();
    for (const ShownControl& shown : state.controls)
        WriteControl(json, shown);
    // The page's selection controls are set from the module; what the redraw sets already is not
    // repeated.
    for (const ShownControl& selection : state.selections)
        if (!SetAlready(state.controls, selection))
            WriteControl(json, selection);
    json.EndArray();
    json.Key("description").Text(state.description);
    json.Key("notice");
    if (const std::optional<ResolutionNotice>& notice = state.notice) {
        json.BeginObject();
        json.Key("kind").Integer(static_cast<int>(notice->kind));
        json.Key("title").Text(notice->title);
        json.Key("text").Text(Lines(notice->text));
        json.Key("then").BeginArray();
        for (const ShownControl& shown : notice->then)
            WriteControl(json, shown);
        json.EndArray().EndObject();
    } else {
        json.Null();
    }
    json.EndObject();
}

} // namespace

void WriteAnswer(JsonWriter& json, const Answer& answer) {
    json.BeginObject().Key("outcomes").BeginObject();
    for (const FieldOutcome& judged : answer.outcomes)
        WriteOutcome(json, judged);
    json.EndObject().Key("state");
    if (answer.state)
        WriteState(json, *answer.state);
    else
        json.Null();
    json.Key("pixels").Unsigned(reinterpret_cast<std::uintptr_t>(answer.pixels));
    json.EndObject();
}

std::string AnswerJson(const Answer& answer) {
    JsonWriter json;
    WriteAnswer(json, answer);
    return json.Json();
}

} // namespace kvantolab::web
