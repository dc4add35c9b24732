#!/usr/bin/env bash
# Regenerates docs/screenshots: every page of the main window at 1920x1080 under Xvfb.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh" >/dev/null
build=${SKYTORQ_BUILD_DIR:-$root/build}
size=${1:-1920x1080}
out=${2:-$root/docs/screenshots}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
xvfb-run -a -s "-screen 0 ${size}x24" "$build/tools/shots/skytorq-shots" "$out"
