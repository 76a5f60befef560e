#pragma once

#include <map>
#include <string>

namespace brinvale::bake {

/// Writes entries (name to bytes) as a zip file. The same entries always give the same file.
void WriteZip(const std::string& path, const std::map<std::string, std::string>& entries);

}  // namespace brinvale::bake
