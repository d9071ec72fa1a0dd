// DATADIALOG.h - the data-entry dialog on "Dialog_1": it shows the slot
// under the shared cursor, moves the cursor (First, Last, Forward, Back, Go
// To, Find), marks a slot deleted, takes the Income/Expense choice, opens its
// help topic, and on Add checks the typed item, asks for confirmation and
// stores it. Modeless; several can be open at once, sharing the cursor.
#pragma once

#include "fieldtext/DIALOGREC.h"
#include "platform/owl/TDIALOG.h"

class DATADIALOG : public TDIALOG {
public:
    // INIT: the dialog on resource_name with the shared transfer record.
    DATADIALOG(TWINDOWSOBJECT* parent, const char* resource_name, PDIALOGREC data);

    PDIALOGREC DATAPOINTER = nullptr;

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

private:
    // Whether this object survived a nested loop (a message box, an input dialog).
    [[nodiscard]] bool still_here() const;
    // Cursor moves: beep, move, show.
    void move_cursor(int record);

    DIALOGREC m_own_record{}; // used only when no shared record was given
};

using PDATADIALOG = DATADIALOG*;

// UPDATEDIALOG: shows slot CURRECORD (kept within 1 to 100) in the dialog,
// through the transfer record.
void UPDATEDIALOG(PDIALOGREC data, HWND dialog);
