// SetupDialog.cpp - the drivers' set-up dialogs over their owner.
#include "drivers/common/SetupDialog.h"

#include "platform/user/Window.h"

#include <QDialog>
#include <QFontMetrics>
#include <QWidget>

QWidget* setup_dialog_parent(HWND owner) {
    if (!Window::is_live(owner)) {
        return nullptr;
    }
    auto* widget = dynamic_cast<QWidget*>(owner);
    return widget != nullptr ? widget->window() : nullptr;
}

void fit_setup_dialog_title(QDialog& dialog) {
    // The frame's buttons and icon take about 120 pixels beside the title.
    const int title = QFontMetrics(dialog.font()).horizontalAdvance(dialog.windowTitle());
    dialog.setMinimumWidth(title + 120);
}
