// AddChecks.cpp - name choice, checks, conversions, confirmation and commit of an Add.
#include "dataentry/AddChecks.h"

#include "dataentry/CursorRules.h"
#include "dataentry/WsprintfText.h"
#include "fieldtext/DIALOGREC.h"
#include "fieldtext/NumberReader.h"

#include <cmath>
#include <cstdio>

namespace {

constexpr const char* WARNING = "Warning";
constexpr const char* BAD_YEAR = "Bad Starting Year";
constexpr const char* BAD_AMOUNT = "Bad Starting $ Amount";
constexpr const char* BAD_CHANGE = "Bad Annual % Change";
constexpr const char* BAD_YEARS = "Bad Number Years in Effect";

// Both limits are themselves accepted. The range tests are written as !(low <= x && x <= high), so
// a value that compares with nothing (NaN) is refused as well.
constexpr double LARGEST_AMOUNT = 99999.0;
constexpr double LARGEST_CHANGE = 999.0;
constexpr int YEAR_SPAN = 50;

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

bool is_blank(char c) {
    return c == ' ' || c == '\t';
}

char upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Answers a view into the caller's text, which must outlive it. Blanks after the first other
// character stay.
std::string_view without_leading_blanks(std::string_view text) {
    std::size_t k = 0;
    while (k < text.size() && is_blank(text[k])) {
        ++k;
    }
    return text.substr(k);
}

// The text of value rounded to a whole number, halves away from zero.
std::string whole_text(double value) {
    char buffer[400];
    // Rounding -0.3 gives -0.0, which would print as "-0"; adding 0.0 makes it a plain zero. The
    // buffer holds even the largest double, which has 309 digits.
    std::snprintf(buffer, sizeof buffer, "%.0f", std::round(value) + 0.0);
    return buffer;
}

// Whether a text that passed a field's character test is one number, or
// empty (blanks aside), which reads as 0: "1.2.3" and "1-2" are not.
bool one_number_or_empty(std::string_view text) {
    const std::string_view rest = without_leading_blanks(text);
    return rest.empty() || parse_real(rest).has_value();
}

// A warning leaves ok alone, so the Add can still reach its confirmation; refuse below is what
// stops it.
void warn(AddOutcome& out, const char* text) {
    out.messages.push_back({text, WARNING, MB_OK | MB_ICONSTOP});
}

void refuse(AddOutcome& out, const char* text, const char* caption) {
    out.messages.push_back({text, caption, MB_OK | MB_ICONEXCLAMATION});
    out.ok = false;
}

// Picks the name from the field or the combo text and only ever warns. A kind that differs from
// the stored one is reported just for an existing item, and a missing combo text leaves the name
// empty while the other checks go on.
void choose_name(const AddInput& in, AddOutcome& out) {
    out.name.clear();
    if (!add_reads_combo(in.name_field, in.cursor, in.session_count)) {
        out.name = in.name_field;
        if (in.slot_is_income != in.income) {
            warn(out, "Change in Income/Expense detected");
        }
    } else if (!in.combo_text || in.combo_text->empty()) {
        warn(out, in.income ? "No Income Item specified" : "No Expense Item specified");
    } else {
        out.name = *in.combo_text;
    }
    // Combo text can be longer than a slot's name, so the cut is made here, before the
    // confirmation shows the name.
    if (out.name.size() > ITEMSIZE) {
        out.name.resize(ITEMSIZE);
    }
}

// The start year, or an age followed by A.
void check_year(const AddInput& in, AddOutcome& out) {
    std::string& year = out.year;
    bool failed = false;
    std::size_t age_letter = std::string::npos;
    // Needs YEARSIZE digits unless an A comes first: "199" fails at its end, while "65A" stops at
    // the letter with age_letter = 2.
    for (std::size_t i = 0; i < YEARSIZE; ++i) {
        if (i >= year.size()) {
            failed = true; // the end of the text fails like any other character
            break;
        }
        const char c = year[i];
        if (upper(c) == 'A') {
            age_letter = i;
            break;
        }
        if (!is_digit(c)) {
            failed = true;
            break;
        }
    }
    if (failed) {
        refuse(out, "Use 4 digits for year:  Ex. 1995", BAD_YEAR);
    }
    if (age_letter != std::string::npos) {
        if (in.birth_year > 0) {
            // With birth year 1950 and current year 1995 the age is 45, and "65A" becomes 65 - 45
            // + 1995 = "2015". AGE receives the present age of 45, not the typed 65.
            const int age = in.current_year - in.birth_year;
            out.age = static_cast<std::int16_t>(age);
            const int k = read_integer(std::string_view(year).substr(0, age_letter));
            year = std::to_string(k - age + in.current_year);
        } else {
            refuse(out, "To use A (Age) format, BirthYear must be entered first (See Data option)", BAD_YEAR);
        }
    }
    // Skipped after a failed character test, so that one bad text does not bring a second message
    // about its range. A converted age is tested as the calendar year it became.
    if (!failed) {
        const int y = read_integer(year);
        if (y < in.current_year || y > in.current_year + YEAR_SPAN) {
            refuse(out, "Starting Year out of range", BAD_YEAR);
        }
    }
}

// The start amount per month, or a yearly (Y), weekly (W) or quarterly (Q) figure.
void check_amount(AddOutcome& out) {
    std::string& amount = out.amount;
    const std::string_view text = amount;
    // The number of leading blanks, used as an index so that letter_at counts from the start of
    // the whole text and not of the trimmed one.
    const std::size_t start = text.size() - without_leading_blanks(text).size();
    bool failed = false;
    std::size_t letter_at = std::string::npos;
    for (std::size_t i = start; i < text.size(); ++i) {
        const char c = upper(text[i]);
        // The first such letter ends the scan; what follows it is neither checked nor used.
        if (c == 'Y' || c == 'W' || c == 'Q') {
            letter_at = i;
            break;
        }
        if (!is_digit(c) && c != '.') {
            failed = true;
            break;
        }
    }
    // The characters pass, yet they must make one number (before the letter).
    if (!failed && !one_number_or_empty(text.substr(0, letter_at))) {
        failed = true;
    }
    if (failed) {
        refuse(out, "Use digits (optional decimal point)", BAD_AMOUNT);
    }
    if (letter_at != std::string::npos) {
        const char letter = upper(amount[letter_at]);
        const double v = read_real(std::string_view(amount).substr(0, letter_at));
        // "1200Y" gives 100 a month, "300Q" gives 300 * 4 / 12 = 100, and "100W" gives 433.33,
        // stored as "433".
        const double monthly = letter == 'Y' ? v / 12.0 : letter == 'W' ? v * 52.0 / 12.0 : v * 4.0 / 12.0;
        // This replaces the string that text views, so text must not be used from here on.
        amount = whole_text(monthly);
    }
    if (!failed) {
        // The limit applies to the monthly figure: "30000W" becomes 130000 and is refused, though
        // 30000 alone would pass.
        const double a = read_real(amount);
        if (!(a >= 0.0 && a <= LARGEST_AMOUNT)) {
            refuse(out, "Starting Amount out of range", BAD_AMOUNT);
        }
    }
}

// The character test lets signs and points stand anywhere; the one-number test then turns down
// texts such as "1-2". Either failure returns before the range test, so at most one message is
// added.
void check_change(AddOutcome& out) {
    bool failed = false;
    for (const char c : without_leading_blanks(out.change)) {
        if (!is_digit(c) && c != '+' && c != '-' && c != '.') {
            failed = true;
            break;
        }
    }
    if (failed || !one_number_or_empty(out.change)) {
        refuse(out, "Use digits (optional + - .)", BAD_CHANGE);
        return;
    }
    const double c = read_real(out.change);
    if (!(c >= -LARGEST_CHANGE && c <= LARGEST_CHANGE)) {
        refuse(out, "Annual % range is -999 to +999", BAD_CHANGE);
    }
}

// Blanks are refused here, even leading ones, unlike in the amount and the change. An empty text
// passes.
void check_years(AddOutcome& out) {
    for (const char c : out.years) {
        if (!is_digit(c)) {
            refuse(out, "Use digits", BAD_YEARS);
            return;
        }
    }
}

// A field whose text is still the one the dialog showed keeps the stored value.
void keep_what_was_not_changed(const AddInput& in, AddOutcome& out) {
    // The caller makes sure that shown holds a slot. The comparisons use the texts in the input,
    // because those in the outcome may already have been converted.
    const ShownSlot& shown = *in.shown;
    if (shown.year && in.year == *shown.year) {
        out.kept_year = shown.slot.STARTYEAR;
    }
    if (shown.amount && in.amount == *shown.amount) {
        out.kept_amount = shown.slot.STARTAMT;
    }
    if (shown.change && in.change == *shown.change) {
        out.kept_change = shown.slot.PERCHG;
    }
    if (shown.years && in.years == *shown.years) {
        out.kept_years = shown.slot.NUMYEARS;
    }
}

} // namespace

