// PdfDriver.cpp - the entries of the PDF driver module (PDF.DRV): its set-up
// dialog, its settings record and its jobs, which write PDF files.
#include "drivers/common/ExtDeviceMode.h"
#include "drivers/common/PaperSetup.h"
#include "drivers/common/SpoolWriter.h"
#include "drivers/pdf/PdfJob.h"
#include "drivers/pdf/PdfSetupDialog.h"
#include "platform/print/DriverEntries.h"
#include "platform/print/PrinterSettings.h"
#include "platform/user/Prompter.h"

#include <string>

namespace {
constexpr const char* DRIVER = "PDF";

std::string output_folder(const std::string& device) {
    if (auto folder = PrinterSettings::instance().value(DRIVER, device, "folder")) {
        return *folder;
    }
    return PdfJob::default_folder();
}
} // namespace

extern "C" {

int DeviceMode(HWND owner, HMODULE /*driver*/, const char* device, const char* port) {
    std::string name = device != nullptr ? device : "";
    PrinterSetupRequest request;
    request.owner = owner;
    request.driver = DRIVER;
    request.device = name;
    request.port = port != nullptr ? port : "";
    request.show = [owner, name] {
        PaperSetup paper = PaperSetup::load(DRIVER, name);
        PdfSetup setup{output_folder(name), paper.paper, paper.orientation};
        if (!run_pdf_setup_dialog(owner, name, setup)) {
            return IDCANCEL;
        }
        PrinterSettings::instance().set_value(DRIVER, name, "folder", setup.folder);
        paper.paper = PaperSetup::normalise(setup.paper);
        paper.orientation = PaperSetup::normalise_orientation(setup.orientation, paper.orientation);
        paper.store(DRIVER, name);
        return IDOK;
    };
    return Prompter::current().printer_setup(request);
}

int ExtDeviceMode(HWND owner, HMODULE driver, DEVMODE* out, const char* device, const char* port,
                  const DEVMODE* in, const char* /*profile*/, UINT mode) {
    return ext_device_mode(DRIVER, owner, driver, out, device, port, in, mode, &DeviceMode, "");
}

PrinterDriverJob* OpenJob(const char* device, const char* /*port*/) {
    if (device == nullptr || *device == '\0') {
        return nullptr;
    }
    return new PdfJob(output_folder(device), PaperSetup::load(DRIVER, device));
}

// Test seam: writes of the spool fail as on a full disk after limit bytes
// (a negative limit lifts it).
void SetSpoolWriteLimit(long long limit) {
    SpoolWriter::set_write_limit(limit);
}

} // extern "C"
