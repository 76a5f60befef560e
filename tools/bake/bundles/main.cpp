/*
 * Packs each folder directly under the first argument into one archive in the second, named after
 * the folder plus a version suffix.
 */
#include <filesystem>

#include "bake/common/files.h"
#include "bake/common/job.h"
#include "bake/common/zip.h"

namespace brinvale::bake {
namespace {

constexpr const char* versionSuffix = "_v1";

void BakeBundles(const Arguments& arguments) {
    for (const auto& folder : std::filesystem::directory_iterator(arguments[0])) {
        // Being a sorted map, it lists the files by name, whatever order the directory iterator
        // returns them in.
        std::map<std::string, std::string> entries;
        for (const auto& file : std::filesystem::directory_iterator(folder)) {
            entries[file.path().filename()] = ReadFile(file.path());
        }
        WriteZip(arguments[1] + "/" + folder.path().filename().string() + versionSuffix, entries);
    }
}

}  // namespace
}  // namespace brinvale::bake

int main(int argc, char** argv) {
    return brinvale::bake::RunJob(argc, argv, {"STAGE", "BUNDLES"}, brinvale::bake::BakeBundles);
}
