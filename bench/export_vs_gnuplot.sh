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

q_pdf=("$program" --export report1 --output "$work/qorvane.pdf" "$plan")
q_png=("$program" --export report1 --output "$work/qorvane.png" --size 1920x1080 "$plan")
g_pdf=(gnuplot "$work/pdf.gp")
g_png=(gnuplot "$work/png.gp")
# One warm-up of each (file cache, font cache), not counted.
"${q_pdf[@]}" && "${q_png[@]}" && "${g_pdf[@]}" && "${g_png[@]}"
# Each process's wall-clock time, and the processor time it used (user and
# system, from wait4), which a busy machine disturbs less.
python3 - "$runs" "$work" "${q_pdf[*]}" "${g_pdf[*]}" "${q_png[*]}" "${g_png[*]}" <<'PY'
import os, shlex, statistics, subprocess, sys, time
runs, work = int(sys.argv[1]), sys.argv[2]
commands = dict(zip(["qorvane_pdf", "gnuplot_pdf", "qorvane_png", "gnuplot_png"], sys.argv[3:7]))
wall = {k: [] for k in commands}
cpu = {k: [] for k in commands}
for _ in range(runs):
    for name, command in commands.items():
        start = time.perf_counter()
        child = subprocess.Popen(shlex.split(command), stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        _, status, usage = os.wait4(child.pid, 0)
        wall[name].append((time.perf_counter() - start) * 1000)
        cpu[name].append((usage.ru_utime + usage.ru_stime) * 1000)
        if status != 0:
            sys.exit(f"{name} failed: {child.stderr.read().decode()}")
for f in ["qorvane.pdf", "gnuplot.pdf", "qorvane.png", "gnuplot.png"]:
    if os.path.getsize(os.path.join(work, f)) == 0:
        sys.exit(f"no {f} written")
print(f"{runs} runs of each whole process, alternating; milliseconds")
print(f"  {'':34s} {'wall median':>11s} {'wall min':>9s} {'cpu median':>11s}")
for label, q, g in (("one-page PDF", "qorvane_pdf", "gnuplot_pdf"), ("PNG 1920x1080", "qorvane_png", "gnuplot_png")):
    for name, key in (("qorvane --export report1 " + label, q), ("gnuplot " + label, g)):
        print(f"  {name:34s} {statistics.median(wall[key]):11.1f} {min(wall[key]):9.1f} {statistics.median(cpu[key]):11.1f}")
    ratio = statistics.median(wall[q]) / statistics.median(wall[g])
    cpu_ratio = statistics.median(cpu[q]) / statistics.median(cpu[g])
    verdict = "not slower" if ratio <= 1.0 else "SLOWER"
    print(f"  qorvane / gnuplot: wall {ratio:.2f} ({verdict}), cpu {cpu_ratio:.2f}")
PY
