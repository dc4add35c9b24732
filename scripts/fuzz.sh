#!/usr/bin/env bash
# Builds the libFuzzer harnesses (clang-14, AddressSanitizer and UndefinedBehaviorSanitizer) in
# build-fuzz/ (or $SKYTORQ_FUZZ_BUILD_DIR) and runs each over its seed corpus in
# tests/fuzz/corpus/ for SECONDS (default 60), one after the other.
#   scripts/fuzz.sh            # 60 s each
#   scripts/fuzz.sh 600        # ten minutes each
#   scripts/fuzz.sh 60 fuzz_ini fuzz_csv   # only these
# New inputs go to a scratch corpus (build-fuzz/corpus/NAME), never into the seeds; a failing
# input is kept as build-fuzz/findings/NAME/crash-*, and the script ends with status 1.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
shift || true
harnesses=("$@")
((${#harnesses[@]})) || harnesses=(fuzz_frames fuzz_ini fuzz_record_summary fuzz_table_file fuzz_csv)
build=${SKYTORQ_FUZZ_BUILD_DIR:-$root/build-fuzz}

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
  -DSKYTORQ_FUZZ=ON >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target "${harnesses[@]}"

status=0
for name in "${harnesses[@]}"; do
  seeds="$root/tests/fuzz/corpus/${name#fuzz_}"
  scratch="$build/corpus/$name"
  findings="$build/findings/$name"
  mkdir -p "$scratch" "$findings"
  log="$build/$name.log"
  echo "== $name: ${seconds} s over $(find "$seeds" -type f | wc -l) seeds"
  if ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
    "$build/tests/fuzz/$name" -max_total_time="$seconds" -print_final_stats=1 -rss_limit_mb=2048 \
    -timeout=10 -artifact_prefix="$findings/" "$scratch" "$seeds" >"$log" 2>&1; then
    execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    echo "   $execs executions, no finding (scratch corpus: $(find "$scratch" -type f | wc -l) inputs)"
  else
    status=1
    if grep -q 'Test unit written' "$log"; then
      echo "   FINDING: see $log" >&2
      grep -E 'ERROR|property failed|runtime error|Test unit written' "$log" | head -5 >&2 || true
    else
      # No failing input: the run was stopped from outside (a signal, the memory limit).
      echo "   stopped before its time without a failing input: see $log" >&2
      tail -3 "$log" >&2
    fi
  fi
done
exit $status
