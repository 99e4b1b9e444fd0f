// The Messplatz's measuring station in its Web Worker (web/station/), started when the Messplatz
// first opens. A request goes out only when the parameter text differs from the last one sent:
// the main window's model words (the core's, in its answers) and the Messplatz's own switches.
// A request overtaken by a newer one is skipped and a result that comes after a newer request
// dropped (station-client.js), so only the newest measurement is shown. The tab "Abtastung"
// asks the same worker for its results in the same way, in a lane of its own.
import stationWorkerText from "kvantolab-station-worker";
import { startStation } from "../../station/station-client.js";

// One kind of request: its last parameter text sent, the request whose result is shown and the
// downloads that wait for that result.
class Lane {
  sent = null;
  shownId = null;
  shownWaiters = [];
}

export class StationLink {
  #station = null;
  #measurements = new Lane();
  #samplings = new Lane();

  // onResult(result, parameters): a measurement to show, of that parameter text;
  // onSampling(result, parameters): a result of the tab Abtastung; onFailure(message): the
  // worker failed.
  constructor({ onResult, onSampling = () => {}, onFailure }) {
    this.onResult = onResult;
    this.onSampling = onSampling;
    this.onFailure = onFailure;
  }

  get busy() {
    return this.#station !== null && this.#station.busy;
  }

  get samplingBusy() {
    return this.#station !== null && this.#station.samplingBusy;
  }

  // The parameter text of the last request, or null.
  get sent() {
    return this.#measurements.sent;
  }

  get samplingSent() {
    return this.#samplings.sent;
  }

  // Asks for the measurement of `parameters` unless it was the last text asked for; true when a
  // request went out.
  requestIfChanged(parameters) {
    return this.#ask(this.#measurements, parameters, (station) => station.request(parameters),
                     (result) => this.onResult(result, parameters));
  }

  // The same for the tab Abtastung's result of `parameters`.
  requestSamplingIfChanged(parameters) {
    return this.#ask(this.#samplings, parameters,
                     (station) => station.requestSampling(parameters),
                     (result) => this.onSampling(result, parameters));
  }

  #ask(lane, parameters, request, show) {
    if (parameters === lane.sent) return false;
    lane.sent = parameters;
    this.#station ??= startStation(stationWorkerText);
    const station = this.#station;
    request(station).then((answer) => {
      if (answer.status === "done") {
        lane.shownId = answer.result.id;
        show(answer.result);
        for (const waiter of lane.shownWaiters.splice(0)) waiter();
      } else if (answer.status === "refused") {
        this.onFailure(answer.error);
      }
    }, (error) => {
      // The module failed: a new station for the next request.
      if (this.#station === station) {
        station.terminate();
        this.#station = null;
        this.#measurements.sent = null;
        this.#samplings.sent = null;
      }
      this.onFailure(String(error?.message ?? error));
    });
    return true;
  }

  // A download of the measurement shown (web/station/worker.js): its bytes, or null before the
  // first measurement. Where the worker's last measurement is not the one shown (a newer one is
  // on its way), the download waits for it.
  download(what) {
    return this.#download(this.#measurements, what);
  }

  // A download of the tab Abtastung's result shown, in the same way.
  downloadSampling(what) {
    return this.#download(this.#samplings, what);
  }

  async #download(lane, what) {
    for (let attempt = 0; attempt < 8 && this.#station !== null; ++attempt) {
      const { bytes, measurementId } = await this.#station.download(what);
      if (bytes === null || measurementId === lane.shownId) return bytes;
      await new Promise((resolve) => lane.shownWaiters.push(resolve));
    }
    return null;
  }
}
