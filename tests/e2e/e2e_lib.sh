#!/usr/bin/env bash
# shellcheck disable=SC2034
# e2e_lib.sh - the shared driver of the end-to-end scenarios: a private Xvfb
# display with openbox, the real program started as a child, keyboard input
# through xdotool, field texts through the clipboard (xclip), screenshots,
# and bounded waits. Everything started here is stopped when the scenario
# ends, however it ends. Source it, then call e2e_begin.
#
# Environment read: QV_PROGRAM (the program), QV_E2E_SHOTS (a folder for
# screenshots worth keeping, optional), QV_E2E_KEEP (keep the work folder),
# QV_E2E_KEEP_FAILED (keep it when the scenario fails), QV_E2E_SLOW (a
# factor that stretches every wait, for a slow machine), E2E_SCREEN (the
# screen's size, 1280x1024 unless set).

set -u

E2E_SKIP=77
e2e_pids=()
e2e_work=""
e2e_program_pid=""
e2e_failed=0

e2e_log() { echo "[$(date +%H:%M:%S)] $*"; }

e2e_cleanup() {
  local i
  for ((i = ${#e2e_pids[@]} - 1; i >= 0; i--)); do
    kill "${e2e_pids[$i]}" 2>/dev/null
  done
  for ((i = 0; i < 20; i++)); do
    local alive=0 pid
    for pid in "${e2e_pids[@]}"; do
      kill -0 "$pid" 2>/dev/null && alive=1
    done
    [ "$alive" = 0 ] && break
    sleep 0.1
  done
  for pid in "${e2e_pids[@]}"; do
    kill -9 "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  done
  if [ -n "$e2e_work" ] && [ -d "$e2e_work" ]; then
    if [ "${QV_E2E_KEEP:-0}" = 1 ] || { [ "$e2e_failed" = 1 ] && [ "${QV_E2E_KEEP_FAILED:-0}" = 1 ]; }; then
      echo "work folder kept: $e2e_work"
    else
      rm -rf "$e2e_work"
    fi
  fi
}

e2e_fail() {
  e2e_failed=1
  echo "FAIL: $*"
  if [ -n "$e2e_work" ] && [ -f "$e2e_work/program.log" ]; then
    echo "--- program output ---"
    tail -n 40 "$e2e_work/program.log"
  fi
  if [ -n "${DISPLAY:-}" ] && command -v xdotool >/dev/null 2>&1; then
    echo "--- windows shown ---"
    local w
    for w in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
      echo "  $w: $(xdotool getwindowname "$w" 2>/dev/null)"
    done
    echo "active: $(xdotool getactivewindow getwindowname 2>/dev/null)"
  fi
  if [ -n "${QV_E2E_SHOTS:-}" ] && [ -n "${DISPLAY:-}" ]; then
    mkdir -p "$QV_E2E_SHOTS"
    import -window root "$QV_E2E_SHOTS/FAILED-$(basename "$0" .sh)-$$.png" 2>/dev/null
  fi
  exit 1
}

# e2e_wait TENTHS COMMAND... - polls the command until it succeeds, at most
# TENTHS tenths of a second (stretched by QV_E2E_SLOW, a factor, on slow machines).
e2e_wait() {
  local tries="$1"
  shift
  tries=$((tries * ${QV_E2E_SLOW:-1}))
  local n
  for ((n = 0; n < tries; n++)); do
    if "$@" >/dev/null 2>&1; then
      return 0
    fi
    sleep 0.1
  done
  return 1
}

# e2e_year_settled - a scenario reads the year more than once (for its
# copies of the sample plans and the items it enters, the program from its
# clock): one that begins in the last two minutes of a year waits for the
# next year to begin.
e2e_year_settled() {
  [ "$(date +%m%d%H%M)" -ge 12312358 ] || return 0
  local next=$(($(date +%Y) + 1)) left
  left=$(($(date -d "$next-01-01 00:00:01" +%s) - $(date +%s)))
  e2e_log "waiting ${left} s for $next to begin"
  [ "$left" -gt 0 ] && sleep "$left"
  return 0
}

# e2e_begin - checks the tools (skips when one is missing), makes the work
# folder with its own HOME and XDG folders, starts Xvfb and openbox.
e2e_begin() {
  local tool
  for tool in Xvfb openbox xdotool xclip "$@"; do
    if ! command -v "$tool" >/dev/null 2>&1; then
      echo "skipped: $tool is not installed"
      exit "$E2E_SKIP"
    fi
  done
  e2e_year_settled
  trap e2e_cleanup EXIT
  trap 'echo "stopped by a signal"; exit 1' TERM INT HUP

  # A short, lower-case path: the program keeps file names of at most 79 characters.
  e2e_work="$(mktemp -d /tmp/qve2e.XXXXXX)"
  local lower
  lower="$(echo "$e2e_work" | tr 'A-Z' 'a-z')"
  if [ "$lower" != "$e2e_work" ]; then
    mkdir -p "$lower" && rmdir "$e2e_work" && e2e_work="$lower"
  fi
  export HOME="$e2e_work/home"
  export XDG_CONFIG_HOME="$HOME/.config"
  export XDG_DATA_HOME="$HOME/.local/share"
  export XDG_CACHE_HOME="$HOME/.cache"
  export XDG_RUNTIME_DIR="$e2e_work/run"
  mkdir -p "$HOME/Documents" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
  # No CUPS server: the printer list holds only the PDF printer, which is
  # then the default, and its files go to ~/Documents.
  export CUPS_SERVER="$e2e_work/no-cups-server"
  unset WAYLAND_DISPLAY SESSION_MANAGER DBUS_SESSION_BUS_ADDRESS
  export QT_QPA_PLATFORM=xcb
  export LANG=C.UTF-8 LC_ALL=C.UTF-8

  # Xvfb picks a free display itself and tells which (no race between tests).
  exec {e2e_dfd}>"$e2e_work/display"
  Xvfb -displayfd "$e2e_dfd" -screen 0 "${E2E_SCREEN:-1280x1024}x24" -nolisten tcp -noreset >"$e2e_work/xvfb.log" 2>&1 &
  e2e_pids+=($!)
  exec {e2e_dfd}>&-
  e2e_wait 150 grep -q '[0-9]' "$e2e_work/display" || e2e_fail "Xvfb did not start: $(cat "$e2e_work/xvfb.log")"
  DISPLAY=":$(tr -dc '0-9' <"$e2e_work/display")"
  export DISPLAY
  e2e_wait 150 xdotool getmouselocation || e2e_fail "display $DISPLAY does not answer"
  openbox --sm-disable >"$e2e_work/openbox.log" 2>&1 &
  e2e_pids+=($!)
  e2e_wait 100 openbox_running || e2e_fail "openbox did not start"
  e2e_log "display $DISPLAY, work folder $e2e_work"
}

openbox_running() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }

# Windows shown with exactly this title.
e2e_windows_named() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null; }
e2e_window_shown() { [ -n "$(e2e_windows_named "$1")" ]; }
e2e_window_gone() { [ -z "$(e2e_windows_named "$1")" ]; }
e2e_active_title() { xdotool getactivewindow getwindowname 2>/dev/null; }
e2e_active_is() { [ "$(e2e_active_title)" = "$1" ]; }

# e2e_wait_active TITLE [TENTHS] - waits until a window of this title is
# shown and has the focus (activating it once it is shown).
e2e_wait_active() {
  local title="$1" tenths="${2:-100}"
  e2e_wait "$tenths" e2e_window_shown "$title" || e2e_fail "no window \"$title\""
  if ! e2e_wait 20 e2e_active_is "$title"; then
    local w
    w="$(e2e_windows_named "$title" | tail -1)"
    xdotool windowactivate --sync "$w" >/dev/null 2>&1
    e2e_wait 50 e2e_active_is "$title" || e2e_fail "window \"$title\" does not take the focus (active: $(e2e_active_title))"
  fi
}

# e2e_start [ARGS] - starts the program in the work folder and waits for
# its main window, titled "Qorvane for Windows", to take the focus.
e2e_start() {
  [ -x "${QV_PROGRAM:-}" ] || e2e_fail "QV_PROGRAM is not a program: ${QV_PROGRAM:-unset}"
  (cd "$e2e_work" && exec "$QV_PROGRAM" "$@") >"$e2e_work/program.log" 2>&1 &
  e2e_program_pid=$!
  e2e_pids+=("$e2e_program_pid")
  e2e_wait_active "Qorvane for Windows" 300
  # The first paint after the title picture has gone.
  sleep 0.3
}

e2e_program_running() { kill -0 "$e2e_program_pid" 2>/dev/null; }
e2e_program_ended() { ! e2e_program_running; }

# e2e_wait_exit [TENTHS] - waits for the program to end; prints its exit code.
e2e_wait_exit() {
  e2e_wait "${1:-100}" e2e_program_ended || return 1
  wait "$e2e_program_pid" 2>/dev/null
  echo $?
}

# Keys and text to the window that has the focus.
e2e_key() { xdotool key --clearmodifiers --delay 60 "$@"; sleep 0.15; }
e2e_type() { xdotool type --clearmodifiers --delay 30 -- "$1"; sleep 0.1; }

# e2e_menu LETTER... - opens a menu of the main window by its mnemonic and
# walks the letters; the main window must have the focus.
e2e_menu() {
  e2e_wait_active "Qorvane for Windows"
  local first="$1"
  shift
  e2e_key "alt+$first"
  if ! e2e_wait 15 menu_open; then
    # The menu bar may still be in keyboard mode from an earlier Escape,
    # where Alt leaves it: once more from the window.
    e2e_key Escape
    e2e_key Escape
    e2e_key "alt+$first"
    e2e_wait 30 menu_open || e2e_fail "Alt+$first opened no menu"
  fi
  local letter
  for letter in "$@"; do
    e2e_key "$letter"
  done
}

# An open menu is a popup window of its own, named after the program.
menu_open() {
  local w
  for w in $(xdotool search --onlyvisible --class '^qorvane$' 2>/dev/null); do
    [ "$(xdotool getwindowname "$w" 2>/dev/null)" = qorvane ] && return 0
  done
  return 1
}

# e2e_set_field TEXT - replaces the text of the field that has the focus.
e2e_set_field() {
  e2e_key ctrl+a
  e2e_key BackSpace
  [ -n "$1" ] && e2e_type "$1"
}

# e2e_field_text - the text of the focused field, through the clipboard.
e2e_field_text() {
  printf "%s" "--none--" | xclip -selection clipboard -i >/dev/null 2>&1
  e2e_key ctrl+a
  e2e_key ctrl+c
  local text n
  for ((n = 0; n < 30; n++)); do
    text="$(xclip -selection clipboard -o 2>/dev/null)"
    [ "$text" != "--none--" ] && break
    sleep 0.1
  done
  printf '%s' "$text"
}

# e2e_expect_field WHAT EXPECTED - the focused field's text, compared.
e2e_expect_field() {
  local seen
  seen="$(e2e_field_text)"
  [ "$seen" = "$2" ] || e2e_fail "$1: expected \"$2\", seen \"$seen\""
  e2e_log "$1: \"$seen\""
}

# e2e_shot FILE - a screenshot of the whole screen.
e2e_shot() { import -window root "$1" 2>/dev/null || e2e_fail "no screenshot"; }

# e2e_main_shot FILE - a screenshot of the main window only, once its
# picture has settled (two shots in a row alike).
e2e_main_shot() {
  local w n
  w="$(e2e_windows_named "Qorvane for Windows" | head -1)"
  import -window "$w" "$1" 2>/dev/null || e2e_fail "no screenshot of the main window"
  for ((n = 0; n < 30 * ${QV_E2E_SLOW:-1}; n++)); do
    sleep 0.2
    import -window "$w" "$1.next.png" 2>/dev/null || e2e_fail "no screenshot of the main window"
    if e2e_same_picture "$1" "$1.next.png"; then
      rm -f "$1.next.png"
      return 0
    fi
    mv "$1.next.png" "$1"
  done
  e2e_fail "the main window's picture does not settle"
}

# e2e_file_dialog TITLE PATH - types a full path into a file dialog and
# takes it with Enter.
e2e_file_dialog() {
  e2e_wait_active "$1"
  sleep 0.3
  e2e_set_field "$2"
  e2e_key Return
  e2e_wait 50 e2e_window_gone "$1" || e2e_fail "the \"$1\" dialog did not take $2"
}

# e2e_open PATH - File, Open of a plan file.
e2e_open() {
  e2e_menu f o
  e2e_file_dialog "File Open" "$1"
  e2e_wait_active "Qorvane for Windows"
}

# e2e_save_as PATH - File, Save As to a path.
e2e_save_as() {
  e2e_menu f a
  e2e_file_dialog "File Save As" "$1"
  e2e_wait 50 test -f "$1" || e2e_fail "Save As wrote no $1"
  e2e_wait_active "Qorvane for Windows"
}

# e2e_exit_clean - File, Exit, with nothing to ask; the program ends with 0.
e2e_exit_clean() {
  e2e_menu f x
  local status
  status="$(e2e_wait_exit 100)" || e2e_fail "File Exit did not end the program"
  [ "$status" = 0 ] || e2e_fail "the program ended with exit code $status"
  e2e_log "program ended with exit code 0"
}

# e2e_same_picture A B - answers whether two images are equal pixel for pixel.
e2e_same_picture() { [ "$(compare -metric AE "$1" "$2" null: 2>&1 | cut -d' ' -f1)" = 0 ]; }

# e2e_click_control DW DH X Y W H - clicks the middle of a control of the
# active dialog, all in the dialog units of its template: the dialog's width
# and height, then the control's place and size.
e2e_click_control() {
  local w width height
  w="$(xdotool getactivewindow)"
  width="$(xdotool getwindowgeometry --shell "$w" | sed -n 's/^WIDTH=//p')"
  height="$(xdotool getwindowgeometry --shell "$w" | sed -n 's/^HEIGHT=//p')"
  if [ -z "$width" ] || [ -z "$height" ]; then
    e2e_fail "no size for the active window"
  fi
  xdotool mousemove --window "$w" $((($3 * 2 + $5) * width / ($1 * 2))) \
    $((($4 * 2 + $6) * height / ($2 * 2))) click 1
  sleep 0.2
}

# --- The data-entry dialog ("Data Entry") ---------------------------------
# Its fields are reached from the Income or Expense radio button (Alt+I or
# Alt+E, which also makes the choice) with Shift+Tab: the Tab stops run
# 101 Incomes, 102 Expenses, 103 name, 104 year, 105 amount, 106 change,
# 107 years, 108 Income (the group's Tab stop; Expense is none).
declare -A E2E_DE_BACK=([incomes]=7 [expenses]=6 [name]=5 [year]=4 [amount]=3
  [change]=2 [years]=1)
# The read-only fields are no Tab stops: they are clicked (the dialog is
# 282 by 192 units; the fields' place and size).
declare -A E2E_DE_CLICK=([kind]="23 101 10 12" [record]="188 93 20 12" [last]="188 107 20 12")

# e2e_de_field KIND FIELD - chooses Income or Expense (KIND i or e) and puts
# the focus on the field.
e2e_de_field() {
  e2e_wait_active "Data Entry"
  e2e_key "alt+$1"
  if [ -n "${E2E_DE_CLICK[$2]:-}" ]; then
    # shellcheck disable=SC2086
    e2e_click_control 282 192 ${E2E_DE_CLICK[$2]}
    return
  fi
  # From the Expense button the way back passes the Income button first.
  local n steps=${E2E_DE_BACK[$2]}
  [ "$1" = e ] && steps=$((steps + 1))
  for ((n = 0; n < steps; n++)); do
    e2e_key shift+Tab
  done
}

# e2e_de_read FIELD - a field's text (the choice of kind is Income after it).
e2e_de_read() {
  e2e_de_field i "$1"
  e2e_field_text
}

# e2e_add_item KIND NAME YEAR AMOUNT CHANGE YEARS - enters a new item at the
# dialog's cursor (a free slot) and confirms it with Yes. KIND is i or e.
e2e_add_item() {
  local kind="$1" name="$2"
  local combo=incomes caption="Income selections are ..." to_year=3
  if [ "$kind" = e ]; then
    combo=expenses
    caption="Expense selections are ..."
    to_year=2
  fi
  e2e_de_field "$kind" "$combo"
  e2e_set_field "$name"
  local n
  for ((n = 0; n < to_year; n++)); do
    e2e_key Tab
  done
  e2e_set_field "$3"
  e2e_key Tab
  e2e_set_field "$4"
  e2e_key Tab
  e2e_set_field "$5"
  e2e_key Tab
  e2e_set_field "$6"
  e2e_key alt+a
  e2e_wait_active "$caption" 50
  e2e_key alt+y
  e2e_wait 50 e2e_window_gone "$caption" || e2e_fail "the confirmation stayed open"
  e2e_wait_active "Data Entry"
}

# e2e_input_dialog TEXT - answers the one-line input dialog with a text.
e2e_input_dialog() {
  e2e_wait_active "InputDialog"
  local w
  w="$(xdotool getactivewindow)"
  e2e_set_field "$1"
  e2e_key Return
  e2e_wait 50 e2e_window_closed "$w" || e2e_fail "the input dialog stayed open"
}

# A window (by id) no longer shown.
e2e_window_closed() { ! xdotool search --onlyvisible --name '.' 2>/dev/null | grep -qx "$1"; }

# e2e_de_delete RECORD - Go To the record, then Delete Record.
e2e_de_delete() {
  e2e_wait_active "Data Entry"
  e2e_key alt+g
  e2e_input_dialog "$1"
  e2e_wait_active "Data Entry"
  e2e_key alt+d
  sleep 0.3
}

# e2e_new_plan NAME BIRTHYEAR - File, New: the name and birth-year prompts,
# then the data-entry dialog opens.
e2e_new_plan() {
  e2e_menu f n
  e2e_input_dialog "$1"
  e2e_input_dialog "$2"
  e2e_wait_active "Data Entry"
}

# e2e_de_close - Exit of the data-entry dialog.
e2e_de_close() {
  e2e_wait_active "Data Entry"
  e2e_key alt+x
  e2e_wait 50 e2e_window_gone "Data Entry" || e2e_fail "the data-entry dialog stayed open"
  e2e_wait_active "Qorvane for Windows"
}

# --- Plan files -------------------------------------------------------------
# A plan file is a row of 34-byte records: the items, then the header record
# with the earner's name and birth year. An item's start year, and the
# header's birth year, are the little-endian word at offset 17.

# e2e_plan_year FILE RECORD - the year word of a record (1 the first).
e2e_plan_year() { od -An -t d2 -j $((($2 - 1) * 34 + 17)) -N 2 "$1" | tr -d ' '; }

# e2e_shift_years FILE DELTA - moves a plan DELTA years in time: the start
# year of every item and the birth year in the header, where one is set
# (0 is none). Ages and the years between the items stay as they were.
e2e_shift_years() {
  local file="$1" delta="$2" n i offset year
  n=$(($(stat -c %s "$file") / 34))
  for ((i = 0; i < n; i++)); do
    offset=$((i * 34 + 17))
    year=$(od -An -t d2 -j "$offset" -N 2 "$file" | tr -d ' ')
    [ "$year" = 0 ] && continue
    year=$((year + delta))
    printf '%b' "$(printf '\\x%02x\\x%02x' $((year & 255)) $((year >> 8)))" |
      dd of="$file" bs=1 seek="$offset" conv=notrunc status=none
  done
}

# e2e_first_year FILE - the earliest start year of the plan's items.
e2e_first_year() {
  local n i year first=""
  n=$(($(stat -c %s "$1") / 34))
  for ((i = 1; i < n; i++)); do
    year=$(e2e_plan_year "$1" "$i")
    [ "$year" = 0 ] && continue
    if [ -z "$first" ] || [ "$year" -lt "$first" ]; then
      first=$year
    fi
  done
  echo "$first"
}

# e2e_samples FOLDER - copies the sample plans of FOLDER into the work folder
# as if they had been made this year, and names the copies' folder in
# E2E_SAMPLES. The samples' start years begin at the year they were made
# (examples/make_examples.sh), so each copy moves by the years from its
# earliest start year to this one: a scenario meets the same plans, with
# the same items current and the same figures, in whatever year it runs,
# and no question about a plan from an earlier year.
e2e_samples() {
  local sample copy first year
  year=$(date +%Y)
  E2E_SAMPLES="$e2e_work/samples"
  mkdir -p "$E2E_SAMPLES"
  for sample in "$1"/*.qrv; do
    [ -f "$sample" ] || e2e_fail "no sample plans in $1"
    copy="$E2E_SAMPLES/$(basename "$sample")"
    cp "$sample" "$copy"
    first=$(e2e_first_year "$copy")
    [ -n "$first" ] || e2e_fail "$sample holds no item"
    e2e_shift_years "$copy" $((year - first))
    [ "$(e2e_first_year "$copy")" = "$year" ] || e2e_fail "$(basename "$sample") was not moved to $year"
  done
}

# e2e_plan_names FILE - the item names of a plan file, one a line, in file
# order (the header record last), deleted items shown as they are stored.
e2e_plan_names() {
  python3 - "$1" <<'PY'
import sys
data = open(sys.argv[1], 'rb').read()
assert len(data) % 34 == 0, "not a whole number of records"
for i in range(0, len(data), 34):
    print(data[i:i + 17].split(b'\0')[0].decode('cp1252'))
PY
}
