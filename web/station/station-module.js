// The station's module seen from the worker: one update of the measurement and its results
// copied out of the module's memory (station_api.h).
const kLevelSeries = 2;
const kClips = 3;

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

    return { update, download };
}
