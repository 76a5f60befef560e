#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/device/device.h"
#include "foundations/text/weight_units.h"
#include "model/currencies/currencies.h"
#include "server/player_credentials.h"
#include "server/server_addresses.h"
#include "server/server_dialogs.h"
#include "server/time_out_internet_connection.h"

namespace brinvale {

class GameEvent;
class HttpTransport;
class WSSConnectionManager;
enum class BuildingsEnum;
enum class DealType;
enum class PackType;
enum class WoodShopVariant;
struct AccountData;
struct FishForSale;
struct SOSettings;

/// The one gateway to the game server. An operation returns nothing: its reply is written into
/// `GameData` and announced by an event there. Each feature's operations are in operations/.
///
/// It needs an object of its own, which it keeps across scenes. The newest gateway replaces the
/// old one, with its connection and its unanswered requests.
class ServerConnectionManager : public Component {
public:
    struct Config {
        GameData& data;
        ServerAddresses addresses;
        ServerProtocol protocol = ServerProtocol::WSS;
        HTTPMethod httpMethod = HTTPMethod::HTTPS;
        /// Loads the first scene again. A dialog may call it after this gateway is gone.
        std::function<void()> restart;
        /// The text of an error report.
        std::function<std::string()> recentLog = [] { return std::string(); };
        /// The server has stored that report.
        std::function<void()> onLogReported = [] {};
    };

    static inline Handle<ServerConnectionManager> Instance;
    static constexpr const char* USER_HAS_JUST_RECOVERED_ACCCOUNT_PLAYER_PREF_KEY =
        "PlayerHasJustRecoveredAccount";

    explicit ServerConnectionManager(Config config);

    bool IsWebSocketOpen() const;
    /// A duel that was running at sign-in has not reached its fishing phase yet.
    bool IsInActiveDuelProcess() const { return inActiveDuelStart; }
    const PlayerCredentials& Credentials() const { return playerCredentials; }
    const ServerAddresses& Addresses() const { return config.addresses; }
    const ServerDialogs& Dialogs() const { return dialogs; }
    TimeOutInternetConnection& TimeOut() const { return timeOutInternetConnection; }
    /// Closes the connection and restarts the game.
    void HardReload();

    // Signing in
    void RegisterAndOrFetchUserData(std::string_view appVersion);
    void Register(std::string_view appVersion);
    void AskAuthorization();
    void FetchUserData();

    // Fishing. Outside a duel, `duelId` is empty.
    void FetchBaitList(std::string_view duelId = {});
    void BaitSelect(std::string_view baitId, std::string_view duelId = {});
    void FishCast(int bigFishBonus, std::string_view activeBoosters, std::string_view duelId = {});
    /// Sent once for each answered cast, with the fight log.
    void FishCatch(bool fishCaught, std::string_view duelId = {});

    // Account
    void AccountSecure(std::string_view email);
    void AccountSecureVeriry(std::string_view email, std::string_view code);
    void AccountRecover(std::string_view email);
    void AccountRecoverVerify(std::string_view email, std::string_view code);
    void AccountRecoverVerifyConfirm(std::string_view email, std::string_view code);
    void PlayerFeedback(std::string_view feedback);

    // Profile and settings
    /// An empty name asks for the player's own profile.
    void ProfileGet(std::string_view username = {});
    void SettingsGet();
    void SettingsUpdate_SoundMusic(bool on);
    void SettingsUpdate_SoundFX(bool on);
    void SettingsUpdate_Vibration(bool on);
    void SettingsUpdate_WeightUnit(WeightUnits unit);
    void SettingsUpdate_Avatar(int avatarId);
    void SettingsUpdate_Language(std::string_view languageId);
    void SettingsUpdate_Username(std::string_view username);
    void SettingsUpdate_PushNotifications(bool on);
    void SettingsUpdate_PushGoldMachine(bool on);
    void SettingsUpdate_PushDuels(bool on);
    void SettingsUpdate_PushLocations(bool on);
    void SettingsUpdate_PushUpgrades(bool on);
    void SettingsUpdate_PushOrders(bool on);
    void SettingsUpdate_PushPromotions(bool on);
    void SettingsUpdate_PushToken(std::string_view pushToken);

    // Shop
    void ShopItems();
    void ShopBuyBait(std::string_view baitName, Currencies currency);
    void ShopBuyBucks(int amount);
    void ShopBuyCrystals(int amount);
    void ShopBuyBooster(std::string_view boosterName);
    void ShopBuyDeal(DealType deal);
    void ShopBuyWood(WoodShopVariant variant);
    /// Asks what the missing amounts cost in gold; the confirmation buys them at that price.
    void CurrenyExchange(const std::vector<MissingCurrency>& missing);
    void CurrencyExchange_Confirmation(const std::vector<MissingCurrency>& missing, int gold);
    void PackContents(PackType pack);

