#!/usr/bin/env bash
# tools.sh - a calculation in each of the four financial tools (Calculate,
# Financial Tools), typed in and read back from the result fields through
# the clipboard.
#   tools.sh <program>
source "$(dirname "$0")/e2e_lib.sh"
export QV_PROGRAM="$1"
e2e_begin

# tool LETTER CAPTION INPUT... - opens a tool and types the inputs into its
# first fields (the first has the focus), then Calculate.
tool() {
  local letter="$1" caption="$2"
  shift 2
  e2e_menu c f "$letter"
  e2e_wait_active "$caption"
  local first=1 value
  for value in "$@"; do
    [ "$first" = 1 ] || e2e_key Tab
    first=0
    e2e_set_field "$value"
  done
  e2e_key alt+c
  sleep 0.3
  e2e_wait_active "$caption"
}
# result "DW DH X Y W H" WHAT EXPECTED - a read-only result field (no Tab
# stop), clicked: the dialog's size and the field's place and size, in the
# template's dialog units.
result() {
  e2e_key alt+c
  e2e_wait_active "$caption_now"
  # shellcheck disable=SC2086
  e2e_click_control $1
  e2e_expect_field "$2" "$3"
}
close_tool() {
  e2e_key alt+x
  e2e_wait 50 e2e_window_gone "$1" || e2e_fail "$1 did not close"
  e2e_wait_active "Qorvane for Windows"
}

e2e_start

caption_now="Compound Interest"
tool i "$caption_now" 20000 6 2
result "190 222 135 102 39 18" "compound interest, monthly amount of 20000 at 6 % after 2 years" "    94"
close_tool "$caption_now"

caption_now="Future Value of an Annuity"
tool a "$caption_now" 100 1 12 12
result "182 139 99 75 63 12" "future value of 100 a month for a year at 12 %" "    1268"
close_tool "$caption_now"

caption_now="Loan"
tool l "$caption_now" 100000 30 12 8.0
result "190 207 110 95 54 12" "payment of a 100000 loan over 30 years at 8 %" "733.76"
result "190 207 110 109 54 12" "interest paid on it" "164155.25"
close_tool "$caption_now"

caption_now="Mortality"
tool m "$caption_now" 0 99
result "197 163 108 84 27 12" "probability of living from birth to 99" "  0.06"
close_tool "$caption_now"

e2e_exit_clean
echo PASS
