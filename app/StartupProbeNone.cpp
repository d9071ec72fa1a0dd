// StartupProbeNone.cpp - the program as users run it: no start-up probe. The
// benchmark's own build of the program (bench/startup) links its probe
// before the library, so this file is then left out.
#include "app/StartupProbe.h"

bool startup_probe_active() {
    return false;
}

void startup_probe_painted() {}
