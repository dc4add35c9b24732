#!/usr/bin/env bash
# Soak test (not in CI): the program runs a test on the simulated head at the full line rate
# (90 frames/s) for 30 minutes while the head is unplugged every 20 s and plugged back after
# 12 s (the program gives the head up 10 s after its last byte, then looks for it every second),
# and a burst of line noise spoils a frame every 7 s. It checks:
#   - no crash: the program is alive at the end;
#   - the test clock keeps counting: the test runs throughout and its clock advances with the
#     wall clock (2 s of slack);
#   - the link comes back within 2 s of each replug;
#   - memory stays flat: resident size at the end within 5 MB of the size after the first minute.
# It prints the figures and ends with status 1 when a check fails.
#
#   bench/soak.sh                       # 30 minutes, build/ (builds what is missing)
#   SOAK_MINUTES=3 bench/soak.sh        # a shorter run
#   BUILD_DIR=... SOAK_UNPLUG_EVERY=20 SOAK_UNPLUGGED=12 SOAK_GARBAGE_EVERY=7 bench/soak.sh
#
# The program is the real window and services with an operator made of code
# (tests/support/scripted_operator.cpp), under the offscreen platform, in a temporary working
# folder and port-link folder.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
seconds=$(( ${SOAK_MINUTES:-30} * 60 ))
unplug_every=${SOAK_UNPLUG_EVERY:-20}
unplugged=${SOAK_UNPLUGGED:-12}
garbage_every=${SOAK_GARBAGE_EVERY:-7}
app="$build/tests/skytorq-scripted"
sim="$build/tools/headsim/skytorq-headsim"

if [[ ! -x "$app" || ! -x "$sim" ]]; then
  echo "building skytorq-scripted and skytorq-headsim in $build"
  [[ -f "$build/CMakeCache.txt" ]] || cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$build" --target skytorq-scripted skytorq-headsim
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/skytorq-soak.XXXXXX")
mkdir -m 700 "$work/run" "$work/folder"
sim_pid=""
app_pid=""
cleanup() {
  [[ -n "$app_pid" ]] && kill "$app_pid" 2>/dev/null || true
  [[ -n "$sim_pid" ]] && kill "$sim_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  if [[ -n "${SOAK_KEEP:-}" ]]; then echo "logs kept in $work"; else rm -rf "$work"; fi
}
trap cleanup EXIT
export XDG_RUNTIME_DIR="$work/run" QT_QPA_PLATFORM=offscreen
now_ms() { date +%s%3N; }
rss_kb() { awk '/^VmRSS:/ {print $2}' "/proc/$app_pid/status"; }

"$sim" --port COM1 --rate 90 --seed 3 --garbage-every "$garbage_every" </dev/null >"$work/sim.out" 2>"$work/sim.err" &
sim_pid=$!
for _ in $(seq 50); do
  grep -q ready "$work/sim.out" 2>/dev/null && break
  sleep 0.1
done
grep -q ready "$work/sim.out" || { echo "the simulator did not come up" >&2; cat "$work/sim.err" >&2; exit 1; }

(cd "$work/folder" && exec "$app" --start-test --bench-steps) >"$work/app.out" 2>"$work/app.err" &
app_pid=$!
for _ in $(seq 300); do
  grep -q '^test \(not \)\?started' "$work/app.out" && break
  sleep 0.1
done
grep -q '^test started' "$work/app.out" || { echo "no test started" >&2; cat "$work/app.out" "$work/app.err" >&2; exit 1; }
echo "soak: $((seconds / 60)) min; unplug every ${unplug_every} s for ${unplugged} s; line noise every ${garbage_every} s"

