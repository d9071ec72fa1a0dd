// PrinterSettings.h - what the drivers' set-up dialogs chose, per driver and
// device, for the rest of the run. It lives in the platform layer so that it
// outlives a driver module being freed and loaded again.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

class PrinterSettings {
public:
    static PrinterSettings& instance();

    std::optional<std::string> value(std::string_view driver, std::string_view device,
                                     std::string_view key) const;
    void set_value(std::string_view driver, std::string_view device, std::string_view key,
                   std::string_view value);
    // Forgets every setting (tests).
    void clear() { m_values.clear(); }

private:
    static std::string make_key(std::string_view driver, std::string_view device, std::string_view key);

    std::map<std::string, std::string> m_values;
};
