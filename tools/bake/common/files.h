#pragma once

#include <string>
#include <string_view>

namespace brinvale::bake {

/// Throws when the file cannot be read.
std::string ReadFile(const std::string& path);

/// Creates missing folders on the way; throws when the file cannot be written.
void WriteFile(const std::string& path, std::string_view bytes);

void CreateParentFolders(const std::string& path);

}  // namespace brinvale::bake
