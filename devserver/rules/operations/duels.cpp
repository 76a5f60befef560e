/*
 * Runs duels between two players, or a player and a computer opponent, from the search to the
 * prize. Duels and duellers are kept as JSON records beside the players; a step of the clock
 * advances the running duels and then pairs the searchers. A player's request goes through
 * WithDuel, which loads the duel, does the work, advances it and saves it. Advance alone moves a
 * duel from phase to phase, and Finish alone ends it. Replies to catches and spins are kept so
 * that a repeated request gets the same answer.
 */
#include "rules/operations/operations.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

namespace brinvale::devserver {
namespace {

// The kinds of record that duels keep beside the players.
constexpr const char* duellerKind = "dueller";
constexpr const char* duelKind = "duel";
/// The duels still played, so that a step need not read the finished ones.
constexpr const char* runningKind = "running_duel";
// Marks who is searching, numbered by player. The body is empty, since the details are in the
// dueller's record.
constexpr const char* searchKind = "duel_search";

// The phases run in the order of these four names, and a duel does not go back to an earlier one.
constexpr std::string_view chooseFish = "choose_fish";
constexpr std::string_view buyBait = "buy_bait";
constexpr std::string_view loadLocation = "load_location";
constexpr std::string_view fishing = "fishing";

// Players and the computer may send only these entries and the messages below, prefixed "emoji_"
// and "chat_message_".
constexpr std::array emojis = {"smile",  "sweat", "wink",      "tong",      "cool",
                               "crying", "angry", "hand_over", "surprised", "sleeping"};
constexpr std::array chatMessages = {"great_catch",     "thanks",    "good_luck",
                                     "congratulations", "good_game", "oh_no"};

/// A player's standing with duels.
struct Dueller {
    /// Below 0 for one who has never been counted: a full hand.
    int free = -1;
    /// Since when the next free duel has been coming back.
    int64_t freeSince = 0;
    /// When the search began; 0 while there is none.
    int64_t searchSince = 0;
    /// No match before this.
    int64_t matchAfter = 0;
    // Tells a cancelled search whether to give back gold or a free duel.
    bool paidGold = false;
    /// The duel in hand until its prize is claimed; 0 when none.
    int64_t duel = 0;
    int played = 0;
    int won = 0;
    /// The day, counted from 1970, of the wins counted, and of the premium spin last taken.
    int64_t winDay = -1;
    // Holds for winDay only. It is not cleared at midnight, so a reader must compare the day
    // first, as Premium does.
    int dayWins = 0;
    int64_t premiumDay = -1;
    /// The premium spin's reply, for a client that lost it.
    std::string premiumReply;
};

/// One of the two in a duel.
struct Side {
    // Player 0 stands for the computer, so a side made for it must leave the player at its
    // default.
    bool IsComputer() const { return player == 0; }

    PlayerId player = 0;
    std::string name;
    std::string avatar;
    std::string country;
    int stars = 0;
    /// Two fish, of which one is picked.
    std::vector<std::string> offered;
    // Empty until it is picked, by the player, the computer or the server.
    std::string fish;
    bool pickedByServer = false;
    // Confirms the purchases, as loaded confirms the location. Once both sides have set the flag,
    // the phase ends before its time.
    bool ready = false;
    bool loaded = false;
    /// The bait in hand.
    std::string bait;
    /// The best stars on each pick.
    std::map<std::string, int> best;
    /// Those of the fight on the hook.
    int fightStars = 0;
    /// The reply to the last catch, for a client that lost it.
    std::string catchReply;
    /// When the computer does its next thing.
    int64_t nextMove = 0;

    // The result and the prize are set by Finish and are empty while the duel is played.
    std::string result;
    std::string prizeType;
    int prizeAmount = 0;
    // Guards the prize against a second claim. The duel stays in the store after its end, so this
    // has to be saved with it.
    bool claimed = false;
    std::string spinReply;
};

struct Duel {
    // The end type is the only mark of an ended duel; the phase keeps the value it had when the
    // duel ended.
    bool Over() const { return !endType.empty(); }

    int64_t id = 0;
    std::string location;
    std::string phase;
    int64_t phaseEnds = 0;
    int rodLevel = 1;
    std::array<Side, 2> sides;
    /// Empty while it is played.
    std::string endType;
    // The lowest 32-bit value lets the first message through, and subtracting it from the present
    // time cannot overflow 64 bits.
    int64_t lastRivalChat = std::numeric_limits<int32_t>::min();
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Dueller, free, freeSince, searchSince, matchAfter,
                                                paidGold, duel, played, won, winDay, dayWins,
                                                premiumDay, premiumReply)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Side, player, name, avatar, country, stars, offered,
                                                fish, pickedByServer, ready, loaded, bait, best,
                                                fightStars, catchReply, nextMove, result, prizeType,
                                                prizeAmount, claimed, spinReply)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Duel, id, location, phase, phaseEnds, rodLevel,
                                                sides, endType, lastRivalChat)

/// What duel rules work with, in a request of a player or in a step of the clock.
struct World {
    // A World holds references and owns nothing but the time, so it must not outlive the turn or
    // tick that it was made from.
    const DuelTuning& Tuning() const { return tables.duels; }

    const Catalogue& tables;
    Store& store;
    Dice& dice;
    int64_t now;
    Pushes& pushes;
    /// The player whose request this is, not yet saved.
    Player* self = nullptr;
};

World Of(Turn& turn) {
    return {turn.tables, turn.store, turn.dice, turn.now, turn.pushes, &turn.player};
}

// The stored copy of the requesting player is behind until the request is saved, so the one in
// memory is used. The result is a copy, and changes made to it are lost.
Player Fetch(const World& world, PlayerId id) {
    return world.self && world.self->id == id ? *world.self : world.store.Load(id);
}

// Gives nothing when no record is kept. Fields missing from an older record take their defaults.
template <class Record>
std::optional<Record> Read(Store& store, const char* kind, int64_t number) {
    const std::optional<std::string> text = store.Record(kind, number);
    if (!text) return std::nullopt;
    return Json::parse(*text).get<Record>();
}

void Write(Store& store, const char* kind, int64_t number, const auto& record) {
    store.Keep(kind, number, Json(record).dump());
}

/// With the free duels that have come back since it was last read.
Dueller ReadDueller(const World& world, PlayerId id) {
    Dueller dueller = Read<Dueller>(world.store, duellerKind, id).value_or(Dueller{});
    const DuelTuning& tuning = world.Tuning();
    if (dueller.free < 0) dueller.free = tuning.freeDuels;
    // Whole periods are added and the rest carries over. With 1 of 3 free, since 1000, every 600
    // and now 2300, two come back and the start moves to 2200, not to 2300. This alone saves
    // nothing; the next read works it out again.
    while (dueller.free < tuning.freeDuels &&
           world.now >= dueller.freeSince + tuning.freeDuelEvery) {
        ++dueller.free;
        dueller.freeSince += tuning.freeDuelEvery;
    }
    return dueller;
}

