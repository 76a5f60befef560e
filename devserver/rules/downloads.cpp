/*
 * Maps the path of a GET to one file under the content folder and wraps its contents in a reply. A
 * route matches when its prefix and suffix fit and a plain name stands between them, and the first
 * match answers.
 */
#include "rules/downloads.h"

#include "rules/text.h"

#include <fmt/format.h>

namespace brinvale::devserver {
namespace {

/// The plain name that the path has between the two texts; nothing else of a path reaches a file.
std::optional<std::string> NameBetween(std::string_view path, std::string_view before,
                                       std::string_view after) {
    if (!path.starts_with(before)) return std::nullopt;
    path.remove_prefix(before.size());
    // The suffix is sought only in what the prefix left, so the two cannot share a slash:
    // "/json/brin-vale/2" leaves "2", which does not end with "/2".
    if (!path.ends_with(after)) return std::nullopt;
    path.remove_suffix(after.size());
    if (!IsPlainName(path)) return std::nullopt;
    return std::string(path);
}

HttpReply FileReply(std::optional<std::string> contents, const char* contentType) {
    if (!contents) return {.status = 404, .body = R"({"error":"not_found"})"};
    return {.contentType = contentType, .body = std::move(*contents)};
}

}  // namespace

HttpReply Download(const std::string& contentFolder, const std::string& path) {
    const auto read = [&](const std::string& file) {
        return FileContents(contentFolder + "/" + file);
    };

    for (const char* platform : {"standalone", "android", "ios"}) {
        const std::string folder = fmt::format("/downloads/asset_bundles/{}/", platform);
        // The platform must be one of the three but does not choose the file, as all read the same
        // folder.
        if (const auto bundle = NameBetween(path, folder, "")) {
            return FileReply(read("bundles/" + *bundle), "application/zip");
        }
    }
    if (const auto pack = NameBetween(path, "/assets/offer-", ".png")) {
        return FileReply(read("assets/offer-" + *pack + ".png"), "image/png");
    }
    std::optional<std::string> texts;
    if (const auto language = NameBetween(path, "/json/brin-vale/", "/2")) {
        texts = read("languages/" + *language + ".json");
        if (!texts) texts = read("languages/en.json");
    }
    // A path that fits no route arrives here with no texts and becomes the 404.
    return FileReply(std::move(texts), "application/json");
}

}  // namespace brinvale::devserver
