#!/usr/bin/env python3
"""Start-up benchmark of qorvane against a minimal Qt program with a menu bar.

Both programs are started the same way, alternately, on a private Xvfb
display with openbox, with QORVANE_STARTUP_PROBE naming a file. That variable
is read by the benchmark probe only: it leaves out qorvane's title pause, and
each program writes the monotonic clock at its main window's first paint and
its resident memory once the events of that moment are handled, then ends.
Reported: median and spread of exec-to-first-paint in milliseconds, their
ratio (target <= 2), and the resident memory after start-up (target <= 100 MB).

Usage: bench/startup/run.py [--build BUILD_DIR] [--runs N]
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))


def build_baseline(out_dir):
    flags = subprocess.run(["pkg-config", "--cflags", "--libs", "Qt6Widgets"], check=True,
                           capture_output=True, text=True).stdout.split()
    exe = os.path.join(out_dir, "startup_baseline")
    subprocess.run(["g++", "-std=c++20", "-O2", "-fPIC", os.path.join(HERE, "baseline.cpp"), "-o", exe] + flags,
                   check=True)
    return exe


def start_display(number):
    display = ":%d" % number
    xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(1.0)
    env = dict(os.environ, DISPLAY=display)
    wm = subprocess.Popen(["openbox"], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(1.0)
    return display, [wm, xvfb]


def one_run(exe, display, probe):
    if os.path.exists(probe):
        os.remove(probe)
    env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb", QORVANE_STARTUP_PROBE=probe)
    env.pop("WAYLAND_DISPLAY", None)
    start = time.monotonic_ns()
    proc = subprocess.Popen([exe], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        proc.wait(timeout=30)
    except subprocess.TimeoutExpired:
        proc.kill()
        raise RuntimeError("%s did not end after its first paint" % exe)
    values = {}
    with open(probe) as f:
        for line in f:
            key, _, value = line.strip().partition("=")
            values[key] = int(value)
    return (values["paint_ns"] - start) / 1e6, values["rss_kb"] / 1024.0


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default=os.path.join(ROOT, "build"))
    parser.add_argument("--runs", type=int, default=15)
    parser.add_argument("--display", type=int, default=87)
    args = parser.parse_args()

    # The program built with the probe (the program users run has none).
    qorvane = os.path.join(args.build, "bin", "qorvane-startup-probe")
    if not os.path.exists(qorvane):
        sys.exit("no %s: build the target qorvane_startup_probe first (QV_BENCH=ON)" % qorvane)
    tmp = tempfile.mkdtemp(prefix="qv-startup-")
    procs = []
    try:
        baseline = build_baseline(tmp)
        display, procs = start_display(args.display)
        probe = os.path.join(tmp, "probe.txt")
        # One warm-up run each (disk cache, font cache), not counted.
        one_run(qorvane, display, probe)
        one_run(baseline, display, probe)
        times = {"qorvane": [], "baseline": []}
        rss = {"qorvane": [], "baseline": []}
        for _ in range(args.runs):
            for name, exe in (("qorvane", qorvane), ("baseline", baseline)):
                ms, mb = one_run(exe, display, probe)
                times[name].append(ms)
                rss[name].append(mb)
        print("start-up, exec to first paint of the main window (%d runs each, alternating)" % args.runs)
        for name in ("qorvane", "baseline"):
            t = times[name]
            print("  %-9s median %7.1f ms  min %7.1f  max %7.1f   resident %6.1f MB" %
                  (name, statistics.median(t), min(t), max(t), statistics.median(rss[name])))
        ratio = statistics.median(times["qorvane"]) / statistics.median(times["baseline"])
        print("  ratio qorvane / baseline: %.2f (target <= 2)" % ratio)
        print("  qorvane resident memory after start-up: %.1f MB (target <= 100)" %
              statistics.median(rss["qorvane"]))
    finally:
        for p in procs:
            p.terminate()
            try:
                p.wait(timeout=5)
            except subprocess.TimeoutExpired:
                p.kill()
        shutil.rmtree(tmp, ignore_errors=True)


if __name__ == "__main__":
    main()
