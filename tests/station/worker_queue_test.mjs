// The station worker's queue (web/station/worker-queue.js) and the page's client
// (web/station/station-client.js), with a fake worker: only the newest of the requests that came
// in while the worker was busy is computed, the others answered "skipped"; the client sends one
// request at a time and drops an overtaken request and a late result.
import assert from "node:assert/strict";
import { test } from "node:test";

import { StationClient } from "../../web/station/station-client.js";
import { createStationQueue } from "../../web/station/worker-queue.js";

function fakeQueue() {
    const posted = [];
    const computed = [];
    const runs = [];
    const queue = createStationQueue({
        compute: (request) => {
            computed.push(request.parameters);
            return { message: { type: "result", id: request.id }, transfer: [] };
        },
        download: (message) => ({ message: { type: "download", id: message.id }, transfer: [] }),
        post: (message) => posted.push(message),
        schedule: (run) => runs.push(run),
    });
    const runScheduled = () => runs.splice(0).forEach((run) => run());
    return { queue, posted, computed, runScheduled };
}

test("the worker computes only the newest waiting request", () => {
    const { queue, posted, computed, runScheduled } = fakeQueue();
    for (const [id, parameters] of [[1, "bits=2"], [2, "bits=3"], [3, "bits=4"]])
        queue.receive({ type: "request", id, parameters });
    assert.deepEqual(posted, [{ type: "skipped", id: 1 }, { type: "skipped", id: 2 }]);
    assert.ok(queue.waiting);
    runScheduled();
    assert.deepEqual(computed, ["bits=4"]);
    assert.deepEqual(posted.at(-1), { type: "result", id: 3 });
    assert.ok(!queue.waiting);
    // Free again: the next request is computed as it comes.
    queue.receive({ type: "request", id: 4, parameters: "bits=5" });
    runScheduled();
    assert.deepEqual(computed, ["bits=4", "bits=5"]);
});

test("a download is answered at once, a failure reported", () => {
    const posted = [];
    const queue = createStationQueue({
        compute: () => { throw new Error("memory access out of bounds"); },
        download: (message) => ({ message: { type: "download", id: message.id }, transfer: [] }),
        post: (message) => posted.push(message),
        schedule: (run) => run(),
    });
    queue.receive({ type: "download", id: 7, what: "sn-table" });
    queue.receive({ type: "request", id: 8, parameters: "" });
    assert.deepEqual(posted, [{ type: "download", id: 7 },
                              { type: "error", id: 8, message: "memory access out of bounds" }]);
});

test("the client sends one request at a time and drops what a newer request overtook", async () => {
    const sent = [];
    const worker = { postMessage: (message) => sent.push(message) };
    const client = new StationClient(worker);
    const reply = (message) => worker.onmessage({ data: message });
    reply({ type: "ready", milliseconds: 1 });
    await client.ready;

    const first = client.request("bits=2");
    const second = client.request("bits=3"); // waits: the first is computed
    const third = client.request("bits=4"); // takes the second's place
    assert.deepEqual(sent.map((m) => m.parameters), ["bits=2"]);
    assert.deepEqual(await second, { status: "dropped" });
    // The first's result comes after a newer request was made: dropped, and the newest goes out.
    reply({ type: "result", id: sent[0].id });
    assert.deepEqual(await first, { status: "dropped" });
    assert.deepEqual(sent.map((m) => m.parameters), ["bits=2", "bits=4"]);
    reply({ type: "result", id: sent[1].id, measurement: "m" });
    const answer = await third;
    assert.equal(answer.status, "done");
    assert.equal(answer.result.measurement, "m");
    assert.ok(!client.busy);

    const refused = client.request("bits=99");
    reply({ type: "refused", id: sent[2].id, error: "refused: bits=99" });
    assert.deepEqual(await refused, { status: "refused", error: "refused: bits=99" });
});

test("the tab Abtastung's requests go in a lane of their own, the newest of each lane computed", async () => {
    const sent = [];
    const worker = { postMessage: (message) => sent.push(message) };
    const client = new StationClient(worker);
    const reply = (message) => worker.onmessage({ data: message });
    reply({ type: "ready", milliseconds: 1 });
    await client.ready;

    const measurement = client.request("bits=2");
    const first = client.requestSampling("fabt=5");
    const second = client.requestSampling("fabt=6"); // waits: only the lane's first is out
    assert.deepEqual(sent.map((m) => [m.type, m.parameters]),
                     [["request", "bits=2"], ["sampling", "fabt=5"]]);
    assert.ok(client.busy && client.samplingBusy);
    // The measurement's result is not overtaken by the tab's newer request.
    reply({ type: "result", id: sent[0].id, measurement: "m" });
    assert.equal((await measurement).status, "done");
    assert.ok(!client.busy && client.samplingBusy);
    reply({ type: "result", id: sent[1].id });
    assert.deepEqual(await first, { status: "dropped" });
    assert.deepEqual(sent.at(-1).parameters, "fabt=6");
    reply({ type: "result", id: sent.at(-1).id, sampling: "s" });
    assert.equal((await second).result.sampling, "s");
    assert.ok(!client.samplingBusy);

    // In the worker: each queue takes its own kind and keeps only its newest waiting request.
    const posted = [];
    const computed = [];
    const runs = [];
    const queues = ["request", "sampling"].map((kind) => createStationQueue({
        kind,
        compute: (request) => {
            computed.push([kind, request.parameters]);
            return { message: { type: "result", id: request.id }, transfer: [] };
        },
        download: kind === "request"
            ? (message) => ({ message: { type: "download", id: message.id }, transfer: [] })
            : undefined,
        post: (message) => posted.push(message),
        schedule: (run) => runs.push(run),
    }));
    for (const message of [{ type: "sampling", id: 1, parameters: "fabt=1" },
                           { type: "request", id: 2, parameters: "bits=3" },
                           { type: "sampling", id: 3, parameters: "fabt=2" },
                           { type: "download", id: 4, what: "codes" }])
        for (const queue of queues) queue.receive(message);
    runs.splice(0).forEach((run) => run());
    assert.deepEqual(computed, [["sampling", "fabt=2"], ["request", "bits=3"]]);
    assert.deepEqual(posted.filter((m) => m.type !== "result"),
                     [{ type: "skipped", id: 1 }, { type: "download", id: 4 }]);
});
