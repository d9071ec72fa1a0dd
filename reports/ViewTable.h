// ViewTable.h - the figures of a view as rows of cells, for the clipboard and
// for files a spreadsheet reads. Texts are Windows-1252, as everywhere in the
// program.
#pragma once

#include "reports/ViewState.h"

#include <string>
#include <vector>

using TableRows = std::vector<std::vector<std::string>>;

// What the view shows, cell by cell: for Reports 3 and 4 the ages, the years
// and each row of the table in whole dollars as shown; for Report 1 the thirty
// years with the incomes and expenses charted; for Report 2 the ten years with
// the net monthly amount; for the lists their columns, one row per item.
// Nothing for no view or a report without a projection.
[[nodiscard]] TableRows shown_view_rows(View view);

// The projection behind the reports: a header row of the thirty years, then
// one row per item (deleted ones left out) and one per total and the net, each
// amount in full precision.
[[nodiscard]] TableRows projection_rows();

// A list's columns, one row per item, amounts in full precision.
[[nodiscard]] TableRows list_rows(View list);

// Rows joined with tabs and line ends ("\n"), each row ended.
[[nodiscard]] std::string tab_separated(const TableRows& rows);
// Rows as comma-separated values: a cell with a comma, a quote or a line end
// is quoted, its quotes doubled; each row ends with "\r\n".
[[nodiscard]] std::string comma_separated(const TableRows& rows);
// The shortest text that reads back as the same double.
[[nodiscard]] std::string exact_number(double value);
