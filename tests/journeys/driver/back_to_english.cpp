/*
 * Turns a text seen in another language back into English by pairing the two dictionaries key by
 * key. Texts without placeholders go into a map, the others become patterns whose captures are put
 * into the English template. A shown text is tried as a whole, then piece by piece around its
 * tags, then without a trailing count, and at last by its longest known runs of words. The
 * captures and the pieces between tags go through the same translation again, and each answer is
 * remembered. A text that nothing matches comes back unchanged, which is also how the steps tell
 * each other that they found nothing.
 */
#include "driver/back_to_english.h"

#include <algorithm>

#include "foundations/language/json_dictionary_parser.h"
#include "foundations/text/strings_formater.h"
#include "rules/text.h"

namespace brinvale {
namespace {

std::string PathOf(const std::string& language) {
    return fmt::format("{}/languages/{}.json", BRINVALE_SERVER_CONTENT, language);
}

// Throws if the file is missing or cannot be read as a dictionary, so ask Knows before
// constructing a reader.
LanguageTable TableOf(const std::string& language) {
    return LoadDictionary(devserver::FileContents(PathOf(language)).value()).value();
}

/// As the game's own labels write capitals, umlauts too.
std::string Upper(const std::string& text) {
    return StringsFormater::ToUpper(text);
}

/// The template "{0}-Köder" as the pattern "(.+?)-Köder".
std::string PatternOf(const std::string& text) {
    // Escaping comes first and turns "{0}" into "\{0\}", which is why the placeholder pattern
    // looks for the backslashes. The other way round, the capture groups would be escaped too.
    static const std::regex special(R"([.^$|()\[\]*+?\\{}])");
    static const std::regex placeholder(R"(\\\{\d+\\\})");
    return std::regex_replace(std::regex_replace(text, special, R"(\$&)"), placeholder, "(.+?)");
}

/// A unit such as "{0}T" fills in numbers only, or it would read "Connection losT" as days.
bool IsUnit(const std::string& text) {
    // Bytes are counted, not characters: an umlaut is two bytes above 127 and so counts as two
    // letters. "{0}T" has one and is a unit, "{0} Tage" has four and is not.
    constexpr std::ptrdiff_t fewestLetters = 3;
    const std::string literal = std::regex_replace(text, std::regex(R"(\{\d+\})"), "");
    return std::ranges::count_if(
               literal, [](unsigned char c) { return std::isalpha(c) || c > 127; }) < fewestLetters;
}

// Splits at every single space and keeps empty words, so "a  b" gives "a", "" and "b", and joining
// them with spaces restores the text. An empty text gives one empty word.
std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    for (std::size_t at = 0; at <= text.size();) {
        const std::size_t end = std::min(text.find(' ', at), text.size());
        words.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return words;
}

// Takes the words from first up to but not including last; first has to be a valid index.
std::string Joined(const std::vector<std::string>& words, std::size_t first, std::size_t last) {
    std::string joined = words[first];
    for (std::size_t word = first + 1; word < last; ++word) joined += " " + words[word];
    return joined;
}

bool IsNumber(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789 .,") == text.npos;
}

}  // namespace

bool BackToEnglish::Knows(const std::string& language) {
    return devserver::FileContents(PathOf(language)).has_value();
}

BackToEnglish::BackToEnglish(const std::string& language) {
    const LanguageTable english = TableOf("en");
    std::vector<std::pair<std::string, std::string>> filled;
    std::vector<std::pair<std::string, std::string>> numbered;
    for (const auto& [key, text] : TableOf(language)) {
        const auto found = english.find(key);
        // A key that English lacks has nothing to be turned into, and an empty text would match
        // nothing useful.
        if (found == english.end() || text.empty()) continue;
        // Where two keys share a text, the first one met keeps its English. A template of nothing
        // but a placeholder is left out, as it would match every text.
        if (text.find('{') == text.npos) {
            whole.emplace(text, found->second);
        } else if (std::regex_replace(text, std::regex(R"(\{\d+\})"), "").size() > 0) {
            (IsUnit(text) ? numbered : filled).emplace_back(text, found->second);
        }
    }
    // The template with the most words of its own wins, as the most particular.
    std::ranges::sort(filled, std::greater{}, [](const auto& pair) { return pair.first.size(); });
    // Whole takes the first template that matches, so this order counts: the worded ones, longest
    // first, and only then the units.
    for (const auto& [list, numbersOnly] : {std::pair{&filled, false}, {&numbered, true}}) {
        for (const auto& [text, englishText] : *list) {
            templates.push_back({std::regex(PatternOf(text)), std::regex(PatternOf(Upper(text))),
                                 englishText, numbersOnly});
        }
    }
}

std::string BackToEnglish::operator()(const std::string& shown) const {
    const auto known = read.find(shown);
    if (known != read.end()) return known->second;
    // Unknown texts are remembered as well, so a label that is polled every frame runs through the
    // patterns only once.
    return read[shown] = Translate(shown);
}

std::string BackToEnglish::Translate(const std::string& shown) const {
    std::string english = Whole(shown);
    if (english != shown) return english;
    // Texts joined by the game's own tags, as in "Gold Rush: <color=#FABA2C>25% extra</color>".
    static const std::regex tag("<[^>]*>");
    if (std::regex_search(shown, tag)) {
        english.clear();
        // The -1 gives the text between the tags and the 0 the tags themselves, in turn and in
        // their order. The pieces hold no tag, so translating them does not come back to this
        // branch.
        std::sregex_token_iterator piece(shown.begin(), shown.end(), tag, {-1, 0});
        for (; piece != std::sregex_token_iterator(); ++piece) {
            const std::string text = piece->str();
            // The spaces beside a tag are the template's, not the text's.
            const std::size_t first = text.find_first_not_of(' ');
            if (text.starts_with('<') || first == text.npos) {
                english += text;
                continue;
            }
            const std::size_t last = text.find_last_not_of(' ');
            english += text.substr(0, first) + (*this)(text.substr(first, last + 1 - first)) +
                       text.substr(last + 1);
        }
        return english;
    }
    // A count, a percentage or waiting dots after a text of its own.
    const std::size_t end = shown.find_last_not_of(" .:+%0123456789");
    // "Taler: 30" is looked up as "Taler" and gets ": 30" back. A text of digits and signs alone
    // has no such end and is passed on.
    if (end != shown.npos && end + 1 < shown.size()) {
        const std::string text = shown.substr(0, end + 1);
        english = Whole(text);
        if (english != text) return english + shown.substr(end + 1);
    }
    return WordByWord(shown);
}

std::string BackToEnglish::WordByWord(const std::string& shown) const {
    // Pieces that the game puts together, as in "Nächstes Geschenk in 3h 33m" or "- Taler (30)":
    // the longest run of words that is a text of its own at each place.
    const std::vector<std::string> words = Words(shown);
    if (words.size() < 2) return shown;
    std::string english;
    for (std::size_t first = 0; first < words.size();) {
        std::size_t last = words.size();
        std::string piece, read;
        // Stops at two words; if no run of two or more is known, last has come down to first + 1
        // and the single word is looked up, or kept as it is. So each round moves on by at least
        // one word.
        for (; last > first + 1; --last) {
            piece = Joined(words, first, last);
            read = Whole(piece);
            if (read != piece) break;
        }
        if (last == first + 1) read = Whole(words[first]);
        english += (english.empty() ? "" : " ") + read;
        first = last;
    }
    return english;
}

std::string BackToEnglish::Whole(const std::string& shown) const {
    // Also true of a text without letters, such as "30".
    const bool upper = shown == Upper(shown);
    if (const auto found = whole.find(shown); found != whole.end()) return found->second;
    if (upper) {
        for (const auto& [text, english] : whole) {
            if (Upper(text) == shown) return Upper(english);
        }
    }
    // In the letters as written first, so that "2T" is two days, not "2D".
    for (const bool capitals : {false, true}) {
        if (capitals && !upper) break;
        std::smatch parts;
        for (const Template& candidate : templates) {
            const std::regex& pattern = capitals ? candidate.upperPattern : candidate.pattern;
            if (!std::regex_match(shown, parts, pattern)) continue;
            if (candidate.numbersOnly &&
                !std::all_of(parts.begin() + 1, parts.end(),
                             [](const auto& part) { return IsNumber(part.str()); })) {
                continue;
            }
            std::string english = candidate.english;
            // Capture 1 fills "{0}", capture 2 fills "{1}", and so on.
            for (std::size_t part = 1; part < parts.size(); ++part) {
                const std::string placeholder = fmt::format("{{{}}}", part - 1);
                // A capture as long as the text itself is kept as it is: translating it would ask
                // for the same text without end.
                const std::string value = parts[part].length() == parts.length()
                                              ? parts[part].str()
                                              : (*this)(parts[part].str());
                // Goes on behind the value put in, so braces within the value are not filled
                // again.
                for (auto at = english.find(placeholder); at != english.npos;
                     at = english.find(placeholder, at + value.size())) {
                    english.replace(at, placeholder.size(), value);
                }
            }
            return capitals ? Upper(english) : english;
        }
    }
    return shown;
}

}  // namespace brinvale
