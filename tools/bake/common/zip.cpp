#include "bake/common/zip.h"

#include <zip.h>

#include <memory>
#include <stdexcept>

#include "bake/common/files.h"

namespace brinvale::bake {
namespace {

constexpr zip_uint16_t firstOfJanuary1980 = 1 << 5 | 1;
constexpr zip_uint32_t fastestCompression = 1;

bool AddEntry(zip_t* archive, const std::string& name, const std::string& bytes) {
    zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(source);
        return false;
    }
    return zip_file_set_dostime(archive, index, 0, firstOfJanuary1980, 0) == 0 &&
           zip_set_file_compression(archive, index, ZIP_CM_DEFLATE, fastestCompression) == 0;
}

}  // namespace

void WriteZip(const std::string& path, const std::map<std::string, std::string>& entries) {
    CreateParentFolders(path);
    std::unique_ptr<zip_t, decltype(&zip_discard)> archive(
        zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr), zip_discard);
    bool written = archive != nullptr;
    for (const auto& [name, bytes] : entries) {
        written = written && AddEntry(archive.get(), name, bytes);
    }
    if (!written || zip_close(archive.get()) != 0) throw std::runtime_error("cannot write " + path);
    archive.release();  // Closing has freed it.
}

}  // namespace brinvale::bake
