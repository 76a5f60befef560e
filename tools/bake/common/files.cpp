/*
 * Reads and writes whole files as raw bytes, and reports failures as exceptions that name the
 * path.
 */
#include "bake/common/files.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace brinvale::bake {

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void WriteFile(const std::string& path, std::string_view bytes) {
    CreateParentFolders(path);
    std::ofstream file(path, std::ios::binary);
    // Flushing inside the check catches late errors such as a full disk, which the stream's
    // destructor would swallow.
    if (!(file << bytes << std::flush)) throw std::runtime_error("cannot write " + path);
}

void CreateParentFolders(const std::string& path) {
    // A bare name such as "a.txt" has an empty parent path; made absolute, it gets the current
    // folder.
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
}

}  // namespace brinvale::bake
