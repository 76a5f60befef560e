/*
 * Signs the player in and fills the game's data with the account's state. Stored credentials lead
 * straight to authorization; without them the device registers first and adopts the id and token
 * from the reply. Authorization is a socket step only, and both routes end in the user_data
 * request. Its reply is spread over the parts of GameData by the Store helpers, and the closing
 * event tells listeners that everything is in place.
 */
#include "engine/device/preferences.h"
#include "engine/device/shell.h"
#include "foundations/language/languages_definition.h"
#include "model/game_data.h"
#include "server/message.h"
#include "server/operations/pack_purchases.h"
#include "server/operations/totals.h"
#include "server/server_connection_manager.h"
#include "server/transport/wss_connection_manager.h"

namespace brinvale {
namespace {

struct RegisterResponse {
    WIRE(std::string, user_id);
    WIRE(std::string, access_token);
    WIRE(std::string, start_scene);
};

// The whole account in one reply. The golden machine's timer starts at -1, so a missing timer
// differs from one that has reached 0.
struct PlayerData {
    WIRE(std::string, username);
    WIRE(PlayerStats, stats);
    WIRE(Location, location);
    WIRE(Bait, selected_bait);
    WIRE(Equipment, equipment);
    WIRE(BoostersInventory, boosters);
    WIRE(PackStatus, starter_pack);
    WIRE(PackStatus, location_pack);
    WIRE(PackStatus, scheduled_pack);
    WIRE(Sale, sale);
    WIRE(Deal, daily_deal);
    WIRE(Deal, free_deal);
    WIRE(StartingSettings, settings);
    WIRE(DuelsInfo, duels);
    WIRE(int, golden_machine_timer, -1);
    WIRE(int, competition_position);
    WIRE(int, fog_layer);
    WIRE(bool, order_complete);
};

void StoreBalances(GameData& data, const PlayerData& reply, Preferences& preferences) {
    data.currencies.SetTotal(Currencies::Star, reply.stats.stars);
    // Works on the stored balances, so the stars must be set just before it.
    CheckStarsAmountEvents(data.currencies, preferences);
    data.currencies.SetTotal(Currencies::FishGold, reply.stats.gold);
    data.currencies.SetTotal(Currencies::FishBuck, reply.stats.bucks);
    data.currencies.SetTotal(Currencies::LegendaryPearl, reply.stats.pearls);
    data.currencies.SetTotal(Currencies::ResearchCrystal, reply.stats.crystals);
    data.currencies.SetTotal(Currencies::Wood, reply.stats.wood);
}

// The statuses, deals and sale are all given the same clock that the caller took from the device.
void StoreOffers(ShopData& shop, const PlayerData& reply, const WallClock& clock) {
    shop.packsStatus.SetStarterPack(reply.starter_pack, clock);
    shop.packsStatus.SetLocationPack(reply.location_pack, clock);
    shop.packsStatus.SetScheduledPack(reply.scheduled_pack, clock);
    shop.playerDeals.SetDailyDeal(reply.daily_deal, clock);
    shop.playerDeals.SetFreeDeal(reply.free_deal, clock);
    shop.currentSale.SetSale(reply.sale, clock);
}

void StoreMeta(MetaData& meta, const PlayerData& reply, const Preferences& preferences) {
    meta.goldenMachineStatus.timer = reply.golden_machine_timer;
    meta.currentCompetition.UpdatePosition(reply.competition_position);
    meta.orderBoard.order_complete = reply.order_complete;
    // Comes from a key on the device, not from the reply; only its presence counts, not its value.
    meta.orderBoard.accountJustRecovered = preferences.HasKey(
        ServerConnectionManager::USER_HAS_JUST_RECOVERED_ACCCOUNT_PLAYER_PREF_KEY);
}

void SetPlayerDataResponse(const Device& device, GameData& data, const Message& message) {
    const auto reply = message.Read<PlayerData>();
    Preferences& preferences = device.preferences;
    // This reply carries the server's status for all three packs, so the device's own marks are no
    // longer needed.
    ForgetPackPurchases(preferences);
    data.account.playerUsername.SetValue(reply.username);
    data.account.playerSettings.Username = reply.username;
    StoreBalances(data, reply, preferences);
    data.worldmap.SetPlayerLocation(reply.location);
    // The status is read when the reply arrives, not when it was asked for, so a duel that began
    // meanwhile keeps its bait.
    if (data.foundation.fishingGameStatus.Value != FishingGameStatus::Duel)
        data.fishing.playerSelectedBait.SetBait(reply.selected_bait);
    data.town.playerEquipment.equipment = reply.equipment;
    data.account.playerSettings.SetStartingSettings(reply.settings);
    data.fishing.playerBoosters.SetBoosters(reply.boosters);
    StoreOffers(data.shop, reply, device.wallClock);
    data.duels.playerFreeDuels.SetDuelsInfo(reply.duels, device.wallClock);
    data.town.fogInfo.fog_layer = reply.fog_layer;
    StoreMeta(data.meta, reply, preferences);
    data.meta.onCompetitionPositionUpdated.Raise();

    // For the review prompt: the local date and time, in ticks of the system clock since 1970.
    constexpr const char* firstActivity = "first_activity_registered";
    // Written once: later sign-ins find the key and keep the first date.
    if (!preferences.HasKey(firstActivity))
        preferences.SetString(
            firstActivity, std::to_string(device.wallClock.LocalNow().time_since_epoch().count()));
    // Raised last, so listeners can read any part of the player's data.
    data.connection.userDataResponseEvent.Raise();
}

}  // namespace

// The entry point. It first clears what an earlier session left behind, so old duels, settings and
// competition data do not show while the replies are awaited.
void ServerConnectionManager::RegisterAndOrFetchUserData(std::string_view appVersion) {
    GameData& data = Data();
    inActiveDuelStart = false;
    data.connection.playerInitialScene.SetValue("");
    // Leaving duel status also lets SetPlayerDataResponse store the selected bait, which it skips
    // during a duel.
    data.foundation.fishingGameStatus.SetValue(FishingGameStatus::Normal);
    data.duels.duelFound.Clear();
    data.account.playerSettings.Clear();
    data.meta.currentCompetition.Clear();

    playerCredentials.app_version = appVersion;
    // Credentials found on the device skip registration, so an existing account is used again
    // instead of a new one being made.
    if (playerCredentials.LoadFromPlayerPrefs(Prefs())) return AskAuthorization();
    Register(appVersion);
}

// Sets the version itself, so it does not depend on having been called from the method above.
void ServerConnectionManager::Register(std::string_view appVersion) {
    playerCredentials.app_version = appVersion;
    const DeviceFacts& facts = Ports().shell.Facts();
    Send({.name = "user_register",
          .keys = {{"device_id", facts.uniqueId},
                   {"platform", facts.platform},
                   {"language", LanguagesDefinition::GetLanguageID(facts.locale)},
                   {"app_version", appVersion}},
          .anonymous = true},
         std::bind_front(&ServerConnectionManager::SetRegisterResponse, this));
}

// The order matters: the credentials must be in place before AskAuthorization uses them, and the
// start scene is set before the event is raised.
void ServerConnectionManager::SetRegisterResponse(GameData& data, const Message& message) {
    const auto reply = message.Read<RegisterResponse>();
    // Without usable credentials the sign-in stops here: no scene is set, no event is raised and
    // no data is fetched.
    if (!AdoptCredentials(reply.user_id, reply.access_token)) return;
    data.connection.playerInitialScene.SetValue(reply.start_scene);
    AskAuthorization();
    data.connection.registerResponseEvent.Raise();
}

// Returns false only when the id or the token is empty. A failed save still returns true: the
// player is warned and can play on with the credentials held in memory.
bool ServerConnectionManager::AdoptCredentials(const std::string& userId,
                                               const std::string& accessToken) {
    if (userId.empty() || accessToken.empty()) {
        ErrorChecker("missing_credentials");
        return false;
    }
    // The device may be full: the player must know before playing that the account may be lost.
    if (!playerCredentials.UpdatePlayerCredentials(userId, accessToken, Prefs()))
        dialogs.CredentialsNotStored();
    return true;
}

// Picks the route by transport: with no socket manager the data is fetched at once, otherwise only
// after the socket has accepted the credentials.
void ServerConnectionManager::AskAuthorization() {
    // Every form post carries the credentials, so only a socket needs signing in.
    if (!wssManager) return FetchUserData();
    // The callback is bound to this object, which must therefore still exist when the answer
    // comes.
    wssManager->UserAuth(playerCredentials.DictionaryValues(),
                         std::bind_front(&ServerConnectionManager::Authorized, this));
}

// The answer's content is not needed; its arrival is the signal to go on.
void ServerConnectionManager::Authorized(GameData&, const Message&) {
    FetchUserData();
}

// Both routes meet here. WithDevice gives the handler the preferences and the clock it needs
// besides the data.
void ServerConnectionManager::FetchUserData() {
    Send({"user_data"}, WithDevice(SetPlayerDataResponse));
}

}  // namespace brinvale
