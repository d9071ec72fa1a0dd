#!/usr/bin/env bash
# export_vs_gnuplot.sh - whole processes timed side by side in one run:
# `qorvane --export report1` writing the thirty-year chart of a plan as a
# one-page PDF (the printed page) and as a 1920 x 1080 PNG, against gnuplot
# drawing the same two thirty-year series (the plan's yearly incomes and
# expenses, taken from the same program's CSV export) with its cairo
# terminals to a one-page PDF and a 1920 x 1080 PNG. The runs alternate, so
# a machine that slows down slows both alike. Skips when gnuplot is missing.
#   export_vs_gnuplot.sh [<program> [<plan> [<runs>]]]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
program="${1:-$here/../build/bin/qorvane}"
plan="${2:-$here/../examples/retiree.qrv}"
runs="${3:-30}"
if ! command -v gnuplot >/dev/null 2>&1; then
  echo "skipped: gnuplot is not installed (apt-get install gnuplot-nox)"
  exit 0
fi
[ -x "$program" ] || { echo "no program at $program (build first)" >&2; exit 1; }
work="$(mktemp -d /tmp/qv-bench-export.XXXXXX)"
trap 'rm -rf "$work"' EXIT
unset DISPLAY WAYLAND_DISPLAY

# The two series of Report 1, from the projection.
"$program" --export report1 --output "$work/projection.csv" "$plan"
python3 - "$work/projection.csv" "$work/series.dat" <<'PY'
import csv, sys
rows = list(csv.reader(open(sys.argv[1], encoding="utf-8")))
years = rows[0][1:]
by_name = {r[0]: r[1:] for r in rows[1:]}
with open(sys.argv[2], "w") as out:
    for y, i, e in zip(years, by_name["Total Income"], by_name["Total Expenses"]):
        out.write(f"{y} {i} {e}\n")
PY
plot='set title "Thirty Year Retirement Analysis"
set xlabel "Year"; set ylabel "Dollars/Month"; set grid; set key bottom right
plot "'"$work"'/series.dat" using 1:2 with linespoints pt 1 title "Incomes", "" using 1:3 with linespoints pt 7 ps 0.5 title "Expenses"'
cat >"$work/pdf.gp" <<GP
set terminal pdfcairo size 11in,8.5in
set output "$work/gnuplot.pdf"
$plot
GP
cat >"$work/png.gp" <<GP
set terminal pngcairo size 1920,1080
set output "$work/gnuplot.png"
$plot
GP

now_ns() { date +%s%N; }
declare -A times
time_one() { # NAME COMMAND...
  local name="$1" start end
  shift
  start="$(now_ns)"
  "$@" >/dev/null 2>"$work/err" || { echo "$name failed: $(cat "$work/err")" >&2; exit 1; }
  end="$(now_ns)"
  times[$name]+="$(((end - start) / 1000)) "
}
q_pdf=(env -u DISPLAY "$program" --export report1 --output "$work/qorvane.pdf" "$plan")
q_png=(env -u DISPLAY "$program" --export report1 --output "$work/qorvane.png" --size 1920x1080 "$plan")
g_pdf=(gnuplot "$work/pdf.gp")
g_png=(gnuplot "$work/png.gp")
# One warm-up of each (file cache, font cache), not counted.
"${q_pdf[@]}" && "${q_png[@]}" && "${g_pdf[@]}" && "${g_png[@]}"
for ((n = 0; n < runs; n++)); do
  time_one qorvane_pdf "${q_pdf[@]}"
  time_one gnuplot_pdf "${g_pdf[@]}"
  time_one qorvane_png "${q_png[@]}"
  time_one gnuplot_png "${g_png[@]}"
done
for f in qorvane.pdf gnuplot.pdf qorvane.png gnuplot.png; do
  [ -s "$work/$f" ] || { echo "no $f written" >&2; exit 1; }
done
python3 - "$runs" "${times[qorvane_pdf]}" "${times[gnuplot_pdf]}" "${times[qorvane_png]}" "${times[gnuplot_png]}" <<'PY'
import statistics, sys
runs = int(sys.argv[1])
q_pdf, g_pdf, q_png, g_png = ([int(v) / 1000 for v in s.split()] for s in sys.argv[2:6])
print(f"{runs} runs of each whole process, milliseconds (median, mean, min, max)")
def line(name, t):
    print(f"  {name:34s} {statistics.median(t):8.1f} {statistics.mean(t):8.1f} {min(t):8.1f} {max(t):8.1f}")
for label, q, g in (("one-page PDF", q_pdf, g_pdf), ("PNG 1920x1080", q_png, g_png)):
    line("qorvane --export report1 " + label, q)
    line("gnuplot " + label, g)
    ratio = statistics.median(q) / statistics.median(g)
    verdict = "not slower" if ratio <= 1.0 else "SLOWER"
    print(f"  qorvane / gnuplot (medians): {ratio:.2f}  ({verdict})")
PY
