// PrinterProfileFuzz.cpp - fuzz target: the printing module's profile
// splitters. GETITEM on any text; then any text as the profile, read by
// GETCURRENTPRINTER, GETPRINTERTYPES and GETPRINTER; and ADDPRINTERNAMES on
// any bytes. The answers are compared with the comma rules: items in order,
// a comma never part of one, and after an empty item or the last one every
// further item empty; values and the list of names read whole, however
// long. Last, the printer part of the profile as it is filled from the
// system's queue names, read back through the printing module.
#include "FuzzCheck.h"

#include "platform/kernel/Profile.h"
#include "platform/print/SystemPrinters.h"
#include "printing/WINPRINT.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The items that GETITEM answers, call after call, for a text.
std::vector<std::string> expected_items(std::string_view text, std::size_t calls) {
    std::vector<std::string> items;
    bool stuck = false;
    std::size_t start = 0;
    for (std::size_t call = 0; call < calls; ++call) {
        if (stuck) {
            items.emplace_back();
            continue;
        }
        const std::size_t comma = text.find(',', start);
        const std::size_t end = comma == std::string_view::npos ? text.size() : comma;
        std::string item(text.substr(start, end - start));
        if (!item.empty() && comma != std::string_view::npos) {
            start = comma + 1;
        } else {
            stuck = true;
        }
        items.push_back(std::move(item));
    }
    return items;
}

// A profile value as it is read: whole, up to its first zero byte.
std::string as_read(std::string_view value) {
    return std::string(value.substr(0, value.find('\0')));
}

void check_getitem(std::string_view text) {
    std::vector<char> buffer(text.begin(), text.end());
    buffer.push_back('\0');
    const std::string_view content(buffer.data()); // up to the first zero byte
    const std::vector<std::string> expected = expected_items(content, 5);
    char* cursor = buffer.data();
    for (std::size_t call = 0; call < expected.size(); ++call) {
        const std::string item = GETITEM(cursor);
        FUZZ_CHECK(cursor >= buffer.data() && cursor < buffer.data() + buffer.size(),
                   "the cursor left the text");
        FUZZ_CHECK(item.find(',') == std::string::npos, "an item holds a comma");
        FUZZ_CHECK(item == expected[call], "GETITEM answered another item than the comma rules give");
    }
}

void check_profile(std::string_view text) {
    text = text.substr(0, text.find('\0'));
    Profile& profile = Profile::instance();
    if (!profile.set_text(text).ok()) {
        return;
    }

    std::string driver, printer_type, port;
    GETCURRENTPRINTER(driver, printer_type, port);
    const std::vector<std::string> device =
        expected_items(as_read(profile.value("windows", "device").value_or(",,")), 3);
    FUZZ_CHECK(printer_type == device[0], "GETCURRENTPRINTER: another printer type than the profile's");
    FUZZ_CHECK(driver == device[1], "GETCURRENTPRINTER: another driver than the profile's");
    FUZZ_CHECK(port == device[2], "GETCURRENTPRINTER: another port than the profile's");

    PSTRCOLLECTION types = nullptr;
    GETPRINTERTYPES(types);
    FUZZ_CHECK(types != nullptr, "GETPRINTERTYPES gave no collection");
    const std::vector<std::string> keys = profile.keys("devices");
    for (int i = 0; i < types->COUNT(); ++i) {
        const std::string name = types->AT(i);
        FUZZ_CHECK(!name.empty(), "an empty printer name offered");
        if (i > 0) {
            FUZZ_CHECK(std::strcmp(types->AT(i - 1), name.c_str()) < 0,
                       "the printer names are not in order, once each");
        }
        const bool listed = std::find(keys.begin(), keys.end(), name) != keys.end();
        FUZZ_CHECK(listed, "a printer name offered that is not in section devices");
    }
    for (const std::string& key : keys) {
        FUZZ_CHECK(types->INDEXOF(key.c_str()) >= 0, "an installed printer is not offered");
    }
    delete types;

    for (const std::string& key : keys) {
        GETPRINTER(key.c_str(), driver, port);
        const std::vector<std::string> entry = expected_items(as_read(*profile.value("devices", key)), 2);
        FUZZ_CHECK(driver == entry[0] && port == entry[1],
                   "GETPRINTER: another driver or port than the profile's");
    }
    GETPRINTER("a printer that no profile lists", driver, port);
    FUZZ_CHECK(profile.value("devices", "a printer that no profile lists") ||
                   (driver.empty() && port.empty()),
               "an unknown printer has a driver or a port");
}

