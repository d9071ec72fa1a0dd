#!/usr/bin/env bash
# make_examples.sh - writes the sample plans of this folder with the program
# itself: each plan is typed into the data-entry dialog on a private X
# display (File, New; the name and birth-year prompts; Add for each item;
# Go To and Delete Record where the plan has deleted items) and stored with
# File, Save As. Start years are counted from the current year, which the
# data-entry dialog requires them to be at or after.
#   examples/make_examples.sh <build>/bin/qorvane [output folder]
set -u
here="$(cd "$(dirname "$0")" && pwd)"
export QV_PROGRAM="$1"
out="${2:-$here}"
mkdir -p "$out"
out="$(cd "$out" && pwd)"
source "$here/../tests/e2e/e2e_lib.sh"
e2e_begin
y=$(date +%Y)

save_plan() {
  local name="$1"
  e2e_de_close
  e2e_save_as "$e2e_work/$name"
  cp "$e2e_work/$name" "$out/$name"
  e2e_log "wrote $out/$name ($(stat -c %s "$out/$name") bytes)"
}

e2e_start

# A working couple twenty years from retirement: two salaries until then,
# Social Security and an IRA afterwards; the household's costs throughout.
e2e_new_plan "Dana Whitfield" 1981
e2e_add_item i "Salary" "$y" 6500 3 20
e2e_add_item i "Consulting" "$y" 1800 2 20
e2e_add_item i "Social Security" "$((y + 20))" 2600 2 30
e2e_add_item i "IRA" "$((y + 20))" 1500 0 30
e2e_add_item e "Rent" "$y" 2100 3 50
e2e_add_item e "Food" "$y" 950 3 50
e2e_add_item e "Auto Payments" "$y" 480 0 5
e2e_add_item e "Education" "$((y + 4))" 1200 4 8
e2e_add_item e "Medical Insurance" "$y" 700 6 50
e2e_add_item e "Travel" "$((y + 20))" 400 3 15
save_plan working_couple.qrv

# A retiree living on a pension and Social Security.
e2e_new_plan "Walter Price" 1958
e2e_add_item i "Pension" "$y" 2100 0 30
e2e_add_item i "Social Security" "$y" 2350 2.5 30
e2e_add_item i "Dividends" "$y" 400 1 30
e2e_add_item e "Food" "$y" 650 3 30
e2e_add_item e "Medical Expenses" "$y" 500 6 30
e2e_add_item e "Nursing Home Ins" "$y" 280 4 30
e2e_add_item e "Gas & Electric" "$y" 220 3 30
e2e_add_item e "Travel" "$y" 300 0 10
save_plan retiree.qrv

# Deleted items and a birth year: start years typed in the age form (62A is
# the year of the 62nd birthday), two items deleted afterwards.
e2e_new_plan "Rosa Lindqvist" 1970
e2e_add_item i "Salary" "$y" 5200 3 "$((2032 - y))"
e2e_add_item i "Pension" 62A 1900 0 30
e2e_add_item i "Social Security" 67A 2400 2 30
e2e_add_item i "Lottery" "$y" 250 0 2
e2e_add_item e "Food" "$y" 800 3 50
e2e_add_item e "Golf Club" "$y" 150 2 20
e2e_add_item e "Home Maintenance" "$y" 300 3 50
e2e_de_delete 4
e2e_de_delete 6
save_plan deleted_items.qrv

e2e_exit_clean
