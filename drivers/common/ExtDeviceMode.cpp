// ExtDeviceMode.cpp - settings of a device as a DEVMODE record.
#include "drivers/common/ExtDeviceMode.h"

#include "drivers/common/PaperSetup.h"

#include <algorithm>
#include <cstring>

// Works through the requested steps in a fixed order: load the stored settings, merge the flagged
// fields of the input record, prompt, copy to the output record, and store. The printer settings
// carry the values to and from the dialog, so the merged set is stored before the prompt and
// loaded again after it. A mode of 0 only asks for the record size, and a null device answers -1.
int ext_device_mode(std::string_view driver, HWND owner, HMODULE module, DEVMODE* out, const char* device,
                    const char* port, const DEVMODE* in, UINT mode, TDEVICEMODE prompt,
                    std::string_view fallback_paper) {
    if (mode == 0) {
        return static_cast<int>(sizeof(DEVMODE));
    }
    if (device == nullptr) {
        return -1;
    }
    const PaperSetup kept = PaperSetup::load(driver, device, fallback_paper);
    PaperSetup setup = kept;
    if ((mode & DM_MODIFY) != 0 && in != nullptr) {
        if ((in->dmFields & DM_PAPERSIZE) != 0) {
            setup.paper = PaperSetup::paper_name(in->dmPaperSize);
        }
        if ((in->dmFields & DM_ORIENTATION) != 0) {
            setup.orientation = in->dmOrientation == DMORIENT_LANDSCAPE ? "Landscape" : "Portrait";
        }
        if ((in->dmFields & DM_COPIES) != 0) {
            // A copy count of zero or less becomes 1.
            setup.copies = std::clamp<int>(in->dmCopies, 1, 999);
        }
    }
    // Without a prompt the answer stays IDOK, so DM_UPDATE alone is enough to keep the merged
    // settings.
    int answer = IDOK;
    if ((mode & DM_PROMPT) != 0) {
        // The dialog starts from the merged settings and keeps what is chosen.
        setup.store(driver, device);
        answer = prompt(owner, module, device, port);
        setup = PaperSetup::load(driver, device, fallback_paper);
    }
    if ((mode & DM_COPY) != 0 && out != nullptr) {
        *out = DEVMODE{};
        // The record was zeroed just before, so a device name cut at this length still ends in a
        // null.
        std::strncpy(out->dmDeviceName, device, CCHDEVICENAME - 1);
        out->dmFields = DM_ORIENTATION | DM_PAPERSIZE | DM_COPIES | DM_PRINTQUALITY;
        out->dmOrientation = setup.landscape() ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
        out->dmPaperSize = static_cast<std::int16_t>(PaperSetup::paper_code(setup.paper));
        out->dmCopies = static_cast<std::int16_t>(setup.copies);
        out->dmPrintQuality = static_cast<std::int16_t>(setup.dpi);
    }
    if ((mode & DM_UPDATE) != 0 && answer == IDOK) {
        setup.store(driver, device);
    } else {
        // Puts the settings back as they were on entry, undoing what was stored for the prompt
        // when it was cancelled or no update was asked for.
        kept.store(driver, device);
    }
    return answer;
}
