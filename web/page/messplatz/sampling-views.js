// The views of the tab "Abtastung" under its settings: "Zeitverlauf" (the plot), "Spektrum"
// (the spectrum's lines) and "Codewörter" (the legend of the code words and their table), as
// tabs of their own; the arrow keys move between them as between the Messplatz's tabs.
import { element } from "./controls.js";
import { SAMPLING } from "./messplatz-texts.js";

export class SamplingViews {
  #tabs = [];
  #pages = [];
  #legend;
  #table;
  #head;
  #body;

  // plots: the PlotViews of the first two views.
  constructor(plots) {
    this.element = element("div", "kv-mp-views");
    const tabList = element("div", "kv-mp-tabs kv-mp-view-tabs");
    tabList.id = SAMPLING.views.id;
    tabList.setAttribute("role", "tablist");
    tabList.setAttribute("aria-label", SAMPLING.views.name);
    const codes = element("div", "kv-mp-codes");
    this.#legend = element("p", "kv-mp-line");
    this.#legend.id = SAMPLING.codeLegend.id;
    const scroll = element("div", "kv-mp-table");
    scroll.tabIndex = 0;
    scroll.setAttribute("role", "region");
    scroll.setAttribute("aria-label", SAMPLING.codes.name);
    this.#table = element("table");
    this.#table.id = SAMPLING.codes.id;
    this.#table.setAttribute("aria-label", SAMPLING.codes.name);
    this.#head = element("tr");
    this.#body = element("tbody");
    const head = element("thead");
    head.append(this.#head);
    this.#table.append(head, this.#body);
    scroll.append(this.#table);
    codes.append(this.#legend, scroll);
    const pages = [plots[0].element, plots[1].element, codes];
    SAMPLING.views.items.forEach((text, index) => {
      const tab = element("button", "kv-mp-tab", text);
      tab.type = "button";
      tab.id = `kv-mp-view${index}`;
      tab.setAttribute("role", "tab");
      tab.setAttribute("aria-controls", `kv-mp-viewpage${index}`);
      tab.addEventListener("click", () => this.showView(index));
      tabList.append(tab);
      this.#tabs.push(tab);
      const page = element("div", "kv-mp-view");
      page.id = `kv-mp-viewpage${index}`;
      page.setAttribute("role", "tabpanel");
      page.setAttribute("aria-labelledby", tab.id);
      page.append(pages[index]);
      this.#pages.push(page);
    });
    tabList.addEventListener("keydown", (event) => this.#onKey(event));
    this.element.append(tabList, ...this.#pages);
    this.plots = plots;
    this.showView(0);
  }

  get shownView() {
    return this.#tabs.findIndex((tab) => tab.tabIndex === 0);
  }

  showView(index) {
    this.#tabs.forEach((tab, i) => {
      tab.setAttribute("aria-selected", String(i === index));
      tab.tabIndex = i === index ? 0 : -1;
      this.#pages[i].hidden = i !== index;
    });
    this.plots[index]?.fit();
  }

  #onKey(event) {
    const moves = { ArrowLeft: -1, ArrowRight: 1, Home: -Infinity, End: Infinity };
    if (!(event.key in moves) || event.altKey || event.ctrlKey || event.metaKey) return;
    event.preventDefault();
    event.stopPropagation(); // not the Messplatz's own tabs
    const index = Math.max(0, Math.min(this.#tabs.length - 1, this.shownView + moves[event.key]));
    this.showView(index);
    this.#tabs[index].focus();
  }

  // The code words' legend ("N = 4 Bit, bipolar: ...", also the table's description) and the
  // table's texts { header, rows }; cells already there only get their new text.
  showCodes(legend, { header, rows }) {
    this.#legend.textContent = legend;
    this.#table.setAttribute("aria-description", legend);
    fill(this.#head, header, "th");
    while (this.#body.rows.length > rows.length) this.#body.lastElementChild.remove();
    rows.forEach((cells, index) => {
      let line = this.#body.rows[index];
      if (!line) this.#body.append(line = element("tr"));
      fill(line, cells, "td");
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
