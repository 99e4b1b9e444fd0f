// Touch and on-screen keyboards, compiled into kvantolab.js after the window (--post-js).
// A tap is a click at once (kvantolab.css: touch-action: manipulation, no waiting for a double
// tap), the lists are the browser's own (a touch opens the device's picker). The entry fields
// ask for the keyboard that has every character their numbers need:
// - Uo and phi may be negative. inputmode "decimal" and "numeric" are allowed to leave the minus
//   out (a phone's decimal pad has none), so they keep the standard keyboard ("text"), which
//   always has the minus, the comma and the point on its digit layer.
// - |Us|, f and U max are never negative: the decimal keypad, digits and the decimal separator
//   of the device's language (comma or point; the fields take both).
// Neither form changes what a field takes: every text is judged by the desktop's rules.
"use strict";
var kvantolabDevice = (function () {
  var keyboards = { E_u0: "text", E_phi: "text", E_us: "decimal", E_f: "decimal",
                    E_umax: "decimal" };

  function start() {
    Object.keys(keyboards).forEach(function (id) {
      var field = document.getElementById(id);
      if (!field) return;
      field.setAttribute("inputmode", keyboards[id]);
      field.setAttribute("autocomplete", "off");
      field.setAttribute("autocorrect", "off");
      field.setAttribute("autocapitalize", "off");
      field.spellcheck = false;
    });
  }

  return { start: start };
})();

(function () {
  var built = Module.onRuntimeInitialized;
  Module.onRuntimeInitialized = function () {
    built();
    kvantolabDevice.start();
  };
})();
