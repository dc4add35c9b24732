#!/usr/bin/env bash
# Checks the arrows of src/. Each folder has a core side (the QtCore libraries) and may have a
# window side (handlers, window definition, composition root). The core side includes no window
# code, and no side of a folder reaches itself again through the includes.
set -euo pipefail
cd "$(dirname "$0")/../src"

# The window side of each folder; everything else is core.
window_side() {
  case "$1" in
    app/* | ui/* | shell/*) return 0 ;;
    common/guard.* | common/services.h | common/services_set.h) return 0 ;;
    headlink/head_link.* | headlink/head_storage.* | headlink/qt_serial_port.*) return 0 ;;
    measure/measurement.* | measure/calibration_handler.* | measure/presets_handler.*) return 0 ;;
    certificate/figures_handler.*) return 0 ;;
    certificate/certificate_handler.* | certificate/page_painter.* | certificate/print_preview.* | certificate/print_target.h) return 0 ;;
    testrun/history.h | testrun/history.cpp | testrun/test_run.* | testrun/weighing.*) return 0 ;;
    storage/config_handler.* | storage/record_handler.*) return 0 ;;
    server/upload.h | server/upload.cpp | server/qt_http_poster.*) return 0 ;;
  esac
  return 1
}
node() { if window_side "$1"; then echo "${1%%/*}:window"; else echo "${1%%/*}:core"; fi; }

status=0
edges=""
for f in $(find . -name '*.h' -o -name '*.cpp' | sed 's#^\./##' | sort); do
  from=$(node "$f")
  for inc in $(grep -hoE '#include "[a-z_]+/[a-z_/]+\.h"' "$f" | sed -E 's/#include "//; s/"$//'); do
    [ -e "$inc" ] || continue
    to=$(node "$inc")
    if [ "${from#*:}" = core ] && [ "${to#*:}" = window ]; then
      echo "check_layers: $f (core) includes $inc (window side)" >&2
      status=1
    fi
    [ "$from" != "$to" ] && edges="$edges$from $to"$'\n'
  done
  if [ "${from#*:}" = core ] &&
     grep -qE '#include <Q(Widget|Label|LineEdit|Color|Painter|Pixmap|Application|TableWidget|ComboBox|PushButton)>|<QtWidgets|<QtGui' "$f"; then
    echo "check_layers: $f (core) includes a widget or GUI header" >&2
    status=1
  fi
done
edges=$(echo -n "$edges" | sort -u)

for start in $(echo "$edges" | tr ' ' '\n' | sort -u); do
  seen=" "
  frontier=$(echo "$edges" | awk -v s="$start" '$1 == s {print $2}')
  while [ -n "$frontier" ]; do
    next=""
    for n in $frontier; do
      if [ "$n" = "$start" ]; then
        echo "check_layers: $start reaches itself again through the includes" >&2
        status=1
        break 2
      fi
      case "$seen" in *" $n "*) continue ;; esac
      seen="$seen$n "
      next="$next $(echo "$edges" | awk -v s="$n" '$1 == s {print $2}')"
    done
    frontier=$next
  done
done

if [ "$status" = 0 ]; then
  echo "check_layers: the arrows point down"
  echo "$edges" | awk '{a[$1] = a[$1] " " $2} END {for (k in a) print "  " k " ->" a[k]}' | sort
fi
exit $status
