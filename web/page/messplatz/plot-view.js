// One plot of the Messplatz: a canvas with the plot's own pixels (painted by the core in the
// page's module), shown at the largest whole number of device pixels per pixel that its area
// holds, every pixel a k x k block as the main window's diagram (scale.js's rule); where its area
// is too small even for one, scaled down as a whole, smoothed, keeping its proportions; centred
// across, at the top. Until the first measurement the area names what it will show.
import { fittedScale } from "../scale.js";
import { PLOT } from "./messplatz-texts.js";

export class PlotView {
  #canvas;
  #waiting;
  #description;
  #width;
  #height;
  #ratio = () => window.devicePixelRatio || 1;

  // id: the desktop's object name; title: "S/N über N", "Spektrum" or one of the tab
  // Abtastung's; width, height: the plot's pixels.
  constructor({ id, title }, width, height) {
    this.title = title;
    this.#width = width;
    this.#height = height;
    this.element = document.createElement("div");
    this.element.className = "kv-mp-plot";
    this.#canvas = document.createElement("canvas");
    this.#canvas.id = id;
    this.#canvas.width = width;
    this.#canvas.height = height;
    this.#canvas.setAttribute("role", "img");
    this.#canvas.setAttribute("aria-label", PLOT.namePrefix + title);
    this.#description = document.createElement("span");
    this.#description.id = id + "_beschreibung";
    this.#description.hidden = true;
    this.#canvas.setAttribute("aria-describedby", this.#description.id);
    this.#waiting = document.createElement("span");
    this.#waiting.className = "kv-mp-waiting";
    this.#waiting.textContent = title + PLOT.waitingSuffix;
    this.#canvas.hidden = true;
    this.element.append(this.#canvas, this.#waiting, this.#description);
    new ResizeObserver(() => this.fit()).observe(this.element);
  }

  get canvas() {
    return this.#canvas;
  }

  // ratio(): device pixels per CSS pixel of the Messplatz (the page's, times its zoom).
  useRatio(ratio) {
    this.#ratio = ratio;
    this.fit();
  }

  // The plot's pixels (ImageData) of a measurement with the spectral window `windowName`.
  show(image, windowName) {
    this.showDescribed(image, this.title + PLOT.descriptionJoin + windowName);
  }

  // The plot's pixels (ImageData) and the text that describes them.
  showDescribed(image, description) {
    this.#canvas.getContext("2d").putImageData(image, 0, 0);
    this.#description.textContent = description;
    if (this.#canvas.hidden) {
      this.#canvas.hidden = false;
      this.#waiting.hidden = true;
      this.fit();
    }
  }

  fit() {
    const room = { width: this.element.clientWidth, height: this.element.clientHeight };
    if (room.width === 0 || room.height === 0) return;
    const ratio = this.#ratio();
    const { crisp, cssScale } = fittedScale(this.#width, this.#height, room.width, room.height,
                                            ratio);
    const style = this.#canvas.style;
    style.width = this.#width * cssScale + "px";
    style.height = this.#height * cssScale + "px";
    // Centred across on a whole device pixel.
    const left = Math.max(0, Math.floor((room.width - this.#width * cssScale) * ratio / 2));
    style.marginLeft = left / ratio + "px";
    this.#canvas.classList.toggle("kv-smooth", !crisp);
    this.shown = { crisp, cssScale, k: cssScale * ratio };
  }
}