// Reads and writes the record at once. Do not call it while holding a Dueller that will be written
// later, or that write undoes the change.
void EditDueller(const World& world, PlayerId id, const std::function<void(Dueller&)>& change) {
    Dueller dueller = ReadDueller(world, id);
    change(dueller);
    Write(world.store, duellerKind, id, dueller);
}

Json DuelsInfo(const World& world, const Dueller& dueller) {
    const DuelTuning& tuning = world.Tuning();
    // Seconds until the next free duel, or 0 with a full hand, when no clock is running.
    const int64_t next =
        dueller.free < tuning.freeDuels ? dueller.freeSince + tuning.freeDuelEvery - world.now : 0;
    return {{"free", dueller.free}, {"next", next}};
}

int64_t Day(int64_t now) {
    return now / secondsPerDay;
}

// An ended duel leaves the running list but keeps its own record, which the claim of the prize and
// the sign-in still read.
void SaveDuel(const World& world, const Duel& duel) {
    Write(world.store, duelKind, duel.id, duel);
    if (duel.Over()) {
        world.store.Forget(runningKind, duel.id);
    } else {
        world.store.Keep(runningKind, duel.id, "");
    }
}

// A location that is no longer in the tables falls back to the first place, so a saved duel can
// still be played out.
const Place& PlaceOf(const World& world, const Duel& duel) {
    const Place* place = Named(world.tables.places, duel.location);
    return place ? *place : world.tables.places.front();
}

std::string BaitOf(const std::string& fish) {
    return "bait_" + fish;
}

/// A duel fish's bait at the duel's price, or the location's own.
ShopOffer DuelOffer(const World& world, const Place& place, const std::string& bait) {
    const bool own = bait == place.Bait();
    // The shop's entry serves as a template for the name, price and amount, and it must exist, for
    // the pointer is used at once. A price of 100 bucks at a place worth 1.5 becomes 150.
    ShopOffer offer = *Named(world.tables.shop, own ? "bait_location" : "bait_ordinary");
    offer.name = bait;
    offer.bucks = std::lround(offer.bucks * place.worth);
    if (!own) offer.amount = world.Tuning().baitDurability;
    return offer;
}

int Other(int side) {
    return 1 - side;
}

/// Side 0 or 1 of the player, or none.
std::optional<int> SideOf(const Duel& duel, PlayerId player) {
    for (int side = 0; side < 2; ++side) {
        if (duel.sides[side].player == player) return side;
    }
    return std::nullopt;
}

/// The duel that a request names, and the player's side in it; one not the player's is refused.
std::pair<Duel, int> NamedDuel(const Turn& turn) {
    const auto id = turn.request.Int<int64_t>("duel_id", 0, std::numeric_limits<int64_t>::max());
    std::optional<Duel> duel = Read<Duel>(turn.store, duelKind, id);
    const std::optional<int> side = duel ? SideOf(*duel, turn.player.id) : std::nullopt;
    // A duel that does not exist and one between others get the same answer.
    Require(side.has_value(), "unknown_duel");
    return {std::move(*duel), *side};
}

// Adds up the best stars on the two picks. A legendary catch adds nothing, since it ends the duel
// instead.
int Score(const Duel& duel, int side) {
    int score = 0;
    for (const auto& [fish, stars] : duel.sides[side].best) score += stars;
    return score;
}

/// The stars of one side on the pick of the receiver (first) and on the other pick.
std::pair<int, int> StarsFor(const Duel& duel, int side, int receiver) {
    // The order follows the receiver and not the side asked about. If side 0 picked pike and side
    // 1 perch, StarsFor(duel, 1, 0) gives side 1's stars on pike, then on perch.
    const auto best = [&](int pick) {
        const auto& stars = duel.sides[side].best;
        const auto found = stars.find(duel.sides[pick].fish);
        return found == stars.end() ? 0 : found->second;
    };
    return {best(receiver), best(Other(receiver))};
}

// From here on both picks are known, so the baits of both may be used and the opponent's pick may
// be shown.
bool Settled(const Duel& duel) {
    return duel.phase != chooseFish;
}

int64_t TimeLeft(const World& world, const Duel& duel) {
    return duel.Over() ? 0 : std::max<int64_t>(0, duel.phaseEnds - world.now);
}

Json DuelBait(const World& world, const Duel& duel, int receiver, const std::string& fish) {
    // Without a pick there is no bait to offer, and the client gets an empty object.
    if (fish.empty()) return Json::object();
    const ShopOffer offer = DuelOffer(world, PlaceOf(world, duel), BaitOf(fish));
    const Side& side = duel.sides[receiver];
    const int owned = side.IsComputer() ? 0 : Fetch(world, side.player).Count(offer.name);
    return {{"bait_name", offer.name},
            {"durability", offer.amount},
            {"bucks", offer.bucks},
            {"gold", offer.gold},
            {"bait_amount", owned}};
}

Json Equipment(const World& world, const Duel& duel) {
    // Rod levels count from 1 and the table from 0.
    return {{"level", duel.rodLevel},
            {"max_power", world.tables.rods.at(duel.rodLevel - 1).maxPower}};
}

/// The baits that a side may fish with in the duel, with its counts; the location's own is free
/// and endless, so it counts -1.
std::vector<std::pair<std::string, int>> BaitsInReach(const World& world, const Duel& duel,
                                                      int side) {
    std::vector<std::pair<std::string, int>> baits;
    const Player player = Fetch(world, duel.sides[side].player);
    if (Settled(duel)) {
        // FirstBait takes the front of this list, so the order matters: the own pick, the other
        // pick, then the location's, which is there every time and keeps the list from being
        // empty.
        for (const int pick : {side, Other(side)}) {
            const std::string bait = BaitOf(duel.sides[pick].fish);
            if (player.Count(bait) > 0) baits.emplace_back(bait, player.Count(bait));
        }
    }
    baits.emplace_back(PlaceOf(world, duel).Bait(), -1);
    return baits;
}

/// The own pick's bait if owned, else the other's, else the location's.
std::string FirstBait(const World& world, const Duel& duel, int side) {
    // The computer has no stored player to count baits for, so it must not reach BaitsInReach.
    if (duel.sides[side].IsComputer()) return BaitOf(duel.sides[side].fish);
    return BaitsInReach(world, duel, side).front().first;
}

