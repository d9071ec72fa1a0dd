// PainterHooks.cpp - the program-wide set of painter hooks.
#include "reports/PainterHooks.h"

#include <utility>

namespace {
PainterHooks g_hooks;
}

PainterHooks& painter_hooks() {
    return g_hooks;
}

void install_painter_hooks(PainterHooks hooks) {
    g_hooks = std::move(hooks);
}