bool starts_new_item(bool new_position, bool name_chosen, bool name_field_as_shown) {
    return new_position || (name_chosen && name_field_as_shown);
}

DataEntryMessage plan_full_message() {
    return {"Plan is full (100 items): no new item can be added", "Data Error", MB_OK | MB_ICONEXCLAMATION};
}

// The dialog asks this to decide whether to fetch the combo text, and choose_name asks it again to
// decide whether to use it. Both must pass the same cursor and count, or a name could be reported
// missing that was never fetched.
bool add_reads_combo(std::string_view name_field, int cursor, int session_count) {
    return name_field.empty() || cursor > session_count;
}

// Works on copies of the input texts, so the conversions reach the confirmation and the commit but
// not the caller's input.
AddOutcome evaluate_add(const AddInput& input) {
    AddOutcome out;
    choose_name(input, out);
    out.year = input.year;
    out.amount = input.amount;
    out.change = input.change;
    out.years = input.years;
    // Set before the four checks, which can only clear it; setting it later would wipe out a
    // refusal.
    out.ok = true;
    check_year(input, out);
    check_amount(out);
    check_change(out);
    check_years(out);
    if (out.ok && input.shown) {
        keep_what_was_not_changed(input, out);
    }
    if (out.ok) {
        out.confirmation.text =
            format_wsprintf(CONFIRMATION_FORMAT, {out.name, out.year, out.amount, out.change, out.years});
        out.confirmation.caption = input.income ? "Income selections are ..." : "Expense selections are ...";
        out.confirmation.style = MB_YESNO;
    }
    return out;
}

