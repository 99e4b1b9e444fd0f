/*
 * Keeps one station and its last measurement behind C functions that hand out plain pointers and
 * lengths. kv_station_update reads the parameter text, runs the station and fills the JSON and
 * level buffers; the getters then read from that shared state without computing anew. Until an
 * update succeeds, and again after one is refused, the getters answer with null, zero or the text
 * "null". Downloads are built on request into a buffer of their own.
 */
#include "web/station/station_api.h"

#include "measure/resampler.h"
#include "measure/station.h"
#include "measure/wav_writer.h"
#include "model/real_math.h"
#include "tables/measure/measure_tables.h"
#include "web/api/kv_export.h"
#include "web/station/station_json.h"
#include "web/station/station_parameters.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace kvantolab;

struct StationState {
    std::unique_ptr<measure::MeasurementStation> station;
    // Not owned: the address of the measurement that Update returned by reference. Null means
    // there is no valid measurement, and the getters test it before they touch the buffers.
    const measure::Measurement* last = nullptr;
    std::string error;
    std::string json;
    std::vector<double> levels[2];
    std::vector<std::uint8_t> download;
};

// Made at the first call and kept until the program ends, so pointers into its buffers outlive the
// call that returned them.
StationState& State() {
    static StationState state;
    return state;
}

} // namespace

KV_EXPORT int kv_station_start() {
    StationState& s = State();
    // A second call keeps the existing station, so `last` is not left dangling.
    if (!s.station)
        s.station = std::make_unique<measure::MeasurementStation>();
    return 1;
}

KV_EXPORT int kv_station_update(const char* parameters) {
    StationState& s = State();
    // Cleared before the text is read: after a refused text the getters report nothing, though the
    // old JSON and levels still lie in their buffers.
    s.last = nullptr;
    s.error.clear();
    web::StationParameters p;
    if (!web::ReadStationParameters(parameters, p, s.error))
        return 0;
    // Makes the station on the first accepted text, so a caller may leave out kv_station_start.
    kv_station_start();
    const measure::Measurement& m = s.station->Update(p.model, p.settings);
    s.json = web::MeasurementJson(m);
    const std::vector<Real>* sources[2] = {&m.quantisedDb, &m.errorDb};
    for (int which = 0; which < 2; ++which) {
        s.levels[which].resize(sources[which]->size());
        for (std::size_t k = 0; k < sources[which]->size(); ++k)
            s.levels[which][k] = ToDouble((*sources[which])[k]);
    }
    // Set last, when the JSON and both level arrays belong to this measurement.
    s.last = &m;
    return 1;
}

KV_EXPORT const char* kv_station_error() {
    return State().error.c_str();
}

KV_EXPORT const char* kv_station_json() {
    return State().last ? State().json.c_str() : "null";
}

KV_EXPORT const double* kv_station_levels(int which) {
    return State().last && (which == 0 || which == 1) ? State().levels[which].data() : nullptr;
}

KV_EXPORT int kv_station_level_count() {
    return State().last ? static_cast<int>(State().levels[0].size()) : 0;
}

namespace {

// The range check comes before the cast to SoundSource, so an index outside 0 to 2 gives null and
// is not turned into an enum value.
const std::vector<float>* ClipOfIndex(int which) {
    const measure::Measurement* m = State().last;
    if (m == nullptr || which < 0 || which > 2)
        return nullptr;
    return &measure::ClipOf(m->sound, static_cast<measure::SoundSource>(which));
}

} // namespace

KV_EXPORT const float* kv_station_clip(int which) {
    const std::vector<float>* clip = ClipOfIndex(which);
    return clip ? clip->data() : nullptr;
}

KV_EXPORT int kv_station_clip_length(int which) {
    const std::vector<float>* clip = ClipOfIndex(which);
    return clip ? static_cast<int>(clip->size()) : 0;
}

KV_EXPORT const std::uint8_t* kv_station_download(const char* what) {
    StationState& s = State();
    // Each call reuses this buffer, which ends the life of the pointer returned before; an unknown
    // name leaves it empty and yields null with length 0.
    s.download.clear();
    if (s.last == nullptr)
        return nullptr;
    const std::string name = what;
    std::string text;
    if (name == "sn-table")
        text = MakeSnTableCsv(*s.last);
    else if (name == "sn-spreadsheet")
        text = MakeSnTableSpreadsheetFile(*s.last);
    else if (name == "spectrum")
        text = MakeSpectrumCsv(*s.last);
    const char* sources[] = {"wav-signal", "wav-quantised", "wav-error"};
    // The position in the list is the clip's index, so "wav-error" encodes clip 2. ClipOfIndex
    // cannot return null here, since `last` was tested above and the index stays within 0 to 2.
    for (int which = 0; which < 3; ++which)
        if (name == sources[which])
            s.download = measure::EncodeWavFloat(*ClipOfIndex(which), measure::kOutputRate);
    if (!text.empty())
        s.download.assign(text.begin(), text.end());
    return s.download.empty() ? nullptr : s.download.data();
}

// Belongs to the latest kv_station_download, so it is to be asked after that call.
KV_EXPORT int kv_station_download_length() {
    return static_cast<int>(State().download.size());
}
