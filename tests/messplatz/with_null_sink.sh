#!/usr/bin/env bash
# Runs a test program against a PulseAudio server of its own: a private runtime folder, one
# null sink "kvantolab_test" (48 kHz, mono, 32-bit float, so nothing is converted on the way)
# and the native protocol on a socket in that folder. The server is ended with the test.
set -euo pipefail

runtime=$(mktemp -d "${TMPDIR:-/tmp}/kvantolab-pulse.XXXXXX")
server_pid=""
finish() {
    if [ -n "$server_pid" ]; then
        kill "$server_pid" 2>/dev/null || true
        wait "$server_pid" 2>/dev/null || true
    fi
    rm -rf "$runtime"
}
trap finish EXIT

export XDG_RUNTIME_DIR="$runtime" HOME="$runtime"
flags=(-n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --disallow-exit
       --disable-shm=yes --log-target=stderr)
# As root the server wants to be told that it is not the system-wide one.
if [ "$(id -u)" -eq 0 ]; then
    flags+=(--system=false)
fi
pulseaudio "${flags[@]}" \
    -L "module-null-sink sink_name=kvantolab_test format=float32le rate=48000 channels=1" \
    -L "module-native-protocol-unix auth-anonymous=1 socket=$runtime/native" \
    2>"$runtime/server.log" &
server_pid=$!

export PULSE_SERVER="unix:$runtime/native"
for _ in $(seq 1 100); do
    if pactl info >/dev/null 2>&1; then
        break
    fi
    sleep 0.1
done
if ! pactl info >/dev/null 2>&1; then
    echo "The PulseAudio test server did not start:" >&2
    cat "$runtime/server.log" >&2
    exit 1
fi
pactl set-default-sink kvantolab_test
"$@"
