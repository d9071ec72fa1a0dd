// TDIALOG.cpp - dialog objects, OK and Cancel, transfer records.
#include "platform/owl/TDIALOG.h"

#include "platform/resources/ResourceStore.h"

#include <cstring>
#include <vector>

// Runs a dialog from a template held by the object, either modally through EXECUTE or modeless
// through CREATE. Both make the window first and then call SETUPWINDOW, which copies the
// registered buffers into the controls, so the transfer calls must come before either of them. A
// click on OK passes CANCLOSE, copies the controls back and ends the dialog, while CANCEL skips
// the copy. IsModal, set before the window is made, decides how ENDDLG and CANCEL close it.
TDIALOG::TDIALOG(TWINDOWSOBJECT* parent, const char* resource_name)
    : TWINDOWSOBJECT(parent), m_resource_name(resource_name == nullptr ? "" : resource_name) {
    // The template is copied into the object. An unknown name leaves m_template empty, and that
    // shows only later, as -1 from EXECUTE or false from CREATE.
    if (auto found = ResourceStore::instance().dialog(m_resource_name)) {
        m_template = *found.value();
    }
}

TDIALOG::TDIALOG(TWINDOWSOBJECT* parent, DialogTemplate dialog)
    : TWINDOWSOBJECT(parent), m_template(std::move(dialog)) {
    // The name is read from m_template because the parameter has already been moved from.
    m_resource_name = m_template->name;
}

int TDIALOG::EXECUTE() {
    if (!m_template) {
        return -1;
    }
    IsModal = true;
    HWindow = CreateDialogWindow(*m_template, Parent != nullptr ? Parent->HWindow : nullptr, this);
    if (HWindow == nullptr) {
        return -1;
    }
    SETUPWINDOW();
    // An override of SETUPWINDOW may have destroyed the window; there is then nothing to run a
    // loop on, and the dialog counts as cancelled.
    if (!IsWindow(HWindow)) {
        return IDCANCEL;
    }
    return RunModalDialog(HWindow);
}

bool TDIALOG::CREATE() {
    if (!m_template) {
        return false;
    }
    IsModal = false;
    HWindow = CreateDialogWindow(*m_template, Parent != nullptr ? Parent->HWindow : nullptr, this);
    if (HWindow == nullptr) {
        return false;
    }
    SETUPWINDOW();
    // The window is shown after SETUPWINDOW, so the controls already hold their data, and only if
    // it still exists.
    if (IsWindow(HWindow) && m_template->visible) {
        ShowWindow(HWindow, SW_SHOW);
    }
    return IsWindow(HWindow) != 0;
}

void TDIALOG::SETUPWINDOW() {
    TRANSFERDATA(TransferDirection::SetData);
}

void TDIALOG::OK(TMESSAGE& /*msg*/) {
    if (!CANCLOSE()) {
        return;
    }
    // The data must be fetched while the window exists, since TRANSFERDATA does nothing without
    // one. When CANCLOSE refuses, the buffers stay as they were.
    TRANSFERDATA(TransferDirection::GetData);
    ENDDLG(IDOK);
}

void TDIALOG::CANCEL(TMESSAGE& /*msg*/) {
    if (IsModal) {
        ENDDLG(IDCANCEL);
    } else {
        CLOSEWINDOW();
    }
}

void TDIALOG::DEFCOMMANDPROC(TMESSAGE& msg) {
    // Controls send other notifications under the same identifiers; only a click may end the
    // dialog.
    if (msg.NotifyCode != BN_CLICKED) {
        return;
    }
    if (msg.Id == IDOK) {
        OK(msg);
    } else if (msg.Id == IDCANCEL) {
        CANCEL(msg);
    }
}

void TDIALOG::ENDDLG(int result) {
    // Makes a second call harmless once the window is gone.
    if (!IsWindow(HWindow)) {
        return;
    }
    if (IsModal) {
        EndDialog(HWindow, result);
    } else {
        SHUTDOWNWINDOW();
    }
}

