// The page's side of the station's worker: one request at a time in the worker, and of the
// requests made meanwhile only the newest is sent; a request overtaken by a newer one, and a
// result that arrives after a newer request was made, resolve as dropped.
//
//   const station = startStation(workerScriptText);   // the text of station-worker.txt
//   const answer = await station.request("f=0.997 bits=20 dither=tri boost=20");
//   if (answer.status === "done") show(answer.result);  // else "dropped" or "refused"
//   const csv = await station.download("sn-table");     // {bytes, measurementId}
export class StationClient {
    #worker;
    #nextId = 1;
    #inFlight = null; // {id, resolve}
    #waiting = null; // {parameters, resolve}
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
        return new Promise((resolve, reject) => {
            this.#waiting?.resolve({ status: "dropped" });
            this.#waiting = { parameters, resolve, reject };
            this.#sendWaiting();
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
        return this.#inFlight !== null || this.#waiting !== null;
    }

    terminate() {
        this.#worker.terminate?.();
    }

    #sendWaiting() {
        if (this.#inFlight !== null || this.#waiting === null)
            return;
        const { parameters, resolve, reject } = this.#waiting;
        this.#waiting = null;
        const id = this.#nextId++;
        this.#inFlight = { id, resolve, reject };
        this.#worker.postMessage({ type: "request", id, parameters });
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
        const inFlight = this.#inFlight;
        if (inFlight === null || message.id !== inFlight.id)
            return;
        this.#inFlight = null;
        if (message.type === "error")
            inFlight.reject(new Error(message.message));
        else if (message.type === "refused")
            inFlight.resolve({ status: "refused", error: message.error });
        else if (message.type === "result" && this.#waiting === null)
            inFlight.resolve({ status: "done", result: message });
        else // skipped, or overtaken by a newer request
            inFlight.resolve({ status: "dropped" });
        this.#sendWaiting();
    }
}

// A worker made from the script text (a blob: URL works from disk as from a server; a classic
// worker, since a module worker from a blob: URL fails under file://).
export function startStation(workerScriptText) {
    const url = URL.createObjectURL(new Blob([workerScriptText], { type: "text/javascript" }));
    return new StationClient(new Worker(url));
}
