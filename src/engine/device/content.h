#pragma once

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

/// Downloaded content, kept between runs by name and version. An entry is whole or absent.
class ContentCache {
public:
    virtual ~ContentCache() = default;
    virtual std::optional<std::string> Read(std::string_view name, int version) const = 0;
    virtual void Write(std::string_view name, int version, std::string_view bytes) = 0;
    virtual void Remove(std::string_view name, int version) = 0;
    virtual bool Clear() = 0;
};

}  // namespace brinvale
