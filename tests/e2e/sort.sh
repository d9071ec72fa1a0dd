#!/usr/bin/env bash
# sort.sh - the sort commands of Data, Sort Options reorder the plan as the
# lists show it: incomes before expenses, each group by name (character
# codes) or by start amount (largest first); File, Save stores that order.
#   sort.sh <program> <examples folder>
source "$(dirname "$0")/e2e_lib.sh"
export QV_PROGRAM="$1"
examples="$2"
e2e_begin python3
# The sample plans as if made this year.
e2e_samples "$examples"
examples="$E2E_SAMPLES"
plan="$e2e_work/couple.qrv"
cp "$examples/working_couple.qrv" "$plan"

expect_order() {
  local seen
  seen="$(e2e_plan_names "$plan" | paste -sd '|')"
  [ "$seen" = "$1" ] || e2e_fail "$2: expected $1, saved $seen"
  e2e_log "$2: $seen"
}

e2e_start
e2e_open "$plan"
e2e_menu d a

e2e_menu d s t
e2e_wait_active "Qorvane for Windows"
e2e_menu f s
e2e_wait 50 test "$plan" -nt "$examples/working_couple.qrv"
sleep 0.5
expect_order "Consulting|IRA|Salary|Social Security|Auto Payments|Education|Food|Medical Insuranc|Rent|Travel|Dana Whitfield" \
  "by item name"

e2e_menu d s r
e2e_wait_active "Qorvane for Windows"
cp "$plan" "$e2e_work/before.qrv"
e2e_menu f s
e2e_wait 50 bash -c "! cmp -s '$plan' '$e2e_work/before.qrv'" || e2e_fail "Save after the sort wrote nothing new"
expect_order "Salary|Social Security|Consulting|IRA|Rent|Education|Food|Medical Insuranc|Auto Payments|Travel|Dana Whitfield" \
  "by start amount"

# The items are the sample's own, reordered: the same records as a set.
python3 - "$plan" "$examples/working_couple.qrv" <<'PY' || e2e_fail "the sort changed the items themselves"
import sys
def records(p):
    d = open(p, 'rb').read()
    return sorted(d[i:i + 34] for i in range(0, len(d), 34))
sys.exit(0 if records(sys.argv[1]) == records(sys.argv[2]) else 1)
PY

e2e_exit_clean
echo PASS
