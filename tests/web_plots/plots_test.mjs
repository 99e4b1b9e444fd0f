// The station's two plots painted in WebAssembly against kvantolab-export's PNG files, pixel for
// pixel, at scale 1 (the page) and scale 2 (the download), for random parameter sets: each kind
// of dither, resolutions N from 2 to 24 bits, frequencies of whole periods (the rectangular
// window) and between (the Kaiser window), signals inside the range and overdriven.
//
// What it proves: for the same measurement, the plots' painting and texts compiled for
// WebAssembly (plot/measure/ with SoftExtended reals, the pixel canvas, the glyph atlas, called
// through the plots' C interface as the page calls it) give exactly the pixels that the
// desktop's QPainter and window font give in kvantolab-export. The measurement is the desktop's
// own (station_result_dump: kvantolab-export's options and station, native), handed over in
// both forms the station's worker may use: its bytes with every x87 real, and the doubles the
// plots read (each value rounded to a double, as the worker answers; that these land on the same
// pixels is shown for these sets, not for every measurement). The station computed in
// WebAssembly is another test's matter.
//
//   node tests/web_plots/plots_test.mjs KVANTOLAB_EXPORT STATION_RESULT_DUMP PLOTS_MODULE
//        [SETS [SEED [FOLDER]]]
// PLOTS_MODULE: plots-module.cjs of the web configuration, linked from the objects of the
// page's module. FOLDER (build/web-plots/work) takes the files. Exits with 1 when a pixel
// differs or the sets missed a kind of case.
import { execFileSync } from "node:child_process";
import { mkdirSync, readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { join, resolve } from "node:path";

import { readPng } from "./png_read.mjs";

const [exportTool, dumpTool, modulePath, setsText = "24", seedText = "20261216",
  folder = "build/web-plots/work"] = process.argv.slice(2);
if (!modulePath) {
  console.error("usage: plots_test.mjs KVANTOLAB_EXPORT STATION_RESULT_DUMP PLOTS_MODULE " +
                "[SETS [SEED [FOLDER]]]");
  process.exit(2);
}
mkdirSync(folder, { recursive: true });

// A small generator of its own (mulberry32), so that a seed gives the same sets everywhere.
function generator(seed) {
  let state = seed >>> 0;
  return () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

const resolutions = [2, 3, 4, 5, 6, 7, 8, 10, 12, 16, 20, 24];
const dithers = ["none", "rect", "tri"];

// kvantolab-export's options of set i. The dither goes round the three kinds; every other set
// has a frequency of whole hertz, the others one between (a tenth of a hertz off).
function parameterSet(i, random) {
  const between = (low, high) => low + random() * (high - low);
  const whole = (low, high) => Math.floor(between(low, high + 1));
  const frequency = i % 2 === 0 ? (whole(100, 4000) / 1000).toFixed(3)
                                : ((whole(100, 3999) * 10 + whole(1, 9)) / 10000).toFixed(4);
  const options = ["--bits", String(resolutions[whole(0, resolutions.length - 1)]),
                   "--dither", dithers[i % 3], "--f", frequency,
                   "--us", between(0.1, 10).toFixed(3), "--umax", between(0.1, 15).toFixed(3),
                   "--phi", between(-180, 180).toFixed(3)];
  if (random() < 0.5) options.push("--uo", between(-10, 10).toFixed(3));
  if (random() < 0.25) options.push("--unipolar");
  return options;
}

// The window's start, the smallest signal in the widest range at 24 bits, and the largest
// signal in the narrowest range at 2 bits (overdriven).
const sets = [[], ["--bits", "24", "--us", "0.1", "--umax", "15", "--dither", "tri"],
              ["--bits", "2", "--uo", "10", "--us", "10", "--umax", "0.1", "--f", "4"]];
const random = generator(Number(seedText));
while (sets.length < Number(setsText)) sets.push(parameterSet(sets.length, random));

// The spectral window's name and whether a row of the table is overdriven, read from the
// measurement's bytes (web/plots/measurement_bytes.h).
function cases(bytes) {
  const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
  const rows = view.getUint32(8, true);
  let overdriven = false;
  for (let r = 0; r < rows; ++r) overdriven ||= bytes[12 + r * 84 + 13] === 1;
  const name = 12 + rows * 84 + 51 + 20;
  const length = view.getUint32(name, true);
  return { window: Buffer.from(bytes.subarray(name + 4, name + 4 + length)).toString("utf8"),
           overdriven };
}

// A program's run; a failure ends the test with the program's message.
function run(program, options) {
  try {
    execFileSync(program, options, { stdio: ["ignore", "ignore", "pipe"] });
  } catch (error) {
    console.error(`${program} ${options.join(" ")} failed: ${error.stderr || error.message}`);
    process.exit(1);
  }
}

const require = createRequire(import.meta.url);
const module = await require(resolve(modulePath))();
const call = (name, ...numbers) =>
  module.ccall(name, "number", numbers.map(() => "number"), numbers);

const plots = [{ number: 0, option: "--sn-plot", file: "sn" },
               { number: 1, option: "--spectrum-plot", file: "spectrum" }];
let pictures = 0, compared = 0;
const differing = { bytes: 0, doubles: 0 };

// The plots painted from the measurement taken last against the export's PNG files (decoded,
// by plot and scale): counts the pictures and pixels, reports the pixels that differ.
function compareWithExport(form, pngs, where) {
  for (const plot of plots) {
    for (const scale of [1, 2]) {
      const address = call("kv_plot_pixels", plot.number, scale);
      const width = call("kv_plot_width", plot.number) * scale;
      const height = call("kv_plot_height", plot.number) * scale;
      const rgba = module.HEAPU8.subarray(address, address + width * height * 4);
      const png = pngs.get(`${plot.file}-${scale}`);
      ++pictures;
      compared += width * height;
      let here = 0, first = "";
      if (address === 0 || png.width !== width || png.height !== height) {
        here = width * height;
        first = `${width} x ${height} pixels at ${address}, the PNG has ` +
                `${png.width} x ${png.height}`;
      } else {
        for (let p = 0; p < width * height; ++p) {
          if (rgba[4 * p] === png.rgb[3 * p] && rgba[4 * p + 1] === png.rgb[3 * p + 1] &&
              rgba[4 * p + 2] === png.rgb[3 * p + 2] && rgba[4 * p + 3] === 255) continue;
          if (here++ === 0) first = `first at ${p % width}, ${Math.floor(p / width)}`;
        }
      }
      differing[form] += here;
      if (here > 0)
        console.error(`${where}, ${plot.file} at scale ${scale} from the ${form}: ` +
                      `${here} pixels differ, ${first}`);
    }
  }
}

const windows = new Map(), overdriven = new Set(), ditherKinds = new Set();
for (const [index, options] of sets.entries()) {
  const path = (name) => join(folder, `${index}-${name}`);
  const where = `set ${index} (${options.join(" ")})`;
  const exportOptions = (scale) => [...options, "--scale", String(scale),
    ...plots.flatMap((plot) => [plot.option, path(`${plot.file}-${scale}.png`)])];
  for (const scale of [1, 2]) run(exportTool, exportOptions(scale));
  // The station measures for the very options of the export.
  run(dumpTool, [path("measurement.bin"), path("doubles.bin"), ...exportOptions(1)]);
  const bytes = readFileSync(path("measurement.bin"));
  const doubles = readFileSync(path("doubles.bin"));
  const { window, overdriven: over } = cases(bytes);
  windows.set(window, (windows.get(window) || 0) + 1);
  overdriven.add(over);
  ditherKinds.add(options.includes("--dither") ? options[options.indexOf("--dither") + 1] : "none");
  const pngs = new Map();
  for (const plot of plots)
    for (const scale of [1, 2])
      pngs.set(`${plot.file}-${scale}`, readPng(readFileSync(path(`${plot.file}-${scale}.png`))));

  // As the page hands the worker's answer over: the bytes, or the doubles and the window's name.
  const takes = {
    bytes: () => {
      const address = call("kv_plots_buffer", bytes.length); // the memory may grow: HEAPU8 after
      module.HEAPU8.set(bytes, address);
      return call("kv_plots_take", bytes.length);
    },
    doubles: () => {
      const count = doubles.length / 8;
      const address = call("kv_plots_doubles", count);
      new Uint8Array(module.HEAPU8.buffer, address, doubles.length).set(doubles);
      return module.ccall("kv_plots_take_doubles", "number", ["number", "string"],
                          [count, window]);
    },
  };
  for (const [form, take] of Object.entries(takes)) {
    if (take() !== 1) {
      console.error(`${where}: the plots refused the ${form}`);
      process.exit(1);
    }
    compareWithExport(form, pngs, where);
  }
}

console.log(`${sets.length} parameter sets (dither ${[...ditherKinds].join(", ")}; ` +
            [...windows].map(([name, count]) => `${name} ${count}`).join(", ") +
            `; overdriven ${overdriven.has(true) ? "and not" : "never"}): ${pictures} pictures ` +
            `(from the bytes and from the doubles), ${compared} pixels compared with ` +
            `kvantolab-export's, ${differing.bytes + differing.doubles} differ ` +
            `(${differing.bytes} from the bytes, ${differing.doubles} from the doubles)`);
const missed = windows.size < 2 || overdriven.size < 2 || ditherKinds.size < 3;
if (missed) console.error("the sets missed a spectral window, a dither or an overdriven table");
process.exit(differing.bytes + differing.doubles > 0 || missed ? 1 : 0);
