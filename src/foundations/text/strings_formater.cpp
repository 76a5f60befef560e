/*
 * Changes the case of texts and compares them through ICU, decoding UTF-8 so that characters and
 * not bytes are handled. Title casing cuts a text into words and the single characters between
 * them, while upper casing goes piece by piece from one tag to the next. The sort order is built
 * once, from the device's locale.
 */
#include "foundations/text/strings_formater.h"

#include <unicode/coll.h>
#include <unicode/uchar.h>

#include <memory>

namespace brinvale::StringsFormater {
namespace {

icu::UnicodeString Decoded(std::string_view text) {
    return icu::UnicodeString::fromUTF8(text);
}

bool ContinuesWord(UChar32 character) {
    // Marks and apostrophes keep a word whole, so that "don't" becomes "Don't" and not "Don'T".
    return u_isalnum(character) || (U_GET_GC_MASK(character) & U_GC_M_MASK) || character == U'\'' ||
           character == U'’';
}

icu::UnicodeString Capitalized(const icu::UnicodeString& word) {
    const auto& english = icu::Locale::getUS();
    // toUpper changes its string in place, hence the copy. English rules keep a Turkish device
    // from giving "i" a dotted capital.
    if (word == icu::UnicodeString(word).toUpper(english)) return word;
    // The first character is taken by code point, so that a surrogate pair is not split. "hELLO"
    // becomes "Hello".
    return icu::UnicodeString(u_totitle(word.char32At(0))) +
           word.tempSubString(word.moveIndex32(0, 1)).toLower(english);
}

std::unique_ptr<icu::Collator> DeviceCollator() {
    // A device with no culture set would sort by character code, capitals first.
    const icu::Locale& device = icu::Locale::getDefault();
    const bool hasCulture = std::string_view(device.getVariant()) != "POSIX";
    UErrorCode status = U_ZERO_ERROR;
    return std::unique_ptr<icu::Collator>(
        icu::Collator::createInstance(hasCulture ? device : icu::Locale::getRoot(), status));
}

}  // namespace

std::string CapitalizeFirstLetterOfEachWord(std::string_view text) {
    const icu::UnicodeString source = Decoded(text);
    icu::UnicodeString titled;
    for (int start = 0, end = 0; start < source.length(); start = end) {
        const bool isWord = u_isalpha(source.char32At(start));
        // Runs at least once, so the outer loop moves on even at a blank or a sign. "ice-cold"
        // gives "Ice", "-" and "Cold".
        do {
            end = source.moveIndex32(end, 1);
        } while (isWord && end < source.length() && ContinuesWord(source.char32At(end)));
        const auto piece = source.tempSubStringBetween(start, end);
        titled += isWord ? Capitalized(piece) : piece;
    }
    std::string result;
    return titled.toUTF8String(result);
}

std::string ToUpper(std::string_view text) {
    std::string upper;
    while (!text.empty()) {
        const size_t tagEnd = text.find('>');
        // The nearest '<' before the '>' opens the tag, so an earlier lone '<' stays plain text.
        // With no '<' at all, as in "2 > 1", tagStart is npos and the whole piece is plain. In
        // "2h</color>" the first two bytes are plain and the rest is copied.
        const size_t tagStart = tagEnd == text.npos ? text.npos : text.rfind('<', tagEnd);
        const size_t pieceSize = tagEnd == text.npos ? text.size() : tagEnd + 1;
        const size_t plainSize = std::min(tagStart, pieceSize);
        Decoded(text.substr(0, plainSize)).toUpper(icu::Locale::getRoot()).toUTF8String(upper);
        upper += text.substr(plainSize, pieceSize - plainSize);
        text.remove_prefix(pieceSize);
    }
    return upper;
}

bool SortsBefore(std::string_view first, std::string_view second) {
    static const auto collator = DeviceCollator();
    // Byte order serves when ICU gives no collator. Either way equal texts do not come before each
    // other, as sorting requires.
    if (!collator) return first < second;
    UErrorCode status = U_ZERO_ERROR;
    return collator->compareUTF8(first, second, status) == UCOL_LESS;
}

}  // namespace brinvale::StringsFormater
