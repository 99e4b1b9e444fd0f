// The measuring station's Web Worker: the station's module, and the page's messages through the
// queues (worker-queue.js), one for the station's measurements and one for the tab Abtastung's
// results. Bundled with the module into one classic script (station-worker.txt).
//
// From the page: {type: "request", id, parameters} (a parameter text, station_parameters.h),
// {type: "sampling", id, parameters} (the tab's, sampling_parameters.h) and {type: "download",
// id, what} ("sn-table", "sn-spreadsheet", "spectrum", "wav-signal", "wav-quantised",
// "wav-error" of the measurement; "codes", "sampling-table", "wav-original", "wav-sampled" of
// the tab's result). To the page: {type: "ready", milliseconds}; for a request {type: "result",
// id, measurement, levels: [Float64Array, Float64Array], clips: [Float32Array x 3],
// milliseconds}, for a sampling request {type: "result", id, sampling, plotBytes: Uint8Array,
// clips: [Float32Array x 2], milliseconds}; {type: "skipped", id} or {type: "refused", id,
// error}; for a download {type: "download", id, what, bytes: Uint8Array, measurementId} (bytes
// null for an unknown name or before the first result; measurementId the request whose result
// it is); {type: "error", id, message} when the module failed.
import createStationModule from "kvantolab-station";
import { stationFunctions } from "./station-module.js";
import { createStationQueue } from "./worker-queue.js";

const scope = globalThis;
const received = [];
let queues = null;
scope.onmessage = (event) => {
    if (queues === null) received.push(event.data);
    else for (const queue of queues) queue.receive(event.data);
};
const SAMPLING_DOWNLOADS = new Set(["codes", "sampling-table", "wav-original", "wav-sampled"]);

// As a task of its own, after the message that asked for it: requests that came in during a
// computation are all taken in before the next one starts.
function schedule(run) {
    const channel = new MessageChannel();
    channel.port1.onmessage = () => {
        channel.port1.close();
        run();
    };
    channel.port2.postMessage(null);
}

const post = (message, transfer) => scope.postMessage(message, transfer);

// A request's answer: the result with its arrays handed over, or "refused".
function answerOf(request, answer, arrays) {
    if (answer.refused !== undefined)
        return { message: { type: "refused", id: request.id, error: answer.refused }, transfer: [] };
    const transfer = arrays.map((array) => array.buffer);
    return { message: { type: "result", id: request.id, ...answer }, transfer };
}

const started = performance.now();
createStationModule().then((module) => {
    const station = stationFunctions(module);
    module.ccall("kv_station_start", "number", [], []);
    let measurementId = null;
    let samplingId = null;
    const measurements = createStationQueue({
        compute(request) {
            const answer = station.update(request.parameters);
            if (answer.refused === undefined)
                measurementId = request.id;
            return answerOf(request, answer, [...answer.levels ?? [], ...answer.clips ?? []]);
        },
        download(message) {
            const sampling = SAMPLING_DOWNLOADS.has(message.what);
            const id = sampling ? samplingId : measurementId;
            const bytes = id === null ? null
                : sampling ? station.downloadSampling(message.what) : station.download(message.what);
            const transfer = bytes ? [bytes.buffer] : [];
            return {
                message: { type: "download", id: message.id, what: message.what, bytes,
                           measurementId: id },
                transfer,
            };
        },
        post,
        schedule,
    });
    const samplings = createStationQueue({
        kind: "sampling",
        compute(request) {
            const answer = station.updateSampling(request.parameters);
            if (answer.refused === undefined)
                samplingId = request.id;
            return answerOf(request, answer, [answer.plotBytes, ...answer.clips ?? []]
                .filter((array) => array !== undefined));
        },
        post,
        schedule,
    });
    queues = [measurements, samplings];
    scope.postMessage({ type: "ready", milliseconds: performance.now() - started });
    for (const message of received.splice(0))
        for (const queue of queues) queue.receive(message);
});
