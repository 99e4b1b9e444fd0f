// The Messplatz in the page: hearing the quantisation, S/N over N and the error's spectrum for
// the main window's model, the desktop's Messplatz (ui/messplatz/) with its tabs, texts and
// behaviour. It only reads the main window's answers: after each redraw the core's model words
// of the station's parameter text, which with the Messplatz's own switches go to the station's
// worker when they differ from the last request and the Messplatz is open; the worker computes
// off the page's thread, and the tabs take over the measurement when it arrives: its texts from
// the core, the plots painted in the page's module, the clips for Web Audio. The tab "Abtastung"
// asks the same worker for its own results (sampling-control.js). While it is closed nothing is
// computed.
import { save, savePicture } from "../downloads.js";
import { ListenTab } from "./listen-tab.js";
import { MessplatzWindow } from "./messplatz-window.js";
import { SN, SPECTRUM, STATE } from "./messplatz-texts.js";
import { PlotView } from "./plot-view.js";
import { createSamplingControl } from "./sampling-control.js";
import { SnTab } from "./sn-tab.js";
import { Sound } from "./sound.js";
import { SpectrumTab } from "./spectrum-tab.js";
import { StationLink } from "./station-link.js";

// "Rechnet …" only for a computation that takes a noticeable time, as on the desktop.
const COMPUTING_NOTE_MS = 150;
// The files, by the station's download kinds.
const FILES = {
  "sn-table": ["text/csv", "kvantolab-sn.csv"],
  "sn-spreadsheet": ["text/csv", "kvantolab-sn-tabelle.csv"],
  "spectrum": ["text/csv", "kvantolab-spektrum.csv"],
  "wav-signal": ["audio/wav", "kvantolab-signal.wav"],
  "wav-quantised": ["audio/wav", "kvantolab-quantisiert.wav"],
  "wav-error": ["audio/wav", "kvantolab-fehler.wav"],
};
const SOUND_KINDS = ["wav-signal", "wav-quantised", "wav-error"];
const PLOT_FILES = ["kvantolab-sn.png", "kvantolab-spektrum.png"];

