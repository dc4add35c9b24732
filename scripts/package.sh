#!/usr/bin/env bash
# Builds the Debian package skytorq_<version>_amd64.deb (the program, the simulator, the replay
# tool, the desktop entry and icon, the manual pages, the translations), with its dependencies
# named by dpkg-shlibdeps, in a Release build of its own: build-package/ (or
# $SKYTORQ_PACKAGE_BUILD_DIR). Prints the package's path; check it with dpkg -I and dpkg -c.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
build=${SKYTORQ_PACKAGE_BUILD_DIR:-$root/build-package}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DSKYTORQ_TESTS=OFF -DSKYTORQ_BENCH=OFF "$@" >/dev/null
cmake --build "$build" --parallel "$(nproc)"
out=$(cd "$build" && cpack -G DEB)
package=$(sed -n 's/^CPack: - package: \(.*\.deb\) generated\.$/\1/p' <<<"$out")
[ -n "$package" ] && [ -f "$package" ] || { echo "$out" >&2; echo "package.sh: no package made" >&2; exit 1; }
echo "$package"
