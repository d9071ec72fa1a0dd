// DialogFrameHints.h - what a dialog asks of the X window manager for its
// frame: moving, and closing when it has a system menu; no resizing,
// minimising or maximising, so a title bar shows a Close button only.
#pragma once

class QWidget;

// Sets the frame hints of a shown top-level dialog on the X platform (a
// no-op on any other); the window manager redraws the frame.
void apply_dialog_frame_hints(QWidget* dialog, bool closable);
