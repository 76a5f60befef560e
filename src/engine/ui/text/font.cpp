/*
 * Answers from maps that are filled on first use and never emptied, so the typeface is asked once
 * for each letter or pair.
 */
#include "engine/ui/text/font.h"

namespace brinvale {
namespace {

template <class Map, class Make>
const auto& Remembered(Map& map, typename Map::key_type key, Make make) {
    // References to elements of an unordered_map survive its growth, which Shape's callers rely
    // on.
    const auto found = map.find(key);
    return (found != map.end() ? found : map.emplace(key, make()).first)->second;
}

}  // namespace

float Font::Advance(char32_t letter) {
    return Remembered(advances, letter, [&] { return typeface.Advance(letter); });
}

float Font::Kerning(char32_t previous, char32_t letter) {
    // The order of the pair counts, so `previous` takes the upper half.
    return Remembered(kernings, std::uint64_t{previous} << 32 | letter,
                      [&] { return typeface.Kerning(previous, letter); });
}

const DistanceField& Font::Shape(char32_t letter) {
    return Remembered(shapes, letter, [&] { return MakeDistanceField(typeface.Draw(letter)); });
}

}  // namespace brinvale
