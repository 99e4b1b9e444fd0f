// The station's worker script (station-worker.txt, as the page's bundle holds it) run in node:
// in a context of its own with the globals a classic worker has (self, postMessage, onmessage,
// performance, MessageChannel, atob), the page's side played by the test.
import { readFileSync } from "node:fs";
import vm from "node:vm";

export function startWorker(scriptPath) {
    const posted = [];
    const listeners = [];
    const context = {
        performance,
        MessageChannel,
        atob,
        console,
        WebAssembly,
        TextDecoder,
        TextEncoder,
        setTimeout,
        location: { href: "blob:null/station" },
        postMessage(message) {
            posted.push(message);
            for (const listener of listeners.splice(0))
                listener();
        },
    };
    context.self = context;
    context.globalThis = context;
    vm.createContext(context);
    vm.runInContext(readFileSync(scriptPath, "utf8"), context, { filename: "station-worker.txt" });

    // The next message posted that `accept` takes.
    async function next(accept = () => true) {
        for (;;) {
            const index = posted.findIndex(accept);
            if (index >= 0)
                return posted.splice(index, 1)[0];
            await new Promise((resolve) => listeners.push(resolve));
        }
    }
    return {
        send: (message) => context.onmessage({ data: message }),
        next,
        posted,
    };
}
