// The tab "Spektrum": the plot of the quantised series and of the error, the dither switch that
// drives the table and the sound as well, the name of the spectral window, and the buttons that
// save the plot and the spectrum (the exact CSV of kvantolab-export --spectrum).
import { button, element, groupBox, radioButtons, row, stretch } from "./controls.js";
import { SPECTRUM } from "./messplatz-texts.js";

export class SpectrumTab {
  #windowName;

  // plot: its PlotView; on: { dither(), savePlot(), saveSpectrum() }.
  constructor(plot, on) {
    this.element = element("div", "kv-mp-page kv-mp-spectrum");
    const ditherBox = groupBox(SPECTRUM.dither);
    this.dithers = radioButtons(SPECTRUM.dithers, "kv-mp-dither");
    for (const { label, input } of this.dithers) {
      ditherBox.append(label);
      input.addEventListener("change", () => on.dither());
    }
    this.#windowName = element("span", "kv-mp-label");
    this.#windowName.id = SPECTRUM.windowLabel.id;
    const savePlot = button(SPECTRUM.savePlot);
    savePlot.addEventListener("click", on.savePlot);
    const saveSpectrum = button(SPECTRUM.saveSpectrum);
    saveSpectrum.addEventListener("click", on.saveSpectrum);
    this.element.append(plot.element, row(ditherBox, stretch(), this.#windowName),
                        row(savePlot, saveSpectrum));
  }

  // The word of the dither chosen for the parameter text: none, rect or tri.
  get ditherWord() {
    return SPECTRUM.dithers[this.dithers.findIndex(({ input }) => input.checked)].word;
  }

  // A link's dither by its word: its radio button checked, the others not.
  showDither(word) {
    const item = SPECTRUM.dithers.findIndex((dither) => dither.word === word);
    if (item >= 0) this.dithers[item].input.checked = true;
  }

  // "Fensterfunktion: Kaiser-Fenster (β = 20)", the core's text.
  showWindowFunction(text) {
    this.#windowName.textContent = text;
    this.#windowName.setAttribute("aria-label", text);
  }
}
