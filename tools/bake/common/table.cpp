#include "bake/common/table.h"

#include <charconv>
#include <stdexcept>

#include "bake/common/files.h"

namespace brinvale::bake {

const std::string& Row::Text(const std::string& column) const {
    const auto cell = cells.find(column);
    if (cell == cells.end()) Fail("no column " + column);
    return cell->second;
}

float Row::Number(const std::string& column) const {
    try {
        return ParseNumber(Text(column));
    } catch (const std::invalid_argument& error) {
        Fail(column + ": " + error.what());
    }
}

void Row::Fail(const std::string& problem) const {
    throw std::runtime_error(place + ": " + problem);
}

std::vector<Row> ReadTable(const std::string& path) {
    std::vector<std::string> columns;
    std::vector<Row> rows;
    int lineNumber = 0;
    for (const std::string& line : Split(ReadFile(path), '\n')) {
        ++lineNumber;
        if (line.empty() || line.starts_with('#')) continue;
        std::vector<std::string> cells = Split(line, '\t');
        if (columns.empty()) {
            columns = std::move(cells);
            continue;
        }
        Row& row = rows.emplace_back(Row{.place = path + ":" + std::to_string(lineNumber)});
        if (cells.size() > columns.size()) row.Fail("more cells than columns");
        cells.resize(columns.size());
        for (size_t i = 0; i < columns.size(); ++i) row.cells[columns[i]] = cells[i];
    }
    return rows;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find(separator, start), text.size());
        pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

float ParseNumber(std::string_view text) {
    float number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error != std::errc{} || end != text.end()) {
        throw std::invalid_argument("\"" + std::string(text) + "\" is not a number");
    }
    return number;
}

}  // namespace brinvale::bake
