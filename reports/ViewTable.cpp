// ViewTable.cpp - the rows of each view, taken from the same plan and
// projection the painter draws.
#include "reports/ViewTable.h"

#include "plan/DeleteMarker.h"
#include "plan/WorkingPlan.h"
#include "projection/ProjectionResults.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace {

// Whole dollars as the reports show them: rounded, halves away from zero.
std::string whole_dollars(double value) {
    const double rounded = std::round(value);
    // NaN and infinities have no whole-dollar form and go to exact_number, which spells them out.
    if (!std::isfinite(rounded)) {
        return exact_number(value);
    }
    char text[32];
    // Rounding -0.4 gives negative zero, which equals 0 and is replaced by plain 0.0, so the cell
    // reads "0" and not "-0"; -2.5 reads "-3".
    std::snprintf(text, sizeof text, "%.0f", rounded == 0 ? 0.0 : rounded);
    return text;
}

// Two decimals, as the lists show a yearly change.
std::string cents(double value) {
    char text[48];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

std::string item_name(const QRVREC& item) {
    return std::string(name_text(item.ITEMNAME));
}

// Slots count from 1 to this answer. The cap keeps the loops over DATALIST and B within
// MAXFILESIZE when SESSIONCOUNT is larger.
int slots_in_use() {
    const int count = working_plan().SESSIONCOUNT;
    return count < MAXFILESIZE ? count : MAXFILESIZE;
}

// Tests only the kind, not deletion, so item_rows also keeps a slot marked deleted. A view other
// than the two single-kind lists shows both kinds.
bool shows_item(View list, const QRVREC& item) {
    const bool income = item.IN_EXCODE != 0;
    return !((list == View::ListIncomes && !income) || (list == View::ListExpenses && income));
}

TableRows table_report_rows(bool incomes) {
    const ProjectionResults& r = projection_results();
    const WorkingPlan& plan = working_plan();
    // The ten columns read first to first + 9. A KBEGIN above SPAN_YEARS - 10 would run past the
    // end of the span, so it falls back to 0, as a negative one does.
    const int first = r.KBEGIN >= 0 && r.KBEGIN <= SPAN_YEARS - 10 ? r.KBEGIN : 0;
    TableRows rows;
    std::vector<std::string> ages{"Age"};
    std::vector<std::string> years{"Year"};
    for (int c = 0; c < 10; ++c) {
        ages.push_back(std::to_string(r.AGERPT10 + c));
        years.push_back(std::to_string(r.YRS10 + c));
    }
    rows.push_back(std::move(ages));
    rows.push_back(std::move(years));
    // A caption row of one cell; the other rows have eleven, so code that reads the table must not
    // assume equal lengths.
    rows.push_back({incomes ? "Incomes:" : "Expenses:"});
    const auto add = [&](std::string label, const YearRow& values) {
        std::vector<std::string> row{std::move(label)};
        for (int c = 0; c < 10; ++c) {
            row.push_back(
                whole_dollars(values[static_cast<std::size_t>(first) + static_cast<std::size_t>(c)]));
        }
        rows.push_back(std::move(row));
    };
    for (int k = 1; k <= slots_in_use(); ++k) {
        const QRVREC& item = plan.DATALIST[k];
        if ((item.IN_EXCODE != 0) != incomes || is_deleted_exact(item)) {
            continue;
        }
        // B is indexed by slot number, not by output row, so skipped items do not shift the
        // amounts.
        add(item_name(item), r.B[static_cast<std::size_t>(k)]);
    }
    add(incomes ? "Total Income:" : "Total Expenses:", incomes ? r.INSUM : r.EXSUM);
    add(incomes ? "Total Expenses:" : "Total Incomes:", incomes ? r.EXSUM : r.INSUM);
    add("Net Monthly Amt:", r.DIFF);
    return rows;
}

TableRows chart_rows(bool thirty_years) {
    const ProjectionResults& r = projection_results();
    // Thirty years start at index 0 and count from the plan's YRS and AGERPT; ten years start at
    // KBEGIN and count from YRS10 and AGERPT10. Index and labels must be switched together, or
    // years would stand beside the wrong amounts.
    const int first = thirty_years ? 0 : (r.KBEGIN >= 0 && r.KBEGIN <= SPAN_YEARS - 10 ? r.KBEGIN : 0);
    const int count = thirty_years ? SPAN_YEARS : 10;
    const int year0 = thirty_years ? working_plan().YRS : r.YRS10;
    const int age0 = thirty_years ? r.AGERPT : r.AGERPT10;
    TableRows rows;
    if (thirty_years) {
        rows.push_back({"Year", "Age", "Incomes", "Expenses"});
    } else {
        rows.push_back({"Year", "Age", "Net Monthly Amt"});
    }
    for (int c = 0; c < count; ++c) {
        const auto j = static_cast<std::size_t>(first) + static_cast<std::size_t>(c);
        std::vector<std::string> row{std::to_string(year0 + c), std::to_string(age0 + c)};
        if (thirty_years) {
            row.push_back(whole_dollars(r.INSUM[j]));
            row.push_back(whole_dollars(r.EXSUM[j]));
        } else {
            row.push_back(whole_dollars(r.DIFF[j]));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<std::string> list_heading(View list) {
    const char* item = list == View::ListIncomes    ? "Income Item"
                       : list == View::ListExpenses ? "Expense Item"
                                                    : "Income/Exp. Item";
    std::vector<std::string> heading{"Record",      item,       "Start Year",
                                     "Start Amt $", "% Change", "Years in Effect"};
    // Matches the seventh cell that item_rows adds under the same condition.
    if (list == View::ListAll) {
        heading.emplace_back("Expense");
    }
    return heading;
}

TableRows item_rows(View list, bool exact) {
    const WorkingPlan& plan = working_plan();
    TableRows rows{list_heading(list)};
    for (int k = 1; k <= slots_in_use(); ++k) {
        const QRVREC& item = plan.DATALIST[k];
        if (!shows_item(list, item)) {
            continue;
        }
        const double amount = item.STARTAMT.to_double();
        const double change = item.PERCHG.to_double();
        // The record number is the slot in the plan, so a filtered list can have gaps: incomes in
        // slots 1 and 4 are numbered 1 and 4.
        std::vector<std::string> row{std::to_string(k),
                                     item_name(item),
                                     std::to_string(item.STARTYEAR),
                                     exact ? exact_number(amount) : whole_dollars(amount),
                                     exact ? exact_number(change) : cents(change),
                                     std::to_string(item.NUMYEARS)};
        if (list == View::ListAll) {
            row.emplace_back(item.IN_EXCODE != 0 ? "" : "*");
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

bool is_list(View view) {
    return view == View::ListIncomes || view == View::ListExpenses || view == View::ListAll;
}

} // namespace

// std::to_chars gives the shortest digits that read back as the same double, with a decimal point
// whatever the locale: 0.1 gives "0.1".
std::string exact_number(double value) {
    if (value == 0) {
        return "0"; // no negative zero in a cell
    }
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value);
    // No terminator is written, so the string's end comes from result.ptr.
    return std::string(text, result.ptr);
}

// Lists need only the plan and are answered before the CALCULATIONDONE test; the four reports read
// the projection and give no rows until that flag is positive. View::Nothing gives none either.
TableRows shown_view_rows(View view) {
    if (is_list(view)) {
        return item_rows(view, false);
    }
    if (projection_results().CALCULATIONDONE <= 0) {
        return {};
    }
    switch (view) {
    case View::Report1:
        return chart_rows(true);
    case View::Report2:
        return chart_rows(false);
    case View::Report3:
        return table_report_rows(true);
    case View::Report4:
        return table_report_rows(false);
    default:
        return {};
    }
}

// Takes the items not deleted, incomes and expenses together in slot order, over the whole span
// and unrounded. The header's years count up from the plan's YRS, SPAN_YEARS of them after the
// "Item" cell.
TableRows projection_rows() {
    const ProjectionResults& r = projection_results();
    const WorkingPlan& plan = working_plan();
    TableRows rows;
    std::vector<std::string> header{"Item"};
    for (int j = 0; j < SPAN_YEARS; ++j) {
        header.push_back(std::to_string(plan.YRS + j));
    }
    rows.push_back(std::move(header));
    const auto add = [&](std::string label, const YearRow& values) {
        std::vector<std::string> row{std::move(label)};
        for (double v : values) {
            row.push_back(exact_number(v));
        }
        rows.push_back(std::move(row));
    };
    for (int k = 1; k <= slots_in_use(); ++k) {
        const QRVREC& item = plan.DATALIST[k];
        if (!is_deleted_exact(item)) {
            add(item_name(item), r.B[static_cast<std::size_t>(k)]);
        }
    }
    add("Total Income", r.INSUM);
    add("Total Expenses", r.EXSUM);
    add("Net Monthly Amt", r.DIFF);
    return rows;
}

TableRows list_rows(View list) {
    return item_rows(list, true);
}

// A tab or line break inside a cell becomes a blank, since it would otherwise start a new column
// or row. The last row ends in a line feed too.
std::string tab_separated(const TableRows& rows) {
    std::string out;
    for (const auto& row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i > 0) {
                out += '\t';
            }
            for (char c : row[i]) {
                out += c == '\t' || c == '\n' || c == '\r' ? ' ' : c;
            }
        }
        out += '\n';
    }
    return out;
}

// A cell is quoted only when it holds a comma, a quote or a line break, and its own quotes are
// doubled: 5" pipe becomes "5"" pipe". An empty cell leaves nothing between its commas. Rows end
// in CR LF, the last one too.
std::string comma_separated(const TableRows& rows) {
    std::string out;
    for (const auto& row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i > 0) {
                out += ',';
            }
            const std::string& cell = row[i];
            if (cell.find_first_of(",\"\r\n") == std::string::npos) {
                out += cell;
                continue;
            }
            out += '"';
            for (char c : cell) {
                if (c == '"') {
                    out += '"';
                }
                out += c;
            }
            out += '"';
        }
        out += "\r\n";
    }
    return out;
}