Json Hand(const World& world, const Duel& duel, int side) {
    const std::string& bait = duel.sides[side].bait;
    for (const auto& [name, amount] : BaitsInReach(world, duel, side)) {
        if (name == bait) return {{"bait_name", name}, {"amount", amount}};
    }
    // The bait in hand has run out or was never chosen: its name is still shown, with an amount of
    // 0.
    return {{"bait_name", bait}, {"amount", 0}};
}

/// The fields that each phase from the purchases on repeats.
Json SetUp(const World& world, const Duel& duel, int receiver) {
    const Side& side = duel.sides[receiver];
    Json fields = {
        {"duel_id", std::to_string(duel.id)},
        {"phase", duel.phase},
        {"timer", TimeLeft(world, duel)},
        {"your_bait", DuelBait(world, duel, receiver, side.fish)},
        {"opponent_bait", DuelBait(world, duel, receiver, duel.sides[Other(receiver)].fish)},
    };
    // The countries and the bait in hand are sent only from loading on, as Begin chooses the bait
    // when loading starts.
    if (duel.phase == loadLocation || duel.phase == fishing) {
        fields.update({
            {"location", duel.location},
            {"your_country", side.country},
            {"opponent_country", duel.sides[Other(receiver)].country},
            {"selected_bait", side.bait},
        });
    }
    if (duel.phase == fishing) fields["equipment"] = Equipment(world, duel);
    return fields;
}

// Only for a human receiver, because it fetches the player.
Json Fishes(const World& world, const Duel& duel, int receiver) {
    const Side& side = duel.sides[receiver];
    const Player player = Fetch(world, side.player);
    Json fishes = Json::array();
    for (const std::string& fish : side.offered) {
        fishes.push_back({{"fish_name", fish},
                          {"bait_name", BaitOf(fish)},
                          {"bait_amount", player.Count(BaitOf(fish))}});
    }
    return fishes;
}

Json Meeting(const World& world, const Duel& duel, int receiver) {
    const Side& opponent = duel.sides[Other(receiver)];
    return {
        {"duel_id", std::to_string(duel.id)},
        {"location", duel.location},
        {"phase", duel.phase},
        {"fishes", Fishes(world, duel, receiver)},
        {"opponent", opponent.name},
        {"opponent_avatar", opponent.avatar},
        {"opponent_stars", opponent.stars},
        {"timer", TimeLeft(world, duel)},
    };
}

/// To the player of the side, unless it is the computer.
void Tell(const World& world, const Duel& duel, int side, std::string_view name, Json fields) {
    if (!duel.sides[side].IsComputer()) world.pushes.Push(duel.sides[side].player, name, fields);
}

/// To each player of the duel, what is made for that player.
void TellEach(const World& world, const Duel& duel, std::string_view name,
              const std::function<Json(int)>& fields) {
    for (int side = 0; side < 2; ++side) {
        // The test comes before the fields are made, since making them for the computer would
        // fetch player 0.
        if (!duel.sides[side].IsComputer()) Tell(world, duel, side, name, fields(side));
    }
}

// Everything is told from the receiver's point of view, so the two players get opposite scores and
// results.
Json Finished(const Duel& duel, int receiver) {
    const Side& side = duel.sides[receiver];
    const Side& opponent = duel.sides[Other(receiver)];
    return {
        {"duel_id", std::to_string(duel.id)},
        {"location", duel.location},
        {"opponent", opponent.name},
        {"opponent_avatar", opponent.avatar},
        {"your_score", Score(duel, receiver)},
        {"opponent_score", Score(duel, Other(receiver))},
        {"your_result", side.result},
        {"your_prize_type", side.prizeType},
        {"your_prize_amount", side.prizeAmount},
        {"duel_end_type", duel.endType},
    };
}

// The whole state for a client that comes back in the middle of a duel. SetUp repeats some of
// Meeting's keys with the same values, so merging them changes nothing.
Json Active(const World& world, const Duel& duel, int receiver) {
    Json fields = Meeting(world, duel, receiver);
    fields.update(SetUp(world, duel, receiver));
    const auto [yours1, yours2] = StarsFor(duel, receiver, receiver);
    const auto [theirs1, theirs2] = StarsFor(duel, Other(receiver), receiver);
    // Before both picks are settled the opponent's is sent as empty, so that a returning player
    // does not learn it early.
    fields.update({
        {"your_fish", duel.sides[receiver].fish},
        {"opponent_fish", Settled(duel) ? duel.sides[Other(receiver)].fish : ""},
        {"your_stars_1", yours1},
        {"your_stars_2", yours2},
        {"opponent_stars_1", theirs1},
        {"opponent_stars_2", theirs2},
        {"equipment", Equipment(world, duel)},
    });
    return fields;
}

int64_t Wait(const World& world, const Span& span) {
    // With a span from 2 to 6 and a fraction of 0.25 the wait is 3. It is rounded to whole
    // seconds.
    return std::lround(std::lerp(span.least, span.most, world.dice.Fraction(Draw::RivalTime)));
}

/// The computer speaks, unless it spoke in the last few seconds.
void RivalSays(const World& world, Duel& duel, int rival, const std::string& message) {
    // A message within the gap is dropped, not delayed. Only one that is sent moves the time.
    if (world.now - duel.lastRivalChat < world.Tuning().rivalChatGap) return;
    duel.lastRivalChat = world.now;
    Tell(world, duel, Other(rival), "chat_receive",
         {{"duel_id", std::to_string(duel.id)}, {"message", message}});
}

std::string Emoji(const World& world) {
    const size_t pick =
        std::min<size_t>(emojis.size() - 1, world.dice.Fraction(Draw::RivalChat) * emojis.size());
    return std::string("emoji_") + emojis[pick];
}

std::string AnyChat(const World& world) {
    const size_t all = emojis.size() + chatMessages.size();
    // One draw covers both lists, the 10 emojis first. A fraction of 0.75 of 16 entries gives 12,
    // which is the third message, "good_luck".
    const size_t pick = std::min<size_t>(all - 1, world.dice.Fraction(Draw::RivalChat) * all);
    return pick < emojis.size() ? std::string("emoji_") + emojis[pick]
                                : std::string("chat_message_") + chatMessages[pick - emojis.size()];
}

std::optional<int> ComputerSide(const Duel& duel) {
    for (int side = 0; side < 2; ++side) {
        if (duel.sides[side].IsComputer()) return side;
    }
    return std::nullopt;
}