    // World map and fish laboratory
    void LocationList();
    void LocationSelect(std::string_view location);
    void LocationFish();
    void FishLabList();
    void FishLabResearch(std::string_view fishName);

    // Buildings
    void UserBuildings();
    void BuildingUpgrade(BuildingsEnum building);
    void BuildingCollect(BuildingsEnum building);
    /// Asks what a collect would give, without collecting.
    void BuildingPreCollectForSawmill();
    void BuildingUpgradeCancel(BuildingsEnum building);
    void BuildingUpgradeConfirm(BuildingsEnum building);
    void BuildingUpdateInstant(BuildingsEnum building, int timeLeft, int gold);

    // Town
    void EquipmentInfo();
    void EquipmentUpgrade(Currencies currency);
    void FishMarketSell();
    void FishTank();
    void FishTankSell(const std::vector<FishForSale>& fishes);
    /// Asks for the town timer.
    void UserFishing();
    void FogInfo();
    /// 1: the goal is reached; 2: pays bucks or gold; 3: pays pearls.
    void FogRemove(int option);

    // Duels
    /// `currency` is "free" or "gold".
    void SearchDuel(std::string_view currency);
    void SearchCancel();
    void DuelFish(std::string_view duelId, std::string_view fishName);
    void DuelReady(std::string_view duelId);
    void DuelLoaded(std::string_view duelId);
    void DuelTimer(std::string_view duelId);
    void DuelGiveUp(std::string_view duelId);
    void DuelRewardCollect(std::string_view duelId);
    void DuelRewardSpin(std::string_view duelId);
    void ChatSend(std::string_view duelId, std::string_view message);
    void PremiumSpinPrepare();
    void PremiumSpinSpin();

    // Orders
    void OrderBoard();
    void OrderDeliver(std::string_view orderId);
    void OrderCollect();
    void OrderReject(std::string_view orderId);
    void OrderSkipTime(std::string_view orderId, int timeLeft, int goldCost);
    void OrderSkipDay(int timeLeft, int goldCost);
    void OrderUsePearls(std::string_view orderId);

    // Golden machine, competitions and records
    void GoldenMachinePrepare();
    void GoldenMachineSpin();
    void CompetitionRankings();
    void CompetitionResult();
    void CompetitionRewardCollect();
    void GetRankings();
    void FishInfo(std::string_view fishName);
    void FishRankings(std::string_view fishName);

private:
    void OnCreate() override;
    void OnStart() override;
    void Disconnect();

    GameData& Data() const { return config.data; }
    const Device& Ports() const;

    void Send(const Operation& operation, ServerResponseSetter setter);
    /// For an operation that has no form post: over HTTP nothing is sent.
    void SendOnSocket(const Operation& operation, ServerResponseSetter setter);
    /// For a handler that takes the device first, for its clock or its preferences.
    ServerResponseSetter WithDevice(auto handler, auto... subject) const {
        return std::bind_front(handler, Ports(), subject...);
    }
    template <class T>
    void UpdateSetting(const char* key, const T& value, T SOSettings::*setting,
                       GameEvent AccountData::*updated);
    void SendRecoveryCode(std::string_view email, std::string_view code, std::string_view confirm);

    void SetDuelsAsyncDelegates();
    void SetCompetitionsAsyncDelegates();
    void SetRegisterResponse(GameData& data, const Message& message);
    void Authorized(GameData& data, const Message& message);
    void SetAccountRecoveryVerifyResponse(GameData& data, const Message& message);
    /// Half a pair is a server error, and leaves the stored account alone.
    bool AdoptCredentials(const std::string& userId, const std::string& accessToken);

    void ErrorChecker(const std::string& word);
    void ShowAppNeedsUpdateNativeDialog();
    void EmergencyLanguageLoaded();
    void DebugLog(std::string_view log);
    void SetDebugResponse(GameData& data, const Message& message);

    Config config;
    ServerDialogs dialogs;
    PlayerCredentials playerCredentials;
    TimeOutInternetConnection& timeOutInternetConnection;
    HttpTransport& httpTransport;
    /// Null over HTTP.
    WSSConnectionManager* wssManager = nullptr;
    bool inActiveDuelStart = false;
    bool waitToCatchResult = false;
    bool iShowUpdateNeeded = false;
};

}  // namespace brinvale
