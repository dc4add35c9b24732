#!/usr/bin/env bash
# Proves the Debian package on a fresh Debian 12, as a user would meet it: installs the .deb with
# apt in a clean bookworm chroot (so its Depends line alone must bring every library), checks the
# installed files, the manual pages and the command line tools, then starts "Skytorq" from the
# installed desktop entry's Exec line under Xvfb, with skytorq-headsim as the head, takes a
# screenshot of the screen and quits the program: once by closing its window, once through "Esci".
# Not run by CI: it needs root, debootstrap and Debian's mirror, and takes several minutes.
#
#   scripts/check_package.sh                              # builds the package with scripts/package.sh
#   scripts/check_package.sh build-package/skytorq_3.0_amd64.deb
#
# SKYTORQ_CHROOT   the clean chroot, made once by debootstrap and never changed afterwards
#                  (default: chroot-bookworm beside the checkout). Each run installs into a fresh
#                  copy of it, $SKYTORQ_CHROOT.run, which stays for a look until the next run.
# SKYTORQ_CHECK_OUT where the screenshot, the program's output, `dpkg -I` and the installed file
#                  list go (default: build-package/check).
# SKYTORQ_MIRROR   Debian mirror (default http://deb.debian.org/debian).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
say() { echo "check_package: $*"; }
fail() {
  echo "check_package: FAILED: $*" >&2
  exit 1
}
[ "$(id -u)" -eq 0 ] || fail "run it as root (it makes a chroot and mounts /proc and /dev in it)"

