#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless; then the whole suite again in
# a second build with AddressSanitizer and UndefinedBehaviorSanitizer; then each fuzzing harness
# for 20 s (scripts/fuzz.sh).
# SKYTORQ_SANITIZER_RUN=0 skips the second build, SKYTORQ_FUZZ_RUN=0 the fuzzing (quicker runs
# while working).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh" "$@"
build=${SKYTORQ_BUILD_DIR:-$root/build}
(cd "$build" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 120 -j "$(nproc)")

if [ "${SKYTORQ_SANITIZER_RUN:-1}" != 0 ]; then
  sanitize=${SKYTORQ_SANITIZE_BUILD_DIR:-$root/build-sanitize}
  echo "== The same tests under AddressSanitizer and UndefinedBehaviorSanitizer"
  SKYTORQ_BUILD_DIR=$sanitize SKYTORQ_BUILD_TYPE=Debug \
    "$root/scripts/build.sh" -DSKYTORQ_SANITIZE=ON -DSKYTORQ_BENCH=OFF "$@"
  (cd "$sanitize" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 300 -j "$(nproc)")
fi

if [ "${SKYTORQ_FUZZ_RUN:-1}" != 0 ]; then
  echo "== The fuzzing harnesses, 20 s each"
  "$root/scripts/fuzz.sh" 20
fi
