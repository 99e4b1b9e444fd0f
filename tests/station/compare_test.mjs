// The page's measuring station (the worker's script with its WebAssembly module, SoftExtended
// reals, FFTW in double, libsoxr built for WebAssembly) against the desktop's kvantolab-export
// for random parameter sets: each dither, both polarities, every N of the window's list, f over
// its range. Required: every S/N-table value within 1e-9 relative of --sn-table and every text
// the Messplatz shows equal to the desktop's; every spectrum level within 0.01 dB of --spectrum
// where the desktop's lies above -250 dB, below -240 dB where it is lower or minus infinity;
// each clip and each WAV download within a correlation of 0.999 and 0.1 dB of level of --wav.
//   KVANTOLAB_EXPORT=... KVANTOLAB_STATION_DUMP=... KVANTOLAB_STATION_WORKER=... node --test
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { test } from "node:test";

import { startWorker } from "./worker_harness.mjs";

const exportTool = process.env.KVANTOLAB_EXPORT;
const dumpTool = process.env.KVANTOLAB_STATION_DUMP;
const workerScript = process.env.KVANTOLAB_STATION_WORKER;
// At least one random set per resolution of the list.
const count = Math.max(Number(process.env.KVANTOLAB_STATION_SETS ?? 24), 12);

const kBits = [2, 3, 4, 5, 6, 7, 8, 10, 12, 16, 20, 24];
const kDithers = ["none", "rect", "tri"];
const kSources = ["signal", "quantised", "error"];

// xorshift32, seeded: the same sets on every run.
function random(seed) {
    let state = seed >>> 0 || 1;
    return () => {
        state ^= state << 13;
        state >>>= 0;
        state ^= state >>> 17;
        state ^= state << 5;
        state >>>= 0;
        return state / 4294967296;
    };
}

// Parameter sets as entry texts: the eight sets of the design measurements first, then random
// ones, every dither and both polarities in turn.
function parameterSets() {
    const sets = [
        { bits: 20, f: "0.997" }, { bits: 24 }, { bits: 4, dither: "tri" },
        { bits: 16, f: "0.9973" }, { bits: 24, f: "1.2345" }, { bits: 8, f: "1" },
        { bits: 2, f: "0.1" }, { bits: 12, f: "0.4321", dither: "rect" },
    ];
    const next = random(20260104);
    const between = (low, high, decimals) => (low + (high - low) * next()).toFixed(decimals);
    for (let i = 0; i < count; i++) {
        sets.push({
            u0: between(-10, 10, 3), us: between(0.1, 10, 3), f: between(0.1, 4, 4 - (i % 3)),
            phi: between(-180, 180, 2), umax: between(0.1, 15, 3),
            bits: kBits[Math.floor(next() * kBits.length)], dither: kDithers[i % 3],
            bipolar: (i >> 1) % 2 === 0, boost: [0, 20, 40][Math.floor(next() * 3)],
        });
    }
    // N from 2 to 24: every resolution of the list at least once.
    kBits.forEach((bits, i) => (sets[8 + i].bits = bits));
    return sets;
}

function stationText(set) {
    const words = [];
    for (const key of ["u0", "us", "f", "phi", "umax"])
        if (set[key] !== undefined)
            words.push(`${key}=${set[key]}`);
    words.push(`bits=${set.bits}`, `bipolar=${set.bipolar === false ? 0 : 1}`);
    words.push(`dither=${set.dither ?? "none"}`, `boost=${set.boost ?? 0}`);
    return words.join(" ");
}

function exportOptions(set) {
    const options = [];
    const names = { u0: "--uo", us: "--us", f: "--f", phi: "--phi", umax: "--umax" };
    for (const [key, option] of Object.entries(names))
        if (set[key] !== undefined)
            options.push(option, set[key]);
    options.push("--bits", String(set.bits), "--dither", set.dither ?? "none");
    options.push("--wav-boost", String(set.boost ?? 0));
    if (set.bipolar === false)
        options.push("--unipolar");
    return options;
}

const csvRows = (text) => text.trim().split("\n").slice(1).map((line) => line.split(","));
// A number of the CSV ("inf", "-inf" and "nan" as kvantolab-export writes them).
const number = (cell) => ({ inf: Infinity, "-inf": -Infinity, nan: NaN })[cell] ?? Number(cell);
const level = number;

// The relative difference; none between equal values (zeros and infinities among them).
function relative(page, desktop) {
    if (page === desktop || (Number.isNaN(page) && Number.isNaN(desktop)))
        return 0;
    return Math.abs(page - desktop) / Math.abs(desktop);
}

// The float samples of a WAVE file of kvantolab-export's form (the data chunk last).
function wavSamples(bytes) {
    const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
    let at = 12;
    while (String.fromCharCode(...bytes.subarray(at, at + 4)) !== "data")
        at += 8 + view.getUint32(at + 4, true);
    const length = view.getUint32(at + 4, true) / 4;
    return Float32Array.from({ length }, (_, i) => view.getFloat32(at + 8 + 4 * i, true));
}