/// Ends the duel: the winner, or none for a draw, and the prizes.
void Finish(const World& world, Duel& duel, std::string_view endType, std::optional<int> winner) {
    // Set first, so that the duel counts as over in all that follows. Finish must run once per
    // duel, for it raises the counts; its callers check that the duel is still open.
    duel.endType = endType;
    const DuelTuning& tuning = world.Tuning();
    for (int side = 0; side < 2; ++side) {
        Side& one = duel.sides[side];
        one.result = !winner ? "draw" : *winner == side ? "win" : "lose";
        if (one.result == "win") {
            one.prizeType = "spin";
            one.prizeAmount = 1;
        } else {
            // With a base of 50, 10 per star and a score of 4, the prize is 90, unless the ceiling
            // is lower. A draw and a loss differ only in the base.
            const int base = one.result == "draw" ? tuning.drawBucks : tuning.loseBucks;
            one.prizeType = "bucks";
            one.prizeAmount =
                std::min(tuning.mostBucks, base + tuning.bucksPerStar * Score(duel, side));
        }
        if (one.IsComputer()) continue;
        // The counts are saved here at once, apart from the duel itself, which the caller saves
        // afterwards.
        EditDueller(world, one.player, [&](Dueller& dueller) {
            ++dueller.played;
            if (one.result != "win") return;
            ++dueller.won;
            // The first win of a new day drops the old day's count before adding its own.
            if (dueller.winDay != Day(world.now)) dueller.dayWins = 0;
            dueller.winDay = Day(world.now);
            ++dueller.dayWins;
        });
    }
    if (const auto rival = ComputerSide(duel))
        RivalSays(world, duel, *rival, "chat_message_good_game");
    TellEach(world, duel, "duel_finished", [&](int side) { return Finished(duel, side); });
}

// Starts a phase after the choice of fish. A phase other than the two named is given the times of
// fishing.
void Begin(const World& world, Duel& duel, std::string_view phase) {
    const DuelTuning& tuning = world.Tuning();
    duel.phase = phase;
    const int length = phase == buyBait        ? tuning.buyBait
                       : phase == loadLocation ? tuning.loadLocation
                                               : tuning.fishing;
    // Counted from now and not from the end of the last phase, so a late step still leaves each
    // phase its full length.
    duel.phaseEnds = world.now + length;
    if (const auto rival = ComputerSide(duel)) {
        const Span& wait = phase == buyBait        ? tuning.rivalReady
                           : phase == loadLocation ? tuning.rivalLoad
                                                   : tuning.rivalAttempt;
        duel.sides[*rival].nextMove = world.now + Wait(world, wait);
    }
    if (phase == loadLocation) {
        // Chosen only now because the purchases are over, so a bait bought in the last phase is
        // found. It must come before the update below, which sends the selected bait.
        for (int side = 0; side < 2; ++side) duel.sides[side].bait = FirstBait(world, duel, side);
    }
    TellEach(world, duel, "duel_phase_update", [&](int side) { return SetUp(world, duel, side); });
    if (phase == fishing) {
        if (const auto rival = ComputerSide(duel))
            RivalSays(world, duel, *rival, "chat_message_good_luck");
    }
}

/// Both fish are chosen, by the players or by the server.
void Settle(const World& world, Duel& duel) {
    for (Side& side : duel.sides) {
        // A pick already made stands; only a side that let the time run out gets one of its two at
        // random.
        if (!side.fish.empty()) continue;
        side.fish = side.offered.at(world.dice.Fraction(Draw::DuelSetUp) < 0.5 ? 0 : 1);
        side.pickedByServer = true;
    }
    Begin(world, duel, buyBait);
    TellEach(world, duel, "duel_fish", [&](int side) {
        Json fish = {{"duel_id", std::to_string(duel.id)},
                     {"opponent_fish", duel.sides[Other(side)].fish}};
        // A player who picked already knows the fish, so only a pick made by the server is told.
        if (duel.sides[side].pickedByServer) fish["your_fish"] = duel.sides[side].fish;
        return fish;
    });
}

/// A catch of one side, at its fight's stars. Gives whether it counted.
bool BookCatch(const World& world, Duel& duel, int side, const Species& species, int stars) {
    // A catch that arrives after the end, or before fishing starts, does not count.
    if (duel.Over() || duel.phase != fishing) return false;
    const int receiver = Other(side);
    const bool pick = species.name == duel.sides[0].fish || species.name == duel.sides[1].fish;
    // Either side's pick counts for both sides. Another ordinary species does not count, while a
    // legendary one does wherever it comes from.
    if (!pick && !species.legendary) return false;
    if (pick) {
        int& best = duel.sides[side].best[species.name];
        // Only the best catch of each pick is kept: 2 stars after 3 leave the score at 3, but the
        // opponent is still told of the catch.
        best = std::max(best, stars);
    }
    // The catching side's stars, put in the receiver's order, since the receiver is the one shown
    // them.
    const auto [stars1, stars2] = StarsFor(duel, side, receiver);
    const Json caught = {
        {"name", species.name}, {"is_legendary", species.legendary}, {"stars", stars}};
    Tell(world, duel, receiver, "duel_game_update",
         {{"duel",
           {{"opponent_catch", caught},
            {"opponent_stars_1", stars1},
            {"opponent_stars_2", stars2}}}});
    if (species.legendary) Finish(world, duel, "legendary_win", side);
    return true;
}

/// The computer casts its pick's bait, as the player it meets would with the duel's rod.
void RivalFishes(const World& world, Duel& duel, int rival) {
    Side& computer = duel.sides[rival];
    // Added to the planned time and not to now, so after a long gap the computer makes up the
    // attempts it missed. This step is also what lets the loop in Advance come to an end.
    computer.nextMove += Wait(world, world.Tuning().rivalAttempt);
    if (world.dice.Happens(Draw::RivalEscape, world.Tuning().rivalEscape)) return;

    const Request none = Request::FromMessage(R"({"request": "duel"})");
    // A copy of the human opponent, which is not saved, so the computer's catches draw on that
    // player's levels without changing the player.
    Player player = Fetch(world, duel.sides[Other(rival)].player);
    Turn turn{none, player, world.tables, world.store, world.dice, world.now, {}};
    turn.ground = &PlaceOf(world, duel);
    turn.groundRod = duel.rodLevel;
    ShopOffer bait = DuelOffer(world, *turn.ground, BaitOf(computer.fish));
    // The computer has legendary odds of its own, in place of those of the shop's bait.
    bait.legendaryOdds = world.Tuning().rivalLegendaryOdds;
    const Species& species = DrawSpecies(turn, bait);
    BookCatch(world, duel, rival, species, FightStars(turn, species));
}

