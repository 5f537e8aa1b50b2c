/*
 * Cuts a table's text into lines, and each line into fields.
 */
#include "framework/utils/Csv.h"

#include <fmt/format.h>

#include "engine/assets/Assets.h"
#include "engine/core/Strings.h"

namespace kelvarin::GameUtils {

std::vector<CsvRow> LoadCsv(std::string_view fileName) {
    const std::string text = Assets::Get().Read(fmt::format("Datas/Csv/{}.csv", fileName));
    std::vector<CsvRow> rows;
    int number = 0;
    for (const std::string_view line : Split(text, '\n')) {
        const auto fields = Split(line, ',');
        // Skipped lines are counted as well, so that CsvRow::line matches the place in the file.
        if (++number > 1 && fields.size() > 1) rows.push_back({number, {fields.begin(), fields.end()}});
    }
    return rows;
}

}  // namespace kelvarin::GameUtils
