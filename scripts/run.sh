#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh"
build=${SKYTORQ_BUILD_DIR:-$root/build}
work=${SKYTORQ_WORKDIR:-$HOME/skytorq}
mkdir -p "$work"
cd "$work"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: start this from a desktop session, or under a virtual one:" >&2
  echo "  xvfb-run -a -s '-screen 0 1920x1080x24' $0" >&2
  exit 2
fi
exec "$build/src/skytorq"
