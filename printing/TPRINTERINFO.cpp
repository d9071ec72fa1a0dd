// TPRINTERINFO.cpp - the printer object: printer choice, driver, print job.
#include "printing/TPRINTERINFO.h"

#include "platform/kernel/Cp1252.h"
#include "platform/user/Prompter.h"
#include "printing/WINPRINT.h"

#include <cstring>
#include <string>

namespace {
// Keeps the chosen printer with its loaded driver module and runs one print job at a time on it.
// The constructor and SELECTPRINTER fill DRIVER, PRINTERTYPE and PORT from the profile, then load
// the driver. STARTDOC opens PRINTDC and the abort dialog, NEWFRAME and NEXTBAND send their
// escapes to that context, and ENDDOC releases both. ERROR and the global PRINTING carry the job's
// state from one call to the next, so the calls must come in that order.
constexpr int ID_COMBOBOX = 101;
constexpr std::size_t SELECT_TEXT_LENGTH = sizeof(TCOMBOXFERREC{}.SELECTION);
constexpr const char* CAPTION_CONFIGURE = "Configure Printer";
} // namespace

// GETCURRENTPRINTER must run before load_driver, which reads DRIVER. PRINTERTYPE keeps the whole
// name; only the dialog's copy is cut to fit SELECTION.
TPRINTERINFO::TPRINTERINFO(TWINDOWSOBJECT* main_window) : m_main_window(main_window) {
    GETCURRENTPRINTER(DRIVER, PRINTERTYPE, PORT);
    std::strncpy(SELECTINFO.SELECTION, PRINTERTYPE.c_str(), sizeof SELECTINFO.SELECTION - 1);
    // strncpy writes no terminator when the name fills the space it is given.
    SELECTINFO.SELECTION[sizeof SELECTINFO.SELECTION - 1] = '\0';
    GETPRINTERTYPES(SELECTINFO.STRINGS);
    load_driver();
    PRINTDC = nullptr;
}

TPRINTERINFO::~TPRINTERINFO() {
    close_abort_dialog();
    if (PRINTDC != nullptr) {
        DeleteDC(PRINTDC);
        PRINTDC = nullptr;
    }
    // PRINTING is global and would outlast this object. The job hook is not called on this path.
    if (m_in_job) {
        PRINTING = false;
    }
    free_driver();
    // GETPRINTERTYPES allocated this list in the constructor and left its ownership here.
    delete SELECTINFO.STRINGS;
    SELECTINFO.STRINGS = nullptr;
}

HWND TPRINTERINFO::owner() const {
    // Liveness is asked before HWindow is read, so a main window that is gone gives a null owner.
    return TWINDOWSOBJECT::is_live(m_main_window) ? m_main_window->HWindow : nullptr;
}

void TPRINTERINFO::load_driver() {
    // Cleared first, so that either early return leaves no module and no entries, the state
    // DEVICEMODE reports with a message.
    DRIVERHANDLE = nullptr;
    EXTDEVICEMODE = nullptr;
    DEVICEMODEVAR = nullptr;
    // Only a plain 8.3 name, and only from the program's driver folder.
    std::string file_name = DriverFileName(DRIVER.c_str());
    if (file_name.empty()) {
        return;
    }
    DRIVERHANDLE = LoadLibraryFrom(GetPrinterDriverFolder().c_str(), file_name.c_str());
    if (DRIVERHANDLE == nullptr) {
        return;
    }
    EXTDEVICEMODE =
        reinterpret_cast<TEXTDEVICEMODE>(GetProcAddress(DRIVERHANDLE, DRIVER_ENTRY_EXTDEVICEMODE));
    DEVICEMODEVAR = reinterpret_cast<TDEVICEMODE>(GetProcAddress(DRIVERHANDLE, DRIVER_ENTRY_DEVICEMODE));
}

void TPRINTERINFO::free_driver() {
    if (DRIVERHANDLE != nullptr) {
        FreeLibrary(DRIVERHANDLE);
    }
    // Nulled so that a second call does not free the module again.
    DRIVERHANDLE = nullptr;
    EXTDEVICEMODE = nullptr;
    DEVICEMODEVAR = nullptr;
}

