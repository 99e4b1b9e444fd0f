// The window's title and the controls' accessible names in the page: the title shown above the
// window with every blank and as the document's title; every control named in German from its
// layout row, the diagram named by kv_start and described by what it shows.

// The title bar above the window, as wide as the window, and the document's title (which a
// browser shows with its runs of blanks collapsed). The bar is the page's heading.
function showTitle(title, windowElement) {
  const bar = document.createElement("div");
  bar.id = "kv-titlebar";
  bar.setAttribute("role", "heading");
  bar.setAttribute("aria-level", "1");
  bar.textContent = title;
  bar.style.width = windowElement.style.width;
  windowElement.before(bar);
  document.title = title;
}

function nameControls(controls) {
  for (const { row, element } of controls.values()) {
    if (row.accessibleName === null) continue;
    if (row.kind === "check") {
      element.querySelector("input").setAttribute("aria-label", row.accessibleName);
    } else if (row.kind === "radio") {
      element.setAttribute("role", "radiogroup");
      element.setAttribute("aria-label", row.accessibleName);
      element.querySelectorAll("input").forEach((radio, index) => {
        radio.setAttribute("aria-label", row.itemNames[index]);
      });
    } else {
      element.setAttribute("aria-label", row.accessibleName);
    }
  }
}

// Names the window and its controls; returns the function that keeps the diagram's description
// with what it shows.
export function attachNames(started, controls, windowElement, diagram) {
  showTitle(started.title, windowElement);
  nameControls(controls);
  diagram.setAttribute("role", "img");
  diagram.setAttribute("aria-label", started.diagram.name);
  const description = document.createElement("div");
  description.id = "kv-diagram-description";
  description.hidden = true;
  document.body.appendChild(description);
  diagram.setAttribute("aria-describedby", description.id);
  return (text) => {
    if (description.textContent !== text) description.textContent = text;
  };
}
