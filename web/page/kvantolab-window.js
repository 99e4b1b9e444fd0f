// The page's window, compiled into kvantolab.js after the module (--post-js, after
// kvantolab-page.js): the controls built from the core's layout table (kv_layout_json) as HTML
// elements at the same pixel positions, each with its control's name as id, and wired to the
// core: lists, radio buttons and check boxes repaint at once; the entry fields are judged by the
// entry guard (kvantolab-guard.js), the names and the title set by kvantolab-names.js.
"use strict";
var kvantolabWindow = (function () {
  var selection = 0;

  // The text of a check box or radio item, which carries its focus frame.
  function textOf(text) {
    var span = document.createElement("span");
    span.className = "kv-text";
    span.textContent = text;
    return span;
  }

  function make(row) {
    var element;
    switch (row.kind) {
      case "group": case "panel":
        element = document.createElement("div");
        element.className = "kv-" + row.kind;
        if (row.text) {
          var caption = document.createElement("span");
          caption.className = "kv-caption";
          caption.textContent = row.text;
          element.appendChild(caption);
        }
        break;
      case "label":
        element = document.createElement("span");
        element.className = "kv-label";
        element.textContent = row.text;
        break;
      case "entry":
        element = document.createElement("input");
        element.type = "text";
        element.inputMode = "text"; // a decimal keypad lacks the minus sign on some tablets
        element.className = "kv-entry";
        element.value = row.text;
        break;
      case "list":
        element = document.createElement("select");
        element.className = row.colour ? "kv-list kv-coloured" : "kv-list";
        row.items.forEach(function (text, index) {
          var option = document.createElement("option");
          // An option's text loses its runs of blanks; no-break blanks of the same width stay.
          option.textContent = text.replace(/ /g, "\u00a0");
          option.value = String(index);
          element.appendChild(option);
        });
        element.selectedIndex = row.selected;
        break;
      case "check":
        element = document.createElement("label");
        element.className = "kv-check";
        var box = document.createElement("input");
        box.type = "checkbox";
        element.appendChild(box);
        element.appendChild(textOf(row.text));
        break;
      case "radio":
        element = document.createElement("div");
        element.className = "kv-radio";
        // The two items share the height below the frame's top line, 8 pixels in from its sides.
        var rowHeight = Math.floor((row.height - 8) / 2);
        row.text.split("\n").forEach(function (text, index) {
          var item = document.createElement("label");
          item.style.left = "8px";
          item.style.top = 5 + index * rowHeight + "px";
          item.style.width = row.width - 16 + "px";
          item.style.height = rowHeight + "px";
          var radio = document.createElement("input");
          radio.type = "radio";
          radio.name = row.name;
          radio.value = String(index);
          radio.checked = index === row.selected;
          item.appendChild(radio);
          item.appendChild(textOf(text));
          element.appendChild(item);
        });
        break;
      case "button":
        element = document.createElement("button");
        element.className = "kv-button";
        element.textContent = row.text;
        break;
      default:
        element = document.createElement("div");
    }
    element.id = row.name;
    element.style.left = row.x + "px";
    element.style.top = row.y + "px";
    if (row.kind !== "label") {
      element.style.width = row.width + "px";
      element.style.height = row.height + "px";
    }
    if (row.colour) element.style.backgroundColor = row.colour;
    if (row.textColour) element.style.color = row.textColour;
    return element;
  }

  function showTexts(texts) {
    ["L_umin", "L_stufe", "L_duq", "L_uqeff", "L_sn3", "L_ueff"].forEach(function (name) {
      var element = document.getElementById(name);
      if (element) element.textContent = texts[name];
    });
    // The effective values and S / N are shown only with the figures.
    ["L_uqeff", "L_ueff", "L_sn1", "L_sn2", "L_sn3"].forEach(function (name) {
      document.getElementById(name).style.visibility = texts.figures === "1" ? "" : "hidden";
    });
    document.getElementById("E_umax").value = texts.E_umax;
    document.getElementById("L_aufl").textContent = texts.L_aufl;
    ["P_tmin", "P_tmax"].forEach(function (name) {
      var panel = document.getElementById(name);
      var place = texts[name + "_place"].split(" ");
      panel.style.left = place[0] + "px";
      panel.style.top = place[1] + "px";
      panel.textContent = "";
      var caption = document.createElement("span");
      caption.className = "kv-caption";
      caption.textContent = texts[name];
      panel.appendChild(caption);
    });
    // Shown while the converter is overdriven; once the overdrive is marked in the diagram, the
    // panel keeps the marking's colour, as the window's panel does.
    var overdrive = document.getElementById("P_ueber");
    overdrive.style.visibility = texts.overdriven === "1" ? "visible" : "hidden";
    if (texts.P_ueber === "1") overdrive.style.backgroundColor = texts.P_ueber_marked_colour;
    kvantolabNames.describe(texts);
  }

  function apply(settings) {
    var result = window.kvantolab.apply(settings);
    showTexts(result.texts);
    return result;
  }

  function wire() {
    var bits = document.getElementById("CB_nbit"), levels = document.getElementById("CB_n");
    [bits, levels].forEach(function (list) {
      list.addEventListener("change", function () {
        bits.selectedIndex = levels.selectedIndex = list.selectedIndex;
        var texts = apply({ resolution: list.selectedIndex }).texts;
        // From 7 bits on the level grid is not drawn: the notice says why, and its controls go.
        var levelGrid = texts.levelGrid === "1";
        var showGridControls = function () {
          ["CB_udisk", "L_qrast"].forEach(function (name) {
            document.getElementById(name).style.visibility = levelGrid ? "" : "hidden";
          });
        };
        if (levelGrid) showGridControls();
        else kvantolabGuard.showMessage(window.kvantolab.informationKind, texts.notice,
                                        showGridControls);
      });
    });
    document.getElementById("CB_tmax").addEventListener("change", function (event) {
      apply({ tmax: event.target.selectedIndex });
    });
    document.querySelectorAll("#RG_unibip input").forEach(function (radio) {
      radio.addEventListener("change", function () { apply({ bipolar: radio.value === "0" }); });
    });
    function grids() {
      apply({ sampleGrid: document.querySelector("#CB_tabt input").checked,
              levelGrid: document.querySelector("#CB_udisk input").checked });
    }
    document.querySelector("#CB_tabt input").addEventListener("change", grids);
    document.querySelector("#CB_udisk input").addEventListener("change", grids);
    window.kvantolabLegendBoxes.forEach(function (legend) {
      document.querySelector("#" + legend.name + " input").addEventListener("change", function (e) {
        selection = e.target.checked ? (selection | legend.bit) : (selection & ~legend.bit);
        apply({ selection: selection });
      });
    });
    // "Beenden" closes the window with its title bar; the closing screen offers it again.
    function showWindow(shown) {
      document.getElementById("window").hidden = !shown;
      document.body.classList.toggle("kv-ended", !shown);
      document.getElementById("kv-closed").hidden = shown;
    }
    document.getElementById("B_ende").addEventListener("click", function () { showWindow(false); });
    document.getElementById("kv-reopen").addEventListener("click", function () { showWindow(true); });
  }

  function build(rows) {
    var root = document.getElementById("window");
    root.style.width = window.kvantolab.clientSize[0] + "px";
    root.style.height = window.kvantolab.clientSize[1] + "px";
    var elements = { Form1: root };
    window.kvantolabLegendBoxes = [];
    rows.forEach(function (row) {
      var element = make(row);
      (elements[row.parent] || root).appendChild(element);
      elements[row.name] = element;
      if (row.kind === "check" && row.selected > 0)
        window.kvantolabLegendBoxes.push({ name: row.name, bit: row.selected });
    });
    wire();
    kvantolabNames.attach(rows, window.kvantolab.names);
    document.getElementById("kv-titlebar").style.width = root.style.width;
    // As the window starts: both grids ticked, no view.
    document.querySelector("#CB_tabt input").checked = true;
    document.querySelector("#CB_udisk input").checked = true;
    apply({ sampleGrid: true, levelGrid: true });
    kvantolabGuard.attach(rows, apply);
  }

  return { build: build };
})();