start=$(now_ms)
end=$((start + seconds * 1000))
next_unplug=$((start + unplug_every * 1000))
replug_at=0
rss_first=""
replugs=()
alive=1
while (($(now_ms) < end)); do
  sleep 0.1
  t=$(now_ms)
  if ! kill -0 "$app_pid" 2>/dev/null; then
    alive=0
    break
  fi
  [[ -z "$rss_first" ]] && ((t - start >= 60000)) && rss_first=$(rss_kb)
  if ((replug_at == 0 && t >= next_unplug && end - t > (unplugged + 5) * 1000)); then
    kill -USR1 "$sim_pid" # unplug
    replug_at=$((t + unplugged * 1000))
  elif ((replug_at > 0 && t >= replug_at)); then
    kill -USR1 "$sim_pid" # plug back
    replugs+=("$(now_ms)")
    replug_at=0
    next_unplug=$((next_unplug + unplug_every * 1000))
  fi
done
elapsed=$(( ($(now_ms) - start) / 1000 ))
rss_end=""
((alive)) && rss_end=$(rss_kb)
[[ -z "$rss_first" ]] && rss_first=$rss_end

fail=0
check() { # check CONDITION-STATUS MESSAGE
  if [[ "$1" = 0 ]]; then echo "  ok    $2"; else echo "  FAIL  $2"; fail=1; fi
}
echo "figures after ${elapsed} s:"
((alive)) && check 0 "no crash: the program ran throughout" || check 1 "the program ended: $(tail -3 "$work/app.err")"

# The test clock: the status lines of the run (one a second).
read -r t_first t_last modes lines rate_sum rate_n < <(awk -v from="$start" '
  /^status / { for (i = 2; i <= NF; i++) { split($i, kv, "="); v[kv[1]] = kv[2] }
               n++; if (n == 1) first = v["T"]; last = v["T"]; if (v["mode"] != 1) bad++
               if (v["link"] == 1 && v["rate"] > 0) { rs += v["rate"]; rn++ } }
  END { printf "%d %d %d %d %d %d\n", first, last, bad + 0, n, rs, rn }' "$work/app.out")
counted=$((t_last - t_first))
status_lines=$((lines - 1))
check $((modes != 0)) "the test ran throughout: $lines status lines, $modes not running"
check $((counted + 2 < status_lines)) "the test clock counted ${counted} s over ${status_lines} s of status lines (T ${t_first} -> ${t_last})"
((rate_n > 0)) && echo "        frame rate while linked: $((rate_sum / rate_n)) frames/s on average"

# The link after each replug: the first "link up" at or after the replug.
mapfile -t ups < <(awk '/^link up / {print $3}' "$work/app.out")
worst=0
late=0
list=""
for r in "${replugs[@]}"; do
  back=""
  for u in "${ups[@]}"; do
    if ((u >= r)); then back=$u; break; fi
  done
  if [[ -z "$back" ]]; then
    late=$((late + 1)); list+=" never"
    continue
  fi
  d=$((back - r))
  list+=" ${d}"
  ((d > worst)) && worst=$d
  ((d > 2000)) && late=$((late + 1))
done
downs=$(grep -c '^link down ' "$work/app.out" || true)
check $((late != 0)) "the link came back within 2 s after each of ${#replugs[@]} replugs (worst ${worst} ms; ${downs} losses seen)"
echo "        ms from replug to link:${list}"

if [[ -n "$rss_end" ]]; then
  growth=$((rss_end - rss_first))
  check $((growth > 5120 || growth < -5120)) "memory flat: resident ${rss_first} kB after the first minute, ${rss_end} kB at the end (${growth} kB)"
fi
rows=$(awk '/^status / {split($3, kv, "="); r = kv[2]} END {print r}' "$work/app.out")
echo "        history rows at the end: ${rows}; line noise bursts: about $((elapsed / garbage_every))"
messages=$(grep -c '^message: ' "$work/app.out" || true)
echo "        messages shown to the operator: ${messages}"
{ grep '^message: ' "$work/app.out" || true; } | sort | uniq -c | sort -rn | head -5 | sed 's/^/        /'
exit $fail
