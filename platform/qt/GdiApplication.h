// GdiApplication.h - makes sure a Qt application object exists before the
// drawing services touch fonts or images (tests and tools that never made
// one get a QApplication of their own, created once).
#pragma once

void gdi_ensure_application();
