#!/usr/bin/env bash
# unreadable_plan.sh - File, Open of a file that is not a plan (its size
# not a whole number of records), of an empty file and of a missing one:
# each is refused with a message ("File Error") and the plan that was open
# stays open, unchanged and still under its own name.
#   unreadable_plan.sh <program> <examples folder>
source "$(dirname "$0")/e2e_lib.sh"
export QV_PROGRAM="$1"
examples="$2"
e2e_begin
# The sample plans as if made this year.
e2e_samples "$examples"
examples="$E2E_SAMPLES"
plan="$e2e_work/retiree.qrv"
cp "$examples/retiree.qrv" "$plan"
head -c 100 /dev/urandom >"$e2e_work/broken.qrv"
: >"$e2e_work/empty.qrv"

e2e_start
e2e_open "$plan"
for bad in broken.qrv empty.qrv missing.qrv; do
  e2e_menu f o
  e2e_file_dialog "File Open" "$e2e_work/$bad"
  e2e_wait_active "File Error" 50
  e2e_key Return
  e2e_wait 50 e2e_window_gone "File Error" || e2e_fail "the message stayed open"
  e2e_wait_active "Qorvane for Windows"
  e2e_log "$bad refused"
done

# File, Save writes the plan that was open, under its own name.
before="$(stat -c %Y.%s "$plan")"
sleep 1.1
e2e_menu f s
e2e_wait 50 test "$(stat -c %Y.%s "$plan")" != "$before" || e2e_fail "Save did not write $plan"
cmp "$plan" "$examples/retiree.qrv" || e2e_fail "the plan open before is not the one saved"
[ ! -s "$e2e_work/empty.qrv" ] || e2e_fail "Save wrote to the refused file"
[ ! -e "$e2e_work/missing.qrv" ] || e2e_fail "Save wrote to the missing file"
e2e_log "the previous plan is still open and saved under its own name"

e2e_exit_clean
echo PASS
