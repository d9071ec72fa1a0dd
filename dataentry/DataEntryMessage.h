// DataEntryMessage.h - one message box of an Add: text, caption and style
// (buttons and icon), owned by the data-entry dialog when shown.
#pragma once

#include "platform/user/User.h"

#include <string>

struct DataEntryMessage {
    std::string text;
    std::string caption;
    UINT style = MB_OK;

    friend bool operator==(const DataEntryMessage&, const DataEntryMessage&) = default;
};
