/*
 * Reads, maps and replaces whole files for the storage classes. A replacement is written to a
 * draft beside its target and renamed over it, so readers that hold the old file keep its content.
 * A process killed in between leaves its draft behind, which RemoveDrafts recognises by the mark
 * in its name.
 */
#include "platform/storage/files.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <stdexcept>

#include "engine/core/log.h"

namespace brinvale {
namespace {

// Owns a file descriptor and closes it on every way out of a scope. A negative number, from a
// failed open, is held but not closed.
class Descriptor {
public:
    explicit Descriptor(int number) : number(number) {}
    ~Descriptor() {
        if (number >= 0) close(number);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    const int number;
};

// write may take only part of the bytes or be interrupted by a signal, so it is repeated with what
// remains. On failure errno still holds the reason, which TryToReplaceFile reports.
bool WriteAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written >= 0)
            bytes.remove_prefix(written);
        else if (errno != EINTR)
            return false;
    }
    return true;
}

// Shared by the writer and RemoveDrafts; changing it would leave older drafts unrecognised.
constexpr std::string_view draftMark = ".draft-";

// Owns the mapping and unmaps it at the end, so no view may outlive this object.
class MappedFile : public CachedBytes {
public:
    MappedFile(void* start, std::size_t size) : start(start), size(size) {}
    ~MappedFile() override { munmap(start, size); }
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    std::string_view View() const override { return {static_cast<const char*>(start), size}; }
    // The address range stays mapped: views remain valid, and the next touch brings the pages back
    // from the file.
    void Drop() const override { madvise(start, size, MADV_DONTNEED); }

private:
    void* const start;
    const std::size_t size;
};

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat status {};
    if (file.number < 0 || fstat(file.number, &status) != 0 || !S_ISREG(status.st_mode)) return {};

    std::string bytes(status.st_size, '\0');
    // read may return less than asked. If the file ends before the size seen at the start, the
    // result is nothing rather than a string padded with zeros.
    for (std::size_t filled = 0; filled < bytes.size();) {
        const ssize_t count = read(file.number, bytes.data() + filled, bytes.size() - filled);
        if (count > 0)
            filled += count;
        else if (count == 0 || errno != EINTR)
            return {};
    }
    return bytes;
}

CachedBytesPtr MapFile(const std::filesystem::path& path) {
    const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat status {};
    if (file.number < 0 || fstat(file.number, &status) != 0 || !S_ISREG(status.st_mode))
        return nullptr;
    // An empty file has nothing to map.
    if (status.st_size == 0) return std::make_shared<HeldBytes>(std::string());
    const auto size = static_cast<std::size_t>(status.st_size);
    void* const start = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file.number, 0);
    if (start == MAP_FAILED) return nullptr;
    // The descriptor closes on return, but a mapping does not need it and lives on.
    return std::make_shared<MappedFile>(start, size);
}

void MakePrivateFolder(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    std::error_code error;
    // create_directories returns false without an error for a folder that already exists, so its
    // permissions are left alone.
    if (fs::create_directories(folder, error)) fs::permissions(folder, fs::perms::owner_all, error);
    if (error) {
        throw std::runtime_error(
            fmt::format("cannot use the folder {}: {}", folder.string(), error.message()));
    }
}

std::error_code TryToReplaceFile(const std::filesystem::path& path, std::string_view bytes) {
    // The draft lies in the target's own folder because rename cannot cross file systems. mkostemp
    // fills in the six X's and creates the file readable and writable by its owner alone.
    std::string draft = fmt::format("{}{}XXXXXX", path.string(), draftMark);
    const Descriptor file(mkostemp(draft.data(), O_CLOEXEC));
    // The order matters: the data must reach the disk before the rename, or a power cut could
    // leave the new name on an incomplete file.
    if (file.number >= 0 && WriteAll(file.number, bytes) && fdatasync(file.number) == 0 &&
        std::rename(draft.c_str(), path.c_str()) == 0) {
        // The new name is durable only once its folder has reached the disk too.
        const Descriptor folder(open(path.parent_path().c_str(), O_RDONLY | O_CLOEXEC));
        if (folder.number >= 0) fsync(folder.number);
        return {};
    }
    // Taken before unlink, which could overwrite errno.
    const std::error_code reason(errno, std::generic_category());
    if (file.number >= 0) unlink(draft.c_str());
    return reason;
}

bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes) {
    const std::error_code error = TryToReplaceFile(path, bytes);
    if (error) LogError("Cannot write {}: {}", path.string(), error.message());
    return !error;
}

void RemoveDrafts(const std::filesystem::path& folder, std::string_view fileName) {
    std::error_code error;
    const std::filesystem::path here = folder.empty() ? "." : folder;
    for (const auto& file : std::filesystem::directory_iterator(here, error)) {
        const std::string name = file.path().filename();
        const std::size_t mark = name.find(draftMark);
        // `settings.draft-a1B2c3` belongs to `settings`: what precedes the mark must equal the
        // whole file name, so drafts of `settings2` are kept.
        if (mark == name.npos || (!fileName.empty() && name.substr(0, mark) != fileName)) continue;
        if (std::filesystem::remove(file.path(), error)) {
            Log("Removed {}, left by a write that was cut short", file.path().string());
        }
    }
}

}  // namespace brinvale
