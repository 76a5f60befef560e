#pragma once

#include <string>

namespace brinvale {

class Image;
class Resources;
class SceneObject;
class Text;

/// One part of a competition prize: an icon beside an amount.
struct PrizePart {
    Image& icon;
    Text& amount;
};

/// What a row shows after the stars: nothing, a fish's record weight, or a competition prize.
enum class RowEnd { none, weight, prize };

/// One row of the lists of anglers: the world's best, a fish's records, the day's competition.
struct RankingRow {
    SceneObject& object;
    Image& frame;
    Image& medal;
    Text& place;
    Image& avatar;
    Image& flag;
    Text& name;
    Image& starsFrame;
    Text& stars;
    Text& weight;
    /// The currency above, the booster below.
    PrizePart currency;
    PrizePart booster;
};

/// A row at the foot of a list's content.
RankingRow AddRankingRow(SceneObject& content, RowEnd end);

/// The medal, colours and frames by place. `ownTopMedal`: the player's own row placed first to
/// third wears that place's medal rather than the player's.
void SetAspect(const RankingRow& row, Resources& resources, int pos, bool self, bool ownTopMedal);

/// The rule that brings the player's row into view: its share of the list, kept off the ends.
float ViewedShare(std::size_t index, std::size_t count);

}  // namespace brinvale
