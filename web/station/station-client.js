// The page's side of the station's worker: one request at a time in the worker, and of the
// requests made meanwhile only the newest is sent; a request overtaken by a newer one, and a
// result that arrives after a newer request was made, resolve as dropped.
//
//   const station = startStation(workerScriptText);   // the text of station-worker.txt
//   const answer = await station.request("f=0.997 bits=20 dither=tri boost=20");
//   if (answer.status === "done") show(answer.result);  // else "dropped" or "refused"
//   const csv = await station.download("sn-table");     // {bytes, measurementId}
// The tab Abtastung's requests (requestSampling) go the same way in a lane of their own.
export class StationClient {
    #worker;
    #nextId = 1;
    // Each kind of request's lane: the one computed {id, resolve} and the one waiting
    // {parameters, resolve}.
    #lanes = { request: { inFlight: null, waiting: null }, sampling: { inFlight: null, waiting: null } };
    #downloads = new Map();

    // worker: a Worker (or anything with postMessage and onmessage) running station-worker.txt.
    constructor(worker) {
        this.#worker = worker;
        this.ready = new Promise((resolve, reject) => {
            this.#worker.onmessage = (event) => this.#receive(event.data, resolve);
            this.#worker.onerror = (event) => reject(new Error(event.message ?? "station worker"));
        });
    }

    // The measurement of a parameter text (web/station/station_parameters.h). Resolves with
    // {status: "done", result}, {status: "dropped"} or {status: "refused", error}; rejects when
    // the worker failed.
    request(parameters) {
        return this.#ask("request", parameters);
    }

    // The tab Abtastung's result of a parameter text (web/station/sampling_parameters.h), as
    // request() answers.
    requestSampling(parameters) {
        return this.#ask("sampling", parameters);
    }

    #ask(kind, parameters) {
        const lane = this.#lanes[kind];
        return new Promise((resolve, reject) => {
            lane.waiting?.resolve({ status: "dropped" });
            lane.waiting = { parameters, resolve, reject };
            this.#sendWaiting(kind);
        });
    }

    // A download of the last measurement computed: {bytes: Uint8Array | null, measurementId}.
    download(what) {
        const id = this.#nextId++;
        return new Promise((resolve, reject) => {
            this.#downloads.set(id, { resolve, reject });
            this.#worker.postMessage({ type: "download", id, what });
        });
    }

    // True while a request is computed or waits.
    get busy() {
        return this.#laneBusy("request");
    }

    // True while a request of the tab Abtastung is computed or waits.
    get samplingBusy() {
        return this.#laneBusy("sampling");
    }

    #laneBusy(kind) {
        const lane = this.#lanes[kind];
        return lane.inFlight !== null || lane.waiting !== null;
    }

    terminate() {
        this.#worker.terminate?.();
    }

    #sendWaiting(kind) {
        const lane = this.#lanes[kind];
        if (lane.inFlight !== null || lane.waiting === null)
            return;
        const { parameters, resolve, reject } = lane.waiting;
        lane.waiting = null;
        const id = this.#nextId++;
        lane.inFlight = { id, resolve, reject };
        this.#worker.postMessage({ type: kind, id, parameters });
    }

    #receive(message, ready) {
        if (message.type === "ready") {
            ready(message);
            return;
        }
        const download = this.#downloads.get(message.id);
        if (download !== undefined) {
            this.#downloads.delete(message.id);
            if (message.type === "error")
                download.reject(new Error(message.message));
            else
                download.resolve({ bytes: message.bytes, measurementId: message.measurementId });
            return;
        }
        const kind = Object.keys(this.#lanes).find((k) => this.#lanes[k].inFlight?.id === message.id);
        if (kind === undefined)
            return;
        const lane = this.#lanes[kind];
        const inFlight = lane.inFlight;
        lane.inFlight = null;
        if (message.type === "error")
            inFlight.reject(new Error(message.message));
        else if (message.type === "refused")
            inFlight.resolve({ status: "refused", error: message.error });
        else if (message.type === "result" && lane.waiting === null)
            inFlight.resolve({ status: "done", result: message });
        else // skipped, or overtaken by a newer request
            inFlight.resolve({ status: "dropped" });
        this.#sendWaiting(kind);
    }
}

// A worker made from the script text (a blob: URL works from disk as from a server; a classic
// worker, since a module worker from a blob: URL fails under file://).
export function startStation(workerScriptText) {
    const url = URL.createObjectURL(new Blob([workerScriptText], { type: "text/javascript" }));
    return new StationClient(new Worker(url));
}
