# Sourced by the scripts that build programs of the web configuration and run them under node
# (web-diff.sh, web-plots.sh, station-test.sh): the tools they need, and `quiet`, which runs a
# build step and shows its output only when it fails. Set `log` before calling quiet.
# Debian's emscripten finds its node modules there.
export NODE_PATH=/usr/share/nodejs
for tool in emcmake node cmake g++; do
    command -v "$tool" >/dev/null || { echo "$tool is missing: run scripts/install-deps.sh" >&2; exit 1; }
done
quiet() {
    "$@" >"$log" 2>&1 || { cat "$log" >&2; echo "$(basename "$0"): $* failed" >&2; exit 1; }
}
