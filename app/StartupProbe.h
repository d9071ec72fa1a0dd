// StartupProbe.h - the start-up measurement of the benchmark in bench/startup/.
// The program users run links app/StartupProbeNone.cpp: never active, nothing
// read. The benchmark's build of the same program, qorvane-startup-probe,
// links bench/startup/StartupProbe.cpp instead: with QORVANE_STARTUP_PROBE
// naming a file, it leaves out the title pause, and at the main window's first
// paint writes the monotonic clock (nanoseconds) to that file; once the events
// of that moment have been handled it adds its resident memory and ends.
#pragma once

// Whether the benchmark is measuring this run.
[[nodiscard]] bool startup_probe_active();
// Called by every paint of the main window; acts on the first one only.
void startup_probe_painted();