void check_names(std::string_view bytes) {
    std::vector<char> names(bytes.begin(), bytes.end()); // exactly the bytes: a read past them is seen
    TSTRCOLLECTION collection;
    ADDPRINTERNAMES(collection, names.data(), static_cast<int>(names.size()));
    std::vector<std::string> expected;
    std::size_t at = 0;
    while (at < bytes.size() && bytes[at] != '\0') {
        const std::size_t end = std::min(bytes.find('\0', at), bytes.size());
        expected.emplace_back(bytes.substr(at, end - at));
        at = end + 1;
    }
    std::sort(expected.begin(), expected.end());
    expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
    FUZZ_CHECK(collection.COUNT() == static_cast<int>(expected.size()),
               "ADDPRINTERNAMES kept another number of names");
    for (int i = 0; i < collection.COUNT(); ++i) {
        FUZZ_CHECK(std::string_view(collection.AT(i)) == expected[static_cast<std::size_t>(i)],
                   "ADDPRINTERNAMES kept another name");
    }
}

// The printer part of the profile as it is filled from the system's queue
// names (any bytes, any lengths: a byte of length, then the name, the low bit
// of the length byte marking the default queue). Whatever the names, the
// printers offered are the PDF printer and queues given, each read back with
// its own driver and port, and the current printer is one of them.
void check_queues(std::string_view bytes) {
    std::vector<SystemPrinter> queues;
    std::size_t at = 0;
    while (at < bytes.size()) {
        const auto head = static_cast<unsigned char>(bytes[at++]);
        const std::size_t length = std::min<std::size_t>(head >> 1U, bytes.size() - at);
        queues.push_back(SystemPrinter{std::string(bytes.substr(at, length)), (head & 1U) != 0});
        at += length;
    }
    Profile::instance().clear();
    FillPrinterProfile(queues);

    // The queue shown under a name: the first whose Windows-1252 form it is.
    auto queue_shown_as = [&queues](const std::string& name) -> const SystemPrinter* {
        for (const SystemPrinter& queue : queues) {
            if (PrinterDisplayName(queue.name) == name) {
                return &queue;
            }
        }
        return nullptr;
    };
    PSTRCOLLECTION types = nullptr;
    GETPRINTERTYPES(types);
    FUZZ_CHECK(types != nullptr, "GETPRINTERTYPES gave no collection");
    FUZZ_CHECK(types->INDEXOF(PDF_PRINTER_NAME) >= 0, "the PDF printer is not offered");
    for (int i = 0; i < types->COUNT(); ++i) {
        const std::string name = types->AT(i);
        std::string driver, port;
        GETPRINTER(name.c_str(), driver, port);
        if (name == PDF_PRINTER_NAME) {
            FUZZ_CHECK(driver == "PDF" && port == "FILE:",
                       "the PDF printer reads back another driver or port");
            continue;
        }
        const SystemPrinter* queue = queue_shown_as(name);
        FUZZ_CHECK(queue != nullptr, "a printer offered that is no queue of the system");
        FUZZ_CHECK(driver == "CUPS", "a queue reads back another driver");
        FUZZ_CHECK(QueueOfPrinter(name.c_str(), port.c_str()) == queue->name,
                   "a queue's entry does not lead back to the queue");
    }
    std::string driver, printer_type, port;
    GETCURRENTPRINTER(driver, printer_type, port);
    FUZZ_CHECK(types->INDEXOF(printer_type.c_str()) >= 0, "the current printer is not among those offered");
    std::string listed_driver, listed_port;
    GETPRINTER(printer_type.c_str(), listed_driver, listed_port);
    FUZZ_CHECK(driver == listed_driver && port == listed_port,
               "the current printer has another driver or port than its entry");
    const bool default_given = std::any_of(queues.begin(), queues.end(), [&](const SystemPrinter& queue) {
        return queue.is_default && types->INDEXOF(PrinterDisplayName(queue.name).c_str()) >= 0;
    });
    FUZZ_CHECK(default_given || printer_type == PDF_PRINTER_NAME,
               "without a usable default queue the PDF printer is not the current one");
    delete types;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    check_getitem(text.substr(0, 200));
    check_profile(text);
    check_names(text);
    check_queues(text);
    return 0;
}