// Correlation and the difference of levels (dB) of two clips of the same length.
function clipMatch(page, desktop) {
    assert.equal(page.length, desktop.length, "clip length");
    let pp = 0, dd = 0, pd = 0;
    for (let i = 0; i < page.length; i++) {
        pp += page[i] * page[i];
        dd += desktop[i] * desktop[i];
        pd += page[i] * desktop[i];
    }
    if (pp === 0 && dd === 0)
        return { correlation: 1, levelDb: 0 };
    return { correlation: pd / Math.sqrt(pp * dd), levelDb: 10 * Math.log10(pp / dd) };
}

const worst = { table: 0, level: 0, lowLevel: -Infinity, correlation: 1, levelDb: 0, ms: [] };

test("the page's station equals the desktop's within the tolerances", async () => {
    assert.ok(exportTool && dumpTool && workerScript, "KVANTOLAB_EXPORT, _STATION_DUMP, _STATION_WORKER");
    const dir = mkdtempSync(join(tmpdir(), "kvantolab-station-"));
    const worker = startWorker(workerScript);
    await worker.next((m) => m.type === "ready");
    try {
        let id = 0;
        for (const set of parameterSets()) {
            const name = stationText(set);
            const files = { sn: join(dir, "sn.csv"), spectrum: join(dir, "spectrum.csv") };
            for (const source of kSources) {
                const wav = ["--wav", join(dir, `${source}.wav`), "--wav-source", source];
                const tables = source === "signal" ? ["--sn-table", files.sn, "--spectrum", files.spectrum] : [];
                execFileSync(exportTool, [...exportOptions(set), ...tables, ...wav]);
            }
            worker.send({ type: "request", id: ++id, parameters: name });
            const result = await worker.next((m) => m.id === id);
            assert.equal(result.type, "result", `${name}: ${result.error ?? result.message ?? ""}`);
            worst.ms.push(result.milliseconds);
            const m = result.measurement;

            // The S/N table: the CSV's values, the window's texts.
            const rows = csvRows(readFileSync(files.sn, "utf8"));
            const keys = ["dU", "uqEff", "uniformUqEff", "snDb", "totalSnDb", "theoryDb", "lineDb"];
            rows.forEach((cells, r) => {
                const row = m.table[r];
                assert.equal(row.bits, Number(cells[0]));
                assert.equal(row.levels, Number(cells[1]));
                keys.forEach((key, k) => {
                    const desktop = number(cells[2 + k]);
                    const page = row[key] ?? NaN;
                    const difference = relative(page, desktop);
                    worst.table = Math.max(worst.table, difference);
                    assert.ok(difference <= 1e-9, `${name}: N = ${row.bits}, ${key}: ${page} against ${desktop}`);
                });
                assert.equal(row.offered ? "ja" : "nein", cells[9]);
                assert.equal(row.overdriven ? "ja" : "nein", cells[10]);
            });
            const desktopTexts = JSON.parse(execFileSync(dumpTool, [name], { encoding: "utf8" })).texts;
            // (Through JSON: the worker's objects come from a context of their own.)
            assert.deepEqual(JSON.parse(JSON.stringify(m.texts)), desktopTexts, `${name}: the texts shown`);

            // The spectrum: both level columns, bin by bin.
            csvRows(readFileSync(files.spectrum, "utf8")).forEach((cells, k) => {
                for (const which of [0, 1]) {
                    const desktop = level(cells[1 + which]);
                    const page = result.levels[which][k];
                    if (desktop > -250) {
                        worst.level = Math.max(worst.level, Math.abs(page - desktop));
                        assert.ok(Math.abs(page - desktop) <= 0.01, `${name}: bin ${k}: ${page} against ${desktop} dB`);
                    } else {
                        worst.lowLevel = Math.max(worst.lowLevel, page);
                        assert.ok(page < -240, `${name}: bin ${k}: ${page} dB where the desktop has ${desktop}`);
                    }
                }
            });

            // The clips, and the WAV downloads of the worker.
            for (const [which, source] of kSources.entries()) {
                const desktop = wavSamples(readFileSync(join(dir, `${source}.wav`)));
                worker.send({ type: "download", id: ++id, what: `wav-${source}` });
                const download = await worker.next((message) => message.id === id);
                for (const page of [result.clips[which], wavSamples(download.bytes)]) {
                    const match = clipMatch(page, desktop);
                    worst.correlation = Math.min(worst.correlation, match.correlation);
                    worst.levelDb = Math.max(worst.levelDb, Math.abs(match.levelDb));
                    assert.ok(match.correlation >= 0.999 && Math.abs(match.levelDb) <= 0.1,
                              `${name}: ${source} clip: correlation ${match.correlation}, ${match.levelDb} dB`);
                }
            }
        }
    } finally {
        rmSync(dir, { recursive: true, force: true });
    }
    const ms = worst.ms.slice().sort((a, b) => a - b);
    console.log(`${worst.ms.length} parameter sets: S/N table within ${worst.table.toExponential(2)} relative, ` +
                `levels within ${worst.level.toExponential(2)} dB (at most ${worst.lowLevel.toFixed(1)} dB ` +
                `where the desktop is below -250 dB), clips correlated at least ${worst.correlation.toFixed(9)} ` +
                `and within ${worst.levelDb.toExponential(2)} dB; an update in the worker ` +
                `${ms[0].toFixed(0)} ... ${ms.at(-1).toFixed(0)} ms (median ${ms[ms.length >> 1].toFixed(0)})`);
});
