// The tab "Abtastung": the tab's own f (the main window's until one is typed), f_abt, t max and
// the two switches; its four figures; "Original" and "Abgetastet" with the loop switch and
// "Stopp"; the buttons that save the code words (the CSV of kvantolab-export --codes), the two
// plots, the figures (--sampling-table) and the clip played last (--sampling-wav); and the plot,
// the spectrum and the code words, each on a view of its own. Every text it shows of a result is
// the core's, from the station's worker.
import { button, caption, checkBox, element, list, row } from "./controls.js";
import { FrequencyField } from "./frequency-field.js";
import { SAMPLING } from "./messplatz-texts.js";
import { SamplingViews } from "./sampling-views.js";

const unit = (text) => element("span", "kv-mp-label", text);

// A control with its caption and unit, kept together where the row wraps.
function labelled(words, control) {
  const made = element("span", "kv-mp-labelled");
  made.append(caption(words.label, control), control, unit(words.unit));
  return made;
}

export class SamplingTab {
  #figures;
  #stop;
  #sound;
  #afterStop;

  // plots: the PlotViews of "Abtastung" and "Spektrum der Abtastwerte"; on: { changed(),
  // play(source), stop(), loop(looping), saveTable(), savePlot(plot), saveFigures(),
  // saveSound() }; field: { judge(text), box } for the field "f =".
  constructor(plots, on, field) {
    this.element = element("div", "kv-mp-page kv-mp-sampling");
    this.frequency = new FrequencyField(SAMPLING.frequency, {
      ...field, typed: on.changed, area: this.element,
      scope: () => this.element.closest("#kv-messplatz"),
    });
    this.rate = list(SAMPLING.rate);
    this.timeRange = list(SAMPLING.timeRange);
    for (const chosen of [this.rate, this.timeRange])
      chosen.addEventListener("change", on.changed);
    const settings = row(labelled(SAMPLING.frequency, this.frequency.element),
                         labelled(SAMPLING.rate, this.rate),
                         labelled(SAMPLING.timeRange, this.timeRange));
    this.filter = checkBox(SAMPLING.filter).box;
    this.quantised = checkBox(SAMPLING.quantised).box;
    for (const box of [this.filter, this.quantised]) box.addEventListener("change", on.changed);
    const switches = row(this.filter.parentElement, this.quantised.parentElement);

    const plays = SAMPLING.play.map((words, source) => {
      const play = button(words);
      play.addEventListener("click", () => on.play(source));
      return play;
    });
    const loop = checkBox(SAMPLING.loop);
    this.loopBox = loop.box;
    loop.box.addEventListener("change", () => on.loop(loop.box.checked));
    this.#stop = button(SAMPLING.stop);
    this.#stop.disabled = true;
    this.#stop.addEventListener("click", () => on.stop());
    const sound = row(...plays, loop.label, this.#stop);

    const saves = [
      [SAMPLING.saveTable, on.saveTable], [SAMPLING.savePlot, () => on.savePlot(0)],
      [SAMPLING.saveSpectrum, () => on.savePlot(1)], [SAMPLING.saveFigures, on.saveFigures],
      [{ ...SAMPLING.saveSound, name: "" }, on.saveSound],
    ].map(([words, action]) => {
      const made = button(words);
      made.addEventListener("click", action);
      return made;
    });
    this.#sound = saves.at(-1);
    this.#afterStop = saves[0];

    this.#figures = SAMPLING.figures.map((id) => {
      const label = element("span", "kv-mp-label kv-mp-figure");
      label.id = id;
      return label;
    });
    // The desktop's four rows beside the four figures; the page's own buttons in a row below.
    const grid = element("div", "kv-mp-sampling-grid");
    [settings, switches, sound, row(...saves.slice(0, 3))].forEach((left, index) => {
      grid.append(left, this.#figures[index]);
    });
    grid.append(row(...saves.slice(3)));
    this.views = new SamplingViews(plots);
    this.element.append(grid, this.views.element);
    this.showSaved(1);
  }

  // The settings of the parameter text: the tab's words after the window's model words.
  get words() {
    const typed = this.frequency.typedHz;
    return `${typed === null ? "" : `abtf=${typed} `}fabt=${this.rate.selectedIndex} ` +
      `abttmax=${this.timeRange.selectedIndex} filter=${this.filter.checked ? 1 : 0} ` +
      `quant=${this.quantised.checked ? 1 : 0}`;
  }

  get looping() {
    return this.loopBox.checked;
  }

  // The main window's f as the field shows it, while no value was typed there.
  followWindow(fieldText) {
    this.frequency.follow(fieldText);
  }

  // The worker's texts of a result: { figures: { alias, theorem, rate, amount }, description,
  // codeLegend, codes: { header, rows } }.
  showTexts(texts) {
    const { alias, theorem, rate, amount } = texts.figures;
    [alias, theorem, rate, amount].forEach((text, index) => {
      const label = this.#figures[index];
      label.textContent = text;
      label.setAttribute("aria-label", text);
    });
    this.views.showCodes(texts.codeLegend, texts.codes);
  }

  showPlaying(playing) {
    const hadFocus = document.activeElement === this.#stop;
    this.#stop.disabled = !playing;
    // A control that is switched off hands the focus on to the next, as on the desktop.
    if (hadFocus && !playing) this.#afterStop.focus();
  }

  // Which clip "Ton speichern" saves: the one played last (at first "Abgetastet").
  showSaved(source) {
    this.#sound.setAttribute("aria-label", SAMPLING.saveSound.namePrefix +
                             SAMPLING.sourceNames[source]);
  }
}
