#include "rules/operations/operations.h"

#include <cmath>

// The rankings of stars and the world records of each species, among the players and the rivals.
namespace brinvale::devserver {
namespace {

constexpr size_t listedAnglers = 100;
/// Each species' record book starts with this many rivals' catches, from 20 stars up by 5.
constexpr int rivalCatches = 12;

struct Angler {
    std::string username;
    std::string country;
    std::string avatar;
    int stars = 0;
    double weight = 0;
    bool self = false;
};

const Species* FindSpecies(const Turn& turn, const std::string& name, const Place** place) {
    for (const Place& where : turn.tables.places) {
        if (const Species* species = Named(where.fish, name)) {
            *place = &where;
            return species;
        }
    }
    return nullptr;
}

const Species& AskedSpecies(const Turn& turn, const Place** place) {
    const Species* species = FindSpecies(turn, turn.request.Text("fish_name"), place);
    Require(species, "unknown_fish");
    return *species;
}

/// Every angler's best catch of the species, the heaviest first; the player's own is up to date.
std::vector<Angler> RecordBook(const Turn& turn, const Species& species, const Place& place) {
    std::vector<Angler> book;
    const std::vector<Rival>& rivals = turn.tables.rivals;
    const size_t first =
        static_cast<size_t>(species.rank * 7 + (&place - turn.tables.places.data()) * 3);
    for (int catchNumber = 0; catchNumber < rivalCatches && !rivals.empty(); ++catchNumber) {
        const Rival& rival = rivals[(first + catchNumber * 5) % rivals.size()];
        const int stars = 20 + 5 * catchNumber;
        book.push_back({rival.name, rival.country, std::to_string(rival.avatar), stars,
                        turn.WeightOf(species, stars - 0.5)});
    }
    for (const Player& stored : turn.store.Everyone()) {
        const Player& player = stored.id == turn.player.id ? turn.player : stored;
        if (player.Record(species.name).catches == 0) continue;
        const auto heaviest = player.meta.heaviest.find(species.name);
        book.push_back({player.username, player.country, std::to_string(player.avatar),
                        player.Record(species.name).stars,
                        heaviest == player.meta.heaviest.end() ? 0 : heaviest->second,
                        player.id == turn.player.id});
    }
    std::ranges::stable_sort(book, std::greater{}, &Angler::weight);
    return book;
}

}  // namespace

std::optional<Json> ProfileOfRival(const Turn& turn, const std::string& username) {
    const Rival* rival = RivalCalled(turn.tables, username);
    if (!rival) return std::nullopt;
    int species = 0;
    for (const Place& place : turn.tables.places) species += static_cast<int>(place.fish.size());
    // The rest follows from the stars, so that a better rival has done more of everything.
    const int stars = rival->stars;
    return Json{
        {"username", rival->name},
        {"is_self", false},
        {"is_online", false},
        {"country", rival->country},
        {"avatar", rival->avatar},
        {"total_stars", stars},
        {"species_caught", std::min(species, stars / 100 + 1)},
        {"species_max", species},
        {"fish_caught", stars / 4},
        {"fish_caught_legendary", stars / 400},
        {"fish_max_weight",
         turn.WeightOf(turn.tables.places.front().fish.back(), std::min(100, 20 + stars / 75))},
        {"restaurant_orders", stars / 50},
        {"competitions_won", stars / 600},
    };
}

void NoteHeaviest(Turn& turn, const Species& species, double weight) {
    double& heaviest = turn.player.meta.heaviest[species.name];
    heaviest = std::max(heaviest, weight);
}

Json Rankings(Turn& turn) {
    std::vector<Angler> anglers;
    for (const Rival& rival : turn.tables.rivals)
        anglers.push_back({rival.name, "", "", rival.stars});
    for (const Player& stored : turn.store.Everyone()) {
        const Player& player = stored.id == turn.player.id ? turn.player : stored;
        if (player.id == turn.player.id || player.Count("stars") > 0) {
            anglers.push_back(
                {player.username, "", "", player.Count("stars"), 0, player.id == turn.player.id});
        }
    }
    std::ranges::stable_sort(anglers, std::greater{}, &Angler::stars);

    Json rankings = Json::array();
    int place = 0;
    for (const Angler& angler : anglers) {
        const int pos = angler.stars > 0 ? ++place : -1;
        if (pos > 0 && static_cast<size_t>(pos) > listedAnglers && !angler.self) continue;
        if (pos < 0 && !angler.self) continue;
        rankings.push_back({{"pos", pos},
                            {"username", angler.username},
                            {"stars", angler.stars},
                            {"self", angler.self}});
    }
    return {{"rankings", rankings}};
}

Json FishInfo(Turn& turn) {
    const Place* place = nullptr;
    const Species& species = AskedSpecies(turn, &place);
    const std::vector<Angler> book = RecordBook(turn, species, *place);
    const FishRecord record = turn.player.Record(species.name);
    const auto heaviest = turn.player.meta.heaviest.find(species.name);
    return {
        {"location", place->name},
        {"stars_record", record.stars},
        {"weight_record", heaviest == turn.player.meta.heaviest.end() ? 0 : heaviest->second},
        {"times_caught", record.catches},
        {"world_record", book.front().weight},
        {"world_record_username", book.front().username},
        {"world_record_avatar", book.front().avatar},
    };
}

Json FishRankings(Turn& turn) {
    const Place* place = nullptr;
    const Species& species = AskedSpecies(turn, &place);
    Json rankings = Json::array();
    bool listedSelf = false;
    int pos = 0;
    for (const Angler& angler : RecordBook(turn, species, *place)) {
        ++pos;
        if (static_cast<size_t>(pos) > listedAnglers && !angler.self) continue;
        listedSelf = listedSelf || angler.self;
        rankings.push_back({{"pos", pos},
                            {"username", angler.username},
                            {"country", angler.country},
                            {"avatar", angler.avatar},
                            {"stars", angler.stars},
                            {"weight", angler.weight},
                            {"self", angler.self}});
    }
    if (!listedSelf) {
        rankings.push_back({{"pos", -1},
                            {"username", turn.player.username},
                            {"country", turn.player.country},
                            {"avatar", std::to_string(turn.player.avatar)},
                            {"stars", 0},
                            {"weight", 0},
                            {"self", true}});
    }
    return {{"rankings", rankings}};
}

}  // namespace brinvale::devserver
