#include "rules/operations/operations.h"
#include "rules/text.h"

#include <algorithm>
#include <set>

#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace brinvale::devserver {
namespace {

constexpr std::array switches = {
    "sound_music",    "sound_fx",      "vibration",   "push_notifications", "push_gold_machine",
    "push_locations", "push_upgrades", "push_orders", "push_promotions",    "push_duels"};

bool IsValidUsername(const Tuning& tuning, const std::string& name) {
    const auto text = icu::UnicodeString::fromUTF8(name);
    const int letters = text.countChar32();
    if (letters < tuning.shortestName || letters > tuning.longestName) return false;
    for (int i = 0; i < text.length(); i = text.moveIndex32(i, 1)) {
        const UChar32 c = text.char32At(i);
        if (!u_isalnum(c) && c != ' ' && c != '_') return false;
    }
    return name.front() != ' ' && name.back() != ' ';
}

/// Empty when the device has no subscription.
bool IsPushToken(const Tuning& tuning, const std::string& token) {
    return token.size() <= tuning.pushTokenLetters && std::ranges::all_of(token, [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                      std::string_view(":._-").find(c) != std::string_view::npos;
           });
}

/// Whether a rival, or a player other than the one named, has the name, whatever its case.
bool IsTaken(Store& store, const Catalogue& tables, const std::string& name,
             std::optional<PlayerId> except = std::nullopt) {
    const std::optional<PlayerId> holder = store.Find(name);
    return (holder && holder != except) || RivalCalled(tables, name);
}

/// The fields that say why the name was not given; none when it was.
Json Rename(Turn& turn, const std::string& name) {
    if (!IsValidUsername(turn.tables.tuning, name)) return {{"error", "invalid_username"}};
    if (IsTaken(turn.store, turn.tables, name, turn.player.id)) {
        return {{"username_error", "already_exists"},
                {"username_suggestion", FreeUsername(turn.store, turn.tables, name)}};
    }
    if (name != turn.player.username) {
        if (std::exchange(turn.player.renamed, true))
            turn.Take("pearls", int(turn.tables.tuning.renamePearls));
        turn.player.username = name;
    }
    return Json::object();
}

}  // namespace

const Rival* RivalCalled(const Catalogue& tables, const std::string& name) {
    const std::string folded = FoldCase(name);
    for (const Rival& rival : tables.rivals) {
        if (FoldCase(rival.name) == folded) return &rival;
    }
    return nullptr;
}

std::string FreeUsername(Store& store, const Catalogue& tables, const std::string& wish) {
    const int longest = int(tables.tuning.longestName);
    std::string name = wish;
    for (int number = 2; IsTaken(store, tables, name); ++number) {
        const std::string suffix = std::to_string(number);
        const auto stem = icu::UnicodeString::fromUTF8(wish);
        name.clear();
        stem.tempSubString(0, stem.moveIndex32(0, longest - int(suffix.size()))).toUTF8String(name);
        name += suffix;
    }
    return name;
}

void MakeNamesUnique(Store& store, const Catalogue& tables) {
    std::set<std::string> held;
    for (const Rival& rival : tables.rivals) held.insert(FoldCase(rival.name));
    for (Player& player : store.Everyone()) {
        if (!held.insert(FoldCase(player.username)).second) {
            player.username = FreeUsername(store, tables, player.username);
            store.Save(player);
            held.insert(FoldCase(player.username));
        }
    }
}

Json SettingsGet(Turn& turn) {
    const Player& player = turn.player;
    Json settings = {
        {"username", player.username},
        {"username_free_change", !player.renamed},
        {"weight_unit", player.weightUnit},
        {"avatar", player.avatar},
        {"language", player.language},
        {"secured_account", !player.email.empty()},
        {"push_token", !player.pushToken.empty()},
    };
    for (const char* name : switches) settings[name] = !player.switchedOff.contains(name);
    return settings;
}

Json SettingsUpdate(Turn& turn) {
    const Request& request = turn.request;
    Player& player = turn.player;

    for (const char* name : switches) {
        if (!request.Has(name)) continue;
        player.switchedOff.erase(name);
        if (!request.Flag(name)) player.switchedOff.insert(name);
    }
    if (request.Has("avatar"))
        player.avatar = request.Int("avatar", 1, int(turn.tables.tuning.avatars));
    player.weightUnit = request.TextOr("weight_unit", player.weightUnit);
    Require(player.weightUnit == "kg" || player.weightUnit == "lbs", "unknown_weight_unit");
    player.language = request.TextOr("language", player.language);
    Require(IsPlainName(player.language), "unknown_language");
    player.pushToken = turn.request.TextOr("push_token", player.pushToken);
    Require(IsPushToken(turn.tables.tuning, player.pushToken), "invalid_push_token");

    Json reply = request.Has("username") ? Rename(turn, request.Text("username")) : Json::object();
    reply.update(SettingsGet(turn));
    reply.update(turn.Counts({"pearls"}));
    return reply;
}

}  // namespace brinvale::devserver
