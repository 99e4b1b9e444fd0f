// The Messplatz's sound through Web Audio: each clip handed over as one AudioBuffer (48 kHz,
// mono, the station's samples, resampled to 48 kHz in its worker) played by one
// AudioBufferSourceNode in an AudioContext at 48 kHz, which the first click on a play button
// starts (a browser plays only after the user has done something). Nothing plays by itself;
// "Wiederholen" is the node's loop, and while it loops a newer measurement is heard from the next
// pass on: a node with its clip takes over at the end of the pass, on the sample. Stop ends the
// sound at once. Where no sound can be made (no Web Audio, no device, the browser keeps the page
// silent) the problem is one line, and everything else goes on.
import { SOUND_PROBLEMS } from "./messplatz-texts.js";

const RATE = 48000;
// How far ahead a change of clip at the end of a pass is handed over at least, in seconds.
const SCHEDULE_AHEAD = 0.05;

const AudioContextClass = () => window.AudioContext ?? window.webkitAudioContext;

export class Sound {
  #context = null;
  // The pass playing: {node, clip, start (on the context's clock), duration}; and the one that
  // takes over at its end, while looping, with a newer clip.
  #pass = null;
  #waiting = null;
  #next = null; // the samples of the newest measurement, for the next pass
  #loop = false;
  #playing = false;
  #resuming = null; // the context's start, while it is on its way
  #asked = null; // the last play asked for
  #problem = "";

  // onPlaying(playing), onProblem(text or ""): what the tab shows.
  constructor({ onPlaying, onProblem }) {
    this.onPlaying = onPlaying;
    this.onProblem = onProblem;
    if (!AudioContextClass()) this.#setProblem(SOUND_PROBLEMS.noDevice);
  }

  get problem() {
    return this.#problem;
  }

  get playing() {
    return this.#playing;
  }

  // Called in the click on a play button: makes and starts the context. False where there is no
  // sound.
  prepare() {
    const Context = AudioContextClass();
    if (!Context) return false;
    if (this.#context === null) {
      try {
        this.#context = new Context({ sampleRate: RATE });
      } catch {
        this.#setProblem(SOUND_PROBLEMS.noDevice);
        return false;
      }
      this.#context.addEventListener("statechange", () => this.#stateChanged());
    }
    if (this.#context.state !== "running" && this.#resuming === null) {
      this.#resuming = this.#context.resume().then(() => {
        this.#resuming = null;
        this.#stateChanged();
        return true;
      }, () => {
        this.#resuming = null;
        this.#setProblem(SOUND_PROBLEMS.blocked);
        return false;
      });
    }
    return true;
  }

  // Plays `clip` (Float32Array) from its beginning; `loop`: again and again. A context still
  // starting plays once it runs.
  play(clip, loop) {
    if (!this.prepare()) return;
    this.#halt();
    const asked = this.#asked = {};
    const begin = () => {
      if (asked !== this.#asked) return; // stopped or played anew meanwhile
      this.#loop = loop;
      this.#next = clip;
      try {
        this.#pass = this.#start(clip, this.#context.currentTime, loop);
      } catch {
        this.#setProblem(SOUND_PROBLEMS.failed);
        return;
      }
      this.#setProblem("");
      this.#setPlaying(true);
    };
    if (this.#context.state === "running") begin();
    else this.#resuming?.then((running) => { if (running) begin(); });
  }

  setLoop(loop) {
    this.#loop = loop;
    if (this.#pass === null) return;
    if (!loop && this.#waiting !== null) {
      // The pass playing is the last: a take-over still to come is called off.
      if (this.#waiting.start > this.#context.currentTime) this.#cancel(this.#waiting);
      else this.#pass = this.#waiting;
      this.#waiting = null;
    }
    this.#pass.node.loop = loop;
    if (loop) this.#takeNextAtPassEnd();
  }

  // While looping, the next pass plays these samples.
  setNext(clip) {
    this.#next = clip;
    if (this.#playing && this.#loop) this.#takeNextAtPassEnd();
  }

  stop() {
    this.#asked = null;
    this.#halt();
    this.#setPlaying(false);
  }

  // The factory methods, which older browsers have too, where the constructors may be missing.
  #start(clip, start, loop) {
    const buffer = this.#context.createBuffer(1, clip.length, RATE);
    buffer.getChannelData(0).set(clip);
    const node = this.#context.createBufferSource();
    node.buffer = buffer;
    node.loop = loop;
    node.connect(this.#context.destination);
    const pass = { node, clip, start, duration: clip.length / RATE };
    node.addEventListener("ended", () => this.#ended(pass));
    node.start(start);
    return pass;
  }

  #ended(pass) {
    if (pass === this.#waiting) return;
    if (pass !== this.#pass) return;
    if (this.#waiting !== null) {
      // The pass has handed over; a clip newer still takes over at the end of this one.
      this.#pass = this.#waiting;
      this.#waiting = null;
      if (this.#loop) this.#takeNextAtPassEnd();
      return;
    }
    this.#pass = null;
    this.#setPlaying(false);
  }

  // A node with the newest clip starts where the pass playing ends, and that pass stops there;
  // a take-over still to come gets the newest clip instead.
  #takeNextAtPassEnd() {
    try {
      this.#scheduleNext();
    } catch {
      // The device broke off: the pass playing stays the last.
      this.#setProblem(SOUND_PROBLEMS.failed);
    }
  }

  #scheduleNext() {
    const current = this.#waiting ?? this.#pass;
    if (current === null || this.#next === current.clip) return;
    const now = this.#context.currentTime;
    if (this.#waiting !== null && this.#waiting.start > now + SCHEDULE_AHEAD) {
      const at = this.#waiting.start;
      this.#cancel(this.#waiting);
      this.#waiting = this.#start(this.#next, at, true);
      return;
    }
    if (this.#waiting !== null) return; // too late to change: the pass after it takes the clip
    const pass = this.#pass;
    const passes = Math.max(1, Math.ceil((now + SCHEDULE_AHEAD - pass.start) / pass.duration));
    const at = pass.start + passes * pass.duration;
    this.#waiting = this.#start(this.#next, at, true);
    pass.node.stop(at);
  }

  #cancel(pass) {
    try {
      pass.node.stop();
    } catch {
      // stopped already
    }
    pass.node.disconnect();
  }

  #halt() {
    for (const pass of [this.#waiting, this.#pass])
      if (pass !== null) this.#cancel(pass);
    this.#waiting = null;
    this.#pass = null;
  }

  #stateChanged() {
    const state = this.#context.state;
    if (state === "running") {
      this.#setProblem("");
    } else if (state === "interrupted" || state === "closed") {
      this.#setProblem(SOUND_PROBLEMS.failed);
      this.stop();
    }
  }

  #setPlaying(playing) {
    if (this.#playing === playing) return;
    this.#playing = playing;
    this.onPlaying(playing);
  }

  #setProblem(problem) {
    if (this.#problem === problem) return;
    this.#problem = problem;
    this.onProblem?.(problem);
  }
}
