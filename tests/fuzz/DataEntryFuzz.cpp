// DataEntryFuzz.cpp - fuzz target: the checks of the data-entry dialog's Add
// on any texts within the fields' typing limits (name 16, year 4, amount 6,
// change 5, years 3 characters; the combo box's text of any length), with
// any cursor, plan size, kind and birth year. Every message is one of the
// dialog's own; an Add passes exactly when no check refused; a passed Add
// holds a year, amount, change and years within their ranges, and its commit
// writes just that slot, with those values, keeping the counters within the
// 100 slots. Texts beyond the limits are fed too, for robustness only.
#include "FuzzCheck.h"

#include "dataentry/AddChecks.h"
#include "fieldtext/NumberReader.h"
#include "plan/WorkingPlan.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// Turns raw bytes into an AddInput, runs evaluate_add on it and holds the outcome against rules
// stated here independently. The first six bytes set flags and numbers, and the rest is split at
// newlines into the texts. Each input is checked twice, first with the texts cut to the typing
// limits and then whole. When the Add passes, commit_item is run on a freshly filled plan, which
// is then compared with a copy taken just before.
struct Known {
    const char* text;
    const char* caption;
    UINT style;
};

// The style decides the outcome: a message with this one must block the Add, while one with the
// WARNING style must let it pass.
constexpr UINT REFUSAL = MB_OK | MB_ICONEXCLAMATION;
constexpr UINT WARNING = MB_OK | MB_ICONSTOP;

constexpr Known KNOWN_MESSAGES[] = {
    {"Change in Income/Expense detected", "Warning", WARNING},
    {"No Income Item specified", "Warning", WARNING},
    {"No Expense Item specified", "Warning", WARNING},
    {"Use 4 digits for year:  Ex. 1995", "Bad Starting Year", REFUSAL},
    {"To use A (Age) format, BirthYear must be entered first (See Data option)", "Bad Starting Year",
     REFUSAL},
    {"Starting Year out of range", "Bad Starting Year", REFUSAL},
    {"Use digits (optional decimal point)", "Bad Starting $ Amount", REFUSAL},
    {"Starting Amount out of range", "Bad Starting $ Amount", REFUSAL},
    {"Use digits (optional + - .)", "Bad Annual % Change", REFUSAL},
    {"Annual % range is -999 to +999", "Bad Annual % Change", REFUSAL},
    {"Use digits", "Bad Number Years in Effect", REFUSAL},
};

// Matches on text and caption but not on style, so that the caller can report a known message with
// the wrong style as a failure of its own.
const Known* find_known(const DataEntryMessage& message) {
    for (const Known& known : KNOWN_MESSAGES) {
        if (message.text == known.text && message.caption == known.caption) {
            return &known;
        }
    }
    return nullptr;
}

// Splits the input into fields at '\n' bytes.
std::vector<std::string_view> fields_of(std::string_view text, std::size_t count) {
    std::vector<std::string_view> fields;
    // Stops one field short of count, so the last field keeps any further newlines: "a\nb\nc" with
    // count 2 gives "a" and "b\nc".
    while (fields.size() + 1 < count) {
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos) {
            break;
        }
        fields.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    fields.push_back(text);
    // Pads with empty views when the input has too few newlines, so callers can index every field
    // up to count.
    fields.resize(count);
    return fields;
}

std::string cut(std::string_view text, std::size_t limit) {
    return std::string(text.substr(0, limit));
}

