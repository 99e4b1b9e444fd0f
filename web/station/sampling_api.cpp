/*
 * Keeps one sampling result and the buffers derived from it, and lends their memory to the caller
 * through plain pointers. An update must succeed first: it computes the result and fills the JSON
 * and plot bytes at once, while a download is built only when asked for. Pointer and length come
 * from separate calls, so the length belongs to the buffer as it stands at that moment.
 */
#include "web/station/sampling_api.h"

#include "measure/resampler.h"
#include "measure/wav_writer.h"
#include "tables/measure/sampling_tables.h"
#include "web/api/kv_export.h"
#include "web/plots/sampling_bytes.h"
#include "web/station/sampling_json.h"
#include "web/station/sampling_parameters.h"

#include <optional>
#include <string>
#include <vector>

namespace {

using namespace kvantolab;

// Lives in static storage because the returned pointers must outlast the call that made them.
struct SamplingState {
    std::optional<measure::SamplingResult> last;
    std::string error;
    std::string json;
    std::vector<std::uint8_t> plotBytes;
    std::vector<std::uint8_t> download;
};

SamplingState& State() {
    static SamplingState state;
    return state;
}

// Null without a result or for an index other than 0 and 1, which the two clip getters turn into
// null and length 0.
const std::vector<float>* ClipOfIndex(int which) {
    const std::optional<measure::SamplingResult>& last = State().last;
    if (!last || which < 0 || which > 1)
        return nullptr;
    return &measure::ClipOf(*last, which == 0 ? measure::SamplingSource::Original
                                              : measure::SamplingSource::Sampled);
}

} // namespace

KV_EXPORT int kv_sampling_update(const char* parameters) {
    SamplingState& s = State();
    // Dropped before the parameters are read, so a refused text leaves no result rather than the
    // previous one. The JSON and plot buffers may still hold old contents, which is why their
    // getters ask for `last` first.
    s.last.reset();
    s.error.clear();
    web::SamplingParameters p;
    if (!web::ReadSamplingParameters(parameters, p, s.error))
        return 0;
    s.last = measure::ComputeSampling(p.model, p.settings);
    s.json = web::SamplingJson(*s.last, p.model);
    s.plotBytes = web::SamplingPlotBytes(*s.last);
    return 1;
}

KV_EXPORT const char* kv_sampling_error() {
    return State().error.c_str();
}

KV_EXPORT const char* kv_sampling_json() {
    // The text "null" is itself valid JSON, so the caller can parse the answer in either case.
    return State().last ? State().json.c_str() : "null";
}

KV_EXPORT const std::uint8_t* kv_sampling_plot_bytes() {
    return State().last ? State().plotBytes.data() : nullptr;
}

KV_EXPORT int kv_sampling_plot_bytes_length() {
    return State().last ? static_cast<int>(State().plotBytes.size()) : 0;
}

KV_EXPORT const float* kv_sampling_clip(int which) {
    const std::vector<float>* clip = ClipOfIndex(which);
    return clip ? clip->data() : nullptr;
}

KV_EXPORT int kv_sampling_clip_length(int which) {
    const std::vector<float>* clip = ClipOfIndex(which);
    return clip ? static_cast<int>(clip->size()) : 0;
}

KV_EXPORT const std::uint8_t* kv_sampling_download(const char* what) {
    SamplingState& s = State();
    // Emptied first, so that an unknown name ends with null and length 0 instead of the previous
    // download.
    s.download.clear();
    if (!s.last)
        return nullptr;
    const std::string name = what;
    std::string text;
    if (name == "codes")
        text = MakeCodeWordsCsv(s.last->codeWords);
    else if (name == "sampling-table")
        text = MakeSamplingTableCsv(*s.last);
    else if (name == "wav-original")
        s.download = measure::EncodeWavFloat(*ClipOfIndex(0), measure::kOutputRate);
    else if (name == "wav-sampled")
        s.download = measure::EncodeWavFloat(*ClipOfIndex(1), measure::kOutputRate);
    // Only the two tables go through `text`; the WAV branches have already filled the download
    // directly.
    if (!text.empty())
        s.download.assign(text.begin(), text.end());
    return s.download.empty() ? nullptr : s.download.data();
}

KV_EXPORT int kv_sampling_download_length() {
    return static_cast<int>(State().download.size());
}
