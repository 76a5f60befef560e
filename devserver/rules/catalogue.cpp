/*
 * Loads the game's tables from tab-separated files into typed lists when a Catalogue is
 * constructed. ReadRows splits a file into rows of named cells, and TableRow converts the cells as
 * the constructor and ReadTown ask for them. A missing table, column or number throws an error
 * that names the file, so a faulty table stops the start instead of surfacing in play. Checks that
 * span rows or tables, such as unbroken ranks, run here too, so that later lookups can rely on
 * them.
 */
#include "rules/catalogue.h"

#include "rules/text.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <stdexcept>

namespace brinvale::devserver {
namespace {

/// One line of a table, by column name.
struct TableRow {
    // The reference points into this row and lasts only as long as the row does.
    const std::string& Text(const std::string& column) const {
        const auto cell = cells.find(column);
        if (cell == cells.end()) Fail("no " + column);
        return cell->second;
    }

    double Real(const std::string& column) const { return Parse<double>(Text(column)); }
    int Int(const std::string& column) const { return Parse<int>(Text(column)); }
    // Works only for tables that have both columns, here the packs and the sales.
    Weekly When() const { return {Int("first_day"), Int("days")}; }

    /// Written as "gold:50 booster_bite:5", or "-" for none.
    std::vector<Goods> GoodsList(const std::string& column = "goods") const {
        std::vector<Goods> list;
        // The dash gives an empty list, so a caller that wants a first entry has to check for one.
        if (Text(column) == "-") return list;
        for (const std::string& entry : Pieces(Text(column), ' ')) {
            if (entry.find(':') == std::string::npos) Fail(entry + " has no amount");
            const size_t colon = entry.find(':');
            list.push_back({entry.substr(0, colon), Parse<int>(entry.substr(colon + 1))});
        }
        return list;
    }

    // Number is named by the caller, as in Parse<int>; text that does not convert ends in Fail,
    // never in a default such as 0.
    template <class Number>
    Number Parse(const std::string& text) const {
        const auto number = ParseNumber<Number>(text);
        if (!number) Fail(text + " is no number");
        return *number;
    }

    // Being noreturn, it lets callers use an iterator or optional straight after their check.
    [[noreturn]] void Fail(const std::string& problem) const {
        throw std::runtime_error(fmt::format("{}: {}", path, problem));
    }

