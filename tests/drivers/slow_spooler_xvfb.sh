#!/bin/bash
# slow_spooler_xvfb.sh - runs the slow-spooler test on a private Xvfb display
# with openbox (skipped, exit 77, when they are missing). Argument: the test.
set -u
test_program=$1
for tool in Xvfb openbox xprop xwininfo xdotool import compare; do
    command -v "$tool" >/dev/null 2>&1 || { echo "skipped: $tool is not installed"; exit 77; }
done
work=$(mktemp -d /tmp/qv-slow-XXXXXX)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
exec {display_fd}>"$work/display"
Xvfb -displayfd "$display_fd" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 1 150); do
    grep -q '[0-9]' "$work/display" 2>/dev/null && break
    sleep 0.1
done
grep -q '[0-9]' "$work/display" || { echo "Xvfb did not start"; exit 1; }
export DISPLAY=":$(tr -dc '0-9' <"$work/display")"
openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 1 150); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done
export QT_QPA_PLATFORM=xcb
export HOME="$work/home" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
unset WAYLAND_DISPLAY SESSION_MANAGER DBUS_SESSION_BUS_ADDRESS
"$test_program"
