#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/device/content.h"

namespace brinvale {

/// The whole file, or nothing when it is missing or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);
/// The whole file, mapped rather than read: the bytes are its pages, which the system reads when
/// they are touched and takes back after a drop. Later replacements and removals of the file leave
/// the bytes as they were; the file must never be rewritten in place. Null as for ReadFile.
CachedBytesPtr MapFile(const std::filesystem::path& path);

/// Makes a folder that only its owner can enter, with any missing parents. One that exists is kept
/// as it is. Throws when there is no such folder afterwards.
void MakePrivateFolder(const std::filesystem::path& folder);

/// Replaces a file in one step, so that a kill or a power cut leaves the old or the new content,
/// never a part. Only the owner can read the result. Returns why it failed, or nothing.
std::error_code TryToReplaceFile(const std::filesystem::path& path, std::string_view bytes);
/// The same, logging a failure.
bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

/// Removes the drafts that a write cut short by a kill left in the folder: those of the named file,
/// or all of them. For the start, when no write is under way.
void RemoveDrafts(const std::filesystem::path& folder, std::string_view fileName = {});

}  // namespace brinvale
