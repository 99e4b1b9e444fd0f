// The station worker's queue: a request waits until the worker is free, and a newer request
// that arrives meanwhile takes its place (the one overtaken is answered "skipped"), so that only
// the newest parameters are computed. Downloads are answered at once, from the last measurement.
//
// compute(request) and download(message) return {message, transfer}; post(message, transfer)
// sends to the page; schedule(run) runs `run` later, after the messages already queued for the
// worker have been taken in. `kind`: the type of the requests it takes ("request" the station's,
// "sampling" the tab Abtastung's); one without `download` leaves the downloads to another.
export function createStationQueue({ compute, download, post, schedule, kind = "request" }) {
    let pending = null;
    let scheduled = false;

    function answer(id, make) {
        try {
            const { message, transfer } = make();
            post(message, transfer);
        } catch (error) {
            post({ type: "error", id, message: String(error?.message ?? error) }, []);
        }
    }

    function run() {
        scheduled = false;
        const request = pending;
        pending = null;
        if (request !== null)
            answer(request.id, () => compute(request));
    }

    return {
        receive(message) {
            if (message?.type === kind) {
                if (pending !== null)
                    post({ type: "skipped", id: pending.id }, []);
                pending = message;
                if (!scheduled) {
                    scheduled = true;
                    schedule(run);
                }
            } else if (message?.type === "download" && download) {
                answer(message.id, () => download(message));
            }
        },
        // True while a request waits for its turn.
        get waiting() {
            return pending !== null;
        },
    };
}
