// SlotTexts.cpp - the texts that show one slot in the data-entry dialog.
#include "dataentry/SlotTexts.h"

#include "fieldtext/NumberFormat.h"

#include <algorithm>
#include <cstring>

namespace {

// Copies at most N - 1 characters, so the terminator has room even when the text is cut. N comes
// from the array itself.
template <std::size_t N> void copy_cut(char (&field)[N], const std::string& text) {
    const std::size_t n = std::min(text.size(), N - 1);
    std::memcpy(field, text.data(), n);
    field[n] = '\0';
}

} // namespace

// A minus sign takes room too: -1234 needs five characters and is marked as overflow in a room of
// four.
std::string whole_number_text(long value, std::size_t room) {
    std::string text = std::to_string(value);
    return text.size() > room ? overflow_mark(room) : text;
}

std::string amount_text(double amount) {
    return fit_field(format_whole(amount, AMOUNTSIZE), AMOUNTSIZE, AMOUNTSIZE);
}

// With a field of 5, 1234.5 becomes "1234.50" and is cut to "1234.", while 123456 has its point at
// position 6 and turns into the overflow mark.
std::string change_text(double change) {
    std::string text = format_cents(change, 4);
    // The whole part must fit; the decimals may be cut.
    const std::size_t point = text.find('.');
    if (point == std::string::npos || point > PERCENTSIZE) {
        return overflow_mark(PERCENTSIZE);
    }
    // The minimum matters: resizing a shorter text up to the field would append null characters.
    text.resize(std::min(text.size(), PERCENTSIZE));
    return text;
}

const char* kind_letter(const QRVREC& slot) {
    return slot.IN_EXCODE != 0 ? "I" : "E";
}

void format_slot_record(DIALOGREC& record, const QRVREC& slot, int record_number, int session_count) {
    copy_cut(record.RCLINE, whole_number_text(record_number, RCLINESIZE));
    // The room is taken from the array, less its terminator.
    copy_cut(record.MRLINE, whole_number_text(session_count, sizeof record.MRLINE - 1));
    copy_cut(record.EYLINE, whole_number_text(slot.STARTYEAR, YEARSIZE));
    copy_cut(record.SALINE, amount_text(slot.STARTAMT.to_double()));
    copy_cut(record.ACLINE, change_text(slot.PERCHG.to_double()));
    copy_cut(record.NYLINE, whole_number_text(slot.NUMYEARS, YEARSINEFFSIZE));
}
