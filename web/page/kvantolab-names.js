// The window's title and the controls' accessible names in the page, compiled into
// kvantolab.js after the window (kvantolab-window.js) and before kvantolab-page.js (--post-js):
// the title shown above the window with every blank and as the document's title; every control
// named in German from the layout table, the diagram named and described by what it shows.
"use strict";
var kvantolabNames = (function () {
  // The title bar above the window and the document's title (which a browser shows with its
  // runs of blanks collapsed).
  function showTitle(title) {
    var bar = document.getElementById("kv-titlebar");
    if (!bar) {
      bar = document.createElement("div");
      bar.id = "kv-titlebar";
      var windowElement = document.getElementById("window");
      windowElement.parentNode.insertBefore(bar, windowElement);
    }
    bar.textContent = title;
    document.title = title;
  }

  function nameRows(rows) {
    rows.forEach(function (row) {
      if (row.accessibleName === null) return;
      var element = document.getElementById(row.name);
      if (row.kind === "check") {
        element.querySelector("input").setAttribute("aria-label", row.accessibleName);
      } else if (row.kind === "radio") {
        element.setAttribute("role", "radiogroup");
        element.setAttribute("aria-label", row.accessibleName);
        element.querySelectorAll("input").forEach(function (radio, index) {
          radio.setAttribute("aria-label", row.itemNames[index]);
        });
      } else {
        element.setAttribute("aria-label", row.accessibleName);
      }
    });
  }

  // The diagram's description, kept with what it shows.
  function describe(texts) {
    var description = document.getElementById("kv-diagram-description");
    if (description) description.textContent = texts.description;
  }

  // rows: the layout table; names: { title, diagram } from the core.
  function attach(rows, names) {
    showTitle(names.title);
    nameRows(rows);
    var diagram = document.getElementById("diagram");
    diagram.setAttribute("role", "img");
    diagram.setAttribute("aria-label", names.diagram);
    var description = document.createElement("div");
    description.id = "kv-diagram-description";
    description.hidden = true;
    document.body.appendChild(description);
    diagram.setAttribute("aria-describedby", description.id);
  }

  return { attach: attach, describe: describe };
})();