// Expects an outcome whose ok is true and that the user has confirmed; nothing is checked again
// here.
int commit_item(WorkingPlan& plan, bool& recal, const AddOutcome& outcome, bool income) {
    const int n = clamp_cursor(plan.CURRECORD);
    // Raising the count takes in every slot up to n, so the dialog first brings a new item back to
    // the first free slot.
    if (n > plan.SESSIONCOUNT) {
        plan.SESSIONCOUNT = static_cast<std::int16_t>(n);
    }
    plan.ISDIRTY = true;
    recal = true;
    QRVREC& slot = plan.DATALIST[static_cast<std::size_t>(n)];
    set_name_text(slot.ITEMNAME, outcome.name);
    // A kept value wins over its text, so an amount shown rounded is not stored rounded. value_or
    // has its argument worked out in either case, so the text is read even when its result is
    // dropped.
    slot.STARTYEAR = outcome.kept_year.value_or(read_integer(outcome.year));
    slot.STARTAMT = outcome.kept_amount.value_or(Real6::from_double(read_real(outcome.amount)));
    slot.PERCHG = outcome.kept_change.value_or(Real6::from_double(read_real(outcome.change)));
    slot.NUMYEARS = outcome.kept_years.value_or(read_integer(outcome.years));
    slot.IN_EXCODE = income ? 1 : 0;
    plan.CURRECORD = cursor_after_commit(n);
    return n;
}