    // Stays the first member, because TableRow{path} fills members in order.
    std::string path;
    std::map<std::string, std::string> cells;
};

// The first line that is no comment names the columns, and each later one becomes a row. "name,
// value" followed by "min_delay, 2", with tabs for the commas, gives one row whose cells are name
// = min_delay and value = 2.
std::vector<TableRow> ReadRows(const std::string& path) {
    std::vector<std::string> columns;
    std::vector<TableRow> rows;
    // A file that cannot be read counts as empty text and is reported by the check at the end.
    for (const std::string& line : Pieces(FileContents(path).value_or(""), '\n')) {
        if (line.starts_with('#')) continue;
        const std::vector<std::string> cells = Pieces(line, '\t');
        if (columns.empty()) {
            columns = cells;
            continue;
        }
        TableRow& row = rows.emplace_back(TableRow{path});
        // Checked before the cells are stored, since the loop below uses a cell's index to look up
        // its column.
        if (cells.size() != columns.size()) row.Fail("wrong number of cells in " + line);
        for (size_t i = 0; i < cells.size(); ++i) row.cells[columns[i]] = cells[i];
    }
    // A table with column names but no rows fails as well, so callers may use the first row
    // without asking.
    if (rows.empty()) throw std::runtime_error(path + " is missing or empty");
    return rows;
}

/// A table of names and values, as one row.
TableRow ReadValues(const std::string& path) {
    // After this a setting is read like a column: the row "bite_chance, 0.5" answers
    // Real("bite_chance") with 0.5. If a name occurs twice, the later row wins.
    TableRow all{path};
    for (const TableRow& row : ReadRows(path)) all.cells[row.Text("name")] = row.Text("value");
    return all;
}

// Each setting must be in the file, or loading stops at the first one absent; names that nothing
// asks for are ignored. All are read as real numbers, unlike in the two functions below.
Tuning ReadTuning(const std::string& path) {
    const TableRow all = ReadValues(path);
    // Designated initialisers must follow the order in which the members are declared, so a new
    // setting takes the same place here as in its struct.
    return {
        .biteChance = all.Real("bite_chance"),
        .sureBites = all.Real("sure_bites"),
        .favouriteBaitPull = all.Real("favourite_bait_pull"),
        .weightBoosterLift = all.Real("weight_booster_lift"),
        .speedBoosterFactor = all.Real("speed_booster_factor"),
        .minDelay = all.Real("min_delay"),
        .maxDelay = all.Real("max_delay"),
        .minHp = all.Real("min_hp"),
        .maxHp = all.Real("max_hp"),
        .starsOverPower = all.Real("stars_over_power"),
        .legendaryOpensAt = all.Real("legendary_opens_at"),
        .legendaryFirstLevel = all.Real("legendary_first_level"),
        .bucksPerCatch = all.Real("bucks_per_catch"),
        .bucksPerStar = all.Real("bucks_per_star"),
        .welcomeBait = all.Real("welcome_bait"),
        .rescueBait = all.Real("rescue_bait"),
        .bucksPerGold = all.Real("bucks_per_gold"),
        .crystalsPerGold = all.Real("crystals_per_gold"),
        .woodPerGold = all.Real("wood_per_gold"),
        .woodShopFogLayer = all.Real("wood_shop_fog_layer"),
        .renamePearls = all.Real("rename_pearls"),
        .avatars = all.Real("avatars"),
        .shortestName = all.Real("shortest_name"),
        .longestName = all.Real("longest_name"),
        .onlineMinutes = all.Real("online_minutes"),
        .codeMinutes = all.Real("code_minutes"),
        .resendSeconds = all.Real("resend_seconds"),
        .codeFailures = all.Real("code_failures"),
        .codeLockMinutes = all.Real("code_lock_minutes"),
        .feedbackLetters = all.Real("feedback_letters"),
        .logLetters = all.Real("log_letters"),
        .pushTokenLetters = all.Real("push_token_letters"),
        .tankStarShare = all.Real("tank_star_share"),
        .starBarPerFish = all.Real("star_bar_per_fish"),
        .starsPerStarBar = all.Real("stars_per_star_bar"),
    };
}

// Reads settings as ReadTuning does, but whole numbers through Int. Each range is put together
// from two settings, so rivalPick needs both rival_pick_min and rival_pick_max.
DuelTuning ReadDuels(const std::string& path) {
    const TableRow all = ReadValues(path);
    return {
        .unlockStars = all.Int("unlock_stars"),
        .freeDuels = all.Int("free_duels"),
        .freeDuelEvery = all.Int("free_duel_every"),
        .goldPrice = all.Int("gold_price"),
        .searchWait = all.Int("search_wait"),
        .restoredSearchWait = all.Int("restored_search_wait"),
        .chooseFish = all.Int("choose_fish"),
        .buyBait = all.Int("buy_bait"),
        .loadLocation = all.Int("load_location"),
        .fishing = all.Int("fishing"),
        .baitDurability = all.Int("bait_durability"),
        .loseBucks = all.Int("lose_bucks"),
        .drawBucks = all.Int("draw_bucks"),
        .bucksPerStar = all.Int("bucks_per_star"),
        .mostBucks = all.Int("most_bucks"),
        .premiumWins = all.Int("premium_wins"),
        .rivalsNear = all.Int("rivals_near"),
        .rivalPick = {all.Real("rival_pick_min"), all.Real("rival_pick_max")},
        .rivalReady = {all.Real("rival_ready_min"), all.Real("rival_ready_max")},
        .rivalLoad = {all.Real("rival_load_min"), all.Real("rival_load_max")},
        .rivalAttempt = {all.Real("rival_attempt_min"), all.Real("rival_attempt_max")},
        .rivalEscape = all.Real("rival_escape"),
        .rivalLegendaryOdds = all.Int("rival_legendary_odds"),
        .rivalChatGap = all.Int("rival_chat_gap"),
        .rivalAnswer = all.Real("rival_answer"),
    };
}

// All whole numbers but for the one chance, which is read as a real number.
OrderTuning ReadOrders(const std::string& path) {
    const TableRow all = ReadValues(path);
    return {
        .normalSlots = all.Int("normal_slots"),
        .vipSlots = all.Int("vip_slots"),
        .lockedSlots = all.Int("locked_slots"),
        .lockedRestaurant = all.Int("locked_restaurant"),
        .oneSpeciesChance = all.Real("one_species_chance"),
        .lowFewest = all.Int("low_fewest"),
        .lowMost = all.Int("low_most"),
        .middleFewest = all.Int("middle_fewest"),
        .middleMost = all.Int("middle_most"),
        .highFewest = all.Int("high_fewest"),
        .highMost = all.Int("high_most"),
        .bucksBase = all.Int("bucks_base"),
        .bucksPerRank = all.Int("bucks_per_rank"),
        .bucksRound = all.Int("bucks_round"),
        .vipLowestRank = all.Int("vip_lowest_rank"),
        .vipHighestRank = all.Int("vip_highest_rank"),
        .vipFewest = all.Int("vip_fewest"),
        .vipMost = all.Int("vip_most"),
        .vipGoldExtra = all.Int("vip_gold_extra"),
        .refill = all.Int("refill"),
        .vipRefill = all.Int("vip_refill"),
        .rejectRefill = all.Int("reject_refill"),
        .dailyDeliveries = all.Int("daily_deliveries"),
        .firstReward = all.Int("first_reward"),
        .freePearlAfter = all.Int("free_pearl_after"),
    };
}

// Picks one place's fish out of the table of all fish and ranks them. The result has at least two
// entries and ends with a legendary one, which also has the highest rank.
std::vector<Species> SpeciesOf(const std::string& place, const std::vector<TableRow>& rows) {
    std::vector<Species> fish;
    for (const TableRow& row : rows) {
        if (row.Text("location") != place) continue;
        fish.push_back({row.Text("name"), row.Int("legendary") != 0, row.Real("min_kg"),
                        row.Real("max_kg"), row.Int("rank")});
    }
    // The file may list fish in any order: ranks 3, 1, 2 become 1, 2, 3, and the one ranked 3 must
    // then be legendary.
    std::ranges::sort(fish, {}, &Species::rank);
    // The size is tested first, so back() is never called on an empty list.
    if (fish.size() < 2 || !fish.back().legendary) {
        // The first row only lends its path to the message.
        rows.front().Fail(place + " needs ordinary fish and, ranked last, a legendary one");
    }
    return fish;
}

}  // namespace

Catalogue::Catalogue(const std::string& folder)
    : tuning(ReadTuning(folder + "/tuning.tsv")),
      orders(ReadOrders(folder + "/orders.tsv")),
      duels(ReadDuels(folder + "/duels.tsv")) {
    // Returns the rows by value, which lets the loops below run straight over the result.
    const auto table = [&](const char* name) {
        return ReadRows(fmt::format("{}/{}.tsv", folder, name));
    };

    // Read once, ahead of the places, because each place picks its own fish from these rows.
    const std::vector<TableRow> fish = table("fish");
    for (const TableRow& row : table("locations")) {
        places.push_back({row.Text("name"), row.Text("country"), row.Int("unlock_stars"),
                          row.Real("worth"), SpeciesOf(row.Text("name"), fish)});
    }
    // No column states the level, so a row's position in the file is all that tells it. The same
    // goes for the rods.
    for (const TableRow& row : table("fish_levels")) {
        levels.push_back({row.Int("max_stars"), row.Int("catches"), row.Int("research_cost")});
    }
    for (const TableRow& row : table("rods")) {
        rods.push_back({row.Int("stars"), row.Int("max_power"), row.Int("bucks"), row.Int("gold")});
    }
    for (const TableRow& row : table("fights")) {
        // The rank has to match the position, so that rank r is found at index r - 1. With four
        // fights loaded, the next row must say 5.
        if (row.Int("rank") != static_cast<int>(fights.size()) + 1) row.Fail("ranks out of order");
        fights.push_back(
            {row.Real("first_rod_strain"), row.Real("last_rod_strain"), row.Real("tiring")});
    }
    // Can run only once both tables are loaded. Each place's fish are sorted, so its last rank is
    // its highest: with 5 fights, a place whose last fish has rank 6 stops the start.
    for (const Place& place : places) {
        if (place.fish.back().rank > static_cast<int>(fights.size())) {
            throw std::runtime_error(folder + "/fights.tsv lacks the ranks of " + place.name);
        }
    }
    for (const TableRow& row : table("shop")) {
        shop.push_back({row.Text("name"), row.Int("amount"), row.Int("bucks"), row.Int("gold"),
                        row.Int("legendary_odds")});
    }
    for (const TableRow& row : table("deals")) {
        deals.push_back({row.Text("name"), row.GoodsList(), row.Int("gold")});
    }
    for (const TableRow& row : table("packs")) {
        packs.push_back(
            {row.Text("type"), row.Text("id"), row.Text("size"), row.GoodsList(), row.When()});
    }
    for (const TableRow& row : table("sales")) {
        sales.push_back({row.Text("type"), row.Int("percent_extra"), row.When()});
    }
    for (const TableRow& row : table("products")) {
        products.push_back(
            {row.Text("id"), row.Text("price"), row.Int("gold"), row.Int("percent_extra")});
    }
    for (const TableRow& row : table("starters")) {
        // A starter has one order reward, so only the first entry counts: "gold:5 wood:2" keeps
        // the gold, and "-" gives an empty Goods.
        const std::vector<Goods> reward = row.GoodsList("order_reward");
        starters.push_back({row.Text("name"), row.GoodsList(), row.Int("catches"), row.Int("stars"),
                            row.Int("fog_layer"), row.Int("town_level"),
                            reward.empty() ? Goods{} : reward.front(), row.Int("orders")});
    }
    for (const TableRow& row : table("golden_machine")) {
        // The word "first" sets the flag, and any other text leaves it false.
        machine.push_back({row.Text("spin") == "first", row.Int("gold"), row.Real("percent")});
    }
    for (const TableRow& row : table("competition_rewards")) {
        placeRewards.push_back({row.Int("first_place"), row.Int("last_place"), row.GoodsList()});
    }
    for (const TableRow& row : table("rivals")) {
        rivals.push_back(
            {row.Text("name"), row.Text("country"), row.Int("avatar"), row.Int("stars")});
    }
    for (const TableRow& row : table("duel_prizes")) {
        const std::string& reel = row.Text("reel");
        // Tested before the choice below, which would put the prizes of any unknown reel into the
        // premium one.
        if (reel != "duel" && reel != "premium") row.Fail("no reel " + reel);
        (reel == "duel" ? duelReel : premiumReel)
            .push_back({{row.Text("prize"), row.Int("amount")}, row.Real("weight")});
    }
    ReadTown(folder);
}

// Loads the buildings, then the fog, each row checked against those before it. The constructor
// calls it last, and it needs nothing but the folder.
void Catalogue::ReadTown(const std::string& folder) {
    for (const TableRow& row : ReadRows(folder + "/buildings.tsv")) {
        const std::string& name = row.Text("building");
        const int level = row.Int("level");
        // A level above 1 needs the one below it loaded already. For level 3, Building(name, 2)
        // must exist, or else 1 is expected and the row fails. A first row must therefore say 1,
        // while rows of different buildings may be mixed.
        if (level != (Building(name, level - 1) ? level : 1)) row.Fail(name + " skips a level");
        const std::string& fish = row.Text("fish");
        // A dash in the fish column is stored as an empty name.
        buildings.push_back({name, level, row.Int("makes"), row.Int("holds"), row.Int("vip_odds"),
                             row.Int("every"), row.Int("stars"), row.Int("upgrade_time"),
                             row.Int("bucks"), row.Int("wood"), row.GoodsList("needs"),
                             fish == "-" ? "" : fish});
    }
    // Guarantees that each of these names has a level 1, so looking that up later never gives
    // null.
    for (const char* name : townBuildings) {
        if (!Building(name, 1)) throw std::runtime_error(folder + "/buildings.tsv lacks " + name);
    }
    for (const TableRow& row : ReadRows(folder + "/fog.tsv")) {
        // As with the fights, layer n must be the nth row and lands at index n - 1.
        if (row.Int("layer") != static_cast<int>(fog.size()) + 1) row.Fail("layers out of order");
        FogLayer& layer = fog.emplace_back(FogLayer{Pieces(row.Text("reveals"), ' ')});
        // The columns count from 1 and the array from 0, so option_1 fills options[0] and option_3
        // fills options[2].
        for (int option = 0; option < 3; ++option) {
            const std::vector<Goods> way = row.GoodsList(fmt::format("option_{}", option + 1));
            // A dash gives no entries and is refused too, so each option holds a real amount.
            if (way.size() != 1) row.Fail("an option is one amount");
            layer.options[option] = way.front();
        }
    }
}

// Null means that there is no such level, which is how ReadTown spots a gap and a caller can tell
// the top level. The pointer leads into the list, so it must not be kept while rows are still
// being added. Should two rows share a name and level, the earlier one is found.
const BuildingLevel* Catalogue::Building(const std::string& name, int level) const {
    for (const BuildingLevel& entry : buildings) {
        if (entry.building == name && entry.level == level) return &entry;
    }
    return nullptr;
}

}  // namespace brinvale::devserver
