// CupsDriver.cpp - the entries of the CUPS driver module (CUPS.DRV): the
// system's printer properties dialog for a queue, its settings record, jobs
// on the queue, and the list of the system's queues.
#include "drivers/common/ExtDeviceMode.h"
#include "drivers/common/PaperSetup.h"
#include "drivers/cups/CupsJob.h"
#include "platform/print/DriverEntries.h"
#include "platform/print/SystemPrinters.h"
#include "platform/qt/GdiApplication.h"
#include "platform/user/Prompter.h"

#include <QDialogButtonBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include <cups/cups.h>

#include <string>

namespace {
constexpr const char* k_driver = "CUPS";

// Why the last OpenJob gave no job.
std::string g_open_failure;

// The queue's default paper, as the server gives it ("" when it does not).
std::string queue_paper(const char* queue) {
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue, nullptr);
    if (dest == nullptr) {
        return {};
    }
    const char* media = cupsGetOption("media", dest->num_options, dest->options);
    std::string paper = media != nullptr ? media : "";
    cupsFreeDests(1, dest);
    return paper;
}

bool queue_exists(const char* queue) {
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue, nullptr);
    if (dest == nullptr) {
        return false;
    }
    cupsFreeDests(1, dest);
    return true;
}

int show_properties(const std::string& queue) {
    gdi_ensure_application();
    PaperSetup setup = PaperSetup::load(k_driver, queue, queue_paper(queue.c_str()));
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(QString::fromStdString(queue));
    QPageSize::PageSizeId id = setup.paper == "A4"      ? QPageSize::A4
                               : setup.paper == "Legal" ? QPageSize::Legal
                                                        : QPageSize::Letter;
    printer.setPageSize(QPageSize(id));
    printer.setCopyCount(setup.copies);
    QPrintDialog dialog(&printer);
    dialog.setWindowTitle(QString::fromStdString(queue) + QStringLiteral(" Properties"));
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    // It sets the printer up; the job itself comes later from File, Print.
    for (QDialogButtonBox* buttons : dialog.findChildren<QDialogButtonBox*>()) {
        if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok)) {
            ok->setText(QStringLiteral("OK"));
        }
    }
    if (dialog.exec() != QDialog::Accepted) {
        return IDCANCEL;
    }
    QPageSize::PageSizeId chosen = printer.pageLayout().pageSize().id();
    setup.paper = chosen == QPageSize::A4 ? "A4" : chosen == QPageSize::Legal ? "Legal" : "Letter";
    setup.copies = printer.copyCount();
    setup.store(k_driver, queue);
    return IDOK;
}
} // namespace

extern "C" {

int DeviceMode(HWND owner, HMODULE /*driver*/, const char* device, const char* port) {
    std::string queue = QueueOfPrinter(device, port);
    PrinterSetupRequest request;
    request.owner = owner;
    request.driver = k_driver;
    request.device = queue;
    request.port = port != nullptr ? port : "";
    request.show = [queue] { return show_properties(queue); };
    return Prompter::current().printer_setup(request);
}

int ExtDeviceMode(HWND owner, HMODULE driver, DEVMODE* out, const char* device, const char* port,
                  const DEVMODE* in, const char* /*profile*/, UINT mode) {
    const std::string queue = QueueOfPrinter(device, port);
    if (mode != 0 && (device == nullptr || !queue_exists(queue.c_str()))) {
        return -1;
    }
    // The settings are kept by queue.
    return ext_device_mode(k_driver, owner, driver, out, device != nullptr ? queue.c_str() : nullptr, port,
                           in, mode, &DeviceMode, mode != 0 ? queue_paper(queue.c_str()) : std::string());
}

PrinterDriverJob* OpenJob(const char* device, const char* port) {
    const std::string queue = QueueOfPrinter(device, port);
    g_open_failure.clear();
    if (queue.empty()) {
        g_open_failure = "No printer queue is named.";
        return nullptr;
    }
    if (!queue_exists(queue.c_str())) {
        ipp_status_t status = cupsLastError();
        if (status == IPP_STATUS_ERROR_NOT_FOUND || status <= IPP_STATUS_OK_EVENTS_COMPLETE) {
            g_open_failure = "The queue \"" + queue + "\" does not exist (any more) on the print server.";
        } else {
            g_open_failure =
                "The print server does not answer for the queue \"" + queue + "\": " + cupsLastErrorString();
        }
        return nullptr;
    }
    return new CupsJob(queue, PaperSetup::load(k_driver, queue, queue_paper(queue.c_str())));
}

const char* OpenJobFailure() {
    return g_open_failure.empty() ? nullptr : g_open_failure.c_str();
}

// The system's queues: each(name, is_default, context) for every queue.
// Answers the number of queues.
int EnumPrinters(void (*each)(const char* name, int is_default, void* context), void* context) {
    cups_dest_t* dests = nullptr;
    int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
    int listed = 0;
    for (int i = 0; i < count; ++i) {
        if (dests[i].instance != nullptr || dests[i].name == nullptr) {
            continue;
        }
        each(dests[i].name, dests[i].is_default, context);
        ++listed;
    }
    cupsFreeDests(count, dests);
    return listed;
}

} // extern "C"