// kv: the module's adapter; main: { frame(), scale() } of the main window as shown (scale.js),
// its message box `box` and ditherChosen(word), told of the user's choice of the dither (the
// page's link carries it); station: the model words of the start answer.
export function createMessplatz(kv, main, station) {
  let modelWords = station;
  let shown = null; // the measurement shown: { result, parameters }
  let complete = null; // the parameter text of the measurement shown whole, both plots painted
  let waiting = null; // a measurement that came while the Messplatz was closed
  let pendingPlay = null; // a clip asked for while its measurement was computed
  let playing = null; // the clip playing or played last
  let saved = 0; // the clip "Ton speichern" saves
  let noteTimer = null;
  let started = 0;

  const plots = [0, 1].map((plot) => {
    const { width, height } = kv.plotSize(plot);
    return new PlotView(plot === 0 ? SN.plot : SPECTRUM.plot, width, height);
  });
  const listen = new ListenTab({
    play, stop: stopSound, boost: requestIfChanged, save: () => download(SOUND_KINDS[saved]),
    loop: (looping) => {
      if (!sampling.playing) sound.setLoop(looping);
    },
  });
  const sn = new SnTab(plots[0], {
    saveTable: () => download("sn-table"), saveSpreadsheet: () => download("sn-spreadsheet"),
    savePlot: () => savePlot(0),
  });
  const spectrum = new SpectrumTab(plots[1], {
    dither: () => {
      main.ditherChosen(spectrum.ditherWord);
      requestIfChanged();
    },
    savePlot: () => savePlot(1), saveSpectrum: () => download("spectrum"),
  });
  const sound = new Sound({
    onPlaying: (on) => {
      listen.showPlaying(on);
      sampling.control.showPlaying(on);
    },
    onProblem: (problem) => listen.showSoundProblem(problem),
  });
  listen.showSoundProblem(sound.problem);
  const link = new StationLink({
    onResult: (result, parameters) => {
      if (view.open) show(result, parameters);
      else waiting = { result, parameters };
    },
    onSampling: (result, parameters) => sampling.control.taken(result, parameters),
    onFailure: (message) => view.showState(message),
  });
  // The tab Abtastung's clips and the other tabs' share the sound: the one started last plays.
  const sampling = {
    playing: false,
    control: createSamplingControl({
      kv, link, sound, box: main.box, isOpen: () => view.open, ratio: () => view.ratio(),
      claimSound: () => {
        sampling.playing = true;
        playing = null;
        pendingPlay = null;
      },
    }),
  };
  const view = new MessplatzWindow(
    [listen.element, sn.element, spectrum.element, sampling.control.element],
    { mainFrame: main.frame, mainScale: main.scale },
    { close, escape, placed: () => [...plots, ...sampling.control.plots].forEach((p) => p.fit()) });
  for (const plot of plots) plot.useRatio(() => view.ratio());
  sampling.control.followWindow(kv.samplingWindow());

  const parameters = () =>
    `${modelWords} dither=${spectrum.ditherWord} boost=${listen.boostDb}`;

  function requestIfChanged() {
    if (!view.open || !link.requestIfChanged(parameters())) return;
    ++started;
    clearTimeout(noteTimer);
    noteTimer = setTimeout(() => {
      view.showState(STATE.computing);
      listen.showAppliedBoost(null);
    }, COMPUTING_NOTE_MS);
  }

  // A measurement taken over in two tasks, so that the main window's next commit waits for at
  // most one of them: first the texts, the clips and the plot of the tab shown (or the S/N
  // plot), then the other plot.
  let showing = 0;
  function show(result, parameterText) {
    const begun = performance.now();
    const number = ++showing;
    clearTimeout(noteTimer);
    const { measurement, clips } = result;
    shown = { result, parameters: parameterText };
    const taken = kv.takeMeasurement(result);
    const first = view.shownTab === 2 ? 1 : 0;
    const paint = (index) => plots[index].show(kv.plotImage(index, 1), measurement.windowName);
    if (taken) paint(first);
    sn.showTexts(measurement.texts);
    spectrum.showWindowFunction(measurement.texts.windowFunction);
    listen.showAppliedBoost(measurement.texts.appliedBoost);
    if (playing !== null) sound.setNext(clips[playing]);
    if (pendingPlay !== null) {
      const source = pendingPlay;
      pendingPlay = null;
      startClip(source);
    }
    view.showState(STATE.current);
    let spent = performance.now() - begun;
    afterThisTask(() => {
      if (number !== showing) return; // a newer measurement paints both
      const second = performance.now();
      if (taken) paint(1 - first);
      spent += performance.now() - second;
      complete = parameterText;
      // Its parameter text, the worker's time and the time it took here, in milliseconds.
      view.element.dispatchEvent(new CustomEvent("kv-measurement-shown", { detail: {
        parameters: parameterText, worker: result.milliseconds, shown: spent,
      } }));
    });
  }

  function afterThisTask(run) {
    const channel = new MessageChannel();
    channel.port1.onmessage = () => {
      channel.port1.close();
      run();
    };
    channel.port2.postMessage(null);
  }

  function startClip(source) {
    releaseSampling();
    playing = source;
    sound.play(shown.result.clips[source], listen.looping);
  }

  function releaseSampling() {
    sampling.playing = false;
    sampling.control.released();
  }

  function play(source) {
    saved = source;
    listen.showSaved(source);
    // In the click itself: the browser lets the sound start.
    if (!sound.prepare()) return;
    if (shown === null || link.busy) {
      releaseSampling();
      pendingPlay = source; // the newest state is not there yet: it plays when it comes
      return;
    }
    startClip(source);
  }

  function stopSound() {
    pendingPlay = null;
    sampling.control.stop();
  }

  // Escape stops the sound at once, as on the desktop; when nothing plays it closes the window.
  function escape() {
    if (sound.playing || pendingPlay !== null || sampling.control.pending) stopSound();
    else close();
  }

  async function download(kind) {
    if (shown === null) return;
    const bytes = await link.download(kind);
    if (bytes !== null) save(bytes, ...FILES[kind]);
  }

  function savePlot(plot) {
    if (shown === null) return;
    const image = kv.plotImage(plot, 2);
    if (image !== null) savePicture(image, PLOT_FILES[plot]);
  }

  let onClosed = () => {};

  function open() {
    view.show();
    if (waiting !== null) {
      show(waiting.result, waiting.parameters);
      waiting = null;
    }
    requestIfChanged();
    sampling.control.opened();
  }

  function close() {
    if (!view.open) return;
    stopSound();
    view.hide();
    onClosed();
  }

  return {
    element: view.element,
    open,
    close,
    get isOpen() {
      return view.open;
    },
    // What follows a close.
    whenClosed(closed) {
      onClosed = closed;
    },
    // After each of the main window's answers: the model words of a redraw (null: no redraw).
    follow(words) {
      if (words === null || words === undefined) return;
      modelWords = words;
      requestIfChanged();
      sampling.control.followWindow(kv.samplingWindow());
    },
    // The dither a link sets (none, rect, tri), shown in its switch; the station is asked for
    // it with the next request (the answer's follow comes next, and opening asks too).
    showDither(word) {
      spectrum.showDither(word);
    },
    // For the tests: what the Messplatz shows and has asked for.
    state: () => ({
      open: view.open, shown: complete, sent: link.sent, busy: link.busy,
      started, tab: view.shownTab, sampling: sampling.control.state(),
    }),
  };
}
