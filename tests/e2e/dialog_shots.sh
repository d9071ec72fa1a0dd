#!/usr/bin/env bash
# dialog_shots.sh - the program's modeless dialogs over a report, as a user
# sees them: the data-entry dialog on its first free slot, the compound
# interest tool after a calculation, the About box. Each must lie whole on
# the screen; the screenshots are kept for the README.
#   dialog_shots.sh <program> <examples folder> [screenshot folder]
source "$(dirname "$0")/e2e_lib.sh"
export QV_PROGRAM="$1"
examples="$2"
shots="${3:-}"
# The README's pictures: a full-HD screen, the main window maximised on it.
export E2E_SCREEN=1920x1080
e2e_begin import xwininfo
# The sample plans as if made this year.
e2e_samples "$examples"
examples="$E2E_SAMPLES"
[ -n "$shots" ] && mkdir -p "$shots"
cp "$examples/working_couple.qrv" "$e2e_work/working_couple.qrv"

on_screen() {
  local w x y width height
  w="$(e2e_windows_named "$1" | tail -1)"
  eval "$(xwininfo -id "$w" | awk -F: '/Absolute upper-left X/{print "x=" $2} /Absolute upper-left Y/{print "y=" $2}
    /Width/{print "width=" $2} /Height/{print "height=" $2}' | tr -d ' ')"
  [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + width)) -le 1920 ] && [ $((y + height)) -le 1080 ] ||
    e2e_fail "\"$1\" is not whole on the screen: ${width}x${height} at $x,$y"
}
shot() {
  on_screen "$1"
  e2e_shot "$e2e_work/$2.png"
  [ -n "$shots" ] && cp "$e2e_work/$2.png" "$shots/$2.png"
  e2e_log "$1 shown ($2.png)"
}

e2e_start
e2e_open "$e2e_work/working_couple.qrv"
e2e_menu r 1
e2e_menu d e
e2e_wait_active "Data Entry"
shot "Data Entry" data_entry
e2e_de_close

e2e_menu c f i
e2e_wait_active "Compound Interest"
e2e_key alt+c
sleep 0.5
e2e_wait_active "Compound Interest"
shot "Compound Interest" compound_interest
e2e_key alt+x
e2e_wait 50 e2e_window_gone "Compound Interest" || e2e_fail "the tool did not close"

e2e_menu h a
e2e_wait_active "About Program"
shot "About Program" about
e2e_key Return
e2e_wait 50 e2e_window_gone "About Program" || e2e_fail "the About box did not close"

e2e_exit_clean
echo PASS