/// What the computer does when its time comes. Gives whether it did anything.
bool RivalMoves(const World& world, Duel& duel) {
    const auto rival = ComputerSide(duel);
    if (!rival) return false;
    Side& computer = duel.sides[*rival];
    if (computer.nextMove > world.now) return false;
    if (duel.phase == chooseFish && computer.fish.empty()) {
        computer.fish = computer.offered.at(world.dice.Fraction(Draw::DuelSetUp) < 0.5 ? 0 : 1);
    } else if (duel.phase == buyBait && !computer.ready) {
        computer.ready = true;
    } else if (duel.phase == loadLocation && !computer.loaded) {
        // Attempts planned for the end of the phase or later are not made, even if the step comes
        // late.
        computer.loaded = true;
    } else if (duel.phase == fishing && computer.nextMove < duel.phaseEnds) {
        RivalFishes(world, duel, *rival);
    } else {
        return false;
    }
    return true;
}

bool Both(const Duel& duel, bool Side::*flag) {
    return duel.sides[0].*flag && duel.sides[1].*flag;
}

/// Does all that has come due, phase after phase.
void Advance(const World& world, Duel& duel) {
    // Each pass makes one move of the computer or one change of phase, then looks again, until
    // nothing is due. The computer goes first, so moves planned before the deadline count before
    // the phase closes.
    while (!duel.Over()) {
        if (RivalMoves(world, duel)) continue;
        const bool due = world.now >= duel.phaseEnds;
        if (duel.phase == chooseFish) {
            // The phase ends early once both have picked. At the deadline Settle fills in what is
            // missing.
            if (!due && (duel.sides[0].fish.empty() || duel.sides[1].fish.empty())) return;
            Settle(world, duel);
        } else if (duel.phase == buyBait) {
            if (!due && !Both(duel, &Side::ready)) return;
            Begin(world, duel, loadLocation);
        } else if (duel.phase == loadLocation) {
            if (!due && !Both(duel, &Side::loaded)) return;
            Begin(world, duel, fishing);
        } else {
            if (!due) return;
            const int first = Score(duel, 0), second = Score(duel, 1);
            // Equal scores are a draw, including 0 against 0.
            Finish(world, duel, "time_up",
                   first == second ? std::nullopt : std::optional(first > second ? 0 : 1));
        }
    }
}

// The name, avatar and stars are copied when the duel is set up and do not follow the player's
// later changes.
Side HumanSide(const World& world, PlayerId id) {
    const Player player = Fetch(world, id);
    return {.player = id,
            .name = player.username,
            .avatar = std::to_string(player.avatar),
            .country = player.country,
            .stars = player.Count("stars")};
}

/// One of the invented anglers nearest the player in stars.
Side ComputerFor(const World& world, const Side& human) {
    std::vector<Rival> near = world.tables.rivals;
    // Sorts a copy by distance in stars and keeps the nearest few. For a player with 100 stars and
    // rivals at 40, 90 and 130, a limit of 2 keeps 90 and 130. At least one rival must be in the
    // tables.
    std::ranges::stable_sort(
        near, {}, [&](const Rival& rival) { return std::abs(rival.stars - human.stars); });
    near.resize(std::min<size_t>(near.size(), std::max(1, world.Tuning().rivalsNear)));
    const size_t pick =
        std::min<size_t>(near.size() - 1, world.dice.Fraction(Draw::DuelSetUp) * near.size());
    const Rival& rival = near[pick];
    return {.name = rival.name,
            .avatar = std::to_string(rival.avatar),
            .country = rival.country,
            .stars = rival.stars};
}

/// Two different entries, drawn.
std::pair<std::string, std::string> TwoOf(const World& world, std::vector<std::string> names) {
    // The drawn name is erased from the local copy, so the second draw cannot repeat it. The list
    // must hold at least two names.
    const auto draw = [&] {
        const size_t pick =
            std::min<size_t>(names.size() - 1, world.dice.Fraction(Draw::DuelSetUp) * names.size());
        std::string name = names[pick];
        names.erase(names.begin() + pick);
        return name;
    };
    // Drawn in a statement of its own, so that it is clear which of the two comes first.
    std::string first = draw();
    return {first, draw()};
}

/// Sets the duel up between the searchers, or one searcher and the computer.
void Match(const World& world, PlayerId first, std::optional<PlayerId> second) {
    Duel duel;
    const std::vector<int64_t> ids = world.store.Numbers(duelKind);
    // Takes the last number listed as the highest. Ended duels keep their records and so their
    // numbers stay in use.
    duel.id = ids.empty() ? 1 : ids.back() + 1;
    duel.sides[0] = HumanSide(world, first);
    duel.sides[1] = second ? HumanSide(world, *second) : ComputerFor(world, duel.sides[0]);

    std::vector<const Place*> open;
    for (const Place& place : world.tables.places) {
        // Both players must have unlocked the place; the computer puts no limit on it. At least
        // one place has to be left for the draw below.
        const bool both = std::ranges::all_of(duel.sides, [&](const Side& side) {
            return side.IsComputer() ||
                   Fetch(world, side.player).Count("stars") >= place.unlockStars;
        });
        if (both) open.push_back(&place);
    }
    const size_t pick =
        std::min<size_t>(open.size() - 1, world.dice.Fraction(Draw::DuelSetUp) * open.size());
    const Place& place = *open.at(pick);
    duel.location = place.name;

    // Each side is offered one fish of rank 5 or lower and one above it, and the four are all
    // different, so the two picks can never be the same. A place needs two ordinary species on
    // each side of that line.
    std::vector<std::string> low, high;
    for (const Species& species : place.fish) {
        if (species.legendary) continue;
        (species.rank <= 5 ? low : high).push_back(species.name);
    }
    const auto [low0, low1] = TwoOf(world, low);
    const auto [high0, high1] = TwoOf(world, high);
    duel.sides[0].offered = {low0, high0};
    duel.sides[1].offered = {low1, high1};

    // The lower rod of the two players is used by both: levels 5 and 3 give 3. The computer is
    // skipped and fishes with its opponent's.
    int rod = std::numeric_limits<int>::max();
    for (const Side& side : duel.sides) {
        if (!side.IsComputer()) rod = std::min(rod, Fetch(world, side.player).rodLevel);
    }
    duel.rodLevel = std::max(1, rod);

    duel.phase = chooseFish;
    duel.phaseEnds = world.now + world.Tuning().chooseFish;
    if (!second) duel.sides[1].nextMove = world.now + Wait(world, world.Tuning().rivalPick);

    for (const Side& side : duel.sides) {
        if (side.IsComputer()) continue;
        // Ending the search here keeps the next step from matching the player again.
        world.store.Forget(searchKind, side.player);
        EditDueller(world, side.player, [&](Dueller& dueller) {
            dueller.searchSince = 0;
            // Ties the player to the duel until the prize is claimed, which is what holds back a
            // new search.
            dueller.duel = duel.id;
        });
    }
    TellEach(world, duel, "duel_found", [&](int side) { return Meeting(world, duel, side); });
    SaveDuel(world, duel);
}

