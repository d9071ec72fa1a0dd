#!/bin/bash
# title_picture_e2e.sh - starts the real program on a private Xvfb display
# with openbox and checks the screen: the title picture appears unscaled at
# (200, 150), and once the main window is shown maximized, titled "Qorvane
# for Windows", the picture is gone. Arguments: the program, the picture file.
set -u
program=$1
picture=$2
work=$(mktemp -d /tmp/qv-title-XXXXXX)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

# Xvfb picks a free display itself and writes its number (no race between tests).
exec {display_fd}>"$work/display"
Xvfb -displayfd "$display_fd" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 1 150); do
    grep -q '[0-9]' "$work/display" 2>/dev/null && break
    sleep 0.1
done
grep -q '[0-9]' "$work/display" || fail "Xvfb did not start"
export DISPLAY=":$(tr -dc '0-9' <"$work/display")"
openbox >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 1 150); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done

# The picture's pixels at (200, 150) of a screenshot: how many differ.
differing() {
    import -window root "$work/screen.png" 2>/dev/null || { echo 999999; return; }
    convert "$work/screen.png" -crop 256x256+200+150 +repage "$work/crop.png"
    compare -metric AE "$work/crop.png" "$picture" null: 2>&1 | cut -d' ' -f1
}
main_window() { xdotool search --onlyvisible --name '^Qorvane for Windows$' 2>/dev/null | head -1; }

"$program" >"$work/program.log" 2>&1 &
program_pid=$!
pids+=($program_pid)

seen=no
for _ in $(seq 1 100); do
    [ -n "$(main_window)" ] && break
    if [ "$(differing)" = "0" ]; then seen=yes; break; fi
    sleep 0.05
done
[ "$seen" = yes ] || fail "the title picture was not seen at (200, 150)"
echo "title picture seen at (200, 150), pixel for pixel"

window=""
for _ in $(seq 1 100); do
    window=$(main_window)
    [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || fail "no main window"
sleep 0.5
state=$(xprop -id "$window" _NET_WM_STATE)
case "$state" in
*MAXIMIZED_VERT*MAXIMIZED_HORZ* | *MAXIMIZED_HORZ*MAXIMIZED_VERT*) echo "main window maximized" ;;
*) fail "main window not maximized: $state" ;;
esac
[ "$(differing)" != "0" ] || fail "the title picture is still on the screen"
echo "title picture gone once the main window shows"
kill -0 "$program_pid" 2>/dev/null || fail "the program ended: $(cat "$work/program.log")"
echo PASS
