// FrameAttributes.h - what a top-level frame window is made from: caption, style
// (WS_HSCROLL and WS_VSCROLL give it scroll bars), position and size, and the
// icon resource shown for it.
#pragma once

#include "platform/user/User.h"

#include <string>

constexpr int CW_USEDEFAULT = static_cast<int>(0x80000000u);

struct FrameAttributes {
    std::string caption; // Windows-1252
    DWORD style = WS_OVERLAPPEDWINDOW;
    int x = CW_USEDEFAULT;
    int y = CW_USEDEFAULT;
    int width = CW_USEDEFAULT;
    int height = CW_USEDEFAULT;
    std::string icon; // icon resource name, empty for none
    HWND parent = nullptr;
};
