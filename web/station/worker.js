// The measuring station's Web Worker: the station's module, and the page's messages through the
// queue (worker-queue.js). Bundled with the module into one classic script (station-worker.txt).
//
// From the page: {type: "request", id, parameters} (a parameter text, station_parameters.h) and
// {type: "download", id, what} ("sn-table", "sn-spreadsheet", "spectrum", "wav-signal",
// "wav-quantised", "wav-error"). To the page: {type: "ready", milliseconds}; for a request {type: "result", id,
// measurement, levels: [Float64Array, Float64Array], clips: [Float32Array x 3], milliseconds},
// {type: "skipped", id} or {type: "refused", id, error}; for a download {type: "download", id,
// what, bytes: Uint8Array, measurementId} (bytes null for an unknown name or before the first
// measurement); {type: "error", id, message} when the module failed.
import createStationModule from "kvantolab-station";
import { stationFunctions } from "./station-module.js";
import { createStationQueue } from "./worker-queue.js";

const scope = globalThis;
const received = [];
let queue = null;
scope.onmessage = (event) => (queue ? queue.receive(event.data) : received.push(event.data));

const started = performance.now();
createStationModule().then((module) => {
    const station = stationFunctions(module);
    module.ccall("kv_station_start", "number", [], []);
    let measurementId = null;
    queue = createStationQueue({
        compute(request) {
            const answer = station.update(request.parameters);
            if (answer.refused !== undefined)
                return { message: { type: "refused", id: request.id, error: answer.refused }, transfer: [] };
            measurementId = request.id;
            const buffers = [...answer.levels, ...answer.clips].map((array) => array.buffer);
            return { message: { type: "result", id: request.id, ...answer }, transfer: buffers };
        },
        download(message) {
            const bytes = measurementId === null ? null : station.download(message.what);
            const transfer = bytes ? [bytes.buffer] : [];
            return {
                message: { type: "download", id: message.id, what: message.what, bytes, measurementId },
                transfer,
            };
        },
        post: (message, transfer) => scope.postMessage(message, transfer),
        // As a task of its own, after the message that asked for it: requests that came in during
        // a computation are all taken in before the next one starts.
        schedule(run) {
            const channel = new MessageChannel();
            channel.port1.onmessage = () => {
                channel.port1.close();
                run();
            };
            channel.port2.postMessage(null);
        },
    });
    scope.postMessage({ type: "ready", milliseconds: performance.now() - started });
    for (const message of received.splice(0))
        queue.receive(message);
});
