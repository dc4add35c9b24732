#!/usr/bin/env bash
# End to end: the program on a virtual display with the head simulator streaming at the full line
# rate (90 frames/s) for 20 s, the drone flying; prints the program's CPU use over those seconds.
# Goal: at most 2.5 % of one core.
#
#   bench/end_to_end.sh                 # uses build/, builds what is missing (Release)
#   BUILD_DIR=/path/to/build bench/end_to_end.sh
#   RUN_SECONDS=60 bench/end_to_end.sh
#   PROFILE=/tmp/e2e.perf bench/end_to_end.sh   # also records where the time goes (perf report -i)
#
# Everything happens in a temporary folder: the program's working folder and the port-link folder,
# so a simulator or a program already running on this machine is not disturbed.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
seconds=${RUN_SECONDS:-20}
warmup=${WARMUP_SECONDS:-4}

if [[ -z "${SKYTORQ_E2E_DISPLAY:-}" ]]; then
    if [[ ! -x "$build/src/skytorq" || ! -x "$build/tools/headsim/skytorq-headsim" ]]; then
        echo "building skytorq and skytorq-headsim in $build"
        if [[ ! -f "$build/CMakeCache.txt" ]]; then
            cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
        fi
        cmake --build "$build" --target skytorq skytorq-headsim
    fi
    command -v xvfb-run >/dev/null || { echo "xvfb-run is missing (apt-get install xvfb)" >&2; exit 1; }
    # Our own virtual display, whatever the desktop has.
    SKYTORQ_E2E_DISPLAY=1 exec xvfb-run -a -s '-screen 0 1920x1080x24' "$0" "$@"
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/skytorq-e2e.XXXXXX")
mkdir -m 700 "$work/run" "$work/folder"
sim_pid=""
app_pid=""
cleanup() {
    [[ -n "$app_pid" ]] && kill "$app_pid" 2>/dev/null || true
    [[ -n "$sim_pid" ]] && kill "$sim_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    { exec 3>&-; } 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

export XDG_RUNTIME_DIR="$work/run"
export QT_QPA_PLATFORM=xcb

# The simulator reads keys from a pipe: "i" makes it report how many frames it has sent.
mkfifo "$work/keys"
"$build/tools/headsim/skytorq-headsim" --port COM1 --rate 90 --relay-on --seed 3 \
    <"$work/keys" >"$work/sim.out" 2>"$work/sim.err" &
sim_pid=$!
exec 3>"$work/keys"
for _ in $(seq 50); do
    grep -q ready "$work/sim.out" 2>/dev/null && break
    sleep 0.1
done
grep -q ready "$work/sim.out" || { echo "the simulator did not come up" >&2; cat "$work/sim.err" >&2; exit 1; }

(cd "$work/folder" && exec "$build/src/skytorq") >"$work/app.log" 2>&1 &
app_pid=$!

ticks_per_s=$(getconf CLK_TCK)
cpu_ticks() { # utime + stime of the program, in clock ticks
    local stat
    stat=$(<"/proc/$app_pid/stat")
    stat=${stat##*) } # the fields after the command name
    read -r -a f <<<"$stat"
    echo $((f[11] + f[12]))
}
sim_state() { # the simulator's state report: link, relay, frames sent
    : >"$work/sim.err"
    printf i >&3
    for _ in $(seq 40); do
        grep -q 'frames=' "$work/sim.err" && break
        sleep 0.05
    done
    cat "$work/sim.err"
}
frames_sent() { sim_state | sed -n 's/.*frames=\([0-9]*\).*/\1/p' | tail -1; }

sleep "$warmup" # start-up is not the steady state
kill -0 "$app_pid" 2>/dev/null || { echo "the program ended at start" >&2; cat "$work/app.log" >&2; exit 1; }
sim_state | grep -q 'program connected' || echo "warning: the program has not opened the simulator's port" >&2

t0=$(date +%s.%N)
c0=$(cpu_ticks)
f0=$(frames_sent)
if [[ -n "${PROFILE:-}" ]]; then
    perf record -q --call-graph dwarf,16384 -F 999 -p "$app_pid" -o "$PROFILE" -- sleep "$seconds" 2>/dev/null
else
    sleep "$seconds"
fi
t1=$(date +%s.%N)
c1=$(cpu_ticks)
f1=$(frames_sent)

if command -v import >/dev/null; then
    import -window root "$work/shot.png" 2>/dev/null && cp "$work/shot.png" "${SHOT:-/tmp/skytorq-e2e.png}" &&
        echo "screenshot: ${SHOT:-/tmp/skytorq-e2e.png}"
fi

awk -v c="$((c1 - c0))" -v hz="$ticks_per_s" -v t0="$t0" -v t1="$t1" -v f="$((f1 - f0))" 'BEGIN {
    wall = t1 - t0
    printf "wall: %.1f s, program CPU: %.2f s\n", wall, c / hz
    printf "CPU: %.1f %% of one core (goal: at most 2.5 %%)\n", 100 * c / hz / wall
    printf "frames streamed by the head: %.1f per second\n", f / wall
}'
exit 0
