// The page's one crossing into the module (the core compiled to WebAssembly, its C interface in
// web/api/): the only file that calls it. Each user action is one call, answered by one JSON
// text: the outcomes of the typed texts, the window state after the redraw, the address of the
// diagram's pixels, which are handed on as a view into the module's memory, not copied, and the
// model's words of the Messplatz's parameter text. The Messplatz's plots are painted here too,
// from the measurement and the tab "Abtastung"'s result its station's worker computes.
// Whatever comes out of the module is valid until the next call into it.
import createKvantolabModule from "kvantolab-module";

// The downloaded picture is the one kvantolab-export writes at scale 2.
const PICTURE_SCALE = 2;

class ModuleAdapter {
  #module;
  #diagram = { width: 0, height: 0 };

  constructor(module) {
    this.#module = module;
  }

  // Once: the window's title, sizes, message titles, layout rows and focus rules, and the answer
  // for the start state.
  start() {
    const started = this.#call("kv_start", [], []);
    this.#diagram = started.diagram;
    return { ...started, answer: this.#answer(started.answer) };
  }

  // A typed text judged as the window judges it when the focus leaves the field.
  enter(field, text) {
    return this.#answer(this.#call("kv_enter", ["string", "string"], [field, String(text)]));
  }

  // A list's item, a check box's tick (0 or 1), the radio group's item.
  select(control, value) {
    return this.#answer(this.#call("kv_select", ["string", "number"], [control, value]));
  }

  // Settings as a whole: { u0, us, f, phi, umax, resolution, bipolar, tmax, selection,
  // levelGrid, sampleGrid }, every member optional.
  apply(settings) {
    return this.#answer(this.#call("kv_apply", ["string"], [JSON.stringify(settings)]));
  }

  // A link's fragment ("#bits=3&unipolar") read by kvantolab-export's option reader in the
  // module and shown in place of the window's settings; its refused parts' messages come as
  // `refusals`.
  openLink(fragment) {
    return this.#answer(this.#call("kv_open_link", ["string"], [String(fragment)]));
  }

  // The Messplatz's dither chosen by its word (none, rect, tri), which the link carries: the
  // answer brings only the link.
  setDither(word) {
    return this.#answer(this.#call("kv_set_dither", ["string"], [String(word)]));
  }

  // The picture of kvantolab-export --png --scale 2 for the page's settings.
  picture() {
    const address = this.#module.ccall("kv_picture", "number", [], []);
    const height = this.#module.ccall("kv_picture_height", "number", [], []);
    return this.#image(address, this.#diagram.width * PICTURE_SCALE, height);
  }

  // The bytes of kvantolab-export --csv and --tabelle for the page's settings.
  csvTables() {
    return this.#download("kv_csv_tables");
  }
  spreadsheetFile() {
    return this.#download("kv_spreadsheet_file");
  }

  // The station's measurement (its worker's result: the table's and the levels' doubles, the
  // spectral window's name) taken for the two plots: true when the plots show it from now on.
  takeMeasurement({ measurement, levels: [quantised, error] }) {
    const rows = measurement.table;
    const count = 1 + 6 * rows.length + 1 + 1 + quantised.length + error.length;
    const address = this.#module.ccall("kv_plots_doubles", "number", ["number"], [count]);
    const values = new Float64Array(this.#module.HEAPU8.buffer, address, count);
    // A value without a number (null) is NaN, not 0.
    const real = (value) => value ?? NaN;
    let at = 0;
    values[at++] = rows.length;
    for (const r of rows) {
      values.set([r.bits, real(r.snDb), real(r.totalSnDb), real(r.theoryDb), real(r.lineDb),
                  r.overdriven ? 1 : 0], at);
      at += 6;
    }
    values[at++] = real(measurement.floorDb);
    values[at++] = quantised.length;
    values.set(quantised, at);
    values.set(error, at + quantised.length);
    return this.#module.ccall("kv_plots_take_doubles", "number", ["number", "string"],
                              [count, measurement.windowName]) === 1;
  }

  // The pixels of plot 0 ("S/N über N") or 1 ("Spektrum") of the measurement taken, at scale 1
  // (kvantolab-export --scale 1) or 2 (--scale 2), as an image; null before a measurement.
  plotImage(plot, scale) {
    const address = this.#module.ccall("kv_plot_pixels", "number", ["number", "number"],
                                       [plot, scale]);
    if (!address) return null;
    const { width, height } = this.plotSize(plot);
    return this.#image(address, width * scale, height * scale);
  }

  // The plot's size at scale 1.
  plotSize(plot) {
    return { width: this.#module.ccall("kv_plot_width", "number", ["number"], [plot]),
             height: this.#module.ccall("kv_plot_height", "number", ["number"], [plot]) };
  }

  // The tab "Abtastung": its result's plot fields (the worker's bytes) taken for its two plots:
  // true when the plots show it from now on.
  takeSampling(bytes) {
    const address = this.#module.ccall("kv_sampling_plots_buffer", "number", ["number"],
                                       [bytes.length]);
    this.#module.HEAPU8.set(bytes, address);
    return this.#module.ccall("kv_sampling_plots_take", "number", ["number"],
                              [bytes.length]) === 1;
  }

  // The pixels of the tab's plot 0 ("Abtastung") or 1 ("Spektrum der Abtastwerte") at scale 1
  // (kvantolab-export --scale 1) or 2, as an image; null before a result.
  samplingPlotImage(plot, scale) {
    const address = this.#module.ccall("kv_sampling_plot_pixels", "number",
                                       ["number", "number"], [plot, scale]);
    if (!address) return null;
    const { width, height } = this.samplingPlotSize(plot);
    return this.#image(address, width * scale, height * scale);
  }

  samplingPlotSize(plot) {
    return {
      width: this.#module.ccall("kv_sampling_plot_width", "number", ["number"], [plot]),
      height: this.#module.ccall("kv_sampling_plot_height", "number", ["number"], [plot]),
    };
  }

  // The tab's field "f =" judged as the window judges its fields: { verdict, text, message,
  // kind, title, hz }.
  samplingEntry(text) {
    return this.#call("kv_sampling_entry", ["string"], [String(text)]);
  }

  // The window's model words for the tab and its f as the tab's field shows it.
  samplingWindow() {
    return this.#call("kv_sampling_window", [], []);
  }

  #call(name, types, values) {
    return JSON.parse(this.#module.ccall(name, "string", types, values));
  }

  // An answer with the diagram's pixels as an image (null where nothing was repainted).
  #answer(answer) {
    const { width, height } = this.#diagram;
    return { outcomes: answer.outcomes, state: answer.state, station: answer.station,
             link: answer.link, refusals: answer.refusals, dither: answer.dither,
             image: answer.pixels ? this.#image(answer.pixels, width, height) : null };
  }

  // RGBA pixels, row by row, straight from the module's memory (read anew on every call: the
  // memory may have grown and moved).
  #image(address, width, height) {
    const pixels = new Uint8ClampedArray(this.#module.HEAPU8.buffer, address, width * height * 4);
    return new ImageData(pixels, width, height);
  }

  #download(name) {
    const address = this.#module.ccall(name, "number", [], []);
    const length = this.#module.ccall("kv_download_length", "number", [], []);
    return new Uint8Array(this.#module.HEAPU8.buffer, address, length);
  }
}

// Starts the module; resolves to its adapter.
export async function openModule() {
  return new ModuleAdapter(await createKvantolabModule());
}
