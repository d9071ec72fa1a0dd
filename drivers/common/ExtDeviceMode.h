// ExtDeviceMode.h - the "ExtDeviceMode" entry that both drivers share: the
// settings of a device as a DEVMODE record, merged, prompted, copied, kept.
#pragma once

#include "platform/print/DriverEntries.h"

#include <string_view>

int ext_device_mode(std::string_view driver, HWND owner, HMODULE module, DEVMODE* out, const char* device,
                    const char* port, const DEVMODE* in, UINT mode, TDEVICEMODE prompt,
                    std::string_view fallback_paper);
