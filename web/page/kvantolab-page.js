// The page's side of the browser edition, compiled into kvantolab.js after the module
// (--post-js): the C interface of the core (web/api/api.cpp) and the diagram painted into the
// canvas from the pixels the core paints.
"use strict";
(function () {
  var api = null;
  var canvas = document.getElementById("diagram");
  var context = canvas.getContext("2d");

  function paint() {
    var width = api.width(), height = api.height();
    var pointer = api.paint();
    // Straight from the module's memory: putImageData copies the pixels itself.
    var pixels = new Uint8ClampedArray(Module.HEAPU8.buffer, pointer, width * height * 4);
    context.putImageData(new ImageData(pixels, width, height), 0, 0);
  }

  // Applies a whole set of settings and repaints. settings: { u0, us, f, phi, umax (typed
  // texts), resolution (item 0 ... 11), bipolar, tmax (item 0 ... 10), selection (view bits),
  // levelGrid, sampleGrid }. Returns the outcome of every typed text and the controls' texts.
  function apply(settings) {
    var fields = ["u0", "us", "f", "phi", "umax"];
    var outcomes = {};
    fields.forEach(function (name, index) {
      if (settings[name] === undefined) return;
      var verdict = api.judge(index, String(settings[name]));
      outcomes[name] = { verdict: verdict, text: api.fieldText(), message: api.message(),
                         kind: api.messageKind() };
    });
    if (settings.resolution !== undefined) api.resolution(settings.resolution);
    if (settings.bipolar !== undefined) api.polarity(settings.bipolar ? 1 : 0);
    if (settings.tmax !== undefined) api.tmax(settings.tmax);
    if (settings.selection !== undefined) api.selection(settings.selection);
    if (settings.levelGrid !== undefined || settings.sampleGrid !== undefined)
      api.grids(settings.levelGrid ? 1 : 0, settings.sampleGrid ? 1 : 0);
    api.recompute();
    paint();
    var texts = {};
    api.texts().split("\x1e").forEach(function (record) {
      var split = record.indexOf("\x1f");
      if (split >= 0) texts[record.slice(0, split)] = record.slice(split + 1);
    });
    return { outcomes: outcomes, texts: texts };
  }

  Module.onRuntimeInitialized = function () {
    api = {
      judge: Module.cwrap("kv_judge", "number", ["number", "string"]),
      fieldText: Module.cwrap("kv_judged_field_text", "string", []),
      message: Module.cwrap("kv_judged_message", "string", []),
      selection: Module.cwrap("kv_set_selection", null, ["number"]),
      grids: Module.cwrap("kv_set_grids", null, ["number", "number"]),
      resolution: Module.cwrap("kv_set_resolution_item", null, ["number"]),
      polarity: Module.cwrap("kv_set_polarity", null, ["number"]),
      tmax: Module.cwrap("kv_set_tmax_item", null, ["number"]),
      recompute: Module.cwrap("kv_recompute", null, []),
      paint: Module.cwrap("kv_paint", "number", []),
      width: Module.cwrap("kv_diagram_width", "number", []),
      height: Module.cwrap("kv_diagram_height", "number", []),
      texts: Module.cwrap("kv_texts", "string", []),
      layout: Module.cwrap("kv_layout_json", "string", []),
      messageKind: Module.cwrap("kv_judged_message_kind", "number", []),
      messageTitle: Module.cwrap("kv_message_title", "string", ["number"]),
      windowTitle: Module.cwrap("kv_window_title", "string", []),
      diagramName: Module.cwrap("kv_diagram_accessible_name", "string", [])
    };
    window.kvantolab = { apply: apply, layout: JSON.parse(api.layout()), ready: false,
                         messageTitle: api.messageTitle, informationKind: 1,
                         names: { title: api.windowTitle(), diagram: api.diagramName() },
                         clientSize: [Module._kv_client_width(), Module._kv_client_height()] };
    kvantolabWindow.build(window.kvantolab.layout);
    window.kvantolab.ready = true;
  };
})();
