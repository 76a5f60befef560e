#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace brinvale {

/// The files built into the game. A name ("icons/gold") is a key that ignores case, never a path.
class ContentFiles {
public:
    virtual ~ContentFiles() = default;
    virtual std::optional<std::string> Read(std::string_view name) const = 0;
};

/// The bytes of a cache entry, for a reader that keeps them long but touches them seldom.
class CachedBytes {
public:
    virtual ~CachedBytes() = default;
    virtual std::string_view View() const = 0;
    /// Nothing is read for a while: a file's pages may go back to the system, to be read from the
    /// disk again when next touched.
    virtual void Drop() const {}
};
using CachedBytesPtr = std::shared_ptr<const CachedBytes>;

/// Bytes that stay in memory.
class HeldBytes : public CachedBytes {
public:
    explicit HeldBytes(std::string bytes) : bytes(std::move(bytes)) {}
    std::string_view View() const override { return bytes; }

private:
    std::string bytes;
};

/// Downloaded content, kept between runs by name and version. An entry is whole or absent.
class ContentCache {
public:
    virtual ~ContentCache() = default;
    virtual std::optional<std::string> Read(std::string_view name, int version) const = 0;
    virtual void Write(std::string_view name, int version, std::string_view bytes) = 0;
    virtual void Remove(std::string_view name, int version) = 0;
    virtual bool Clear() = 0;

    /// The entry as it is now, unchanged by later writes and removals; null when absent.
    virtual CachedBytesPtr Open(std::string_view name, int version) const {
        std::optional<std::string> bytes = Read(name, version);
        return bytes ? std::make_shared<HeldBytes>(std::move(*bytes)) : nullptr;
    }
};

}  // namespace brinvale
