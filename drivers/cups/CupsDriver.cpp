// CupsDriver.cpp - the entries of the CUPS driver module (CUPS.DRV): the
// system's printer properties dialog for a queue, its settings record, jobs
// on the queue, and the list of the system's queues.
#include "drivers/common/ExtDeviceMode.h"
#include "drivers/common/PaperSetup.h"
#include "drivers/common/SetupDialog.h"
#include "drivers/cups/CupsJob.h"
#include "platform/print/DriverEntries.h"
#include "platform/print/SystemPrinters.h"
#include "platform/qt/GdiApplication.h"
#include "platform/user/Prompter.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cups/cups.h>

#include <algorithm>
#include <string>

namespace {
constexpr const char* DRIVER = "CUPS";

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

// The widest border the queue's printer cannot print on, for its default
// paper, in millimetres; 0 when the server does not say.
double queue_margin(const char* queue) {
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue, nullptr);
    if (dest == nullptr) {
        return 0;
    }
    double margin = 0;
    if (cups_dinfo_t* info = cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest)) {
        cups_size_t size{};
        if (cupsGetDestMediaDefault(CUPS_HTTP_DEFAULT, dest, info, 0, &size) != 0) {
            margin = std::max({size.left, size.right, size.top, size.bottom}) / 100.0;
        }
        cupsFreeDestInfo(info);
    }
    cupsFreeDests(1, dest);
    return margin;
}

// The set-up of a queue's jobs: what was chosen in this run, and the
// printer's own border when it is wider than the usual one.
PaperSetup queue_setup(const std::string& queue) {
    PaperSetup setup = PaperSetup::load(DRIVER, queue, queue_paper(queue.c_str()));
    setup.margin_mm = std::max(setup.margin_mm, queue_margin(queue.c_str()));
    return setup;
}

bool queue_exists(const char* queue) {
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue, nullptr);
    if (dest == nullptr) {
        return false;
    }
    cupsFreeDests(1, dest);
    return true;
}

// The queue's set-up: paper, orientation and copies for the jobs of this
// run. It sets up the queue it was opened for and offers no other printer:
// the printer is chosen with Select Printer.
int show_properties(HWND owner, const std::string& queue) {
    gdi_ensure_application();
    PaperSetup setup = PaperSetup::load(DRIVER, queue, queue_paper(queue.c_str()));
    QDialog dialog(setup_dialog_parent(owner));
    dialog.setWindowTitle(QString::fromStdString(queue) + QStringLiteral(" Properties"));
    fit_setup_dialog_title(dialog);
    auto* paper = new QComboBox(&dialog);
    paper->addItems({QStringLiteral("Letter"), QStringLiteral("A4"), QStringLiteral("Legal")});
    paper->setCurrentText(QString::fromStdString(setup.paper));
    auto* orientation = new QComboBox(&dialog);
    orientation->addItems({QStringLiteral("Landscape"), QStringLiteral("Portrait")});
    orientation->setCurrentText(QString::fromStdString(setup.orientation));
    auto* copies = new QSpinBox(&dialog);
    copies->setRange(1, 999);
    copies->setValue(setup.copies);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Paper size:"), paper);
    form->addRow(QStringLiteral("&Orientation:"), orientation);
    form->addRow(QStringLiteral("&Copies:"), copies);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addLayout(form);
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    if (dialog.exec() != QDialog::Accepted) {
        return IDCANCEL;
    }
    setup.paper = PaperSetup::normalise(paper->currentText().toStdString());
    setup.orientation =
        PaperSetup::normalise_orientation(orientation->currentText().toStdString(), "Landscape");
    setup.copies = copies->value();
    setup.store(DRIVER, queue);
    return IDOK;
}
} // namespace

extern "C" {

int DeviceMode(HWND owner, HMODULE /*driver*/, const char* device, const char* port) {
    std::string queue = QueueOfPrinter(device, port);
    PrinterSetupRequest request;
    request.owner = owner;
    request.driver = DRIVER;
    request.device = queue;
    request.port = port != nullptr ? port : "";
    request.show = [owner, queue] { return show_properties(owner, queue); };
    return Prompter::current().printer_setup(request);
}

int ExtDeviceMode(HWND owner, HMODULE driver, DEVMODE* out, const char* device, const char* port,
                  const DEVMODE* in, const char* /*profile*/, UINT mode) {
    const std::string queue = QueueOfPrinter(device, port);
    if (mode != 0 && (device == nullptr || !queue_exists(queue.c_str()))) {
        return -1;
    }
    // The settings are kept by queue.
    return ext_device_mode(DRIVER, owner, driver, out, device != nullptr ? queue.c_str() : nullptr, port, in,
                           mode, &DeviceMode, mode != 0 ? queue_paper(queue.c_str()) : std::string());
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
    return new CupsJob(queue, queue_setup(queue));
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
