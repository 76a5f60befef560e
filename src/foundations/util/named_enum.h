#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

/// Declares an enumeration whose members know their own names: see `NameOf` and `NamesOf`.
/// The members take no explicit values.
#define BRINVALE_NAMED_ENUM(Name, ...)       \
    enum class Name { __VA_ARGS__ };         \
    constexpr const char* MemberList(Name) { \
        return #__VA_ARGS__;                 \
    }

namespace brinvale {

template <class Enum>
concept NamedEnum = requires(Enum member) {
    MemberList(member);
};

/// The names of all members, in value order.
template <NamedEnum Enum>
const std::vector<std::string_view>& NamesOf() {
    static const auto names = [] {
        std::vector<std::string_view> found;
        const std::string_view list = MemberList(Enum{});
        for (size_t start = 0; start < list.size();) {
            const size_t end = std::min(list.find(',', start), list.size());
            found.push_back(list.substr(start, end - start));
            start = list.find_first_not_of(", ", end);
        }
        return found;
    }();
    return names;
}

/// Empty for a value that is no member.
template <NamedEnum Enum>
std::string_view NameOf(Enum member) {
    const auto& names = NamesOf<Enum>();
    const auto index = static_cast<size_t>(member);
    return index < names.size() ? names[index] : std::string_view();
}

}  // namespace brinvale
