#!/usr/bin/env bash
# command_line.sh - the program as a desktop program: a plan named on the
# command line is open at start-up (Report 1 then equal, pixel for pixel, to
# `--export report1` at the window's size); Ctrl+C of Report 3 puts the
# table on the clipboard as text (the numbers in their cells, checked
# against the exported projection) and as a picture; the printed page and
# `--export report3 --output x.pdf` say the same, for a full plan's pages
# too; and the keys of the File and Help menus do what their items do, and
# nothing while they are greyed.
#   command_line.sh <program> <examples folder>
source "$(dirname "$0")/e2e_lib.sh"
export QV_PROGRAM="$1"
examples="$2"
e2e_begin pdftotext pdfinfo python3
# The sample plans as if made this year.
e2e_samples "$examples"
examples="$E2E_SAMPLES"
cp "$examples/retiree.qrv" "$e2e_work/retiree.qrv"
plan="$e2e_work/retiree.qrv"
cd "$e2e_work" || e2e_fail "no work folder"

# The date and time a report is drawn at: the pictures are compared within one minute.
same_minute() { [ "$(date +%H:%M)" = "$1" ]; }

# --- a plan from the command line, Report 1 ---------------------------------
e2e_start retiree.qrv
e2e_menu r 1
sleep 0.5
# The heading shows the minute the window was painted in: each attempt paints
# Report 1 anew and copies it after reading the clock, and counts only if the
# export is drawn in that same minute.
for attempt in 1 2; do
  minute="$(date +%H:%M)"
  e2e_menu r 1
  sleep 0.5
  # The window's client area, from the picture Ctrl+C copies (drawn at its size).
  printf "%s" "--none--" | xclip -selection clipboard -i
  e2e_key ctrl+c
  e2e_wait 30 sh -c 'xclip -selection clipboard -t TARGETS -o | grep -qx image/png' ||
    e2e_fail "Ctrl+C put no picture on the clipboard"
  xclip -selection clipboard -t image/png -o >clip1.png
  size="$(identify -format %wx%h clip1.png)"
  e2e_main_shot window1.png
  "$QV_PROGRAM" --export report1 --output export1.png --size "$size" retiree.qrv ||
    e2e_fail "--export report1 to PNG failed"
  same_minute "$minute" && break
done
e2e_log "client area $size"
# The client area lies under the menu bar, at the window's left edge.
offset="$(python3 - window1.png export1.png <<'PY'
import subprocess, sys
def rgb(path):
    w, h = map(int, subprocess.check_output(["identify", "-format", "%w %h", path]).split())
    return w, h, subprocess.check_output(["convert", path, "-depth", "8", "rgb:-"])
ww, wh, window = rgb(sys.argv[1])
ew, eh, export = rgb(sys.argv[2])
for y in range(0, min(80, wh - eh + 1)):
    if all(window[((y + r) * ww) * 3:((y + r) * ww + ew) * 3] == export[r * ew * 3:(r + 1) * ew * 3]
           for r in range(eh)):
        print(y)
        break
PY
)"
[ -n "$offset" ] || e2e_fail "the exported Report 1 is not the window's drawing, pixel for pixel"
e2e_same_picture clip1.png export1.png || e2e_fail "the copied picture differs from the exported one"
e2e_log "Report 1 of the plan named on the command line equals --export report1 (at y=$offset)"

