#!/usr/bin/env bash
# no_display.sh - the program started where there is no display says so in
# one line of its own and ends with status 1 (not Qt's lines and an abort):
# with DISPLAY unset, and with DISPLAY naming a display nobody serves.
#   no_display.sh <program>
set -uo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0

# A display number without an X server (no socket, no lock file).
free=90
while [ -e "/tmp/.X11-unix/X$free" ] || [ -e "/tmp/.X$free-lock" ]; do
  free=$((free + 1))
done

check() {
  local label=$1 expected=$2
  shift 2
  (cd "$work" && timeout 30 env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$program" \
    >"$work/out" 2>"$work/err" </dev/null)
  local code=$?
  local lines
  lines=$(wc -l <"$work/err")
  if [ "$code" -ne 1 ]; then
    echo "FAIL ($label): status $code, not 1; it said:"
    cat "$work/err"
    status=1
  elif [ "$lines" -ne 1 ] || [ "$(cat "$work/err")" != "$expected" ]; then
    echo "FAIL ($label): not the one line '$expected'; it said:"
    cat "$work/err"
    status=1
  else
    echo "ok ($label): $(cat "$work/err")"
  fi
}

check "DISPLAY unset" "qorvane: cannot start: there is no display (DISPLAY is not set)" -u DISPLAY
check "DISPLAY :$free" "qorvane: cannot start: the display \":$free\" cannot be opened" DISPLAY=":$free"
exit $status
