#!/usr/bin/env bash
# End-to-end smoke test: the smoke program's real window under Xvfb with
# openbox, driven by xdotool. Alt+F must open the File menu (its D then opens
# the dialog, whose frame hints ask for a Close button only), Escape must close
# the dialog, File Exit must end the program with exit code 0. Skips (77) when
# Xvfb, openbox or xdotool is missing.
# Every wait is bounded and everything started here is stopped on exit.
set -u

app="$1"
for tool in Xvfb openbox xdotool; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "skipped: $tool is not installed"
    exit 77
  fi
done

work="$(mktemp -d)"
pids=()
cleanup() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill "${pids[$i]}" 2>/dev/null
  done
  sleep 0.2
  for pid in "${pids[@]}"; do
    kill -9 "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  done
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*"
  echo "--- program output ---"
  cat "$work/app.log" 2>/dev/null
  exit 1
}

# waits up to $1 tenths of a second for the command in the remaining arguments
wait_for() {
  local tries="$1"
  shift
  for ((n = 0; n < tries; n++)); do
    if "$@" >/dev/null 2>&1; then
      return 0
    fi
    sleep 0.1
  done
  return 1
}

# a free display number
display=""
for n in $(seq 91 140); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then
    display=":$n"
    break
  fi
done
[ -n "$display" ] || fail "no free display number"

Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
export DISPLAY="$display"
wait_for 100 xdotool getmouselocation || fail "Xvfb did not start"

openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
sleep 0.5

unset QT_QPA_PLATFORM WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb
"$app" >"$work/app.log" 2>&1 &
app_pid=$!
pids+=($app_pid)

log_has() { grep -qx "$1" "$work/app.log"; }
window_named() { xdotool search --onlyvisible --name "^$1\$"; }

wait_for 150 log_has "ready" || fail "the program did not start"
wait_for 100 window_named "Smoke Test" || fail "no main window"
main_window="$(window_named "Smoke Test" | head -1)"
xdotool windowactivate "$main_window" 2>/dev/null
sleep 0.5

# Alt+F opens the File menu; D chooses its Dialog item.
xdotool key --clearmodifiers alt+f
sleep 0.5
xdotool key --clearmodifiers d
wait_for 50 log_has "dialog open" || fail "Alt+F, D did not open the dialog"
wait_for 50 window_named "Smoke Dialog" || fail "the dialog window is not shown"
dialog_window="$(window_named "Smoke Dialog" | head -1)"
xdotool windowactivate "$dialog_window" 2>/dev/null
sleep 0.3

# The dialog asks the window manager for a frame that moves and closes only
# (no resizing, minimising or maximising): Motif hints flags 3, functions
# move|close, decorations border|title|menu.
dialog_hints() { xprop -id "$dialog_window" _MOTIF_WM_HINTS | grep -q '= 0x3, 0x24, 0x1a,'; }
if command -v xprop >/dev/null 2>&1; then
  wait_for 50 dialog_hints || fail "the dialog's frame hints: $(xprop -id "$dialog_window" _MOTIF_WM_HINTS)"
fi

# A plain D without the menu does nothing.
xdotool key --window "$main_window" d 2>/dev/null

xdotool key --clearmodifiers Escape
wait_for 50 log_has "dialog closed" || fail "Escape did not close the dialog"
if window_named "Smoke Dialog" >/dev/null 2>&1; then
  fail "the dialog window is still shown"
fi
[ "$(grep -cx "dialog open" "$work/app.log")" = 1 ] || fail "a dialog opened without the menu"

xdotool windowactivate "$main_window" 2>/dev/null
sleep 0.3
xdotool key --clearmodifiers alt+f
sleep 0.5
xdotool key --clearmodifiers x
for ((n = 0; n < 100; n++)); do
  kill -0 "$app_pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$app_pid" 2>/dev/null && fail "File Exit did not end the program"
wait "$app_pid"
status=$?
[ "$status" = 0 ] || fail "the program ended with exit code $status"
log_has "exit" || fail "the program ended without File Exit"
echo "e2e smoke: passed"
exit 0
