// The tab "S/N über N": the table for N = 2 ... 24 (the resolutions of the main window's list in
// bold, "ja" in "in der Liste") with the core's texts, the plot, and the buttons that save the
// table (the exact CSV of kvantolab-export --sn-table, and the form for Excel and LibreOffice)
// and the plot.
import { button, element, row } from "./controls.js";
import { SN } from "./messplatz-texts.js";

export class SnTab {
  #table;
  #head;
  #body;

  // plot: its PlotView; on: { saveTable(), saveSpreadsheet(), savePlot() }.
  constructor(plot, on) {
    this.element = element("div", "kv-mp-page kv-mp-sn");
    const scroll = element("div", "kv-mp-table");
    // The table takes the keyboard's focus, so that its arrows scroll it.
    scroll.tabIndex = 0;
    scroll.setAttribute("role", "region");
    scroll.setAttribute("aria-label", SN.table.name);
    this.#table = element("table");
    this.#table.id = SN.table.id;
    this.#table.setAttribute("aria-label", SN.table.name);
    this.#head = element("tr");
    this.#body = element("tbody");
    const head = element("thead");
    head.append(this.#head);
    this.#table.append(head, this.#body);
    scroll.append(this.#table);
    const buttons = [
      [SN.saveTable, on.saveTable], [SN.saveSpreadsheet, on.saveSpreadsheet],
      [SN.savePlot, on.savePlot],
    ].map(([words, action]) => {
      const made = button(words);
      made.addEventListener("click", action);
      return made;
    });
    this.element.append(scroll, plot.element, row(...buttons));
  }

  // The core's texts: { header [11], rows [23 x 11], offered [23] }; cells already there only
  // get their new text.
  showTexts({ header, rows, offered }) {
    fill(this.#head, header, "th");
    while (this.#body.rows.length > rows.length) this.#body.lastElementChild.remove();
    rows.forEach((cells, index) => {
      let line = this.#body.rows[index];
      if (!line) this.#body.append(line = element("tr"));
      fill(line, cells, "td");
      line.classList.toggle("kv-mp-offered", offered[index]);
    });
  }
}

function fill(line, texts, tag) {
  while (line.cells.length > texts.length) line.lastElementChild.remove();
  texts.forEach((text, index) => {
    const cell = line.cells[index] ?? line.appendChild(element(tag));
    if (cell.textContent !== text) cell.textContent = text;
  });
}
