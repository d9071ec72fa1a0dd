// DATADIALOG.h - the data-entry dialog on "Dialog_1": it shows the slot
// under the shared cursor, moves the cursor (First, Last, Forward, Back, Go
// To, Find), marks a slot deleted, takes the Income/Expense choice, opens its
// help topic, and on Add checks the typed item, asks for confirmation and
// stores it. Modeless; several can be open at once, sharing the cursor. Each
// keeps what it shows: its Add writes the slot it shows, with the kind its
// own radio buttons give and the stored values of the fields left as shown.
#pragma once

#include "dataentry/AddInput.h"
#include "fieldtext/DIALOGREC.h"
#include "platform/owl/TDIALOG.h"

class DATADIALOG : public TDIALOG {
public:
    // INIT: the dialog on resource_name with the shared transfer record.
    DATADIALOG(TWINDOWSOBJECT* parent, const char* resource_name, PDIALOGREC data);
    ~DATADIALOG() override;
    DATADIALOG(const DATADIALOG&) = delete;
    DATADIALOG& operator=(const DATADIALOG&) = delete;

    PDIALOGREC DATAPOINTER = nullptr;
    // This dialog's Income/Expense choice: true = Income.
    bool INCOME = true;

    void SETUPWINDOW() override;
    // Add (button 1): the checks and the commit.
    void OK(TMESSAGE& msg) override;
    // Refuses once after a passed check (so Add keeps the dialog open), agrees otherwise.
    bool CANCLOSE() override;

    void DEHELP(TMESSAGE& msg);
    void IDRB1(TMESSAGE& msg);
    void IDRB2(TMESSAGE& msg);
    void BEGINFIRST(TMESSAGE& msg);
    void LAST(TMESSAGE& msg);
    void INCREASE(TMESSAGE& msg);
    void BACK(TMESSAGE& msg);
    void GOT(TMESSAGE& msg);
    void FIND(TMESSAGE& msg);
    void DELETE(TMESSAGE& msg);
    // Choosing or typing a name in either combo box.
    void NAMECHOSEN(TMESSAGE& msg);

    // UPDATEDIALOG, and what it showed noted as this dialog's.
    void show_cursor_slot();

private:
    // Whether this object survived a nested loop (a message box, an input dialog).
    [[nodiscard]] bool still_here() const;
    // Cursor moves: beep, move, show.
    void move_cursor(int record);

    int m_record = 1;           // the slot shown
    bool m_new_position = true; // shown as a free slot after the last item
    ShownSlot m_shown;          // the slot's values and the texts shown
    std::string m_shown_name;   // the name shown in field 103
    bool m_name_chosen = false; // a name chosen in a combo box since the slot was shown

    DIALOGREC m_own_record{}; // used only when no shared record was given
};

using PDATADIALOG = DATADIALOG*;

// UPDATEDIALOG: shows slot CURRECORD (kept within 1 to 100) in the dialog,
// through the transfer record.
void UPDATEDIALOG(PDIALOGREC data, HWND dialog);
