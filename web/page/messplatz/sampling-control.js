// The tab "Abtastung"'s part of the Messplatz: its requests to the station's worker (the main
// window's model words with the tab's own settings, only when that text changes and the
// Messplatz is open), its results taken over (the texts from the core, the two plots painted in
// the page's module, the clips for Web Audio), its clips played and its files saved. The clips
// share the Messplatz's one sound with the other tabs: the clip started last is the one heard.
import { save, savePicture } from "../downloads.js";
import { SAMPLING } from "./messplatz-texts.js";
import { PlotView } from "./plot-view.js";
import { SamplingTab } from "./sampling-tab.js";

// The files, by the worker's download kinds.
const FILES = {
  "codes": ["text/csv", "kvantolab-codewoerter.csv"],
  "sampling-table": ["text/csv", "kvantolab-abtastung.csv"],
  "wav-original": ["audio/wav", "kvantolab-original.wav"],
  "wav-sampled": ["audio/wav", "kvantolab-abgetastet.wav"],
};
const SOUND_KINDS = ["wav-original", "wav-sampled"];
const PLOT_FILES = ["kvantolab-abtastung.png", "kvantolab-abtastspektrum.png"];

// kv: the module's adapter; link: the StationLink; sound: the Messplatz's Sound; box: the page's
// message box; isOpen(): whether the Messplatz is open; ratio(): its device pixels per CSS
// pixel; claimSound(): this tab starts a clip (the others' clips no longer follow their
// measurements).
export function createSamplingControl({ kv, link, sound, box, isOpen, ratio, claimSound }) {
  let windowWords = "";
  let shown = null; // the result shown: { result, parameters }
  let waiting = null; // a result that came while the Messplatz was closed
  let pendingPlay = null; // a clip asked for while its result was computed
  let playing = null; // the tab's clip playing or played last, while the tab has the sound
  let saved = 1; // the clip "Ton speichern" saves
  let started = 0;

  const plots = [0, 1].map((plot) => {
    const { width, height } = kv.samplingPlotSize(plot);
    const view = new PlotView(SAMPLING.plots[plot], width, height);
    view.useRatio(ratio);
    return view;
  });
  const tab = new SamplingTab(plots, {
    changed: requestIfChanged, play, stop: () => stop(), loop: (looping) => {
      if (playing !== null) sound.setLoop(looping);
    },
    saveTable: () => download("codes"), savePlot, saveFigures: () => download("sampling-table"),
    saveSound: () => download(SOUND_KINDS[saved]),
  }, { judge: (text) => kv.samplingEntry(text), box });

  const parameters = () => `${windowWords} ${tab.words}`;

  function requestIfChanged() {
    if (isOpen() && link.requestSamplingIfChanged(parameters())) ++started;
  }

  function show(result, parameterText) {
    shown = { result, parameters: parameterText };
    if (kv.takeSampling(result.plotBytes)) {
      plots.forEach((plot, index) =>
        plot.showDescribed(kv.samplingPlotImage(index, 1), result.sampling.description));
    }
    tab.showTexts(result.sampling);
    if (playing !== null) sound.setNext(result.clips[playing]);
    if (pendingPlay !== null) {
      const source = pendingPlay;
      pendingPlay = null;
      startClip(source);
    }
    tab.element.dispatchEvent(new CustomEvent("kv-sampling-shown", { bubbles: true, detail: {
      parameters: parameterText, worker: result.milliseconds,
    } }));
  }

  function startClip(source) {
    claimSound();
    playing = source;
    sound.play(shown.result.clips[source], tab.looping);
  }

  function play(source) {
    saved = source;
    tab.showSaved(source);
    // In the click itself: the browser lets the sound start.
    if (!sound.prepare()) return;
    if (shown === null || link.samplingBusy) {
      claimSound();
      pendingPlay = source; // the newest state is not there yet: it plays when it comes
      return;
    }
    startClip(source);
  }

  function stop() {
    pendingPlay = null;
    sound.stop();
  }

  async function download(kind) {
    if (shown === null) return;
    const bytes = await link.downloadSampling(kind);
    if (bytes !== null) save(bytes, ...FILES[kind]);
  }

  function savePlot(plot) {
    if (shown === null) return;
    const image = kv.samplingPlotImage(plot, 2);
    if (image !== null) savePicture(image, PLOT_FILES[plot]);
  }

  return {
    element: tab.element,
    plots,
    // After each redraw of the main window: its model words and f for the tab.
    followWindow({ words, fieldText }) {
      windowWords = words;
      tab.followWindow(fieldText);
      requestIfChanged();
    },
    opened() {
      if (waiting !== null) {
        show(waiting.result, waiting.parameters);
        waiting = null;
      }
      requestIfChanged();
    },
    taken(result, parameterText) {
      if (isOpen()) show(result, parameterText);
      else waiting = { result, parameters: parameterText };
    },
    // Another tab starts a clip: this tab's clips no longer follow its results.
    released() {
      playing = null;
      pendingPlay = null;
    },
    get pending() {
      return pendingPlay !== null;
    },
    stop,
    showPlaying: (on) => tab.showPlaying(on),
    state: () => ({
      shown: shown?.parameters ?? null, sent: link.samplingSent, busy: link.samplingBusy,
      started,
    }),
  };
}
