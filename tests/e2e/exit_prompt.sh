#!/usr/bin/env bash
# exit_prompt.sh - unsaved changes are asked about on File, Exit ("Data
# change detected"): Cancel keeps the program running with the plan as it
# is, No ends it and leaves the file alone, Yes saves and ends it; a plan
# never saved gets the File Save As dialog on Yes.
#   exit_prompt.sh <program> <examples folder>
source "$(dirname "$0")/e2e_lib.sh"
export QV_PROGRAM="$1"
examples="$2"
e2e_begin python3
# The sample plans as if made this year.
e2e_samples "$examples"
examples="$E2E_SAMPLES"
plan="$e2e_work/couple.qrv"
original="$examples/working_couple.qrv"
cp "$original" "$plan"
prompt="Data change detected"

# A changed plan: opened, then sorted by item name.
start_changed() {
  e2e_start
  e2e_open "$plan"
  e2e_menu d s t
  e2e_wait_active "Qorvane for Windows"
}
exit_asks() {
  e2e_menu f x
  e2e_wait_active "$prompt" 50
}
ended_with_0() {
  local status
  status="$(e2e_wait_exit 100)" || e2e_fail "the program did not end after $1"
  [ "$status" = 0 ] || e2e_fail "the program ended with exit code $status after $1"
}

# Cancel: the program stays, and the plan with its change.
start_changed
exit_asks
e2e_key Escape
e2e_wait 50 e2e_window_gone "$prompt" || e2e_fail "Cancel did not close the question"
sleep 0.5
e2e_program_running || e2e_fail "the program ended after Cancel"
e2e_wait_active "Qorvane for Windows"
cmp -s "$plan" "$original" || e2e_fail "Cancel wrote the plan"
e2e_log "Cancel: still running, file untouched"

# No: the program ends, the file stays as it was.
exit_asks
e2e_key alt+n
ended_with_0 "No"
cmp -s "$plan" "$original" || e2e_fail "No wrote the plan"
e2e_log "No: ended, file untouched"

# Yes: the program saves the sorted plan, then ends.
start_changed
exit_asks
e2e_key alt+y
ended_with_0 "Yes"
cmp -s "$plan" "$original" && e2e_fail "Yes did not save the plan"
first="$(e2e_plan_names "$plan" | head -1)"
[ "$first" = Consulting ] || e2e_fail "Yes saved another order (first item $first)"
e2e_log "Yes: saved in the new order, ended"

# Yes on a plan never saved: File Save As asks for the name.
e2e_start
e2e_new_plan "Kim Osei" 1975
e2e_add_item i "Salary" "$(date +%Y)" 4000 2 10
e2e_de_close
exit_asks
e2e_key alt+y
e2e_file_dialog "File Save As" "$e2e_work/new.qrv"
ended_with_0 "Yes and Save As"
[ "$(e2e_plan_names "$e2e_work/new.qrv" | paste -sd '|')" = "Salary|Kim Osei" ] ||
  e2e_fail "the new plan was not saved as entered"
e2e_log "Yes on a new plan: Save As, saved, ended"
echo PASS
