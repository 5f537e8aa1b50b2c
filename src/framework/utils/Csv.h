#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kelvarin {

/// One line of a content table, cut at its commas.
struct CsvRow {
    /// From 1, so that a bad cell can be pointed at.
    int line;
    std::vector<std::string> fields;
};

namespace GameUtils {

/// The rows of the table "Datas/Csv/NAME.csv" after its header. There is no quoting and no trimming, and a line without
/// a comma is no row. Throws when there is no such table.
std::vector<CsvRow> LoadCsv(std::string_view fileName);

}  // namespace GameUtils
}  // namespace kelvarin
