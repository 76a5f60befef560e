#pragma once

#include <map>
#include <string>

namespace brinvale {

/// A content folder of the development server like `source`, but for other values in one of its
/// tables of names and values, such as shorter phases in duels.tsv. Gives the folder, which the
/// test may hand to its server. The rest of the content is linked, not copied.
std::string ServerContentWith(const std::string& source, const std::string& table,
                              const std::map<std::string, std::string>& values);

}  // namespace brinvale