base=${SKYTORQ_CHROOT:-$(dirname "$root")/chroot-bookworm}
run=$base.run
out=${SKYTORQ_CHECK_OUT:-$root/build-package/check}
mirror=${SKYTORQ_MIRROR:-http://deb.debian.org/debian}
security=${mirror%/debian}/debian-security

if [ $# -gt 0 ]; then
  package=$(realpath "$1")
else
  say "building the package with scripts/package.sh"
  package=$(nice -n 19 bash "$root/scripts/package.sh" | tail -n 1)
fi
if [ ! -f "$package" ] || [[ $package != *.deb ]]; then fail "no package at '$package'"; fi
mkdir -p "$out"
out=$(realpath "$out")
rm -f "$out"/skytorq-*.png "$out"/*.log "$out"/*-help.txt "$out"/{dpkg-info,installed-files,chroot-packages}.txt \
  "$out"/desktop-file-validate.txt "$out"/Skytorq.ini
dpkg-deb -I "$package" >"$out/dpkg-info.txt"
name=$(dpkg-deb -f "$package" Package)
say "package $package"

# The mounts live only while a step needs them; the trap takes them down whatever happens, so the
# copy can be removed safely next time.
mounted=()
unmount_all() {
  local i
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount -R "${mounted[i]}" 2>/dev/null || umount -lR "${mounted[i]}"; done
  mounted=()
}
trap unmount_all EXIT
mount_in() { # mount_in DIR: proc, the host's /dev (with pts and shm) and DNS for apt
  mount -t proc proc "$1/proc" || fail "cannot mount /proc in $1"
  mounted+=("$1/proc")
  mount --rbind /dev "$1/dev" || fail "cannot mount /dev in $1"
  mounted+=("$1/dev")
  mount --make-rslave "$1/dev" || fail "cannot make $1/dev a slave mount"
  cp -L /etc/resolv.conf "$1/etc/resolv.conf"
}
in_chroot() { chroot "$run" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 \
  DEBIAN_FRONTEND=noninteractive "$@"; }
apt_in() { in_chroot apt-get -q -y -o Dpkg::Use-Pty=0 "$@"; }

# 1. The clean chroot, made once; each run works on a copy.
if [ ! -f "$base/etc/debian_version" ]; then
  if ! command -v debootstrap >/dev/null; then
    say "installing debootstrap"
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends debootstrap >/dev/null ||
      { apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends debootstrap; } ||
      fail "could not install debootstrap"
  fi
  say "making the clean bookworm chroot in $base (debootstrap, a few minutes)"
  mkdir -p "$base"
  nice -n 19 debootstrap --variant=minbase bookworm "$base" "$mirror" >"$out/debootstrap.log" 2>&1 ||
    fail "debootstrap failed, see $out/debootstrap.log"
fi
# debootstrap removes its own folder when it has finished.
[ ! -d "$base/debootstrap" ] || fail "$base is an unfinished debootstrap: remove it and run again"
grep -q '^12\.' "$base/etc/debian_version" || fail "$base is not Debian 12 ($(cat "$base/etc/debian_version"))"
if [ -e "$run" ]; then
  if findmnt -rno TARGET | grep -qF "$run/"; then fail "something is still mounted in $run"; fi
  rm -rf --one-file-system "$run"
fi
say "copying the clean chroot to $run"
cp -a "$base" "$run"
# A freshly installed Debian 12 gets its updates and security fixes: so does the chroot.
cat >"$run/etc/apt/sources.list" <<EOF
deb $mirror bookworm main
deb $mirror bookworm-updates main
deb $security bookworm-security main
EOF
mount_in "$run"

# 2. The package alone, with what its Depends line brings (no Recommends: they may be left out).
say "installing $(basename "$package") with apt-get"
before=$(in_chroot dpkg-query -W -f="\${Package}\n" | grep -c .)
cp "$package" "$run/tmp/"
apt_in update >"$out/apt.log" 2>&1 || fail "apt-get update failed in the chroot, see $out/apt.log"
apt_in install --no-install-recommends "./tmp/$(basename "$package")" >>"$out/apt.log" 2>&1 ||
  fail "apt-get could not install the package, see $out/apt.log"
in_chroot dpkg -L "$name" | sort >"$out/installed-files.txt"
in_chroot dpkg-query -W -f="\${Package} \${Version}\n" | sort >"$out/chroot-packages.txt"
say "installed, with $(($(grep -c . "$out/chroot-packages.txt") - before)) packages its Depends brought"

# 3. The installed files.
expect=(/usr/bin/skytorq /usr/bin/skytorq-headsim /usr/bin/skytorq-replay /usr/bin/skytorq-certificate
  /usr/share/applications/skytorq.desktop /usr/share/icons/hicolor/256x256/apps/skytorq.png
  /usr/share/man/man1/skytorq-headsim.1.gz /usr/share/man/man1/skytorq-replay.1.gz
  /usr/share/man/man1/skytorq.1.gz /usr/share/man/man1/skytorq-certificate.1.gz
  /usr/share/skytorq/marchio.jpg /usr/share/skytorq/FieraScreen.jpg)
for f in "${expect[@]}"; do
  grep -qx "$f" "$out/installed-files.txt" || fail "dpkg -L $name does not list $f"
  [ -s "$run$f" ] || fail "$f is listed but empty or missing"
done
say "dpkg -L lists the programs, desktop entry, icon, manual pages and pictures"
# The translations are compiled into the program, as Qt resources: their names stand in its binary
# in UTF-16. The start in English below proves they load.
for lang in en de; do
  needle=$(printf 'skytorq_%s.qm' "$lang" | sed 's/./\\x00&/g; s/\\x00\./\\x00\\./g')
  LC_ALL=C grep -qaP "$needle" "$run/usr/bin/skytorq" || fail "the program holds no translation skytorq_$lang.qm"
done

# 4. Every library the programs and the Qt platform and image plugins load is there (before the
# check's own tools below bring libraries of their own).
qtplugins=/usr/lib/x86_64-linux-gnu/qt6/plugins
for f in /usr/bin/skytorq /usr/bin/skytorq-headsim /usr/bin/skytorq-replay /usr/bin/skytorq-certificate \
  $qtplugins/platforms/libqxcb.so $qtplugins/imageformats/libqjpeg.so; do
  [ -e "$run$f" ] || fail "$f is missing after the install"
  missing=$(in_chroot ldd "$f" | grep 'not found' || true)
  [ -z "$missing" ] || fail "$f needs libraries the package's dependencies do not bring: $missing"
done
[ -n "$(in_chroot fc-list 2>/dev/null)" ] || fail "no font is installed with the package"
say "all libraries of the programs and of the Qt xcb and jpeg plugins are installed; fonts are there"

# 5. The command line tools and the manual pages.
for tool in skytorq-headsim skytorq-replay skytorq-certificate; do
  in_chroot "$tool" --help >"$out/$tool-help.txt" 2>&1 || fail "$tool --help failed: $(head -3 "$out/$tool-help.txt")"
  grep -qi usage "$out/$tool-help.txt" || fail "$tool --help printed no usage"
done
say "skytorq-headsim, skytorq-replay and skytorq-certificate --help run"
tools=(man-db desktop-file-utils xvfb openbox wmctrl xdotool imagemagick)
say "installing the check's own tools in the chroot: ${tools[*]}"
apt_in install --no-install-recommends "${tools[@]}" \
  >>"$out/apt.log" 2>&1 || fail "apt-get could not install the check's tools, see $out/apt.log"
while read -r page; do
  text=$(in_chroot sh -c "MANWIDTH=80 man -l $page | col -b") || fail "man -l $page failed"
  grep -q '^NAME' <<<"$text" || fail "man -l $page shows no NAME section"
  warned=$(in_chroot sh -c "MANWIDTH=80 man --warnings -l $page 2>&1 >/dev/null")
  [ -z "$warned" ] || fail "man -l $page warns: $warned"
done < <(grep '^/usr/share/man/man1/.*\.1\.gz$' "$out/installed-files.txt")
in_chroot sh -c 'MANPAGER=cat man skytorq >/dev/null 2>&1' || fail "man skytorq finds no page"
say "the manual pages open with man"

# 6. The desktop entry, as a desktop reads it.
desktop=$(grep '^/usr/share/applications/.*\.desktop$' "$out/installed-files.txt" | head -n 1)
[ -n "$desktop" ] || fail "the package installs no desktop entry"
in_chroot desktop-file-validate "$desktop" >"$out/desktop-file-validate.txt" 2>&1 ||
  fail "desktop-file-validate $desktop: $(cat "$out/desktop-file-validate.txt")"
exec_line=$(sed -n 's/^Exec=//p' "$run$desktop" | head -n 1)
[ -n "$exec_line" ] || fail "$desktop has no Exec line"
icon=$(sed -n 's/^Icon=//p' "$run$desktop" | head -n 1)
ls "$run"/usr/share/icons/hicolor/*/apps/"$icon".png >/dev/null 2>&1 || fail "the icon '$icon' of $desktop is not installed"
# Field codes (%f, %U, ...) stand for files the desktop passes: it passes none here.
exec_line=$(sed -E 's/%[fFuUdDnNickvm]//g; s/%%/%/g' <<<"$exec_line")
say "the desktop entry $desktop is valid; it starts: $exec_line"

# 7. The start from the desktop entry: a user "tester" in the home folder, with a display (Xvfb)
# and the simulated head on COM1 (its port link in $XDG_RUNTIME_DIR); then once more with the
# language the first run saved switched to English. The chroot has no network while it runs.
mkdir -p "$run/mnt/check"
mount --bind "$out" "$run/mnt/check" || fail "cannot mount $out in the chroot"
mounted+=("$run/mnt/check")
cat >"$run/root/start-from-desktop-entry.sh" <<'INNER'
set -euo pipefail
say() { echo "check_package: $*"; }
fail() {
  echo "check_package: FAILED: $*" >&2
  exit 1
}
out=/mnt/check
pids=()
stop_all() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; }
trap stop_all EXIT
# Polls for at most $1 seconds until the command after it succeeds.
within() {
  local end=$((SECONDS + $1))
  shift
  until "$@"; do
    [ "$SECONDS" -lt "$end" ] || return 1
    sleep 0.2
  done
}

id tester >/dev/null 2>&1 || useradd -m -u 1000 -s /bin/bash tester
runtime=/run/user/1000
install -d -m 700 -o tester -g tester "$runtime"
rm -f /tmp/display
Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp 3>/tmp/display >"$out/xvfb.log" 2>&1 &
pids+=($!)
within 30 test -s /tmp/display || fail "Xvfb did not start, see xvfb.log"
export DISPLAY=:$(cat /tmp/display)
# The session of a desktop user: home folder, runtime folder, display, a UTF-8 locale. It takes
# the place of its (sub)shell, so that $! is the program itself.
as_tester() {
  exec setpriv --reuid=tester --regid=tester --init-groups /usr/bin/env -i HOME=/home/tester USER=tester \
    LOGNAME=tester SHELL=/bin/bash PATH=/usr/local/bin:/usr/bin:/bin LANG=C.UTF-8 \
    XDG_RUNTIME_DIR="$runtime" DISPLAY="$DISPLAY" "$@"
}

as_tester skytorq-headsim --verbose >"$out/headsim.log" 2>&1 &
pids+=($!)
within 30 grep -qs 'ready on' "$out/headsim.log" || fail "skytorq-headsim did not get ready: $(cat "$out/headsim.log")"
say "$(grep 'ready on' "$out/headsim.log")"
pty=$(sed -n 's/.* ready on \([^ ]*\) .*/\1/p' "$out/headsim.log")

# The desktop: a window manager, which maximizes the window as the program asks and closes it as
# the window's close button does.
as_tester openbox >"$out/openbox.log" 2>&1 &
pids+=($!)
within 30 wmctrl -m >/dev/null 2>&1 || fail "the window manager (openbox) did not start, see openbox.log"

read -ra command <<<"$EXEC_LINE"
program_window() { xdotool search --onlyvisible --name '^Skytorq' 2>/dev/null | head -n 1; }
has_window() { [ -n "$(program_window)" ]; }
running() { kill -0 "$1" 2>/dev/null; }
not_running() { ! running "$1"; }
opened() { ls -l "/proc/$1/fd" 2>/dev/null | grep -q " -> $2\$"; }

start_and_shoot() { # start_and_shoot LABEL close|F12
  local label=$1 how=$2 log="$out/skytorq-$1.log" shot="$out/skytorq-$1.png" pid window colours
  (cd /home/tester && as_tester "${command[@]}") >"$log" 2>&1 &
  pid=$!
  pids+=("$pid")
  within 60 has_window || {
    running "$pid" || fail "the program ended at start ($label): $(tail -5 "$log")"
    fail "no main window within 60 s ($label), see $log"
  }
  window=$(program_window)
  say "main window $window: \"$(xdotool getwindowname "$window")\" ($label)"
  # The program opens Com1 at start: the simulator's terminal among its open files says that it
  # found the head through the port link; then the live values need a few frames.
  within 30 opened "$pid" "$pty" || fail "the program did not open the simulated head's $pty ($label)"
  sleep 4
  running "$pid" || fail "the program ended by itself ($label): $(tail -5 "$log")"
  import -window root "$shot" || fail "import could not take the screenshot ($label)"
  colours=$(identify -format '%k' "$shot")
  [ "$colours" -gt 100 ] || fail "the screenshot $shot has only $colours colours: an empty window?"
  say "screenshot $shot ($colours colours)"
  # Closing the window or "Esci" (F12): the program saves its configuration and log book and says
  # goodbye.
  if [ "$how" = close ]; then
    wmctrl -i -c "$window" || fail "the window manager could not close the window ($label)"
  else
    xdotool windowactivate --sync "$window" key F12 || fail "could not press F12 in the window ($label)"
  fi
  within 90 not_running "$pid" || fail "the program did not end within 90 s ($how, $label)"
  wait "$pid" || fail "the program ended with status $? ($how, $label): $(tail -5 "$log")"
  tail -n 1 /home/tester/Skytorq.log | grep -q 'Termine programma' ||
    fail "the log book does not end with the program's end ($label)"
  say "the program ended cleanly ($how, $label)"
}

start_and_shoot it close
[ -s /home/tester/Skytorq.ini ] || fail "the program saved no Skytorq.ini in the home folder"
cp /home/tester/Skytorq.ini "$out/Skytorq.ini"
# The language is an index into the "Lingua" menu: Italian 0, English 1.
sed -i 's/^Lingua=[0-9]*/Lingua=1/' /home/tester/Skytorq.ini
grep -q '^Lingua=1' /home/tester/Skytorq.ini || fail "Skytorq.ini holds no Lingua line"
start_and_shoot en F12
INNER
say "starting \"$exec_line\" under Xvfb in the chroot, with skytorq-headsim"
unshare --net -- chroot "$run" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 \
  EXEC_LINE="$exec_line" /bin/bash /root/start-from-desktop-entry.sh ||
  fail "the start from the desktop entry failed, see $out"
say "PASSED: the package installs on a clean Debian 12 and Skytorq starts from its desktop entry"
say "screenshots: $out/skytorq-it.png $out/skytorq-en.png"
