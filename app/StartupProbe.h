// StartupProbe.h - the start-up measurement used only by the benchmark in
// bench/startup/. With QORVANE_STARTUP_PROBE naming a file, the program leaves
// out the title pause, and at the main window's first paint writes the
// monotonic clock (nanoseconds) to that file; once the events of that moment
// have been handled it adds its resident memory and ends. Without the
// variable nothing changes.
#pragma once

// Whether the benchmark is measuring this run.
[[nodiscard]] bool startup_probe_active();
// Called by every paint of the main window; acts on the first one only.
void startup_probe_painted();
