#!/usr/bin/env bash
# Start-up time: from launching the program to its main window on screen (mapped and viewable),
# on a virtual display, with no head attached. Prints each run and the median of 5.
# Goal: under 500 ms.
#
#   bench/startup.sh                 # uses build/
#   BUILD_DIR=/path/to/build RUNS=9 bench/startup.sh
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
runs=${RUNS:-5}
program="$build/src/skytorq"
[[ -x "$program" ]] || { echo "build the program first: scripts/build.sh" >&2; exit 1; }
command -v xwininfo >/dev/null || { echo "xwininfo is missing (apt-get install x11-utils)" >&2; exit 1; }

if [[ -z "${SKYTORQ_STARTUP_DISPLAY:-}" ]]; then
    command -v xvfb-run >/dev/null || { echo "xvfb-run is missing (apt-get install xvfb)" >&2; exit 1; }
    SKYTORQ_STARTUP_DISPLAY=1 exec xvfb-run -a -s '-screen 0 1920x1080x24' "$0" "$@"
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/skytorq-startup.XXXXXX")
trap 'rm -rf "$work"' EXIT
# No head: an empty port-link folder, and a working folder of its own.
mkdir -m 700 "$work/run"
export XDG_RUNTIME_DIR="$work/run"

now_ms() { echo $(( $(date +%s%N) / 1000000 )); }

times=()
for ((i = 1; i <= runs; i++)); do
    folder="$work/folder$i"
    mkdir "$folder"
    start=$(now_ms)
    (cd "$folder" && exec "$program") >/dev/null 2>&1 &
    pid=$!
    shown=""
    for ((tries = 0; tries < 4000; tries++)); do
        id=$(xwininfo -root -tree 2>/dev/null | awk '/\("skytorq" "Skytorq"\)/ {print $1; exit}')
        if [[ -n "$id" ]] && xwininfo -id "$id" 2>/dev/null | grep -q "IsViewable"; then
            shown=$(now_ms)
            break
        fi
        sleep 0.002
    done
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    [[ -n "$shown" ]] || { echo "run $i: the window never showed" >&2; exit 1; }
    times+=($((shown - start)))
    echo "run $i: $((shown - start)) ms"
done
sorted=($(printf '%s\n' "${times[@]}" | sort -n))
echo "median of $runs: ${sorted[$((runs / 2))]} ms (goal: under 500 ms)"
