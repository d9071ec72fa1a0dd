#!/usr/bin/env bash
# reports_and_print.sh - a sample plan opened with File, Open; each report
# and list shown in turn (each view a picture of its own, kept for the
# README); Report 3 and the list of all items printed to the PDF printer,
# whose files in ~/Documents carry the views' texts.
#   reports_and_print.sh <program> <examples folder> [screenshot folder]
source "$(dirname "$0")/e2e_lib.sh"
export QV_PROGRAM="$1"
examples="$2"
shots="${3:-}"
# The README's pictures: a full-HD screen, the main window maximised on it.
export E2E_SCREEN=1920x1080
e2e_begin import compare pdftotext
# The sample plans as if made this year.
e2e_samples "$examples"
examples="$E2E_SAMPLES"
[ -n "$shots" ] && mkdir -p "$shots"
cp "$examples/working_couple.qrv" "$e2e_work/working_couple.qrv"

e2e_start
e2e_main_shot "$e2e_work/view-empty.png"
e2e_open "$e2e_work/working_couple.qrv"

# Each view by its menu command: Reports 1 to 4, then the three lists.
views=("report1:r 1" "report2:r 2" "report3:r 3" "report4:r 4"
  "list_incomes:d i" "list_expenses:d x" "list_all:d a")
previous="$e2e_work/view-empty.png"
for view in "${views[@]}"; do
  name="${view%%:*}"
  # shellcheck disable=SC2086
  e2e_menu ${view#*:}
  e2e_wait_active "Qorvane for Windows"
  sleep 0.5
  e2e_main_shot "$e2e_work/$name.png"
  if e2e_same_picture "$previous" "$e2e_work/$name.png"; then
    e2e_fail "$name looks the same as the view before it"
  fi
  e2e_log "$name shown"
  [ -n "$shots" ] && cp "$e2e_work/$name.png" "$shots/$name.png"
  previous="$e2e_work/$name.png"
done

# What a printed page says.
print_view() {
  local file="$HOME/Documents/$2"
  e2e_menu "$1" "$3"
  e2e_wait_active "Qorvane for Windows"
  sleep 0.3
  e2e_menu f p
  e2e_wait 300 test -s "$file" || e2e_fail "printing gave no $file (files: $(ls -A "$HOME/Documents"))"
  e2e_wait_active "Qorvane for Windows"
  pdftotext -layout "$file" "$e2e_work/page-layout.txt" || e2e_fail "$file is no PDF"
  # Words as they stand, one blank between them.
  tr -s ' ' <"$e2e_work/page-layout.txt" >"$e2e_work/page.txt"
}
expect_text() {
  grep -qF -- "$1" "$e2e_work/page.txt" || { cat "$e2e_work/page.txt"; e2e_fail "the printed page lacks \"$1\""; }
}

print_view r Qorvane.pdf 3
for text in "Ten Year Retirement Analysis - Report 3" "Dana Whitfield" "Salary" "Consulting" \
  "Social Security" "Total Income:" "Net Monthly Amt:" "couple.qrv"; do
  expect_text "$text"
done
e2e_log "Report 3 printed to Qorvane.pdf"

print_view d Qorvane-2.pdf a
for text in "Number of Income/Expense Items = 10" "Medical Insuranc" "Auto Payments" "couple.qrv"; do
  expect_text "$text"
done
e2e_log "the list of all items printed to Qorvane-2.pdf"
[ "$(ls "$HOME/Documents" | wc -l)" = 2 ] || e2e_fail "unexpected files: $(ls -A "$HOME/Documents")"

e2e_exit_clean
echo PASS
