// The Messplatz's measuring station in its Web Worker (web/station/), started when the Messplatz
// first opens. A request goes out only when the parameter text differs from the last one sent:
// the main window's model words (the core's, in its answers) and the Messplatz's own switches.
// A request overtaken by a newer one is skipped and a result that comes after a newer request
// dropped (station-client.js), so only the newest measurement is shown.
import stationWorkerText from "kvantolab-station-worker";
import { startStation } from "../../station/station-client.js";

export class StationLink {
  #station = null;
  #sent = null; // the parameter text of the last request
  #shownId = null; // the request whose measurement is shown
  #shownWaiters = [];

  // onResult(result, parameters): a measurement to show, of that parameter text; onFailure(message): the worker failed.
  constructor({ onResult, onFailure }) {
    this.onResult = onResult;
    this.onFailure = onFailure;
  }

  get busy() {
    return this.#station !== null && this.#station.busy;
  }

  // The parameter text of the last request, or null.
  get sent() {
    return this.#sent;
  }

  // Asks for the measurement of `parameters` unless it was the last text asked for; true when a
  // request went out.
  requestIfChanged(parameters) {
    if (parameters === this.#sent) return false;
    this.#sent = parameters;
    this.#station ??= startStation(stationWorkerText);
    const station = this.#station;
    station.request(parameters).then((answer) => {
      if (answer.status === "done") {
        this.#shownId = answer.result.id;
        this.onResult(answer.result, parameters);
        for (const waiter of this.#shownWaiters.splice(0)) waiter();
      } else if (answer.status === "refused") {
        this.onFailure(answer.error);
      }
    }, (error) => {
      // The module failed: a new station for the next request.
      if (this.#station === station) {
        station.terminate();
        this.#station = null;
        this.#sent = null;
      }
      this.onFailure(String(error?.message ?? error));
    });
    return true;
  }

  // A download of the measurement shown (web/station/worker.js): its bytes, or null before the
  // first measurement. Where the worker's last measurement is not the one shown (a newer one is
  // on its way), the download waits for it.
  async download(what) {
    for (let attempt = 0; attempt < 8 && this.#station !== null; ++attempt) {
      const { bytes, measurementId } = await this.#station.download(what);
      if (bytes === null || measurementId === this.#shownId) return bytes;
      await new Promise((resolve) => this.#shownWaiters.push(resolve));
    }
    return null;
  }
}
