// The Messplatz's texts and German accessible names, word for word the desktop's
// (ui/messplatz/*.cpp), each control under the desktop's object name, which is its id in the
// page. The page shows the texts without the desktop's mnemonic marks. Where the desktop copies
// to the clipboard the page saves a file: its buttons say "speichern" for "kopieren", and the
// page adds "Tabelle für Excel und LibreOffice", "Spektrum speichern" and "Ton speichern", and
// in the tab "Abtastung" "Kennwerte speichern" and "Ton speichern".
// What the Messplatz shows of a measurement (the table's cells, the boost applied, the spectral
// window) is the core's, from the station's worker.

export const WINDOW = { title: "KVANTOLAB – Messplatz", name: "Messplatz" };
export const CLOSE = { id: "B_schliessen", text: "×", name: "Messplatz schließen" };
export const TABS = {
  id: "Reiter",
  name: "Bereiche des Messplatzes",
  items: ["Hören", "S/N über N", "Spektrum", "Abtastung"],
};
export const STATE = {
  id: "L_stand",
  computing: "Rechnet …",
  current: "Auf dem Stand des Hauptfensters.",
};

export const LISTEN = {
  sources: "Abspielen (1,5 s)",
  // By the station's clips: 0 signal, 1 quantised, 2 error.
  play: [
    { id: "B_signal", text: "Signal", name: "Signal abspielen" },
    { id: "B_quant", text: "Quantisiertes Signal", name: "Quantisiertes Signal abspielen" },
    { id: "B_fehler", text: "Fehler", name: "Quantisierungsfehler abspielen" },
  ],
  loop: { id: "CB_schleife", text: "Wiederholen (Schleife)", name: "Wiederholen in einer Schleife" },
  stop: { id: "B_stopp", text: "Stopp", name: "Wiedergabe anhalten (Esc)" },
  boost: "Verstärkung nur des Fehlers",
  boosts: [0, 20, 40].map((db) => ({
    id: `RB_boost${db}`, db, text: db === 0 ? "0 dB" : `+${db} dB`,
    name: `Fehler um ${db} dB verstärken`,
  })),
  applied: { id: "L_boost", waiting: "angewandt: …", namePrefix: "Verstärkung des Fehlers " },
  save: { id: "B_ton", text: "Ton speichern", namePrefix: "Ton speichern: " },
  // What "Ton speichern" names by the clip played last.
  sourceNames: ["Signal", "Quantisiertes Signal", "Quantisierungsfehler"],
  line: { id: "L_ton" },
};

// The lines without sound: the desktop's when there is no sound device, and when the device
// broke off; the page's own when the browser keeps the page silent.
export const SOUND_PROBLEMS = {
  noDevice: "Kein Tonausgabegerät gefunden – der Messplatz rechnet und zeigt alles, spielt aber " +
    "nichts ab.",
  blocked: "Der Browser gibt keinen Ton aus – der Messplatz rechnet und zeigt alles, spielt aber " +
    "nichts ab.",
  failed: "Das Tonausgabegerät hat die Wiedergabe abgebrochen.",
};

export const SN = {
  table: { id: "T_sn", name: "Tabelle S/N über N" },
  plot: { id: "D_sn", title: "S/N über N" },
  saveTable: { id: "B_tabelle", text: "Tabelle speichern", name: "Tabelle S/N über N speichern" },
  saveSpreadsheet: {
    id: "B_tabelle_excel", text: "Tabelle für Excel und LibreOffice",
    name: "Tabelle S/N über N für Excel und LibreOffice speichern",
  },
  savePlot: { id: "B_sndiagramm", text: "Diagramm speichern", name: "Diagramm S/N über N speichern" },
};

