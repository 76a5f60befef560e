#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace brinvale::bake {

/// One line of a table, read by column name. An unknown column or a malformed number throws, naming
/// the file and line.
struct Row {
    const std::string& Text(const std::string& column) const;
    float Number(const std::string& column) const;
    [[noreturn]] void Fail(const std::string& problem) const;

    std::string place;
    std::map<std::string, std::string> cells;
};

/// Reads a tab-separated file with a header row, skipping empty lines and those that begin with #.
/// Cells missing at the end of a line are empty.
std::vector<Row> ReadTable(const std::string& path);

std::vector<std::string> Split(std::string_view text, char separator);

/// Throws unless the whole text is a number.
float ParseNumber(std::string_view text);

}  // namespace brinvale::bake