bool all_digits(std::string_view text) {
    // True for an empty text too, so a passed Add may have its years left blank; read_integer then
    // gives 0.
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

void check_add(const AddInput& input, bool within_limits) {
    const AddOutcome outcome = evaluate_add(input);
    // Holds in the run with uncut texts as well, so evaluate_add itself must limit the name.
    FUZZ_CHECK(outcome.name.size() <= 16, "a name longer than 16 characters");

    bool refused = false;
    for (const DataEntryMessage& message : outcome.messages) {
        const Known* known = find_known(message);
        FUZZ_CHECK(known != nullptr, "a message that is not one of the data-entry dialog's");
        FUZZ_CHECK(message.style == known->style, "a message with other buttons or icon than its own");
        refused = refused || known->style == REFUSAL;
    }
    FUZZ_CHECK(outcome.ok == !refused, "an Add that passes with a refusal, or fails without one");
    if (!outcome.ok) {
        return;
    }

    // A passed Add holds values within their ranges.
    const std::optional<std::int16_t> year = parse_integer(outcome.year);
    // Both ends are allowed: with a current year of 1995, 1995 to 2045 pass. The year must parse
    // as a plain number here, even if it was typed in the Age format.
    FUZZ_CHECK(year && *year >= input.current_year && *year <= input.current_year + 50,
               "a passed Add with a start year out of range");
    const double amount = read_real(outcome.amount);
    // read_real gives 0 for a text it refuses, so this checks the value that will be stored, not
    // the form of the text.
    FUZZ_CHECK(amount >= 0.0 && amount <= 99999.0, "a passed Add with an amount out of range");
    const double change = read_real(outcome.change);
    FUZZ_CHECK(change >= -999.0 && change <= 999.0, "a passed Add with a change out of range");
    FUZZ_CHECK(all_digits(outcome.years), "a passed Add with years that are not digits");
    if (within_limits) {
        FUZZ_CHECK(outcome.years.size() <= 3, "years in effect longer than the field");
    }
    FUZZ_CHECK(outcome.confirmation.caption ==
                   (input.income ? "Income selections are ..." : "Expense selections are ..."),
               "the confirmation's caption is not the kind's");
    // Only the button bits are compared; the icon and default button are left open.
    FUZZ_CHECK((outcome.confirmation.style & MB_TYPEMASK) == MB_YESNO,
               "the confirmation is not a Yes/No box");

    // The commit writes just slot CURRECORD.
    static WorkingPlan plan;
    // Both plans are static and keep their contents between inputs, so whatever the checks rely on
    // has to be set again on each call.
    static WorkingPlan before;
    for (std::size_t k = 0; k < plan.DATALIST.size(); ++k) {
        // Gives neighbouring slots different bytes (slot 1 holds 0x31, slot 2 0x32, and the
        // pattern repeats after 32), so a stray write or a copy from the next slot shows up.
        std::memset(&plan.DATALIST[k], static_cast<int>(0x30 + k % 32), sizeof(QRVREC));
    }
    plan.SESSIONCOUNT = static_cast<std::int16_t>(input.session_count);
    plan.CURRECORD = static_cast<std::int16_t>(input.cursor);
    // ISDIRTY and recal both start false, so finding them true afterwards proves that the commit
    // set them.
    plan.ISDIRTY = false;
    before = plan;
    bool recal = false;
    const int n = commit_item(plan, recal, outcome, input.income);
    FUZZ_CHECK(n >= 1 && n <= MAXFILESIZE, "a commit outside the 100 slots");
    FUZZ_CHECK(n == input.cursor, "a commit into another slot than CURRECORD");
    // Filling a slot past the end raises the count, and overwriting an earlier one leaves it: with
    // a count of 5, slot 7 gives 7 and slot 3 gives 5.
    FUZZ_CHECK(plan.SESSIONCOUNT == std::max(input.session_count, n),
               "SESSIONCOUNT is not the larger of it and the slot");
    FUZZ_CHECK(plan.CURRECORD >= 1 && plan.CURRECORD <= MAXFILESIZE, "CURRECORD left the 100 slots");
    // After the last slot the cursor stays where it is instead of moving past the end.
    FUZZ_CHECK(plan.CURRECORD == std::min(n + 1, MAXFILESIZE), "the cursor did not move to the next slot");
    FUZZ_CHECK(plan.ISDIRTY && recal, "a commit that marks nothing changed");
    for (std::size_t k = 0; k < plan.DATALIST.size(); ++k) {
        // The loop starts at 0, so the entry below the first usable slot must stay untouched too.
        if (k != static_cast<std::size_t>(n)) {
            FUZZ_CHECK(std::memcmp(&plan.DATALIST[k], &before.DATALIST[k], sizeof(QRVREC)) == 0,
                       "a commit wrote another slot");
        }
    }
    const QRVREC& slot = plan.DATALIST[static_cast<std::size_t>(n)];
    // The input may contain null bytes, and the stored name is expected to end at the first one.
    // Without any, find returns npos and the whole name is compared.
    const std::string_view stored_name = std::string_view(outcome.name).substr(0, outcome.name.find('\0'));
    FUZZ_CHECK(name_text(slot.ITEMNAME) == stored_name, "the stored name is not the Add's");
    FUZZ_CHECK(slot.STARTYEAR == *year, "the stored start year is not the Add's");
    // The expected value goes through the same conversion, so precision lost in Real6 does not
    // count as a difference.
    FUZZ_CHECK(slot.STARTAMT == Real6::from_double(amount), "the stored amount is not the Add's");
    FUZZ_CHECK(slot.PERCHG == Real6::from_double(change), "the stored change is not the Add's");
    FUZZ_CHECK(slot.NUMYEARS == read_integer(outcome.years), "the stored years are not the Add's");
    FUZZ_CHECK(slot.IN_EXCODE == (input.income ? 1 : 0), "the stored kind is not the Add's");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Six bytes are needed for the settings; with exactly six, all the texts are empty.
    if (size < 6) {
        return 0;
    }
    AddInput input;
    input.income = (data[0] & 1) != 0;
    input.slot_is_income = (data[0] & 2) != 0;
    const bool combo_given = (data[0] & 4) != 0;
    // Yields 1 to MAXFILESIZE, never 0, because slots are counted from 1. The session count below
    // may be 0, for an empty plan.
    input.cursor = 1 + data[1] % MAXFILESIZE;
    input.session_count = data[2] % (MAXFILESIZE + 1);
    // Low byte first, covering the whole 16-bit range, so negative and absurd birth years occur
    // too: 0xFF 0xFF gives -1.
    input.birth_year = static_cast<std::int16_t>(data[3] | (data[4] << 8));
    input.current_year = static_cast<std::int16_t>(1900 + data[5] % 200);

    const std::string_view text(reinterpret_cast<const char*>(data + 6), size - 6);
    const std::vector<std::string_view> fields = fields_of(text, 6);

    // Texts as the fields hand them over, within their typing limits.
    input.name_field = cut(fields[0], 16);
    // Without the flag combo_text is left as it was constructed, which keeps "no combo text"
    // distinct from an empty one.
    if (combo_given) {
        input.combo_text = std::string(fields[1]);
    }
    input.year = cut(fields[2], 4);
    input.amount = cut(fields[3], 6);
    input.change = cut(fields[4], 5);
    input.years = cut(fields[5], 3);
    check_add(input, true);

    // The same texts whole, whatever their length.
    input.name_field = std::string(fields[0]);
    input.year = std::string(fields[2]);
    input.amount = std::string(fields[3]);
    input.change = std::string(fields[4]);
    input.years = std::string(fields[5]);
    // Only the texts differ from the first run; false drops just the check on the length of the
    // years.
    check_add(input, false);
    return 0;
}
