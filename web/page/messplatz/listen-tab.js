// The tab "Hören": the three play buttons, the loop switch, "Stopp", the error's boost with the
// boost actually applied, "Ton speichern" and the line that says when there is no sound.
import { button, checkBox, element, groupBox, radioButtons, row, stretch } from "./controls.js";
import { LISTEN } from "./messplatz-texts.js";

export class ListenTab {
  #applied;
  #line;
  #stop;
  #save;

  // on: { play(source), stop(), loop(looping), boost(), save() }; source 0 signal, 1 quantised,
  // 2 error.
  constructor(on) {
    this.element = element("div", "kv-mp-page kv-mp-listen");
    const sources = groupBox(LISTEN.sources);
    LISTEN.play.forEach((words, source) => {
      const play = button(words);
      play.addEventListener("click", () => on.play(source));
      sources.append(play);
    });
    const loop = checkBox(LISTEN.loop);
    this.loopBox = loop.box;
    loop.box.addEventListener("change", () => on.loop(loop.box.checked));
    this.#stop = button(LISTEN.stop);
    this.#stop.disabled = true;
    this.#stop.addEventListener("click", () => on.stop());

    const boostBox = groupBox(LISTEN.boost);
    this.boosts = radioButtons(LISTEN.boosts, "kv-mp-boost");
    for (const { label, input } of this.boosts) {
      boostBox.append(label);
      input.addEventListener("change", () => on.boost());
    }
    this.#applied = element("span", "kv-mp-label");
    this.#applied.id = LISTEN.applied.id;
    boostBox.append(stretch(), this.#applied);

    this.#save = button({ ...LISTEN.save, name: "" });
    this.#save.addEventListener("click", () => on.save());
    this.#line = element("p", "kv-mp-line");
    this.#line.id = LISTEN.line.id;
    this.#line.hidden = true;
    this.element.append(sources, row(loop.label, stretch(), this.#stop), boostBox,
                        row(this.#save), this.#line);
    this.showAppliedBoost(null);
    this.showSaved(0);
  }

  get looping() {
    return this.loopBox.checked;
  }

  // The boost asked for, in dB.
  get boostDb() {
    return LISTEN.boosts[this.boosts.findIndex(({ input }) => input.checked)].db;
  }

  // The boost applied ("angewandt: +20.0 dB", the core's text), or null while it is not known.
  showAppliedBoost(text) {
    const shown = text ?? LISTEN.applied.waiting;
    this.#applied.textContent = shown;
    this.#applied.setAttribute("aria-label", LISTEN.applied.namePrefix + shown);
  }

  showSoundProblem(problem) {
    this.#line.textContent = problem;
    this.#line.hidden = !problem;
  }

  showPlaying(playing) {
    const hadFocus = document.activeElement === this.#stop;
    this.#stop.disabled = !playing;
    // A control that is switched off hands the focus on to the next, as on the desktop.
    if (hadFocus && !playing) this.boosts.find(({ input }) => input.checked).input.focus();
  }

  // Which clip "Ton speichern" saves: the one played last.
  showSaved(source) {
    this.#save.setAttribute("aria-label", LISTEN.save.namePrefix + LISTEN.sourceNames[source]);
  }
}
