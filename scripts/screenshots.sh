#!/usr/bin/env bash
# Regenerates docs/screenshots: every page of the main window, with a test flown on the simulated
# head, at 1920x1080 (docs/screenshots/) and at 1366x768 (docs/screenshots/1366x768/), under Xvfb.
#   scripts/screenshots.sh                         # both sizes into docs/screenshots
#   scripts/screenshots.sh 1600x900 /tmp/shots     # one size, another folder
#   SKYTORQ_SHOTS_IDLE=1 scripts/screenshots.sh    # the window with no head attached
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh" >/dev/null
build=${SKYTORQ_BUILD_DIR:-$root/build}
idle=()
[ -n "${SKYTORQ_SHOTS_IDLE:-}" ] && idle=(--idle)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/run"
export XDG_RUNTIME_DIR="$work/run"
cd "$work"
shoot() {
  xvfb-run -a -s "-screen 0 ${1}x24" "$build/tools/shots/skytorq-shots" "$2" "${idle[@]}" 2>/dev/null
}
if [ $# -gt 0 ]; then
  shoot "$1" "${2:-$root/docs/screenshots}"
else
  shoot 1920x1080 "$root/docs/screenshots"
  shoot 1366x768 "$root/docs/screenshots/1366x768"
fi