/// Pairs the searchers in the order they came; one whom nobody joins gets the computer.
void Pair(const World& world) {
    // The list is complete before the first match, because Match removes the search records it was
    // read from.
    std::vector<std::pair<Dueller, PlayerId>> waiting;
    for (const int64_t id : world.store.Numbers(searchKind)) {
        const Dueller dueller = ReadDueller(world, id);
        // Someone who has just signed in again is held back until matchAfter and is not paired
        // before that.
        if (dueller.searchSince > 0 && dueller.matchAfter <= world.now)
            waiting.emplace_back(dueller, id);
    }
    std::ranges::sort(waiting, {}, [](const auto& entry) {
        return std::pair(entry.first.searchSince, entry.second);
    });
    size_t next = 0;
    // Five searchers give two duels and leave the last to come.
    for (; next + 1 < waiting.size(); next += 2)
        Match(world, waiting[next].second, waiting[next + 1].second);
    if (next < waiting.size()) {
        const Dueller& alone = waiting[next].first;
        // The later of the two times decides. A search since 100 with a wait of 10 meets the
        // computer at 110, but at 115 if matchAfter is 115.
        const int64_t since =
            std::max(alone.searchSince + world.Tuning().searchWait, alone.matchAfter);
        if (world.now >= since) Match(world, waiting[next].second, std::nullopt);
    }
}

/// Works on the duel that the request names, and keeps it.
Json WithDuel(Turn& turn, const std::function<Json(const World&, Duel&, int)>& work) {
    auto [duel, side] = NamedDuel(turn);
    const World world = Of(turn);
    // The reply is made before the duel advances, so work that must show the new state calls
    // Advance itself. If the work refuses by throwing, the duel is not saved.
    Json reply = work(world, duel, side);
    Advance(world, duel);
    SaveDuel(world, duel);
    return reply;
}

Json Confirmed(const Duel& duel) {
    return {{"duel_id", std::to_string(duel.id)}};
}

bool IsChatPayload(const std::string& text) {
    return std::ranges::any_of(
               emojis, [&](const char* name) { return text == std::string("emoji_") + name; }) ||
           std::ranges::any_of(chatMessages, [&](const char* name) {
               return text == std::string("chat_message_") + name;
           });
}

/// Turns the reel: a prize in proportion to its weight, given at once.
Json Spin(Turn& turn, const std::vector<ReelPrize>& reel) {
    // Weights need not add up to 1. With 5, 3 and 2 and a fraction of 0.6, left starts at 6, falls
    // to 1 and then to -2, so the second prize wins.
    double total = 0;
    for (const ReelPrize& prize : reel) total += prize.weight;
    double left = turn.dice.Fraction(Draw::Reel) * total;
    // The last prize stands in if rounding or a fraction of 1 leaves nothing below zero. The reel
    // must not be empty.
    const ReelPrize* won = &reel.back();
    for (const ReelPrize& prize : reel) {
        left -= prize.weight;
        if (left < 0) {
            won = &prize;
            break;
        }
    }
    const Goods goods = turn.Localised({won->goods}).front();
    turn.Give(goods.name, goods.amount);

    Json reply = {{"prize_amount", goods.amount}, {"booster_name", ""}, {"bait_name", ""}};
    if (goods.name.starts_with("booster_")) {
        reply["prize_type"] = "booster";
        reply["booster_name"] = goods.name;
    } else if (goods.name.starts_with("bait_")) {
        reply["prize_type"] = "bait";
        reply["bait_name"] = goods.name;
    } else {
        reply["prize_type"] = goods.name;
    }
    reply.update(turn.Counts({"gold", "bucks", "crystals"}));
    Json boosters = Json::array();
    const Json counts = turn.Boosters();
    for (const auto& [name, amount] : counts.items()) {
        boosters.push_back({{"booster_name", name}, {"amount", amount}});
    }
    reply["boosters"] = boosters;
    // Shows the bait just won, or the present place's own when the prize was something else.
    reply["baits"] = turn.Bait(goods.name.starts_with("bait_") ? goods.name : turn.Here().Bait());
    return reply;
}

struct PremiumState {
    std::string spin;
    int progress = 0;
};

PremiumState Premium(const World& world, const Dueller& dueller) {
    const int target = world.Tuning().premiumWins;
    // Wins of an earlier day count as none, so progress starts again at midnight UTC.
    const int wins = dueller.winDay == Day(world.now) ? dueller.dayWins : 0;
    // A spin already taken today goes before the count. Progress is capped, so 5 wins towards a
    // target of 3 show as 3.
    if (dueller.premiumDay == Day(world.now)) return {"already_collected", std::min(wins, target)};
    return {wins >= target ? "available" : "target_not_reached", std::min(wins, target)};
}

/// Fishes with the duel's place and rod where the duel is played; else as usual.
void FishInDuel(Turn& turn, const World& world, const Duel& duel) {
    // Here() gives the duel's place from now on, so this must come before anything that asks where
    // the player is fishing.
    turn.ground = &PlaceOf(world, duel);
    turn.groundRod = duel.rodLevel;
}

}  // namespace

Json DuelStateAtSignIn(Turn& turn) {
    const World world = Of(turn);
    Dueller dueller = ReadDueller(world, turn.player.id);
    // A search goes before a duel. The delay gives the client time to take up the search again
    // before it is matched.
    if (dueller.searchSince > 0) {
        dueller.matchAfter = turn.now + world.Tuning().restoredSearchWait;
        Write(turn.store, duellerKind, turn.player.id, dueller);
        turn.pushes.Push(turn.player.id, "search_active");
        return {};
    }
    if (dueller.duel == 0) return {};
    std::optional<Duel> duel = Read<Duel>(turn.store, duelKind, dueller.duel);
    const std::optional<int> side = duel ? SideOf(*duel, turn.player.id) : std::nullopt;
    if (!side) return {};
    // The player is still tied to an ended duel only while its prize is unclaimed, so the result
    // is told again at each sign-in until then.
    if (duel->Over()) {
        turn.pushes.Push(turn.player.id, "duel_finished", Finished(*duel, *side));
    } else {
        turn.pushes.Push(turn.player.id, "duel_active", Active(world, *duel, *side));
    }
    return {};
}

Json FreeDuels(Turn& turn) {
    const World world = Of(turn);
    return DuelsInfo(world, ReadDueller(world, turn.player.id));
}

