#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program with the simulated measuring head on
# COM1 (skytorq-headsim), which stops when the program ends. SKYTORQ_SIMULATOR=0 starts the
# program alone, for a real head on the serial line.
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

sim_pid=""
sim_log=""
stop_simulator() {
  if [ -n "$sim_pid" ]; then
    kill "$sim_pid" 2>/dev/null || true
    wait "$sim_pid" 2>/dev/null || true
    echo "Simulated head stopped."
  fi
  [ -z "$sim_log" ] || rm -f "$sim_log"
}

# What COM1 names now, when someone pinned it by hand (see README, "Ports and devices").
links=${XDG_RUNTIME_DIR:+$XDG_RUNTIME_DIR/skytorq/ports}
links=${links:-/tmp/skytorq-$(id -u)/ports}
pinned=""
if [ -L "$links/COM1" ]; then
  pinned=$(readlink "$links/COM1")
elif [ -f "$links/COM1" ]; then
  pinned=$(head -n 1 "$links/COM1")
fi

if [ "${SKYTORQ_SIMULATOR:-1}" = 0 ]; then
  echo "Starting without the simulated head (SKYTORQ_SIMULATOR=0)."
elif [ -n "$pinned" ] && [[ "$pinned" != /dev/pts/* ]]; then
  # A link to a pseudo-terminal is a simulator's (perhaps an old one's); anything else is the
  # operator's choice of device, which the simulator must not replace.
  echo "COM1 is pinned to $pinned: starting without the simulated head."
else
  sim_log=$(mktemp)
  "$build/tools/headsim/skytorq-headsim" --port COM1 </dev/null >"$sim_log" 2>&1 &
  sim_pid=$!
  trap stop_simulator EXIT
  trap 'exit 130' INT TERM HUP
  # The program looks for the head once at start-up: wait until the simulator's link is there.
  for _ in $(seq 100); do
    grep -q ' ready ' "$sim_log" && break
    kill -0 "$sim_pid" 2>/dev/null || break
    sleep 0.1
  done
  if grep -q ' ready ' "$sim_log"; then
    echo "Simulated head streaming on COM1 (skytorq-headsim, pid $sim_pid); it stops with the program."
  else
    echo "The simulated head did not start; the program starts without it:" >&2
    cat "$sim_log" >&2
    kill "$sim_pid" 2>/dev/null || true
    wait "$sim_pid" 2>/dev/null || true
    sim_pid=""
  fi
fi

status=0
"$build/src/skytorq" || status=$?
exit "$status"
