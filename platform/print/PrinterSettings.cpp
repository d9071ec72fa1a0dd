// PrinterSettings.cpp - the drivers' settings for this run.
#include "platform/print/PrinterSettings.h"

// One process-wide map holds the settings, created on first use; reading a setting that was never
// stored gives nullopt, which differs from a stored empty text.
PrinterSettings& PrinterSettings::instance() {
    static PrinterSettings settings;
    return settings;
}

std::string PrinterSettings::make_key(std::string_view driver, std::string_view device,
                                      std::string_view key) {
    std::string joined(driver);
    // The line breaks keep "ab" + "c" apart from "a" + "bc"; they work as separators as long as no
    // part contains one.
    joined += '\n';
    joined += device;
    joined += '\n';
    joined += key;
    return joined;
}

std::optional<std::string> PrinterSettings::value(std::string_view driver, std::string_view device,
                                                  std::string_view key) const {
    auto it = m_values.find(make_key(driver, device, key));
    if (it == m_values.end()) {
        return std::nullopt;
    }
    return it->second;
}

void PrinterSettings::set_value(std::string_view driver, std::string_view device, std::string_view key,
                                std::string_view value) {
    m_values[make_key(driver, device, key)] = std::string(value);
}
