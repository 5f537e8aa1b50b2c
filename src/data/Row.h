#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/Enums.h"
#include "engine/core/Strings.h"
#include "framework/utils/Csv.h"

namespace kelvarin {

class Parts;

/// One cell of a content table, or one part of a cell. A read that the text does not fit throws, with the file, the
/// line, the column and what was expected.
class Cell {
public:
    bool IsEmpty() const { return Trim(_text).empty(); }
    std::string Text() const { return std::string(_text); }
    int Int() const;
    int IntBetween(int min, int max) const;
    /// The tables hold no fractions: 150 stands for 1.5.
    float Hundredths() const { return static_cast<float>(Int()) / 100; }
    bool Flag() const { return Int() == 1; }

    template <class E>
    E Enum() const {
        static_assert(enumCount<E> > 0);
        return static_cast<E>(IntBetween(0, static_cast<int>(enumCount<E>) - 1));
    }

    /// For fields that have fixed places.
    Parts Split(char separator) const;

    /// What `read` makes of each entry. An empty cell has none.
    template <class Read>
    auto List(char separator, Read read) const {
        std::vector<std::invoke_result_t<Read, Cell>> entries;
        if (IsEmpty()) return entries;
        for (const std::string_view entry : kelvarin::Split(_text, separator))
            entries.push_back(std::invoke(read, With(entry)));
        return entries;
    }
    std::vector<int> Ints(char separator) const { return List(separator, &Cell::Int); }

    [[noreturn]] void Fail(std::string_view expected) const;

private:
    friend class Parts;
    friend class Row;

    Cell(std::string_view table, int line, size_t column, std::string_view text)
        : _table(table), _line(line), _column(column), _text(text) {}

    Cell With(std::string_view part) const { return {_table, _line, _column, part}; }

    std::string_view _table;
    int _line;
    size_t _column;
    std::string_view _text;
};

/// The pieces of a cell between its separators.
class Parts {
public:
    Parts(const Cell& whole, char separator)
        : _whole(whole), _separator(separator), _parts(Split(whole._text, separator)) {}

    Cell operator[](size_t index) const;

private:
    Cell _whole;
    char _separator;
    std::vector<std::string_view> _parts;
};

/// One line of a content table, with its columns counted from 0.
class Row {
public:
    /// Calls `read` for each row of "Datas/Csv/NAME.csv". Cells are good only during the call.
    static void ForEach(std::string_view table, const std::function<void(const Row&)>& read);

    Cell operator[](size_t column) const;

private:
    Row(std::string_view table, const CsvRow& row) : _table(table), _row(row) {}

    std::string_view _table;
    const CsvRow& _row;
};

}  // namespace kelvarin
