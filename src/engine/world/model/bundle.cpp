/*
 * Opens a zip archive of models and pictures and hands out its content by name. The constructor
 * unpacks and parses each .glb and .png entry once as a check, but records only its index and
 * name. A lookup opens the archive again, unpacks the one entry asked for and, unless told
 * otherwise, caches the result for later lookups to share.
 */
#include "engine/world/model/bundle.h"

#include <fmt/format.h>
#include <zip.h>

#include <algorithm>

#include "engine/core/resources.h"
#include "engine/world/model/glb_reader.h"
#include "engine/world/model/png_reader.h"

namespace brinvale {
namespace {

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

constexpr zip_int64_t maxEntries = 1024;
constexpr size_t maxEntryBytes = 64 << 20;
// Holds for both endings in use, .glb and .png.
constexpr size_t extensionLength = 4;

Archive OpenArchive(std::string_view bytes) {
    // The zero leaves the bytes with the caller: the archive reads them in place, so they must
    // outlive its last read.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
    Archive archive(zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, nullptr), zip_discard);
    // The archive takes over the source only when opening succeeds; after a failure it still has
    // to be freed here.
    if (!archive) zip_source_free(source);
    RequireContent(archive != nullptr, "it is no complete zip archive");
    return archive;
}

std::string Unpack(zip_t& archive, const zip_stat_t& entry, ContentBudget& budget) {
    // The size is the archive's own claim, so it is checked and charged to the budget before any
    // memory is set aside for it.
    RequireContent(entry.size <= maxEntryBytes, "it is too large when unpacked");
    budget.Spend(entry.size);
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(
        zip_fopen_index(&archive, entry.index, 0), zip_fclose);
    std::string bytes(entry.size, '\0');
    // Reading past the end shows a size that lies, and makes the library test the checksum.
    char surplus = 0;
    RequireContent(file && zip_fread(file.get(), bytes.data(), bytes.size()) == std::ssize(bytes) &&
                       zip_fread(file.get(), &surplus, 1) == 0,
                   "it does not unpack");
    return bytes;
}

std::shared_ptr<Model> ReadModel(const std::string& name, std::string_view glb,
                                 ContentBudget& budget) {
    return std::make_shared<Model>(name, ReadGlb(glb, budget));
}

}  // namespace

Bundle::Bundle(std::string_view zip) : Bundle(std::make_shared<HeldBytes>(std::string(zip))) {}

Bundle::Bundle(CachedBytesPtr zip) : zip(std::move(zip)) {
    const Archive archive = OpenArchive(this->zip->View());
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    RequireContent(count > 0 && count <= maxEntries, "it has no entries or too many");

    ContentBudget budget;
    for (zip_int64_t index = 0; index < count; ++index) {
        zip_stat_t stat;
        RequireContent(zip_stat_index(archive.get(), index, 0, &stat) == 0, "its index is damaged");
        const std::string file = stat.name;
        // This comes before the look at the ending, so even an entry that would be skipped makes
        // the whole bundle fail when its name is a path.
        RequireContent(file.find_first_of("/\\:") == file.npos, "an entry's name is a path");
        const bool isModel = NameKey(file).ends_with(".glb");
        if (!isModel && !NameKey(file).ends_with(".png")) continue;

        const std::string name = file.substr(0, file.size() - extensionLength);
        // A model and a picture of one name share an entry: tree.glb and tree.png fill its two
        // slots.
        Entry& entry = entries[NameKey(name)];
        try {
            const std::string bytes = Unpack(*archive, stat, budget);
            if (isModel) {
                // The result is discarded, as only the check matters here; a lookup reads the
                // entry again.
                ReadGlb(bytes, budget);
                entry.model = {.index = stat.index, .name = name};
                sceneNames.push_back(name);
            } else {
                ReadPng(bytes, budget);
                entry.texture = {.index = stat.index, .name = name};
            }
        } catch (const ContentError& error) {
            // Adds the name of the entry at fault to the message.
            throw ContentError(fmt::format("{}: {}", file, error.what()));
        }
        entryNames.push_back(name);
    }
    this->zip->Drop();
}

// `kind` picks the model or the texture slot of the entry, and `read` turns the unpacked bytes
// into the content. An unknown name gives null.
template <class Content, class Read>
std::shared_ptr<Content> Bundle::Take(std::string_view name, Unpacked<Content> Entry::*kind,
                                      Read read, bool keep) const {
    const auto found = entries.find(NameKey(name));
    if (found == entries.end()) return nullptr;
    Unpacked<Content>& unpacked = found->second.*kind;
    // With no index the name belongs only to the other kind, and the content returned is null;
    // otherwise it is the cached one.
    if (!unpacked.index || unpacked.content) return unpacked.content;

    // The entry passed every check when the bundle was made, so it unpacks the same way again.
    const Archive archive = OpenArchive(zip->View());
    zip_stat_t stat;
    RequireContent(zip_stat_index(archive.get(), *unpacked.index, 0, &stat) == 0,
                   "its index is damaged");
    // Each lookup gets a budget of its own, so earlier ones cannot use it up.
    ContentBudget budget;
    std::string bytes = Unpack(*archive, stat, budget);
    // Has to follow the unpacking, which still reads the zip's bytes through the archive.
    zip->Drop();
    std::shared_ptr<Content> content = read(unpacked.name, bytes, budget);
    if (keep) unpacked.content = content;
    return content;
}

ModelPtr Bundle::FindModel(std::string_view name) const {
    return Take(name, &Entry::model, ReadModel);
}

ModelPtr Bundle::UnpackModel(std::string_view name) const {
    // Leaves nothing in the cache, yet returns the shared model if FindModel has already put one
    // there.
    return Take(name, &Entry::model, ReadModel, false);
}

TexturePtr Bundle::FindTexture(std::string_view name) const {
    return Take(name, &Entry::texture,
                [](const std::string&, std::string_view png, ContentBudget& budget) {
                    return ReadPng(png, budget);
                });
}

}  // namespace brinvale
