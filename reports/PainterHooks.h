// PainterHooks.h - what the report painter needs from the main window: its
// client size, its file name, the projection run and the greying of its
// commands. The window installs one set at set-up; tests install their own.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

struct PainterHooks {
    // Width (right edge) and height (bottom edge) of the client rectangle.
    std::function<void(int& width, int& height)> client_size;
    // The plan's file name as shown by the reports and lists.
    std::function<std::string()> filename;
    // The window's projection run (CALCULATE).
    std::function<void()> calculate;
    // Grey the plan commands.
    std::function<void()> disable_all;
    // Enable one menu command by number (the painter enables Print, 105).
    std::function<void(int command)> enable_command;
    // Invalidate and repaint the main window (REPAINT).
    std::function<void()> repaint;
};

// The hooks in force; every member may be empty (it is then skipped, a client
// size of 0 x 0 and an empty file name are assumed).
PainterHooks& painter_hooks();
void install_painter_hooks(PainterHooks hooks);
