#!/usr/bin/env bash
# Regenerates docs/examples/certificate-it.pdf and certificate-en.pdf from the example record
# docs/examples/Esempio.skr (+ .skt) with skytorq-certificate.
#
# --record first records the example again: a real 60-second test against skytorq-headsim under
# Xvfb (skytorq-shots --test), which also refreshes docs/screenshots/11-grafici-test.png.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build.sh" >/dev/null
build=${SKYTORQ_BUILD_DIR:-$root/build}
examples=$root/docs/examples

if [ "${1:-}" = --record ]; then
  work=$(mktemp -d)
  sim_pid=""
  cleanup() {
    [ -z "$sim_pid" ] || kill "$sim_pid" 2>/dev/null || true
    rm -rf "$work"
  }
  trap cleanup EXIT
  # A port-link folder of our own: the head on COM1 here is nobody else's.
  mkdir -m 700 "$work/run" "$work/desk"
  export XDG_RUNTIME_DIR=$work/run
  "$build/tools/headsim/skytorq-headsim" --seed 7 >"$work/headsim.log" 2>&1 &
  sim_pid=$!
  for _ in $(seq 50); do grep -q ready "$work/headsim.log" && break; sleep 0.1; done
  (cd "$work/desk" &&
    xvfb-run -a -s '-screen 0 1920x1080x24' "$build/tools/shots/skytorq-shots" --test 60 "$root/docs/screenshots")
  cp "$work/desk/certificati/Esempio.skr" "$work/desk/certificati/Esempio.skt" "$examples/"
fi

"$build/tools/certificate/skytorq-certificate" "$examples/Esempio.skr" --pdf "$examples/certificate-it.pdf" --lang it
"$build/tools/certificate/skytorq-certificate" "$examples/Esempio.skr" --pdf "$examples/certificate-en.pdf" --lang en
