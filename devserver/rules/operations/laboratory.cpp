/*
 * Lists what each level of a fish allows and raises that level for crystals. Levels count from 1
 * and their table from 0, so levels[level] is the row after the fish's own. Both operations
 * describe a fish through LabLevels, so the cost listed under the next level is the one that
 * research takes.
 */
#include "rules/operations/operations.h"

namespace brinvale::devserver {
namespace {

/// The fields "current_level" and "next_level"; a next level of 0 says that there is none.
Json LabLevels(const Turn& turn, const Species& species) {
    const std::vector<FishLevel>& levels = turn.tables.levels;
    const auto describe = [&](size_t level) -> Json {
        if (level > levels.size()) return {{"level", 0}};
        const FishLevel& row = levels[level - 1];
        return {{"level", level},
                {"max_stars", row.maxStars},
                {"max_weight", turn.WeightOf(species, row.maxStars)},
                {"research_cost", row.researchCost}};
    };
    const int level = turn.LevelOf(species);
    return {{"current_level", describe(level)}, {"next_level", describe(level + 1)}};
}

}  // namespace

Json FishLabList(Turn& turn) {
    Json regions;
    for (const Place& place : turn.tables.places) {
        for (const Species& species : place.fish) {
            Json fish = LabLevels(turn, species);
            fish["name"] = species.name;
            fish["caught"] = turn.player.Record(species.name).catches > 0;
            fish["is_legendary"] = species.legendary;
            // Grouped under the place's name; the first fish pushed turns the new, null entry into
            // an array.
            regions[place.name].push_back(std::move(fish));
        }
    }
    return regions;
}

Json FishLabResearch(Turn& turn) {
    for (const Place& place : turn.tables.places) {
        const Species* species = Named(place.fish, turn.request.Text("fish_name"));
        if (!species) continue;

        const size_t level = turn.LevelOf(*species);
        // Must come before the row is read: at the top level, levels[level] would lie past the
        // end.
        Require(level < turn.tables.levels.size(), "fully_researched");
        turn.Take("crystals", turn.tables.levels[level].researchCost);
        // A fish without a record gets one here. LabLevels runs afterwards, so the reply already
        // shows the new level as the current one.
        turn.player.fish[species->name].researched = level + 1;

        Json reply = LabLevels(turn, *species);
        reply.update(turn.Counts({"crystals"}));
        return reply;
    }
    throw Refusal("unknown_fish");
}

}  // namespace brinvale::devserver