# --- Ctrl+C of Report 3 -----------------------------------------------------
e2e_menu r 3
sleep 0.3
printf "%s" "--none--" | xclip -selection clipboard -i
e2e_key ctrl+c
e2e_wait 30 sh -c '[ "$(xclip -selection clipboard -o)" != "--none--" ]' || e2e_fail "Ctrl+C copied nothing"
xclip -selection clipboard -o >report3.tsv
"$QV_PROGRAM" --export report3 --output projection.csv retiree.qrv || e2e_fail "--export report3 to CSV failed"
python3 - report3.tsv projection.csv <<'PY' || e2e_fail "the copied Report 3 does not hold the projection's figures"
import csv, math, sys
rows = [line.split("\t") for line in open(sys.argv[1], encoding="utf-8").read().splitlines()]
table = {row[0]: row[1:] for row in rows}
projection = list(csv.reader(open(sys.argv[2], encoding="utf-8")))
years = projection[0][1:]
figures = {row[0]: [float(v) for v in row[1:]] for row in projection[1:]}
shown_years = table["Year"]
assert len(shown_years) == 10, shown_years
first = years.index(shown_years[0])
assert years[first:first + 10] == shown_years, (years, shown_years)
def whole(v):
    return str(int(math.floor(abs(v) + 0.5)) * (1 if v >= 0 else -1))
checked = 0
for name in ["Pension", "Social Security", "Dividends"]:
    assert table[name] == [whole(v) for v in figures[name][first:first + 10]], (name, table[name])
    checked += 10
for label, key in [("Total Income:", "Total Income"), ("Total Expenses:", "Total Expenses"),
                   ("Net Monthly Amt:", "Net Monthly Amt")]:
    assert table[label] == [whole(v) for v in figures[key][first:first + 10]], (label, table[label])
    checked += 10
assert table["Pension"] == ["2100"] * 10, table["Pension"]
assert "Food" not in table, "an expense in the income table"
print(checked, "cells")
PY
e2e_log "Report 3 copied as text: $(head -c 60 report3.tsv | tr '\t\n' ' ')..."

# --- the keys ----------------------------------------------------------------
# Ctrl+P prints Report 3 to the PDF printer; the export's page says the same.
for attempt in 1 2; do
  minute="$(date +%H:%M)"
  rm -f "$HOME/Documents/Qorvane.pdf"
  e2e_key ctrl+p
  e2e_wait 300 test -s "$HOME/Documents/Qorvane.pdf" || e2e_fail "Ctrl+P printed nothing"
  "$QV_PROGRAM" --export report3 --output export3.pdf retiree.qrv || e2e_fail "--export report3 to PDF failed"
  same_minute "$minute" && break
done
pdftotext -layout "$HOME/Documents/Qorvane.pdf" printed.txt
pdftotext -layout export3.pdf exported.txt
grep -q "Walter Price" printed.txt || e2e_fail "the printed page lacks the plan"
cmp -s printed.txt exported.txt || e2e_fail "the exported PDF differs from the printed page: $(diff printed.txt exported.txt | head -5)"
e2e_log "Ctrl+P printed Report 3; --export report3 --output x.pdf has the same text"

# Ctrl+S saves the plan under its name.
before="$(stat -c %Y "$plan")"
sleep 1.1
e2e_key ctrl+s
e2e_wait 50 test "$(stat -c %Y "$plan")" != "$before" || e2e_fail "Ctrl+S did not save $plan"
cmp -s "$plan" "$examples/retiree.qrv" || e2e_fail "Ctrl+S wrote another plan"
e2e_log "Ctrl+S saved the plan"

# F1 opens the help contents.
e2e_key F1
e2e_wait_active "Qorvane Help" 100
e2e_key alt+F4
e2e_wait 50 e2e_window_gone "Qorvane Help" || e2e_fail "the help viewer did not close"
e2e_wait_active "Qorvane for Windows"
e2e_log "F1 showed the help contents"

# Ctrl+O asks for a file.
e2e_key ctrl+o
e2e_wait_active "File Open" 50
e2e_key Escape
e2e_wait 50 e2e_window_gone "File Open" || e2e_fail "the File Open dialog stayed open"
e2e_wait_active "Qorvane for Windows"
e2e_log "Ctrl+O asked for a plan"

# Ctrl+N starts a new plan: the name, the birth year, the data-entry dialog.
e2e_key ctrl+n
e2e_wait_active "InputDialog" 50
e2e_key Escape
e2e_wait_active "InputDialog" 50
e2e_key Escape
e2e_wait_active "Data Entry" 50
e2e_de_close
e2e_log "Ctrl+N started a new plan"

