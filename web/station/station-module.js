// The station's module seen from the worker: one update of the measurement, or of the tab
// "Abtastung"'s result, and its results copied out of the module's memory (station_api.h,
// sampling_api.h).
const kLevelSeries = 2;
const kClips = 3;
const kSamplingClips = 2;

export function stationFunctions(module) {
    const call = (name, returns, types, args) => module.ccall(name, returns, types, args);

    function update(parameters) {
        const started = performance.now();
        if (call("kv_station_update", "number", ["string"], [parameters]) !== 1)
            return { refused: call("kv_station_error", "string", [], []) };
        const measurement = JSON.parse(call("kv_station_json", "string", [], []));
        const count = call("kv_station_level_count", "number", [], []);
        const levels = [];
        for (let which = 0; which < kLevelSeries; which++) {
            const at = call("kv_station_levels", "number", ["number"], [which]) / 8;
            levels.push(module.HEAPF64.slice(at, at + count));
        }
        const clips = [];
        for (let which = 0; which < kClips; which++) {
            const at = call("kv_station_clip", "number", ["number"], [which]) / 4;
            const length = call("kv_station_clip_length", "number", ["number"], [which]);
            clips.push(module.HEAPF32.slice(at, at + length));
        }
        return { measurement, levels, clips, milliseconds: performance.now() - started };
    }

    function download(what) {
        const at = call("kv_station_download", "number", ["string"], [what]);
        const length = call("kv_station_download_length", "number", [], []);
        return at === 0 ? null : module.HEAPU8.slice(at, at + length);
    }

    // The tab "Abtastung": its texts, its plots' fields as bytes (web/plots/sampling_bytes.h)
    // and its two clips.
    function updateSampling(parameters) {
        const started = performance.now();
        if (call("kv_sampling_update", "number", ["string"], [parameters]) !== 1)
            return { refused: call("kv_sampling_error", "string", [], []) };
        const sampling = JSON.parse(call("kv_sampling_json", "string", [], []));
        const at = call("kv_sampling_plot_bytes", "number", [], []);
        const length = call("kv_sampling_plot_bytes_length", "number", [], []);
        const plotBytes = module.HEAPU8.slice(at, at + length);
        const clips = [];
        for (let which = 0; which < kSamplingClips; which++) {
            const clipAt = call("kv_sampling_clip", "number", ["number"], [which]) / 4;
            const clipLength = call("kv_sampling_clip_length", "number", ["number"], [which]);
            clips.push(module.HEAPF32.slice(clipAt, clipAt + clipLength));
        }
        return { sampling, plotBytes, clips, milliseconds: performance.now() - started };
    }

    function downloadSampling(what) {
        const at = call("kv_sampling_download", "number", ["string"], [what]);
        const length = call("kv_sampling_download_length", "number", [], []);
        return at === 0 ? null : module.HEAPU8.slice(at, at + length);
    }

    return { update, download, updateSampling, downloadSampling };
}