void TPRINTERINFO::SELECTPRINTER() {
    // A running job still draws on PRINTDC, which an accepted choice deletes further down.
    if (busy()) {
        MessageBeep(0);
        return;
    }
    SELECTDIALOG = new TDIALOG(m_main_window, "PISELECT");
    SELECTDIALOG->transfer_combo(ID_COMBOBOX, &SELECTINFO, SELECT_TEXT_LENGTH);
    int result = SELECTDIALOG->EXECUTE();
    delete SELECTDIALOG;
    SELECTDIALOG = nullptr;
    if (result != IDOK) {
        return;
    }
    // Reached only after Ok; any other result keeps the old printer, driver and context. The old
    // context was opened for the former printer, so it goes too.
    free_driver();
    if (PRINTDC != nullptr) {
        DeleteDC(PRINTDC);
        PRINTDC = nullptr;
    }
    PRINTERTYPE = SELECTINFO.SELECTION;
    DRIVER.clear();
    PORT.clear();
    // Looks up the name from SELECTION. A name without an entry in section "devices" gives an
    // empty driver and port.
    GETPRINTER(PRINTERTYPE.c_str(), DRIVER, PORT);
    load_driver();
}

void TPRINTERINFO::DEVICEMODE() {
    if (busy()) {
        MessageBeep(0);
        return;
    }
    if (DRIVERHANDLE == nullptr || DEVICEMODEVAR == nullptr) {
        std::string text = PRINTERTYPE.empty()
                               ? std::string("No printer is selected, so there is nothing to configure.")
                               : "The printer \"" + PRINTERTYPE + "\" has no driver set-up to configure.";
        MessageBox(owner(), text.c_str(), CAPTION_CONFIGURE, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    DEVICEMODEVAR(owner(), DRIVERHANDLE, PRINTERTYPE.c_str(), PORT.c_str());
}

void TPRINTERINFO::close_abort_dialog() {
    if (ABORTDIALOG != nullptr) {
        // A dialog that has already been destroyed must not be deleted again, but both pointers
        // are cleared either way.
        if (TWINDOWSOBJECT::is_live(ABORTDIALOG)) {
            delete ABORTDIALOG;
        }
        ABORTDIALOG = nullptr;
    }
    ABORTWINDOW = nullptr;
}

bool TPRINTERINFO::STARTDOC(const char* document_name) {
    if (busy()) {
        // Print chosen again while a page is spooled.
        MessageBeep(0);
        return false;
    }
    // From here on the driver may wait for its spooler and dispatch the
    // program's messages meanwhile: the job counts as running already.
    struct Starting {
        bool& flag;
        explicit Starting(bool& f) : flag(f) { flag = true; }
        // Runs on each return from STARTDOC, so a failed start does not leave busy() true.
        ~Starting() { flag = false; }
        Starting(const Starting&) = delete;
        Starting& operator=(const Starting&) = delete;
    } starting(m_starting);
    PRINTING = false;
    ERROR = 0;
    if (PRINTDC != nullptr) {
        // Left from a job that could not start.
        DeleteDC(PRINTDC);
    }
    PRINTDC = CreateDC(DRIVER.c_str(), PRINTERTYPE.c_str(), PORT.c_str(), nullptr);

    ABORTDIALOG = new TABORTDIALOG(m_main_window, "PIABORT");
    if (!ABORTDIALOG->CREATE()) {
        // Treated as low memory: the job runs without abort dialog.
        delete ABORTDIALOG;
        ABORTDIALOG = nullptr;
        ABORTWINDOW = nullptr;
    }
    if (ABORTDIALOG != nullptr) {
        // The driver may keep the program from its messages for a while:
        // the dialog is seen whole before it starts.
        WaitUntilShown(ABORTDIALOG->HWindow, 1000);
        // Installed only when there is a dialog to ask for a stop, and before the STARTDOC escape,
        // so that it is in place when spooling begins.
        ABORTCALLBACKPROC = &ABORTCALLBACK;
        Escape(PRINTDC, SETABORTPROC, 0, reinterpret_cast<const void*>(ABORTCALLBACKPROC), nullptr);
    }
    // The leading :: is needed because the member RASTERCAPS hides the constant of that name; the
    // escapes STARTDOC, NEWFRAME, NEXTBAND and ENDDOC need it for the same reason.
    RASTERCAPS = static_cast<std::int16_t>(PRINTDC != nullptr ? GetDeviceCaps(PRINTDC, ::RASTERCAPS) : 0);
    const char* name = document_name != nullptr ? document_name : "";
    ERROR = static_cast<std::int16_t>(
        Escape(PRINTDC, ::STARTDOC, static_cast<int>(std::strlen(name)), name, nullptr));
    // A result of 0 counts as failure, like a negative one. PRINTDC then stays open until the next
    // STARTDOC, an accepted SELECTPRINTER or the destructor deletes it.
    PRINTING = ERROR > 0;
    if (!PRINTING) {
        close_abort_dialog();
        // The reason, when the platform knows it, on a line of its own.
        std::string text = TEXT_INIT_FAILED;
        std::string reason = utf8_to_cp1252(GetLastPrinterError());
        if (!reason.empty()) {
            text += "\n" + reason;
        }
        MessageBox(owner(), text.c_str(), CAPTION_ERROR, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    // Set before m_starting falls back to false on return, so busy() has no gap between the two.
    m_in_job = true;
    if (m_job_hook) {
        m_job_hook(true);
    }
    return true;
}

void TPRINTERINFO::NEWFRAME() {
    // After a failure no further escape is sent; the kept negative ERROR is reported again.
    if (PRINTING && ERROR >= 0) {
        ERROR = static_cast<std::int16_t>(Escape(PRINTDC, ::NEWFRAME, 0, nullptr, nullptr));
    }
    if (ERROR < 0) {
        MessageBox(owner(), NEWFRAME_MESSAGE(ERROR), nullptr, MB_OK | MB_ICONSTOP);
    }
}

void TPRINTERINFO::NEXTBAND(RECT& band) {
    if (ERROR >= 0) {
        ERROR = static_cast<std::int16_t>(Escape(PRINTDC, ::NEXTBAND, 0, nullptr, &band));
    }
    if (ERROR < 0) {
        MessageBox(owner(), NEXTBAND_MESSAGE(ERROR), nullptr, MB_OK | MB_ICONSTOP);
    }
}

void TPRINTERINFO::end_job() {
    PRINTING = false;
    if (m_in_job) {
        // Cleared before the hook runs, so the hook finds busy() false, and a repeated call does
        // not notify twice.
        m_in_job = false;
        if (m_job_hook) {
            m_job_hook(false);
        }
    }
}

void TPRINTERINFO::ENDDOC() {
    if (!PRINTING) {
        return;
    }
    // A job whose last escape failed skips the ENDDOC escape but still releases everything below.
    if (ERROR > 0) {
        int result = Escape(PRINTDC, ::ENDDOC, 0, nullptr, nullptr);
        if (result < 0) {
            // The document could not be delivered: say so rather than
            // letting the job pass for printed.
            ERROR = static_cast<std::int16_t>(result);
            MessageBox(owner(), NEWFRAME_MESSAGE(ERROR), nullptr, MB_OK | MB_ICONSTOP);
        } else {
            // A document that became a file: say where, without a box to
            // dismiss after every print.
            const std::string file = GetPrinterOutput(PRINTDC);
            if (!file.empty()) {
                NoticeRequest note;
                note.owner = owner();
                note.text = TEXT_PRINTED_TO + utf8_to_cp1252(file);
                Prompter::current().notice(note);
            }
        }
    }
    close_abort_dialog();
    DeleteDC(PRINTDC);
    PRINTDC = nullptr;
    // Comes last, so the hook runs with the dialog and the context already released.
    end_job();
}