Json DuelRecord(const Turn& turn, PlayerId shown) {
    // Reads the plain record, since the free duels do not matter here. A player who never duelled
    // gets zeros, and 2 wins of 3 give 66.7.
    const Dueller dueller = Read<Dueller>(turn.store, duellerKind, shown).value_or(Dueller{});
    const double rate = dueller.played > 0 ? 100.0 * dueller.won / dueller.played : 0;
    return {{"duel_played", dueller.played}, {"duel_win_rate", std::round(rate * 10) / 10}};
}

void StepDuels(Tick& tick) {
    const World world{tick.tables, tick.store, tick.dice, tick.now, tick.pushes};
    // Running duels advance before the pairing, so a duel made in this step first moves on in the
    // next one.
    for (const int64_t id : tick.store.Numbers(runningKind)) {
        std::optional<Duel> duel = Read<Duel>(tick.store, duelKind, id);
        if (!duel) continue;
        Advance(world, *duel);
        SaveDuel(world, *duel);
    }
    Pair(world);
}

Json SearchDuel(Turn& turn) {
    const World world = Of(turn);
    const DuelTuning& tuning = world.Tuning();
    Require(turn.player.Count("stars") >= tuning.unlockStars, "duels_locked");
    const std::string& currency = turn.request.Text("currency");
    Require(currency == "free" || currency == "gold", "unknown_currency");

    Dueller dueller = ReadDueller(world, turn.player.id);
    if (dueller.duel != 0) {
        const std::optional<Duel> last = Read<Duel>(turn.store, duelKind, dueller.duel);
        // An ended duel still in hand means a prize to claim first. One that is running passes
        // here and is answered below without a charge.
        Require(!last || !last->Over(), "duel_prize_unclaimed");
    }
    // A search or a duel under way answers a repeat as it stands.
    if (dueller.searchSince == 0 && dueller.duel == 0) {
        if (currency == "free") {
            Require(dueller.free > 0, "not_enough_free_duels");
            // The clock for the next free duel starts when a full hand is first used. With some
            // already spent it is running and must not be set back.
            if (dueller.free == tuning.freeDuels) dueller.freeSince = turn.now;
            --dueller.free;
        } else {
            turn.Take("gold", tuning.goldPrice);
        }
        dueller.paidGold = currency == "gold";
        dueller.searchSince = dueller.matchAfter = turn.now;
        turn.store.Keep(searchKind, turn.player.id, "");
        Write(turn.store, duellerKind, turn.player.id, dueller);
    }
    return {{"duels", DuelsInfo(world, dueller)}, {"gold", turn.player.Count("gold")}};
}

Json SearchCancel(Turn& turn) {
    const World world = Of(turn);
    Dueller dueller = ReadDueller(world, turn.player.id);
    // A second cancel, or one that comes after a match was found, finds no search and gives
    // nothing back.
    if (dueller.searchSince > 0) {
        if (dueller.paidGold) {
            turn.Give("gold", world.Tuning().goldPrice);
        } else {
            ++dueller.free;
        }
        dueller.searchSince = 0;
        turn.store.Forget(searchKind, turn.player.id);
        Write(turn.store, duellerKind, turn.player.id, dueller);
    }
    return {{"duels", DuelsInfo(world, dueller)}, {"gold", turn.player.Count("gold")}};
}

Json DuelFish(Turn& turn) {
    return WithDuel(turn, [&](const World& world, Duel& duel, int side) {
        Side& mine = duel.sides[side];
        const std::string& fish = turn.request.Text("fish_name");
        // Only the first pick counts, and only one of the two offered. Anything else is ignored,
        // and the reply names the pick that holds.
        if (duel.phase == chooseFish && mine.fish.empty() &&
            std::ranges::count(mine.offered, fish) > 0) {
            mine.fish = fish;
        }
        // Moves on before the reply, so if the time has run out the reply already holds the
        // server's pick.
        Advance(world, duel);
        return Json{{"duel_id", std::to_string(duel.id)}, {"your_fish", mine.fish}};
    });
}

Json DuelReady(Turn& turn) {
    return WithDuel(turn, [](const World&, Duel& duel, int side) {
        // A confirmation that comes in another phase changes nothing but is still confirmed.
        // DuelLoaded treats its own phase the same way.
        if (duel.phase == buyBait) duel.sides[side].ready = true;
        return Confirmed(duel);
    });
}

Json DuelLoaded(Turn& turn) {
    return WithDuel(turn, [](const World&, Duel& duel, int side) {
        if (duel.phase == loadLocation) duel.sides[side].loaded = true;
        return Confirmed(duel);
    });
}

Json DuelGiveUp(Turn& turn) {
    return WithDuel(turn, [](const World& world, Duel& duel, int side) {
        // The other side wins whatever the score. A duel that is already over keeps its result.
        if (!duel.Over()) Finish(world, duel, "give_up", Other(side));
        return Confirmed(duel);
    });
}

Json DuelTimer(Turn& turn) {
    return WithDuel(turn, [](const World& world, Duel& duel, int) {
        // The client's timer may end between two steps of the clock; advancing here lets its
        // question bring about the change of phase.
        Advance(world, duel);
        return Json{{"duel_id", std::to_string(duel.id)}, {"timer", TimeLeft(world, duel)}};
    });
}

Json DuelRewardCollect(Turn& turn) {
    return WithDuel(turn, [&](const World& world, Duel& duel, int side) {
        Side& mine = duel.sides[side];
        const bool bucks = duel.Over() && mine.prizeType == "bucks";
        if (bucks && !mine.claimed) {
            // Paid once. A repeat sees the flag and gets the same prize in its reply, without the
            // bucks being given again.
            mine.claimed = true;
            turn.Give("bucks", mine.prizeAmount);
            // Releases the player for a new search.
            EditDueller(world, turn.player.id, [](Dueller& dueller) { dueller.duel = 0; });
        }
        return Json{{"prize", bucks ? mine.prizeAmount : 0}, {"bucks", turn.player.Count("bucks")}};
    });
}

Json DuelRewardSpin(Turn& turn) {
    return WithDuel(turn, [&](const World& world, Duel& duel, int side) {
        Side& mine = duel.sides[side];
        if (!duel.Over() || mine.prizeType != "spin") {
            // Nothing to win: a prize of nothing, which the reel ends on.
            Json none = {{"prize_type", "bucks"}, {"prize_amount", 0}};
            none.update(turn.Counts({"gold", "bucks", "crystals"}));
            return none;
        }
        if (!mine.claimed) {
            mine.claimed = true;
            // The reel turns once. The reply is kept with the duel, so a repeat shows the same
            // prize and the balances of that moment.
            mine.spinReply = Spin(turn, turn.tables.duelReel).dump();
            EditDueller(world, turn.player.id, [](Dueller& dueller) { dueller.duel = 0; });
        }
        return Json::parse(mine.spinReply);
    });
}