// Only the pointer is kept, so the buffer must outlive the last transfer. size counts the closing
// zero.
void TDIALOG::transfer_text(int id, char* buffer, std::size_t size) {
    m_transfers.push_back({Transfer::Kind::Text, id, buffer, size});
}

void TDIALOG::transfer_check(int id, std::uint16_t* state) {
    m_transfers.push_back({Transfer::Kind::Check, id, state, 0});
}

void TDIALOG::transfer_combo(int id, TCOMBOXFERREC* record, std::size_t text_length) {
    m_transfers.push_back({Transfer::Kind::Combo, id, record, text_length});
}

void TDIALOG::TRANSFERDATA(TransferDirection direction) {
    if (!IsWindow(HWindow)) {
        return;
    }
    // data has lost its type, and kind alone tells which cast is right; the three transfer
    // functions above keep the two in step.
    for (const Transfer& t : m_transfers) {
        switch (t.kind) {
        case Transfer::Kind::Text: {
            auto* buffer = static_cast<char*>(t.data);
            if (direction == TransferDirection::SetData) {
                SendDlgItemMessage(HWindow, t.id, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(buffer));
                // A buffer of 20 limits typing to 19 characters. The test for 0 keeps the unsigned
                // subtraction from wrapping.
                SendDlgItemMessage(HWindow, t.id, EM_LIMITTEXT, t.size > 0 ? t.size - 1 : 0, 0);
            } else if (GetDlgItem(HWindow, t.id) != nullptr) {
                // A control that is not in the dialog leaves its buffer unchanged.
                SendDlgItemMessage(HWindow, t.id, WM_GETTEXT, t.size, reinterpret_cast<LPARAM>(buffer));
            }
            break;
        }
        case Transfer::Kind::Check: {
            auto* state = static_cast<std::uint16_t*>(t.data);
            if (direction == TransferDirection::SetData) {
                SendDlgItemMessage(HWindow, t.id, BM_SETCHECK, *state, 0);
            } else if (GetDlgItem(HWindow, t.id) != nullptr) {
                *state = static_cast<std::uint16_t>(SendDlgItemMessage(HWindow, t.id, BM_GETCHECK, 0, 0));
            }
            break;
        }
        case Transfer::Kind::Combo: {
            auto* record = static_cast<TCOMBOXFERREC*>(t.data);
            // The caller's length is capped by the record's own array: 80 stays 80, while 300
            // becomes 256 and so allows 255 characters.
            std::size_t length = std::min(t.size, sizeof record->SELECTION);
            if (direction == TransferDirection::SetData) {
                // Without the reset, a second SetData would list the entries twice.
                SendDlgItemMessage(HWindow, t.id, CB_RESETCONTENT, 0, 0);
                if (record->STRINGS != nullptr) {
                    for (int i = 0; i < record->STRINGS->COUNT(); ++i) {
                        SendDlgItemMessage(HWindow, t.id, CB_ADDSTRING, 0,
                                           reinterpret_cast<LPARAM>(record->STRINGS->AT(i)));
                    }
                }
                SendDlgItemMessage(HWindow, t.id, CB_LIMITTEXT, length > 0 ? length - 1 : 0, 0);
                if (record->SELECTION[0] != '\0') {
                    SendDlgItemMessage(HWindow, t.id, CB_SELECTSTRING, static_cast<WPARAM>(-1),
                                       reinterpret_cast<LPARAM>(record->SELECTION));
                }
                // This comes after the selection, which matches by prefix and puts the entry's
                // whole text in the edit part. With "LPT" in SELECTION and "LPT1" in the list, the
                // edit part ends up showing "LPT".
                SendDlgItemMessage(HWindow, t.id, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(record->SELECTION));
            } else if (GetDlgItem(HWindow, t.id) != nullptr) {
                SendDlgItemMessage(HWindow, t.id, WM_GETTEXT, length,
                                   reinterpret_cast<LPARAM>(record->SELECTION));
            }
            break;
        }
        }
    }
}
