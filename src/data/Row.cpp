/*
 * Turns the text of a table's cells into numbers and parts, and reports what does not fit. Row
 * hands out cells that know their table, line and column; the parts split from a cell keep that
 * position, so a failure deep in a nested entry still names the cell it came from.
 */
#include "data/Row.h"

#include "engine/core/Failure.h"

namespace kelvarin {

int Cell::Int() const {
    const auto number = ParseNumber<int>(_text);
    if (!number) Fail("a whole number");
    return *number;
}

int Cell::IntBetween(int min, int max) const {
    const int number = Int();
    if (number < min || number > max) Fail(fmt::format("a number from {} to {}", min, max));
    return number;
}

Parts Cell::Split(char separator) const {
    return {*this, separator};
}

void Cell::Fail(std::string_view expected) const {
    // Lines and columns are counted from 1 here, as a spreadsheet does.
    throw Failure("Datas/Csv/{}.csv, line {}, column {}: expected {}, not \"{}\"", _table, _line, _column + 1, expected,
                  Trim(_text));
}

Cell Parts::operator[](size_t index) const {
    // The whole cell fails here rather than a part, so the message quotes all of its text.
    if (index >= _parts.size()) _whole.Fail(fmt::format("at least {} parts between \"{}\"", index + 1, _separator));
    return _whole.With(_parts[index]);
}

void Row::ForEach(std::string_view table, const std::function<void(const Row&)>& read) {
    for (const CsvRow& row : GameUtils::LoadCsv(table)) read(Row(table, row));
}

Cell Row::operator[](size_t column) const {
    if (column < _row.fields.size()) return {_table, _row.line, column, _row.fields[column]};
    // A row of 3 fields asked for column 5 is reported at column 4, the first one missing, as
    // needing at least 6 columns.
    const Cell missing(_table, _row.line, _row.fields.size(), "");
    missing.Fail(fmt::format("at least {} columns", column + 1));
}

}  // namespace kelvarin
