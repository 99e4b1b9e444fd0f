// The diagram's context menu, compiled into kvantolab.js after the window (--post-js): a
// right-click or a long press (500 ms, touch or pen) on the diagram offers "Diagramm speichern"
// and "Werte speichern", downloads made in the page:
// - kvantolab.png: the picture of kvantolab-export --png --scale 2, pixel for pixel (1640 pixels
//   wide, 192 dots per inch): the core paints it at that scale, its texts from the glyphs as the
//   tool draws them there.
// - "Werte speichern" offers the two tables of the tool: "CSV-Tabelle (21 Stellen)" (--csv,
//   kvantolab.csv) and "Tabelle für Excel und LibreOffice" (--tabelle, kvantolab-tabelle.csv),
//   byte for byte.
// Like the desktop's menu it changes nothing of the window: it takes no focus and judges no
// entry; Escape or a press elsewhere closes it.
"use strict";
var kvantolabDownloads = (function () {
  var api = null;
  var menu = null;
  var items = [];
  var marked = -1;
  var pressTimer = null;
  var pressStart = null;
  var kLongPress = 500, kPressSlop = 10;

  function makeItem(text, action) {
    var item = document.createElement("div");
    item.className = "kv-menu-item";
    item.setAttribute("role", "menuitem");
    item.textContent = text;
    item.addEventListener("mousedown", function (event) { event.preventDefault(); });
    item.addEventListener("click", function (event) {
      event.stopPropagation();
      action();
    });
    item.addEventListener("mouseenter", function () { mark(items.indexOf(item)); });
    return item;
  }

  function fill(entries) {
    menu.textContent = "";
    items = entries.map(function (entry) { return makeItem(entry[0], entry[1]); });
    items.forEach(function (item) { menu.appendChild(item); });
    mark(-1);
  }

  function mainItems() {
    fill([["Diagramm speichern", function () { close(); savePicture(); }],
          ["Werte speichern", function () { fill(tableItems()); mark(0); }]]);
  }
  function tableItems() {
    return [["CSV-Tabelle (21 Stellen)", function () {
               close(); save(bytesOf(api.csv()), "text/csv", "kvantolab.csv"); }],
            ["Tabelle für Excel und LibreOffice", function () {
               close(); save(bytesOf(api.spreadsheet()), "text/csv", "kvantolab-tabelle.csv"); }]];
  }

  function mark(index) {
    marked = index;
    items.forEach(function (item, i) { item.classList.toggle("kv-marked", i === index); });
  }

  function open(x, y) {
    mainItems();
    menu.hidden = false;
    var width = menu.offsetWidth, height = menu.offsetHeight;
    var viewWidth = document.documentElement.clientWidth;
    var viewHeight = document.documentElement.clientHeight;
    menu.style.left = Math.max(0, Math.min(x, viewWidth - width)) + "px";
    menu.style.top = Math.max(0, Math.min(y, viewHeight - height)) + "px";
  }
  function close() {
    menu.hidden = true;
  }
  function isOpen() {
    return menu && !menu.hidden;
  }

  function bytesOf(pointer) {
    return Module.HEAPU8.slice(pointer, pointer + api.length());
  }

  function save(data, type, name) {
    var url = URL.createObjectURL(new Blob([data], { type: type }));
    var link = document.createElement("a");
    link.href = url;
    link.download = name;
    link.style.display = "none";
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function () { URL.revokeObjectURL(url); }, 60000);
  }

  // The picture of scale 2 from the core.
  function picture() {
    var pointer = api.picture();
    var width = 1640, height = api.pictureHeight();
    var pixels = Module.HEAPU8.slice(pointer, pointer + width * height * 4);
    return new ImageData(new Uint8ClampedArray(pixels.buffer), width, height);
  }

  var crcTable = null;
  function crc32(bytes) {
    if (!crcTable) {
      crcTable = new Uint32Array(256);
      for (var n = 0; n < 256; ++n) {
        var c = n;
        for (var k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
        crcTable[n] = c >>> 0;
      }
    }
    var crc = 0xffffffff;
    for (var i = 0; i < bytes.length; ++i) crc = crcTable[(crc ^ bytes[i]) & 0xff] ^ (crc >>> 8);
    return (crc ^ 0xffffffff) >>> 0;
  }

  // The browser's PNG with the physical size the tool writes: a pHYs chunk of 7560 pixels per
  // metre (twice the window's 96 dots per inch) right after the header.
  function withPixelDensity(png) {
    var pixelsPerMetre = 7560;
    var chunk = new Uint8Array(21);
    var view = new DataView(chunk.buffer);
    view.setUint32(0, 9);
    chunk.set([0x70, 0x48, 0x59, 0x73], 4); // "pHYs"
    view.setUint32(8, pixelsPerMetre);
    view.setUint32(12, pixelsPerMetre);
    chunk[16] = 1; // unit: the metre
    view.setUint32(17, crc32(chunk.subarray(4, 17)));
    var headerEnd = 8 + 25; // signature, IHDR
    var out = new Uint8Array(png.length + chunk.length);
    out.set(png.subarray(0, headerEnd), 0);
    out.set(chunk, headerEnd);
    out.set(png.subarray(headerEnd), headerEnd + chunk.length);
    return out;
  }

  function savePicture() {
    var image = picture();
    var canvas = document.createElement("canvas");
    canvas.width = image.width;
    canvas.height = image.height;
    canvas.getContext("2d").putImageData(image, 0, 0);
    canvas.toBlob(function (blob) {
      blob.arrayBuffer().then(function (buffer) {
        save(withPixelDensity(new Uint8Array(buffer)), "image/png", "kvantolab.png");
      });
    }, "image/png");
  }

  // While the menu is open it has the keys, as the desktop's popup menu has them: no key
  // reaches the window, so no field is judged by Tab or Enter.
  function onKey(event) {
    if (!isOpen()) return;
    if (event.key === "Escape") close();
    else if (event.key === "ArrowDown") mark((marked + 1) % items.length);
    else if (event.key === "ArrowUp") mark((marked + items.length - 1) % items.length);
    else if (event.key === "Enter" && marked >= 0) items[marked].click();
    else if (event.key === "Enter") close();
    event.preventDefault();
    event.stopImmediatePropagation();
  }

  function cancelPress() {
    clearTimeout(pressTimer);
    pressTimer = null;
  }

  function wire(diagram) {
    diagram.addEventListener("contextmenu", function (event) {
      event.preventDefault();
      cancelPress();
      open(event.clientX, event.clientY);
    });
    diagram.addEventListener("pointerdown", function (event) {
      if (event.pointerType === "mouse") return;
      cancelPress();
      pressStart = { x: event.clientX, y: event.clientY };
      pressTimer = setTimeout(function () {
        pressTimer = null;
        open(pressStart.x, pressStart.y);
      }, kLongPress);
    });
    diagram.addEventListener("pointermove", function (event) {
      if (pressTimer && Math.hypot(event.clientX - pressStart.x,
                                   event.clientY - pressStart.y) > kPressSlop)
        cancelPress();
    });
    ["pointerup", "pointercancel", "pointerleave"].forEach(function (name) {
      diagram.addEventListener(name, cancelPress);
    });
    // On the window, so that an open menu has every key before the entry guard sees it.
    window.addEventListener("keydown", onKey, true);
    document.addEventListener("pointerdown", function (event) {
      if (isOpen() && !menu.contains(event.target)) close();
    }, true);
    window.addEventListener("resize", close);
  }

  function start() {
    api = {
      picture: Module.cwrap("kv_picture", "number", []),
      pictureHeight: Module.cwrap("kv_picture_height", "number", []),
      csv: Module.cwrap("kv_csv_tables", "number", []),
      spreadsheet: Module.cwrap("kv_spreadsheet_file", "number", []),
      length: Module.cwrap("kv_download_length", "number", [])
    };
    menu = document.createElement("div");
    menu.id = "kv-diagram-menu";
    menu.className = "kv-unscaled";
    menu.setAttribute("role", "menu");
    menu.setAttribute("aria-label", "Diagramm");
    menu.hidden = true;
    document.body.appendChild(menu);
    wire(document.getElementById("diagram"));
  }

  return { start: start, open: open, close: close, savePicture: savePicture,
           picture: picture };
})();

(function () {
  var built = Module.onRuntimeInitialized;
  Module.onRuntimeInitialized = function () {
    built();
    kvantolabDownloads.start();
  };
})();
