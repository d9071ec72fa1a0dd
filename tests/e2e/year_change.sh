#!/usr/bin/env bash
# year_change.sh - File, Open of a plan made last year: its items began
# before this year, so the program asks whether to bring them forward. Yes,
# then List All shows them starting this year with the amounts they have
# grown to; the plan is marked changed, and Save writes it so. Opening the
# same plan again and answering No leaves it as it was read.
#   year_change.sh <program> <examples folder> [shots folder]
source "$(dirname "$0")/e2e_lib.sh"
export QV_PROGRAM="$1"
examples="$2"
shots="${3:-}"
e2e_begin
y=$(date +%Y)

# The working couple's plan as if made last year: its current items began
# then, Social Security and the IRA begin in nineteen years.
e2e_samples "$examples"
plan="$e2e_work/lastyear.qrv"
cp "$E2E_SAMPLES/working_couple.qrv" "$plan"
e2e_shift_years "$plan" -1
[ "$(e2e_plan_year "$plan" 1)" = $((y - 1)) ] || e2e_fail "the plan was not moved to last year"
cp "$plan" "$e2e_work/lastyear-as-made.qrv"

e2e_start
e2e_menu f o
e2e_file_dialog "File Open" "$plan"
e2e_wait_active "Plan from an earlier year" 50
sleep 0.3
[ -n "$shots" ] && mkdir -p "$shots" && e2e_shot "$shots/year_change_question.png"
e2e_shot "$e2e_work/question.png"
e2e_log "the question is shown"
e2e_key y
e2e_wait 50 e2e_window_gone "Plan from an earlier year" || e2e_fail "the question stayed open"
e2e_wait_active "Qorvane for Windows"
e2e_menu d a
sleep 0.5
[ -n "$shots" ] && e2e_main_shot "$shots/year_change_list_all.png"

# Saved: the items that began last year now begin this year, grown by one
# year (the salary 6500 at 3 % is 6695), with a year less to run.
e2e_menu f s
e2e_wait 50 bash -c "! cmp -s '$plan' '$e2e_work/lastyear-as-made.qrv'" || e2e_fail "Save did not write the plan"
first_year=$(od -An -t d2 -j 17 -N 2 "$plan" | tr -d ' ')
first_years=$(od -An -t d2 -j 19 -N 2 "$plan" | tr -d ' ')
[ "$first_year" = "$y" ] || e2e_fail "the salary begins in $first_year, not $y"
[ "$first_years" = 19 ] || e2e_fail "the salary has $first_years years left, not 19"
# 6695.0 as a six-byte real: 8D 00 00 00 38 51.
[ "$(od -An -t x1 -j 21 -N 6 "$plan" | tr -d ' ')" = 8d0000003851 ] ||
  e2e_fail "the salary's amount is $(od -An -t x1 -j 21 -N 6 "$plan")"
ss_year=$(od -An -t d2 -j $((2 * 34 + 17)) -N 2 "$plan" | tr -d ' ')
[ "$ss_year" = $((y + 19)) ] || e2e_fail "Social Security moved to $ss_year"
e2e_log "Yes brought the items forward to $y"

# No: the plan as it was read, unchanged on Save As.
cp "$e2e_work/lastyear-as-made.qrv" "$e2e_work/again.qrv"
e2e_menu f o
e2e_file_dialog "File Open" "$e2e_work/again.qrv"
e2e_wait_active "Plan from an earlier year" 50
e2e_key n
e2e_wait 50 e2e_window_gone "Plan from an earlier year" || e2e_fail "the question stayed open"
e2e_save_as "$e2e_work/copy.qrv"
cmp "$e2e_work/copy.qrv" "$e2e_work/lastyear-as-made.qrv" || e2e_fail "No changed the plan"
e2e_log "No left the plan as it was read"

e2e_exit_clean
echo PASS