export const SPECTRUM = {
  plot: { id: "D_spektrum", title: "Spektrum" },
  windowLabel: { id: "L_fenster" },
  dither: "Dither (auch für Tabelle und Ton)",
  // By the station's dither kinds, with the parameter text's words.
  dithers: [
    { id: "RB_dither0", word: "none", text: "keiner", name: "Kein Dither" },
    { id: "RB_dither1", word: "rect", text: "rechteckig (±dU/2)", name: "Rechteckiger Dither" },
    { id: "RB_dither2", word: "tri", text: "dreieckig (±dU)", name: "Dreieckiger Dither" },
  ],
  savePlot: { id: "B_spdiagramm", text: "Diagramm speichern", name: "Diagramm Spektrum speichern" },
  saveSpectrum: {
    id: "B_spektrum", text: "Spektrum speichern", name: "Spektrum als CSV-Tabelle speichern",
  },
};

// The tab "Abtastung". Its lists: f_abt in kHz (model/sampling_rates.h) and t max in ms, the
// items of the main window's list (the tab starts at 1 ms); the words of its parameter text.
export const SAMPLING = {
  frequency: { id: "E_abtf", label: "f =", unit: "kHz", name: "Signalfrequenz f in kHz" },
  rate: {
    id: "CB_fabt", label: "f_abt =", unit: "kHz", name: "Abtastfrequenz f_abt in kHz",
    items: ["1", "2", "4", "5", "8", "10", "11.025", "16", "20", "22.05", "32", "44.1", "48"],
    start: 5,
  },
  timeRange: {
    id: "CB_abttmax", label: "t max =", unit: "ms", name: "Zeitbereich t max in ms",
    items: ["0.5", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"],
    start: 1,
  },
  filter: {
    id: "CB_filter", text: "Anti-Aliasing-Filter", name: "Anti-Aliasing-Filter vor dem Abtaster",
  },
  quantised: {
    id: "CB_quantisierung", text: "mit Quantisierung (N Bit des Wandlers)",
    name: "Abtastwerte mit N Bit des Wandlers quantisieren",
  },
  // By the tab's clips: 0 "Original", 1 "Abgetastet".
  play: [
    { id: "B_original", text: "Original", name: "Original abspielen" },
    { id: "B_abgetastet", text: "Abgetastet", name: "Abgetastetes Signal abspielen" },
  ],
  loop: {
    id: "CB_abtschleife", text: "Wiederholen (Schleife)", name: "Wiederholen in einer Schleife",
  },
  stop: { id: "B_abtstopp", text: "Stopp", name: "Wiedergabe anhalten (Esc)" },
  saveTable: { id: "B_codes", text: "Tabelle speichern", name: "Tabelle der Codewörter speichern" },
  savePlot: {
    id: "B_abtdiagramm", text: "Diagramm speichern", name: "Diagramm Abtastung speichern",
  },
  saveSpectrum: {
    id: "B_abtspektrum", text: "Spektrum speichern", name: "Spektrum der Abtastwerte speichern",
  },
  saveFigures: {
    id: "B_abtkennwerte", text: "Kennwerte speichern",
    name: "Kennwerte der Abtastung als CSV-Tabelle speichern",
  },
  saveSound: { id: "B_abtton", text: "Ton speichern", namePrefix: "Ton speichern: " },
  // What "Ton speichern" names by the clip played last.
  sourceNames: ["Original", "Abgetastetes Signal"],
  figures: ["L_alias", "L_theorem", "L_datenrate", "L_datenmenge"],
  views: { id: "Ansichten", name: "Ansichten der Abtastung",
           items: ["Zeitverlauf", "Spektrum", "Codewörter"] },
  plots: [
    { id: "D_abtastung", title: "Abtastung" },
    { id: "D_abtspektrum", title: "Spektrum der Abtastwerte" },
  ],
  codeLegend: { id: "L_codes" },
  codes: { id: "T_codes", name: "Tabelle der Codewörter" },
};

// A plot's accessible name and the text of its area before the first measurement.
export const PLOT = {
  namePrefix: "Diagramm ",
  waitingSuffix: " – wird berechnet …",
  descriptionJoin: ", Fensterfunktion ",
};

// The menu entry and the key that open the Messplatz from the main window.
export const OPEN = { entry: "Messplatz …", key: "F9" };