Json ChatSend(Turn& turn) {
    return WithDuel(turn, [&](const World& world, Duel& duel, int side) {
        const std::string& message = turn.request.Text("message");
        Require(IsChatPayload(message), "unknown_message");
        // Chat after the end is confirmed but goes nowhere.
        if (duel.Over()) return Confirmed(duel);
        if (!duel.sides[Other(side)].IsComputer()) {
            Tell(world, duel, Other(side), "chat_receive",
                 {{"duel_id", std::to_string(duel.id)}, {"message", message}});
        } else if (world.dice.Happens(Draw::RivalChat, world.Tuning().rivalAnswer)) {
            // The computer answers only by chance, and RivalSays may still hold the answer back.
            RivalSays(world, duel, Other(side), AnyChat(world));
        }
        return Confirmed(duel);
    });
}

Json PremiumSpinPrepare(Turn& turn) {
    const World world = Of(turn);
    const Dueller dueller = ReadDueller(world, turn.player.id);
    const PremiumState state = Premium(world, dueller);
    // Seconds until the next midnight UTC: at 90000 that is 2 * 86400 - 90000 = 82800.
    const int64_t midnight = (Day(turn.now) + 1) * secondsPerDay - turn.now;
    return {{"spin", state.spin},
            {"progress", state.progress},
            {"target", world.Tuning().premiumWins},
            {"time_left", midnight},
            {"next_day", midnight}};
}

Json PremiumSpinSpin(Turn& turn) {
    const World world = Of(turn);
    Dueller dueller = ReadDueller(world, turn.player.id);
    const std::string spin = Premium(world, dueller).spin;
    // A repeat on the same day gets the kept reply and no second prize.
    if (spin == "already_collected") return Json::parse(dueller.premiumReply);
    Require(spin == "available", "premium_spin_unavailable");
    dueller.premiumDay = Day(turn.now);
    const Json reply = Spin(turn, turn.tables.premiumReel);
    dueller.premiumReply = reply.dump();
    // The day and the reply are written together, so a day marked as taken has a reply to repeat.
    Write(turn.store, duellerKind, turn.player.id, dueller);
    return reply;
}

bool NamesDuel(const Turn& turn) {
    return turn.request.Has("duel_id");
}

Json DuelBaitList(Turn& turn) {
    return WithDuel(turn, [](const World& world, Duel& duel, int side) {
        Json baits = Json::array();
        for (const auto& [name, amount] : BaitsInReach(world, duel, side)) {
            baits.push_back({{"bait_name", name}, {"amount", amount}});
        }
        return Json{{"baits", baits}};
    });
}

Json DuelBaitSelect(Turn& turn) {
    return WithDuel(turn, [&](const World& world, Duel& duel, int side) {
        const std::string& wanted = turn.request.Text("bait_name");
        for (const auto& [name, amount] : BaitsInReach(world, duel, side)) {
            // A bait out of reach leaves the hand as it was, and the reply shows what is really
            // held.
            if (name == wanted) duel.sides[side].bait = name;
        }
        return Json{{"selected_bait", Hand(world, duel, side)}};
    });
}

Json DuelFishCast(Turn& turn) {
    return WithDuel(turn, [&](const World& world, Duel& duel, int side) {
        FishInDuel(turn, world, duel);
        Side& mine = duel.sides[side];
        // The bait in hand may have been spent since it was chosen, so it is checked again at each
        // cast.
        const bool inReach =
            std::ranges::any_of(BaitsInReach(world, duel, side),
                                [&](const auto& bait) { return bait.first == mine.bait; });
        if (!inReach) mine.bait = FirstBait(world, duel, side);

        // -1 stands for the location's own bait, which is not used up. Another bait costs one per
        // cast.
        int left = -1;
        if (mine.bait != turn.Here().Bait()) {
            turn.Take(mine.bait, 1);
            left = turn.player.Count(mine.bait);
        }
        // Must be made before the hand changes on the next line, for the cast uses the bait just
        // spent even if it was the last.
        const ShopOffer bait = DuelOffer(world, turn.Here(), mine.bait);
        if (left == 0) mine.bait = FirstBait(world, duel, side);
        Json reply = CastWith(turn, bait, left);
        // Kept for the catch that follows, which is booked at these stars. A cast without a fish
        // leaves 0.
        mine.fightStars = reply.contains("fish") ? reply["fish"]["stars"].get<int>() : 0;
        return reply;
    });
}

Json DuelFishCatch(Turn& turn) {
    return WithDuel(turn, [&](const World& world, Duel& duel, int side) {
        FishInDuel(turn, world, duel);
        Side& mine = duel.sides[side];
        // Read before ReportCatch, which works on the same cast, so a new catch can be told from a
        // repeated one.
        const bool fresh = turn.player.cast.open;
        Json reply = ReportCatch(turn);
        if (!fresh && !mine.catchReply.empty()) return Json::parse(mine.catchReply);

        const Species* species =
            reply.contains("fish")
                ? Named(turn.Here().fish, reply["fish"]["name"].get<std::string>())
                : nullptr;
        // Lifts the duel's place again, so that the location in the reply is the player's own.
        turn.ground = nullptr;
        turn.groundRod = 0;
        reply["location"] = turn.Whereabouts();

        // Read before BookCatch raises the record, so that the client can compare the catch with
        // the best one before it.
        const int last =
            species && mine.best.contains(species->name) ? mine.best[species->name] : 0;
        const bool counted =
            species && fresh && BookCatch(world, duel, side, *species, mine.fightStars);
        const auto [stars1, stars2] = StarsFor(duel, side, side);
        reply["duel"] = {
            {"duel_status", counted && !species->legendary ? "duel_fish" : "regular_fish"},
            {"duel_last_record", counted ? last : 0},
            {"your_stars_1", stars1},
            {"your_stars_2", stars2}};
        const auto rival = ComputerSide(duel);
        // After a legendary catch the duel is over and Finish has already had the computer speak.
        if (counted && rival && !duel.Over()) {
            const bool praise = world.dice.Fraction(Draw::RivalChat) < 0.5;
            RivalSays(world, duel, *rival, praise ? "chat_message_great_catch" : Emoji(world));
        }
        // Kept last, once all fields are in, so a repeat gets the whole reply.
        mine.catchReply = reply.dump();
        return reply;
    });
}

}  // namespace brinvale::devserver