# The new plan is empty: Save and Print are greyed, and so are their keys.
rm -f "$HOME/Documents/Qorvane.pdf"
e2e_key ctrl+s
e2e_key ctrl+p
sleep 1
e2e_window_gone "File Save As" || e2e_fail "Ctrl+S acted while Save is greyed"
[ ! -e "$HOME/Documents/Qorvane.pdf" ] || e2e_fail "Ctrl+P printed while Print is greyed"
e2e_active_is "Qorvane for Windows" || e2e_fail "a greyed key opened $(e2e_active_title)"
e2e_log "Ctrl+S and Ctrl+P do nothing while greyed"

# Ctrl+Q ends the program.
e2e_key ctrl+q
status="$(e2e_wait_exit 100)" || e2e_fail "Ctrl+Q did not end the program"
[ "$status" = 0 ] || e2e_fail "the program ended with exit code $status"
e2e_log "Ctrl+Q ended the program"

# A full plan (100 items, 50 incomes) made from the sample's records, named
# on the command line as the first was: Ctrl+P prints Report 3 over several
# pages, each income once, and the export's pages say the same.
python3 - "$plan" full.qrv <<'PY'
import sys
data = open(sys.argv[1], "rb").read()
records = [data[i:i + 34] for i in range(0, len(data), 34)]
items, header = records[:-1], records[-1]
incomes = [r for r in items if r[33] != 0]
expenses = [r for r in items if r[33] == 0]
out = b""
for k in range(100):
    kind, name = (incomes, "Income %02d") if k % 2 == 0 else (expenses, "Expense %02d")
    source = kind[k // 2 % len(kind)]
    out += (name % (k // 2 + 1)).encode().ljust(17, b"\0") + source[17:]
open(sys.argv[2], "wb").write(out + header)
PY
e2e_start full.qrv
e2e_menu r 3
sleep 0.3
for attempt in 1 2; do
  minute="$(date +%H:%M)"
  rm -f "$HOME/Documents/Qorvane.pdf"
  e2e_key ctrl+p
  e2e_wait 300 test -s "$HOME/Documents/Qorvane.pdf" || e2e_fail "Ctrl+P printed nothing of the full plan"
  "$QV_PROGRAM" --export report3 --output export_full3.pdf full.qrv ||
    e2e_fail "--export report3 of the full plan to PDF failed"
  same_minute "$minute" && break
done
pdftotext -layout "$HOME/Documents/Qorvane.pdf" printed_full.txt
pdftotext -layout export_full3.pdf exported_full.txt
pages="$(pdfinfo "$HOME/Documents/Qorvane.pdf" | sed -n 's/^Pages: *//p')"
[ "${pages:-0}" -ge 3 ] || e2e_fail "Report 3 of 50 incomes printed on ${pages:-no} pages"
python3 - printed_full.txt "$pages" <<'PY' || e2e_fail "the printed Report 3 of the full plan lacks a row or repeats one"
import sys
pages = open(sys.argv[1], encoding="utf-8").read().split("\f")[:int(sys.argv[2])]
for number, page in enumerate(pages, 1):
    assert "Year ==>" in page and "Report 3" in page, "no heading on page %d" % number
    assert ("Total Income:" in page) == (number == len(pages)), "totals on page %d" % number
words = [line.split()[:2] for page in pages for line in page.splitlines()]
rows = [" ".join(w) for w in words if len(w) == 2 and w[0] == "Income"]
assert rows == ["Income %02d" % k for k in range(1, 51)], rows
PY
cmp -s printed_full.txt exported_full.txt ||
  e2e_fail "the exported PDF of the full plan differs from the printed pages: $(diff printed_full.txt exported_full.txt | head -5)"
e2e_log "Ctrl+P printed the full plan's Report 3 on $pages pages, each income once; the export says the same"
e2e_key ctrl+q
status="$(e2e_wait_exit 100)" || e2e_fail "Ctrl+Q did not end the program"
echo PASS
