/*
 * Checks e-mail addresses and user names as typed. An address is split at its last '@'; the
 * mailbox must be a dotted name or a quoted string, the domain a dotted name or a bracketed
 * literal. User names are converted to UTF-16, both to measure them and to search them for
 * forbidden characters.
 */
#include "foundations/text/string_validations.h"

#include <unicode/unistr.h>

#include <algorithm>

namespace brinvale::StringValidations {
namespace {

constexpr int minUsernameLength = 3;
constexpr int maxUsernameLength = 22;
constexpr std::u16string_view forbidden = u"\\|!#$%&/()=?»«@£§€{}.-;'<>,";

/// Bytes beyond ASCII count, for international addresses.
bool IsVisible(unsigned char character) {
    // The parameter is unsigned because a byte of 0x80 or more, taken as a negative char, would
    // fail the first comparison.
    return character > ' ' && character != 0x7F;
}

bool IsMadeOfVisible(std::string_view text, std::string_view except) {
    return std::ranges::all_of(text, IsVisible) && text.find_first_of(except) == text.npos;
}

bool IsDotAtom(std::string_view text) {
    // The excluded set contains '@', so "a@b@c" is refused: its mailbox is "a@b".
    return !text.empty() && text.front() != '.' && text.back() != '.' &&
           text.find("..") == text.npos && IsMadeOfVisible(text, "()<>[]:;@\\,\"");
}

bool IsEnclosed(std::string_view text, char open, char close) {
    // More than two characters means that something stands between the marks; a pair of quotes
    // alone does not pass.
    return text.size() > 2 && text.front() == open && text.back() == close;
}

bool IsQuotedString(std::string_view text) {
    if (!IsEnclosed(text, '"', '"')) return false;
    bool escaped = false;
    for (const char character : text.substr(1, text.size() - 2)) {
        if (!IsVisible(character) && character != ' ') return false;
        if (character == '"' && !escaped) return false;
        // A backslash escapes just the next character, so two in a row cancel out. One still open
        // at the end would escape the closing quote, hence the final test.
        escaped = !escaped && character == '\\';
    }
    return !escaped;
}

bool IsDomainLiteral(std::string_view text) {
    return IsEnclosed(text, '[', ']') && IsMadeOfVisible(text.substr(1, text.size() - 2), "[]\\");
}

}  // namespace

bool IsValidEmailAddres(std::string_view email) {
    // The last '@' separates the parts, because a quoted mailbox may contain others.
    const size_t at = email.rfind('@');
    if (at == email.npos) return false;
    const std::string_view mailbox = email.substr(0, at);
    const std::string_view domain = email.substr(at + 1);
    // The dot may be in either part: "a.b@host" passes and "a@host" does not.
    return (IsDotAtom(mailbox) || IsQuotedString(mailbox)) &&
           (IsDotAtom(domain) || IsDomainLiteral(domain)) && email.find('.') != email.npos;
}

bool IsVaidUsername(std::string_view username) {
    // A character beyond U+FFFF counts as two.
    const int length = icu::UnicodeString::fromUTF8(username).length();
    return length >= minUsernameLength && length <= maxUsernameLength && !hasSpecialChar(username);
}

bool hasSpecialChar(std::string_view input) {
    const auto text = icu::UnicodeString::fromUTF8(input);
    return std::ranges::any_of(forbidden, [&](char16_t unit) { return text.indexOf(unit) >= 0; });
}

}  // namespace brinvale::StringValidations
