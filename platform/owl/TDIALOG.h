// TDIALOG.h - a dialog object on a dialog template (by resource name, or a
// template given in code). EXECUTE runs it modally in a nested loop and
// answers how it ended; CREATE makes it modeless, sharing the main loop.
//
// Handlers bind to control identifiers like commands (see TWINDOWSOBJECT.h).
// Identifiers 1 and 2 without a handler of their own run OK and CANCEL: OK
// asks CANCLOSE, moves the transfer data out and closes; CANCEL closes a modal
// dialog at once and asks CANCLOSE first for a modeless one. Escape and the
// window manager's close arrive as identifier 2.
//
// Transfer records: fields are tied to buffers with transfer_text,
// transfer_check and transfer_combo; SETUPWINDOW moves them in, OK out.
#pragma once

#include "platform/owl/TCOMBOXFERREC.h"
#include "platform/owl/TWINDOWSOBJECT.h"
#include "platform/resources/DialogTemplate.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

enum class TransferDirection { SetData, GetData };

class TDIALOG : public TWINDOWSOBJECT {
public:
    TDIALOG(TWINDOWSOBJECT* parent, const char* resource_name);
    TDIALOG(TWINDOWSOBJECT* parent, DialogTemplate dialog);

    bool IsModal = false;

    // Modal: answers IDOK, IDCANCEL or ENDDLG's result; -1 when the dialog
    // cannot be made (no such template).
    virtual int EXECUTE();
    // Modeless: makes and shows the dialog; false when it cannot.
    bool CREATE() override;
    void SETUPWINDOW() override;
    virtual void OK(TMESSAGE& msg);
    virtual void CANCEL(TMESSAGE& msg);
    void DEFCOMMANDPROC(TMESSAGE& msg) override;
    // Ends a modal dialog with a result (a modeless one is destroyed).
    void ENDDLG(int result);
    void TRANSFERDATA(TransferDirection direction);

    // The dialog's template, or null when the resource name was unknown.
    const DialogTemplate* dialog_template() const { return m_template ? &*m_template : nullptr; }
    const std::string& resource_name() const { return m_resource_name; }

    void transfer_text(int id, char* buffer, std::size_t size);
    void transfer_check(int id, std::uint16_t* state);
    void transfer_combo(int id, TCOMBOXFERREC* record, std::size_t text_length);

private:
    struct Transfer {
        enum class Kind { Text, Check, Combo } kind;
        int id;
        void* data;
        std::size_t size;
    };
    std::optional<DialogTemplate> m_template;
    std::string m_resource_name;
    std::vector<Transfer> m_transfers;
};

using PDIALOG = TDIALOG*;
