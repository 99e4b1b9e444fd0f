// The C interface of the browser edition over the standard-C++ core: the page's one crossing
// into the module. One call per user action, each answering with one JSON text (UTF-8, owned by
// the module, valid until the next call): the outcomes of the typed texts, the window state
// after the redraw and the address of the diagram's RGBA pixels in the module's memory.
#include "web/api/answer_json.h"
#include "web/api/kv_api.h"
#include "web/api/kv_export.h"
#include "web/api/layout_json.h"
#include "web/api/page.h"
#include "web/api/page_state.h"
#include "web/api/settings_reader.h"

#include "layout/accessible_names.h"
#include "layout/control_row.h"
#include "layout/window_texts.h"
#include "plot/diagram.h"
#include "tables/lesson_examples.h"
#include "tables/settings_link.h"

#include <string>
#include <string_view>

namespace {

using namespace kvantolab;

web::Page& ThePage() {
    static web::Page page;
    return page;
}

// The last answer handed out.
const char* Hand(std::string json) {
    static std::string handed;
    handed = std::move(json);
    return handed.c_str();
}

std::string_view Argument(const char* text) {
    return text != nullptr ? std::string_view(text) : std::string_view();
}

web::Json ExamplesJson() {
    web::Json examples = web::Json::array();
    for (const LessonExample& example : kLessonExamples)
        examples.push_back(
            {{"title", example.title}, {"sentence", example.sentence}, {"link", example.link}});
    return examples;
}

std::string StartJson() {
    const web::Json start = {
        {"title", kWindowTitle},
        {"client", {{"width", kClientWidth}, {"height", kClientHeight}}},
        {"diagram",
         {{"name", kDiagramAccessibleName}, {"width", kDiagramWidth}, {"height", kDiagramHeight}}},
        {"messageTitles",
         {MessageTitle(MessageKind::Error), MessageTitle(MessageKind::Information)}},
        {"rows", web::LayoutRows()},
        {"groups", web::GroupOrder()},
        {"focus", web::FocusRules()},
        {"examples", ExamplesJson()},
        {"answer", web::AnswerObject(ThePage().Start())}};
    return web::JsonText(start);
}

} // namespace

const TSignalModel& kvantolab::web::PageModel() {
    return ThePage().Model();
}
DiagramOptions kvantolab::web::PageOptions() {
    return ThePage().Options();
}

// Once, when the module is ready: the window's title, sizes, message titles, layout rows and
// focus rules, and the answer for the start state.
KV_EXPORT const char* kv_start() {
    return Hand(StartJson());
}

// A typed text judged as the window judges it when the focus leaves the field ("E_u0", "E_us",
// "E_f", "E_phi", "E_umax").
KV_EXPORT const char* kv_enter(const char* field, const char* text) {
    return Hand(web::AnswerJson(ThePage().Enter(Argument(field), Argument(text))));
}

// A selection control's new state: a list's item, a check box's tick (0 or 1), the radio
// group's item (0 bipolar, 1 unipolar).
KV_EXPORT const char* kv_select(const char* control, int value) {
    return Hand(web::AnswerJson(ThePage().Select(Argument(control), value)));
}

// Settings as a whole, a JSON object: {"u0", "us", "f", "phi", "umax": typed texts,
// "resolution": item, "bipolar": bool, "tmax": item, "selection": view bits, "levelGrid",
// "sampleGrid": bool}, every member optional. Shows no resolution notice.
KV_EXPORT const char* kv_apply(const char* settingsJson) {
    const std::optional<web::PageSettings> settings = web::ReadSettings(Argument(settingsJson));
    if (!settings)
        return Hand(web::AnswerJson({}));
    return Hand(web::AnswerJson(ThePage().Apply(*settings)));
}

// A link's fragment ("#bits=3&unipolar", with or without its '#') read by the tool's option
// reader and shown in place of the window's settings, as a user's choices show them: a refused
// part keeps its start value, its message in "refusals".
KV_EXPORT const char* kv_open_link(const char* fragment) {
    LinkReading reading = ReadSettingsLink(Argument(fragment));
    web::Answer answer = ThePage().Open(reading.settings);
    answer.refusals = std::move(reading.refusals);
    return Hand(web::AnswerJson(answer));
}

// The Messplatz's dither chosen by its word (none, rect, tri), which the link carries: the
// answer holds only the link; an unknown word changes nothing.
KV_EXPORT const char* kv_set_dither(const char* word) {
    return Hand(web::AnswerJson(ThePage().SetDither(Argument(word))));
}
