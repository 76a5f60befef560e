/*
 * Checks the game's server operations from both ends: the request that goes out, and what the
 * reply changes in the game data. One table drives two tests, over the socket and as HTTP form
 * posts, so both transports meet the same expectations. For each row a fresh gateway is signed in
 * and given known data, the row's call is made, the outgoing message is compared, and then the
 * reply is delivered and its effects are read back. The other tests cover calls that must send
 * nothing and replies that must be paired with the right waiting request.
 */
#include "gateway.h"
#include "server/operations/account.h"
#include "server/operations/duels.h"
#include "server/operations/fishing.h"
#include "server/operations/meta.h"
#include "server/operations/shop.h"
#include "server/operations/totals.h"
#include "server/operations/town.h"
#include "server/operations/worldmap.h"

namespace brinvale {
namespace {

using enum BuildingsEnum;

/// One operation: what it sends, and what a reply to it does.
struct Row {
    // A plain function pointer, so the lambda stored here cannot capture anything: what a call
    // needs is written into the row or reached through the gateway. Many rows fill the fields by
    // position, which makes the order of the members part of the table's format, and the rows with
    // designated names have to keep to that order as well.
    void (*call)(Gateway&);
    // Names the request inside the socket frame and also the reply that is pushed back for it. It
    // can differ from the HTTP path: `currency_exchange_2` is posted to `/currency_exchange`, and
    // `user_auth` to `/user_data`.
    std::string name;
    // Appended directly to the host to make the posted URL, so it starts with a slash. A null
    // pointer, written as `socketOnly`, means that over HTTP the call must post nothing.
    const char* path;
    /// In order, as "key=value&key=value".
    std::string keys;

    // The members of the reply's JSON object without the outer braces; the HTTP test adds them
    // where they are needed. When this is empty the row checks the request alone: no reply is
    // delivered, and the fields about its effects are not looked at.
    std::string reply = {};
    // Finds the event in the data it is given, since the table is built before any gateway exists.
    // The reply has to raise that event exactly once. Null skips the check; it does not state that
    // nothing was raised.
    GameEvent& (*raises)(GameData&) = nullptr;
    /// The balances that are no longer 100, as "gold counter/instant".
    std::string balances = {};
    // Reads the changed values back as one line of text, so that numbers, flags and names can be
    // compared in one go. It receives the game data alone, which is why a word or building carried
    // by an event is read from `refusal` or `announced` instead.
    std::string (*writes)(const GameData&) = nullptr;
    // What `writes` must return, to the letter. Values may be converted on the way: in the sawmill
    // rows an `uncollected` of 3.5 is expected as 4 and one of 2.5 as 2, so a half goes to the
    // even neighbour. Without `writes` this must stay empty, because a missing reader counts as
    // empty text.
    std::string written = {};
    /// The frame itself, where not every value is text.
    std::string frame = {};
    /// The form, where it is not the credentials followed by `keys`.
    std::optional<std::string> form = {};
};

// Typed as a pointer so that it can stand in the `path` column and be compared with `==`. That
// comparison is between addresses, which is enough here because null differs from the address of
// any string literal.
constexpr const char* socketOnly = nullptr;

/// The building that the last reply of the town named.
BuildingsEnum announced = BuildingsEnum::None;
/// The server's word for the last refusal of an address or a code.
std::string refusal;

// Needs at least one value, since the element type of the array is deduced from its contents.
// Flags come out as `true` or `false`, and numbers in their shortest form, so 1.5 stays `1.5`.
std::string Words(const auto&... values) {
    // The array is a temporary that lives until the end of this full expression, so the joined
    // view is still valid while it is being formatted. Storing the result of `fmt::join` in a
    // variable first would leave it pointing at a destroyed array.
    return fmt::format("{}", fmt::join(std::array{fmt::to_string(values)...}, " "));
}

// The call of the `fish_catch` row, which needs a finished cast before it. Both table tests expect
// one message from a row, so the cast has to be over and its own message gone before the catch is
// sent.
void LandAFish(Gateway& gateway) {
    gateway->Operations<FishingOperations>().FishCast(0, "");
    // Completes the cast. If its frame or post were still waiting here, the row would be seen to
    // send two messages and fail.
    gateway.Settle("fish_cast");
    // Set after the cast has been settled and before the catch, which sends it as
    // `minigame_log=G12`. Set any later, it would miss the request.
    gateway.data.fishing.joystickLog.Value = "G12";
    gateway->Operations<FishingOperations>().FishCatch(true, "d1");
}

// Variadic because the calls contain commas, and the preprocessor splits arguments at commas even
// inside braces, as in the list of currencies given to `CurrenyExchange`. The text is pasted after
// `gateway->`, so it can be a direct method such as `Register` or a chain that starts with
// `Operations`.
#define CALL(...) [](Gateway& gateway) { gateway->__VA_ARGS__; }
// The return type is spelled out because a lambda would otherwise return the event by value, and
// then it would not convert to the pointer type of `Row::raises`. Events with a payload fit too,
// as long as they convert to `GameEvent&`.
#define RAISES(event) [](GameData& d) -> GameEvent& { return d.event; }
// The expressions are evaluated when the reply has been applied, not when the table is built. They
// have to call the data `d`, the name of the parameter that the macro introduces.
#define WRITES(...) [](const GameData& d) { return Words(__VA_ARGS__); }

// Balances start at 100, and the pair shows which of the two numbers moved. Buying bait with bucks
// and gold at 1 and 2 in the reply gives `bucks 1/1 gold 2/2`, while buying bucks gives `bucks
// 100/1 gold 2/2`: the instant balance has the new total and the counter is still at its old one.
// Confirming the fish tank with 103 stars gives `stars 100/103` and an amount collected of 3. A
// balance in the reply that must be ignored is left out of the column, as with the gold in that
// same reply.
const Row rows[] = {
    {CALL(Operations<FishingOperations>().FetchBaitList()), "bait_list", "/bait_list", "",
     R"("baits":[{"bait_name":"b","amount":3}])", RAISES(fishing.fetchedBaitListEvent), "",
     WRITES(d.fishing.locationBaitList.baits.at(0).amount), "3"},
    {CALL(Operations<FishingOperations>().FetchBaitList("d1")), "bait_list", "/bait_list",
     "duel_id=d1"},
    {CALL(Operations<FishingOperations>().BaitSelect("b", "d1")), "bait_select", "/bait_select",
     "bait_name=b&duel_id=d1", R"("selected_bait":{"bait_name":"b","amount":4})",
     RAISES(fishing.playerSelectedBait.onSelectedBaitUpdated), "",
     WRITES(d.fishing.playerSelectedBait.bait.bait_name), "b"},
    {CALL(Operations<FishingOperations>().FishCast(5, "")), "fish_cast", "/fish_cast",
     "big_fish_bonus=5&boosters=",
     R"("delay":3,"bite":true,"fish":{"stars":7,"hp":120},"boosters":{"booster_bite":2},"bait_left":0,"speed":1.5)",
     RAISES(fishing.fishCastResultsReceivedEvent), "",
     WRITES(d.fishing.fishCastDelay.Value, d.fishing.fishCastBite.Value,
            d.fishing.fishCastStars.Value, d.fishing.fishCastHP.Value,
            d.fishing.playerBoosters.BoosterBite, d.fishing.castResultBoosterSpeed.Value,
            d.fishing.playerSelectedBait.bait.bait_name.empty()),
     "3 true 7 120 2 1.5 true"},
    {LandAFish, "fish_catch", "/fish_catch", "fish_caught=1&minigame_log=G12&duel_id=d1",
     R"("fish":{"name":"pike","is_legendary":true,"stars":7,"stars_last_record":6,"in_tank":true},"stats":{"pearls":2,"stars":104},"location":{"stars":9},"order_complete":true)",
     RAISES(fishing.fishCatchResultsReceivedEvent), "stars 100/104",
     WRITES(d.fishing.fishCaughtName.Value, d.fishing.fishCaughtIsLegendary.Value,
            d.fishing.fishCaughtStars.Value, d.fishing.fishCaughtStarsLastRecord.Value,
            d.fishing.fishCaughtInTank.Value, d.fishing.fishCatchStatsPearls.Value,
            d.fishing.fishCatchStatsStars.Value, d.fishing.fishCatchLocationStars.Value,
            d.meta.orderBoard.order_complete, d.worldmap.fishLabList.HasCaught("pike")),
     "pike true 7 6 true 2 104 9 true true"},
    {.call = CALL(Register("1.0.0")),
     .name = "user_register",
     .path = "/user_register",
     .keys = "device_id=test-device&platform=Linux&language=en&app_version=1.0.0",
     .reply = R"("user_id":"u2","access_token":"secret-2","start_scene":"town")",
     .raises = RAISES(connection.registerResponseEvent),
     .writes = WRITES(d.connection.playerInitialScene.Value),
     .written = "town",
     .form = "device_id=test-device&platform=Linux&language=en&app_version=1.0.0"},
    // Over HTTP every post carries the credentials, so signing in is asking for the player data.
    {.call = CALL(AskAuthorization()),
     .name = "user_auth",
     .path = "/user_data",
     .keys = "user_id=u1&access_token=secret-token&app_version=1.0.0&device_time=20:26:40",
     .reply = R"("start_scene":"town")",
     .writes = WRITES(d.connection.playerInitialScene.Value.empty()),
     .written = "true",
     .form = "user_id=u1&access_token=secret-token&app_version=1.0.0"},
    {[](Gateway& gateway) {
         // Stored before the request so that it is in place when the reply is handled; the row
         // then expects `accountJustRecovered` to be true. It is the one flag in this row's result
         // that does not come from the reply.
         gateway.Prefs().SetInt("PlayerHasJustRecoveredAccount", 1);
         // The reply holds two star counts, 4 in `stats` and 2 in `location`, and the balance must
         // become `stars 4/4`. The location pack has an id but no total time and must not count as
         // existing, whereas the starter pack with a time of 60 must. The last value, -1, is the
         // golden machine's timer when the reply does not mention it.
         gateway->FetchUserData();
     },
     "user_data", "/user_data", "",
     R"("username":"Ann","stats":{"stars":4,"wood":5,"pearls":6},"location":{"name":"dalalven","stars":2},)"
     R"("selected_bait":{"bait_name":"maggot","amount":7},"equipment":{"level":3,"max_power":40},)"
     R"("boosters":{"booster_speed":2},"starter_pack":{"total_time":60},"location_pack":{"pack_id":"l1"},)"
     R"("daily_deal":{"deal_date":"d7"},"free_deal":{"gold":4},"settings":{"weight_unit":"lbs"},)"
     R"("sale":{"pct_extra":30},"duels":{"free":3},"competition_position":5,"fog_layer":2,"order_complete":true)",
     RAISES(connection.userDataResponseEvent), "stars 4/4 wood 5/5 pearls 6",
     WRITES(d.account.playerSettings.Username,
            d.worldmap.playerLocationEnum.playerLocation == Locations::dalalven,
            d.fishing.playerSelectedBait.bait.bait_name, d.fishing.playerSelectedBait.bait.amount,
            d.town.playerEquipment.equipment.level, d.town.playerEquipment.equipment.max_power,
            d.fishing.playerBoosters.BoosterSpeed, d.shop.packsStatus.starterPack.Exists(),
            d.shop.packsStatus.locationPack.status.pack_id,
            d.shop.packsStatus.locationPack.Exists(), d.shop.playerDeals.DailyDeal.deal_date,
            d.shop.playerDeals.FreeDeal.gold,
            d.account.playerSettings.WeightUnits == WeightUnits::LBS, d.shop.currentSale.PctExtra,
            d.duels.playerFreeDuels.free, d.meta.currentCompetition.competition_position,
            d.town.fogInfo.fog_layer, d.meta.orderBoard.order_complete,
            d.meta.orderBoard.accountJustRecovered, d.meta.goldenMachineStatus.timer),
     "Ann true maggot 7 3 40 2 true l1 false d7 4 true 30 3 5 2 true true -1"},
    {CALL(Operations<AccountOperations>().AccountSecure("a@b.c")), "account_secure",
     "/account_secure", "email=a@b.c", R"("secure_error":"email_in_use","username":"Bo")",
     RAISES(account.onSecureAccountError), "", WRITES(refusal, d.account.usedUsername.Value),
     "email_in_use Bo"},
    {CALL(Operations<AccountOperations>().AccountSecure("a@b.c")), "account_secure",
     "/account_secure", "email=a@b.c", R"("secure_ok":"verification_sent")",
     RAISES(account.onSecureAccountVerificationSent)},
    {CALL(Operations<AccountOperations>().AccountSecureVeriry("a@b.c", "secret")),
     "account_secure_verify", "/account_secure_verify", "email=a@b.c&code=secret",
     R"("secure_error":"too_many_failures","secure_ok":"secured")",
     RAISES(account.onSecureAccountVerifyError), "",
     WRITES(d.account.playerSettings.SecuredAccount), "false"},
    {CALL(Operations<AccountOperations>().AccountSecureVeriry("a@b.c", "secret")),
     "account_secure_verify", "/account_secure_verify", "email=a@b.c&code=secret",
     R"("secure_ok":"secured")", RAISES(account.onSecureAccountVerifySecured), "",
     WRITES(d.account.playerSettings.SecuredAccount), "true"},
    {CALL(Operations<AccountOperations>().AccountRecover("a@b.c")), "account_recover",
     "/account_recover", "email=a@b.c", R"("note":"verification_already_sent")",
     RAISES(account.onRecoverAccountVerificationSent)},
    {CALL(Operations<AccountOperations>().AccountRecover("a@b.c")), "account_recover",
     "/account_recover", "email=a@b.c", R"("recover_error":"email_not_found")",
     RAISES(account.onRecoverAccountError), "", [](const GameData&) { return refusal; },
     "email_not_found"},
    {CALL(Operations<AccountOperations>().AccountRecoverVerify("a@b.c", "secret")),
     "account_recover_verify", "/account_recover_verify", "email=a@b.c&code=secret",
     R"("recover_ok":"please_confirm","username":"Bo")",
     RAISES(account.onRecoverAccountVerifyPleaseConfirm), "", WRITES(d.account.usedUsername.Value),
     "Bo"},
    {CALL(Operations<AccountOperations>().AccountRecoverVerifyConfirm("a@b.c", "secret")),
     "account_recover_verify", "/account_recover_verify", "email=a@b.c&code=secret&confirm=1",
     R"("recover_error":"invalid_code")", RAISES(account.onRecoverAccountVerifyError), "",
     [](const GameData&) { return refusal; }, "invalid_code"},
    {CALL(Operations<AccountOperations>().PlayerFeedback("Fun")), "player_feedback",
     "/player_feedback", "feedback=Fun", R"("feedback":"saved")",
     RAISES(account.onPlayerFeedbackReceived)},
    {CALL(Operations<AccountOperations>().ProfileGet()), "profile_get", "/profile_get", "",
     R"("fish_caught":21)", RAISES(account.onProfileGetResponseReceived), "",
     WRITES(d.fishing.playerCaughtFish.Value), "21"},
    {CALL(Operations<AccountOperations>().ProfileGet("Bo")), "profile_get", "/profile_get",
     "username=Bo", R"("fish_caught":21)", RAISES(account.onProfileGetResponseReceived), "",
     WRITES(d.fishing.playerCaughtFish.Value, d.account.playerProfile.Info.fish_caught), "0 21"},
    {CALL(Operations<AccountOperations>().SettingsGet()), "settings_get", "/settings_get", "",
     R"("secured_account":true,"avatar":4)", RAISES(account.onSettingsGetResponseReceived), "",
     WRITES(d.account.playerSettings.SecuredAccount, d.account.playerSettings.Avatar), "true 4"},
    {CALL(Operations<AccountOperations>().SettingsUpdate_WeightUnit(WeightUnits::LBS)),
     "settings_update", "/settings_update", "weight_unit=lbs", R"("weight_unit":"lbs")",
     RAISES(account.onWeightUnitSettingUpdated), "",
     WRITES(d.account.playerSettings.WeightUnits == WeightUnits::LBS), "true"},
    {CALL(Operations<AccountOperations>().SettingsUpdate_Avatar(7)), "settings_update",
     "/settings_update", "avatar=7", R"("avatar":7)", RAISES(account.onAvatarSettingUpdated), "",
     WRITES(d.account.playerSettings.Avatar), "7"},
    {CALL(Operations<AccountOperations>().SettingsUpdate_Language("de")), "settings_update",
     "/settings_update", "language=de", R"("language":"de")",
     RAISES(account.onLanguageSettingUpdated), "", WRITES(d.account.playerSettings.Language), "de"},
    {CALL(Operations<AccountOperations>().SettingsUpdate_Username("Bo")), "settings_update",
     "/settings_update", "username=Bo", R"("username":"Bo","pearls":2)",
     RAISES(account.onUserNameSettingUpdated), "pearls 2", WRITES(d.account.playerUsername.Value),
     "Bo"},
    {CALL(Operations<AccountOperations>().SettingsUpdate_Username("Bo")), "settings_update",
     "/settings_update", "username=Bo",
     R"("username_error":"already_exists","username_suggestion":"Bo2")",
     RAISES(account.onUserNameAlreadyExists), "", WRITES(d.account.usernameSuggestion.Value),
     "Bo2"},
    {CALL(Operations<AccountOperations>().SettingsUpdate_Username("Bo")), "settings_update",
     "/settings_update", "username=Bo", R"("error":"invalid_username")",
     RAISES(account.onInvalidUsernameEvent)},
    {CALL(Operations<AccountOperations>().SettingsUpdate_Username("Bo")), "settings_update",
     "/settings_update", "username=Bo", R"("username_error":"rude","username":"Bo","pearls":2)",
     RAISES(account.onInvalidUsernameEvent), "", WRITES(d.account.playerUsername.Value.empty()),
     "true"},
    {CALL(Operations<AccountOperations>().SettingsUpdate_PushToken("secret")), "settings_update",
     "/settings_update", "push_token=secret", R"("push_token":true)"},
    {CALL(Operations<AccountOperations>().SettingsUpdate_SoundMusic(true)), "settings_update",
     "/settings_update", "sound_music=1", R"("sound_music":true)",
     RAISES(account.onMusicSettingUpdated), "", WRITES(d.account.playerSettings.SoundMusic),
     "true"},
    {CALL(Operations<AccountOperations>().SettingsUpdate_SoundFX(true)), "settings_update",
     "/settings_update", "sound_fx=1", R"("sound_fx":true)", RAISES(account.onSFXSettingUpdated),
     "", WRITES(d.account.playerSettings.SoundFX), "true"},
    {CALL(Operations<AccountOperations>().SettingsUpdate_Vibration(true)), "settings_update",
     "/settings_update", "vibration=1", R"("vibration":true)",
     RAISES(account.onVibrationSettingUpdated), "", WRITES(d.account.playerSettings.Vibration),
     "true"},
    {CALL(Operations<AccountOperations>().SettingsUpdate_PushNotifications(true)),
     "settings_update", "/settings_update", "push_notifications=1", R"("push_notifications":true)",
     RAISES(account.onPushNotificationsSettingUpdated), "",
     WRITES(d.account.playerSettings.PushNotifications), "true"},
    {CALL(Operations<AccountOperations>().SettingsUpdate_PushGoldMachine(true)), "settings_update",
     "/settings_update", "push_gold_machine=1", R"("push_gold_machine":true)",
     RAISES(account.onPushGoldMachineSettingUpdated), "",
     WRITES(d.account.playerSettings.PushGoldMachine), "true"},
    {CALL(Operations<AccountOperations>().SettingsUpdate_PushDuels(true)), "settings_update",
     "/settings_update", "push_duels=1", R"("push_duels":true)",
     RAISES(account.onPushDuelsSettingUpdated), "", WRITES(d.account.playerSettings.PushDuels),
     "true"},
    {CALL(Operations<AccountOperations>().SettingsUpdate_PushLocations(true)), "settings_update",
     "/settings_update", "push_locations=1", R"("push_locations":true)",
     RAISES(account.onPushLocationsSettingUpdated), "",
     WRITES(d.account.playerSettings.PushLocations), "true"},
    {CALL(Operations<AccountOperations>().SettingsUpdate_PushUpgrades(true)), "settings_update",
     "/settings_update", "push_upgrades=1", R"("push_upgrades":true)",
     RAISES(account.onPushUpgradesSettingUpdated), "",
     WRITES(d.account.playerSettings.PushUpgrades), "true"},
    {CALL(Operations<AccountOperations>().SettingsUpdate_PushOrders(true)), "settings_update",
     "/settings_update", "push_orders=1", R"("push_orders":true)",
     RAISES(account.onPushOrdersSettingUpdated), "", WRITES(d.account.playerSettings.PushOrders),
     "true"},
    {CALL(Operations<AccountOperations>().SettingsUpdate_PushPromotions(true)), "settings_update",
     "/settings_update", "push_promotions=1", R"("push_promotions":true)",
     RAISES(account.onPushPromotionsSettingUpdated), "",
     WRITES(d.account.playerSettings.PushPromotions), "true"},
    {CALL(Operations<ShopOperations>().ShopItems()), "shop_items", "/shop_items", "",
     R"("bait":[{"gold":2}],"wood":{"full":{"to":9}},"free_deal":{"contents":{"gold":5}})",
     RAISES(shop.shopItemsResponseReceivedEvent), "",
     WRITES(d.shop.shopItems.baits.at(0).gold, d.shop.shopItems.wood.full.to,
            d.shop.playerDeals.FreeDeal.contents.gold, d.shop.playerDeals.FreeDeal.contents.bucks),
     "2 9 5 -1"},
    {CALL(Operations<ShopOperations>().ShopBuyBait("b", Currencies::FishGold)), "shop_buy_bait",
     "/shop_buy_bait", "bait_name=b&currency=gold",
     R"("bait":{"bait_left":12,"is_selected":true},"stats":{"bucks":1,"gold":2})",
     RAISES(shop.purchaseDoneEvent), "bucks 1/1 gold 2/2",
     WRITES(d.fishing.playerSelectedBait.bait.amount), "12"},
    {CALL(Operations<ShopOperations>().ShopBuyBait("b", Currencies::Wood)), "shop_buy_bait",
     "/shop_buy_bait", "bait_name=b&currency="},
    {CALL(Operations<ShopOperations>().ShopBuyBucks(-500)), "shop_buy_bucks", "/shop_buy_bucks",
     "bucks=500", R"("stats":{"bucks":1,"gold":2})", RAISES(shop.purchaseDoneEvent),
     "bucks 100/1 gold 2/2", WRITES(d.shop.afterPurchaseBucks.Value), "1"},
    {CALL(Operations<ShopOperations>().ShopBuyCrystals(20)), "shop_buy_crystals",
     "/shop_buy_crystals", "crystals=20", R"("stats":{"crystals":1,"gold":2})",
     RAISES(shop.purchaseDoneEvent), "gold 2/2 crystals 100/1",
     WRITES(d.shop.afterPurchaseCrystals.Value), "1"},
    {CALL(Operations<ShopOperations>().ShopBuyBooster("booster_bite")), "shop_buy_booster",
     "/shop_buy_booster", "booster_name=booster_bite",
     R"("boosters":{"booster_bite":6},"stats":{"gold":2})", RAISES(shop.purchaseDoneEvent),
     "gold 2/2", WRITES(d.fishing.playerBoosters.BoosterBite), "6"},
    {CALL(Operations<ShopOperations>().ShopBuyDeal(DealType::free_deal)), "shop_buy_deal",
     "/shop_buy_deal", "deal_name=free_deal",
     R"("gold":2,"baits":[{"bait_name":"worm","amount":8},{"bait_name":"worm"}],"boosters":[{"booster_name":"booster_speed","amount":3}])",
     RAISES(shop.onFreeDealPurchased), "gold 100/2",
     WRITES(d.fishing.playerSelectedBait.bait.amount, d.fishing.playerBoosters.BoosterSpeed),
     "8 3"},
    {CALL(Operations<ShopOperations>().ShopBuyWood(WoodShopVariant::half)), "shop_buy_wood",
     socketOnly, "variant=half", R"("stats":{"wood":1,"gold":2})", RAISES(shop.purchaseDoneEvent),
     "gold 2/2 wood 100/1"},
    {CALL(Operations<ShopOperations>().CurrenyExchange(
         {{Currencies::Wood, 3}, {Currencies::Star, 1}, {Currencies::FishBuck, 2}})),
     "currency_exchange_2", "/currency_exchange", "wood=3&bucks=2", R"("gold_price":9)",
     RAISES(currencies.onCurrencyExchangeResponseReceived), "",
     WRITES(d.currencies.calculatedGoldPrice.Value), "9"},
    {CALL(Operations<ShopOperations>().CurrencyExchange_Confirmation(
         {{Currencies::ResearchCrystal, 3}}, 9)),
     "currency_exchange_2", "/currency_exchange", "crystals=3&gold=9", R"("crystals":1,"gold":2)",
     RAISES(currencies.onCurrencyExchangeConfirmationReceived), "gold 2/2 crystals 1/1"},
    {CALL(Operations<ShopOperations>().PackContents(PackType::location_pack)), "pack_contents",
     "/pack_contents", "pack_type=location_pack", R"("pack_order":["gold"])",
     RAISES(shop.onPackContentResponseReceived), "",
     WRITES(d.shop.currentPackContent.currentPack.pack_order.at(0)), "gold"},
    {CALL(Operations<WorldMapOperations>().LocationList()), "location_list", "/location_list", "",
     R"("locations":[{"unlocked":true},{}])", RAISES(worldmap.locationsListResponseReceivedEvent),
     "", WRITES(d.worldmap.locationsListScriptable.UnlockedLocations()), "1"},
    {CALL(Operations<WorldMapOperations>().LocationSelect("dalalven")), "location_select",
     "/location_select", "location=dalalven",
     R"("location":{"name":"dalalven","stars":3},"equipment":{"max_power":40},"location_pack":{"total_time":0})",
     RAISES(worldmap.locationSelectResponseReceivedEvent), "",
     WRITES(d.worldmap.playerLocationName.Value, d.worldmap.playerLocationStars.Value,
            d.town.playerEquipment.equipment.max_power, d.shop.packsStatus.locationPack.Exists()),
     "dalalven 3 40 true"},
    {CALL(Operations<WorldMapOperations>().LocationFish()), "location_fish", "/location_fish", "",
     R"("fishes":[{"stars":2,"level":4},{"is_legendary":true}])",
     RAISES(worldmap.locationFishResponseReceivedEvent), "",
     WRITES(d.worldmap.locationFishList.totalCaught, d.worldmap.locationFishList.legendaryUnlocked),
     "1 true"},
    {CALL(Operations<WorldMapOperations>().FishLabList()), "fish_lab_list", "/fish_lab_list", "",
     R"("tokyo_bay":[{"name":"koi"}])", RAISES(worldmap.onFishLabListResponseReceived), "",
     WRITES(d.worldmap.fishLabList.GetFishLocation("koi"), d.worldmap.fishLabList.list.size()),
     "tokyo_bay 1"},
    {CALL(Operations<WorldMapOperations>().FishLabResearch("pike")), "fish_lab_research",
     "/fish_lab_research", "fish_name=pike",
     R"("current_level":{"level":2,"max_stars":9},"next_level":{"level":3},"crystals":1)",
     RAISES(worldmap.onFishLabResearchResponseReceived), "crystals 1/1",
     WRITES(d.worldmap.previousFishMaxStars.Value, d.worldmap.newFishMaxStars.Value,
            d.worldmap.fishLabList.GetFish("pike")->hasUpgrade),
     "5 9 true"},
    {CALL(Operations<TownOperations>().UserBuildings()), "user_buildings_2", "/user_buildings", "",
     R"("restaurant":{"can_collect":true,"next_collect":8,"next_level":{"level":2,"upgrade_requirements":{"home":3}}})",
     RAISES(town.onUserBuildingsResponseReceived), "",
     WRITES(d.meta.orderBoard.can_collect, d.town.buildings.GetNextCollectOf(restaurant),
            d.town.buildings.DoesBuildingHaveUpgrade(restaurant),
            d.town.buildings.GetRequirements(restaurant).at(0).value),
     "true 8 true 3"},
    {CALL(Operations<TownOperations>().BuildingUpgrade(home)), "building_upgrade_2",
     "/building_upgrade", "building=home", R"("upgrade_time_left":60,"next_collect":5,"bucks":1)",
     RAISES(town.onBuildingJustStartedUpgradeProgress), "bucks 1/1",
     WRITES(d.town.buildings.home.upgrade_time_left, d.town.buildings.home.next_collect), "60 0"},
    {CALL(Operations<TownOperations>().BuildingCollect(fish_lab)), "building_collect_2",
     "/building_collect", "building=fish_lab", R"("collected":4,"next_collect":5,"crystals":1)",
     RAISES(town.onBuildingLootCollected), "crystals 100/1",
     WRITES(d.town.amountCollected.Value, d.town.buildings.fish_lab.next_collect), "4 5"},
    {CALL(Operations<TownOperations>().BuildingCollect(sawmill)), "building_collect_2",
     "/building_collect", "building=sawmill",
     R"("next_collect":5,"uncollected":3.5,"wood":1,"wood_storage_full":true)",
     RAISES(town.onBuildingLootCollected), "wood 100/1",
     WRITES(d.town.buildings.sawmill.next_collect, d.town.buildings.sawmill.uncollected,
            d.town.buildings.sawmill.wood_storage_full),
     "5 4 true"},
    {CALL(Operations<TownOperations>().BuildingCollect(wood_storage)), "building_collect_2",
     "/building_collect", "building=wood_storage", R"("collected":4,"bucks":1)",
     RAISES(town.onBuildingLootCollected), "", WRITES(d.town.amountCollected.Value), "0"},
    {CALL(Operations<TownOperations>().BuildingPreCollectForSawmill()), "building_collect_2",
     "/building_collect", "building=sawmill&calc_only=1",
     R"("collected":4,"uncollected":2.5,"wood":1)",
     RAISES(town.onSawmillCollectForCalculationEvent), "wood 100/1",
     WRITES(d.town.amountCollected.Value, d.town.buildings.sawmill.uncollected), "0 2"},
    {CALL(Operations<TownOperations>().BuildingUpgradeCancel(sawmill)), "building_upgrade_cancel_2",
     "/building_upgrade_cancel", "building=sawmill", R"("wood":1,"next_collect":5)",
     RAISES(town.onBuildingUpgradeCanceled), "wood 1/1",
     WRITES(d.town.buildings.sawmill.next_collect), "5"},
    {CALL(Operations<TownOperations>().BuildingUpgradeConfirm(fish_tank)),
     "building_upgrade_confirm_2", "/building_upgrade_confirm", "building=fish_tank",
     R"("current_level":{"capacity":30},"stars":103,"gold":1)",
     RAISES(town.onBuildingUpgradeConfirmed), "stars 100/103",
     WRITES(d.town.amountCollected.Value, d.town.buildings.fish_tank.current_level.capacity),
     "3 30"},
    {CALL(Operations<TownOperations>().BuildingUpdateInstant(wood_storage, 60, 2)),
     "building_upgrade_instant_2", "/building_upgrade_instant",
     "building=wood_storage&time_left=60&gold_cost=2", R"("stars":103,"gold":1)",
     RAISES(town.onBuildingUpgradedInstantaneously), "gold 1/1 stars 100/103",
     [](const GameData&) { return std::string(WireName(announced)); }, "wood_storage"},
    {CALL(Operations<TownOperations>().EquipmentInfo()), "equipment_info", "/equipment_info", "",
     R"("current":{"level":1},"upgrade":{"level":2,"requirement":"{\"pearls\":3}"})",
     RAISES(town.equipmentInfoResponseReceivedEvent), "",
     WRITES(d.town.equipmentHasUpgrade.Value, d.town.equipmentUpgradeHasRequirements.Value,
            d.town.equipmentUpgradeRequirements.requirements.at(0).value),
     "true true 3"},
    {CALL(Operations<TownOperations>().EquipmentInfo()), "equipment_info", "/equipment_info", "",
     R"("current":{"level":9},"upgrade":{"level":0,"gold":5})",
     RAISES(town.equipmentInfoResponseReceivedEvent), "",
     WRITES(d.town.playerEquipment.equipment.level, d.town.equipmentHasUpgrade.Value,
            d.town.equipmentUpgrade.upgrade.gold),
     "9 false 0"},
    {CALL(Operations<TownOperations>().EquipmentUpgrade(Currencies::FishBuck)), "equipment_upgrade",
     "/equipment_upgrade", "currency=bucks", R"("stats":{"bucks":1},"equipment":{"level":2})",
     RAISES(town.equipmentUpgradeResponseReceivedEvent), "bucks 1/1",
     WRITES(d.town.playerEquipment.equipment.level), "2"},
    {CALL(Operations<TownOperations>().FishMarketSell()), "fish_market_sell", "/fish_market_sell",
     "", R"("fish_market":{"bucks":1})", RAISES(town.onFishMarketSellResponseReceived)},
    {CALL(Operations<TownOperations>().FishTank()), "fish_tank", socketOnly, "",
     R"("fishes":[{"amount":2}],"stars_progress":40)", RAISES(town.onFishTankInfoResponseReceived),
     "", WRITES(d.town.fishTankInfo.fishes.at(0).amount, d.town.fishTankInfo.stars_progress),
     "2 40"},
    {.call = CALL(Operations<TownOperations>().FishTankSell({{"pike", 2}, {"k\"oi", 1}})),
     .name = "fish_tank_sell",
     .path = socketOnly,
     .reply = R"("bucks":130,"bucks_reward":30,"fishes":4)",
     .raises = RAISES(town.onFishTankSellDone),
     .balances = "bucks 100/130",
     .writes = WRITES(d.town.buildings.fish_tank.fishes),
     .written = "4",
     .frame = R"({"request":"fish_tank_sell","fishes":[{"fish_name":"pike","amount":2},)"
              R"({"fish_name":"k\"oi","amount":1}]})"},
    {CALL(Operations<TownOperations>().UserFishing()), "user_fishing", "/user_fishing", "",
     R"("town_timer":30)", RAISES(town.onTownTimerResponseReceived), "",
     WRITES(d.town.townTimer.Value), "30"},
    {CALL(Operations<TownOperations>().FogInfo()), "fog_info", socketOnly, "",
     R"("next_layer":{"fog_layer":1,"option_3":{"pearls":2}})", RAISES(town.onFogInfoReceived), "",
     WRITES(d.town.fogInfo.next_fog_layer, d.town.fogInfo.option_3_req.value), "1 2"},
    {CALL(Operations<TownOperations>().FogRemove(3)), "fog_remove", socketOnly, "option=3",
     R"("fog_layer":1,"pearls":0)", RAISES(town.onFogHasBeenRemoved), "pearls 0",
     WRITES(d.town.fogInfo.fog_layer), "1"},
    {CALL(Operations<DuelsOperations>().SearchDuel("gold")), "search_duel", socketOnly,
     "currency=gold", R"("duels":{"free":2},"gold":1)", RAISES(duels.onStartSearchOpponent),
     "gold 1/1", WRITES(d.duels.playerFreeDuels.free), "2"},
    {CALL(Operations<DuelsOperations>().SearchCancel()), "search_cancel", socketOnly, "",
     R"("duels":{"free":3})", RAISES(duels.onCancelSearchOpponent), "",
     WRITES(d.duels.playerFreeDuels.free), "3"},
    {CALL(Operations<DuelsOperations>().DuelFish("d1", "pike")), "duel_fish", socketOnly,
     "duel_id=d1&fish_name=pike", R"("your_fish":"pike")", RAISES(duels.onPlayerFishChosen), "",
     WRITES(d.duels.duelFound.your_fish), "pike"},
    {CALL(Operations<DuelsOperations>().DuelReady("d1")), "duel_ready", socketOnly, "duel_id=d1",
     R"("duel_id":"d1")", RAISES(duels.onPlayerIsReadyConfirmed)},
    {CALL(Operations<DuelsOperations>().DuelLoaded("d1")), "duel_loaded", socketOnly, "duel_id=d1",
     R"("duel_id":"d1")", RAISES(duels.onPlayerDuelLoadedConfirmed)},
    {CALL(Operations<DuelsOperations>().DuelTimer("d1")), "duel_timer", socketOnly, "duel_id=d1",
     R"("duel_id":"d1","timer":90)", RAISES(duels.onDuelTimerUpdated), "",
     WRITES(d.duels.duelFound.timer), "90"},
    {CALL(Operations<DuelsOperations>().DuelGiveUp("d1")), "duel_give_up", socketOnly, "duel_id=d1",
     R"("duel_id":"d1")", RAISES(duels.onPlayerHasGivenUp)},
    {CALL(Operations<DuelsOperations>().DuelRewardCollect("d1")), "duel_reward_collect", socketOnly,
     "duel_id=d1", R"("prize":5,"bucks":1)", RAISES(duels.onDuelRewardCollect), "bucks 100/1",
     WRITES(d.duels.duelFound.your_prize_amount), "5"},
    {CALL(Operations<DuelsOperations>().DuelRewardSpin("d1")), "duel_reward_spin", socketOnly,
     "duel_id=d1", R"("prize_type":"bait","bait_name":"worm","baits":{"amount":15})",
     RAISES(duels.onDuelRewardSpin), "", WRITES(d.fishing.playerSelectedBait.bait.amount), "15"},
    {CALL(Operations<DuelsOperations>().DuelRewardSpin("d1")), "duel_reward_spin", socketOnly,
     "duel_id=d1",
     R"("prize_type":"booster","booster_name":"booster_bite","boosters":[{"booster_name":"booster_bite","amount":3}],"bucks":1)",
     RAISES(duels.onDuelRewardSpin), "",
     WRITES(d.duels.duelFound.spin_reward_booster_name, d.fishing.playerBoosters.BoosterBite),
     "booster_bite 3"},
    {CALL(Operations<DuelsOperations>().ChatSend("d1", "hi")), "chat_send", socketOnly,
     "duel_id=d1&message=hi", R"("duel_id":"d1")", RAISES(duels.onPlayerHasSentAChatMessage)},
    {CALL(Operations<DuelsOperations>().PremiumSpinPrepare()), "premium_spin_prepare", socketOnly,
     "", R"("spin":"available")", RAISES(duels.onPremiumSpinPrepare), "",
     WRITES(d.duels.premiumSpinStatus.spin), "available"},
    {CALL(Operations<DuelsOperations>().PremiumSpinSpin()), "premium_spin_spin", socketOnly, "",
     R"("prize_type":"gold","prize_amount":7,"gold":1)", RAISES(duels.onPremiumSpinSpin),
     "gold 100/1", WRITES(d.duels.premiumSpinStatus.spin_reward_prize_amount), "7"},
    {CALL(Operations<MetaOperations>().OrderBoard()), "order_board", socketOnly, "",
     R"("orders":[{"unlock_requirement":{"stars":0}}])", RAISES(meta.onOrderBoardResponseReceived),
     "",
     WRITES(d.meta.orderBoard.orders.at(0).available_in,
            d.meta.orderBoard.orders.at(0).has_unlock_requirements),
     "-2 true"},
    {CALL(Operations<MetaOperations>().OrderDeliver("o")), "order_deliver", socketOnly,
     "order_id=o", R"("can_collect":true,"fishes":4)", RAISES(meta.onOrderDeliverResponseReceived),
     "", WRITES(d.meta.orderBoard.can_collect, d.town.buildings.fish_tank.fishes), "true 4"},
    {CALL(Operations<MetaOperations>().OrderCollect()), "order_collect", socketOnly, "",
     R"("reward":5,"reward_type":"gold","gold":1)", RAISES(meta.onOrderCollectResponseReceived),
     "gold 100/1", WRITES(d.meta.orderBoard.reward, d.meta.orderBoard.reward_type), "5 gold"},
    {CALL(Operations<MetaOperations>().OrderReject("o")), "order_reject", socketOnly, "order_id=o",
     R"("order_id":"o")", RAISES(meta.onOrderRejectResponseReceived)},
    {CALL(Operations<MetaOperations>().OrderSkipTime("o", 60, 2)), "order_skip_time", socketOnly,
     "order_id=o&time_left=60&gold_cost=2", R"("gold":1)",
     RAISES(meta.onOrderSkipTimeResponseReceived), "gold 1/1"},
    {CALL(Operations<MetaOperations>().OrderSkipDay(60, 2)), "order_skip_day", socketOnly,
     "time_left=60&gold_cost=2", R"("gold":null)", RAISES(meta.onOrderSkipDayResponseReceived)},
    {CALL(Operations<MetaOperations>().OrderUsePearls("o")), "order_use_pearl", socketOnly,
     "order_id=o", R"("pearls":1)", RAISES(meta.onOrderUsePearlResponseReceived), "pearls 1"},
    {CALL(Operations<MetaOperations>().GoldenMachinePrepare()), "golden_machine_prepare",
     "/golden_machine_prepare", "", R"("skip_ad":true)",
     RAISES(meta.onGoldenMachinePrepareResponseReceived), "",
     WRITES(d.meta.goldenMachineStatus.skip_ad), "true"},
    {CALL(Operations<MetaOperations>().GoldenMachineSpin()), "golden_machine_spin",
     "/golden_machine_spin", "", R"("prize":3,"gold":1,"golden_machine_timer":60)",
     RAISES(meta.onGoldenMachineSpinResponseReceived), "gold 100/1",
     WRITES(d.meta.goldenMachineStatus.prize, d.meta.goldenMachineStatus.timer), "3 60"},
    {CALL(Operations<MetaOperations>().CompetitionRankings()), "competition_rankings", socketOnly,
     "", R"("rankings":[{"pos":1},{"pos":2,"self":true}])",
     RAISES(meta.onCompetitionsRankingsReceived), "",
     WRITES(d.meta.currentCompetition.competition_position), "2"},
    {CALL(Operations<MetaOperations>().CompetitionResult()), "competition_result", socketOnly, "",
     R"("your_result":2,"your_score":[4],"your_reward":{"boosters":{"durability":3}})",
     RAISES(meta.onCompetitionResultsReceived), "",
     WRITES(d.meta.currentCompetition.your_result, d.meta.currentCompetition.your_score.at(0),
            d.meta.currentCompetition.your_reward.boosters.durability),
     "2 4 3"},
    {CALL(Operations<MetaOperations>().CompetitionRewardCollect()), "competition_reward_collect",
     socketOnly, "", R"("bucks":1,"boosters":[{"booster_name":"booster_weight","amount":3}])",
     RAISES(meta.onCompetitionRewardCollected), "bucks 100/1",
     WRITES(d.fishing.playerBoosters.BoosterWeight), "3"},
    {CALL(Operations<MetaOperations>().GetRankings()), "rankings", "/rankings", "",
     R"("rankings":[{"stars":9}])", RAISES(meta.rankingsResponceReceivedEvent), "",
     WRITES(d.meta.rankingsList.registers.at(0).stars), "9"},
    {CALL(Operations<MetaOperations>().FishInfo("pike")), "fish_info", socketOnly, "fish_name=pike",
     R"("world_record":2.5)", RAISES(meta.onFishInfoResponseReceived), "",
     WRITES(d.meta.currentFishInfo.world_record), "2.5"},
    {CALL(Operations<MetaOperations>().FishRankings("pike")), "fish_rankings", socketOnly,
     "fish_name=pike", R"("rankings":[{"weight":2}])", RAISES(meta.onFishRankingsResponseReceived),
     "", WRITES(d.meta.currentFishInfo.rankings.at(0).weight), "2"},
};

// Keeps the order of the pairs, because the posted form is compared field by field in order. An
// empty text gives no fields. Nothing is unescaped, so a value in the table cannot contain `&`.
FormFields Split(std::string_view keys) {
    FormFields fields;
    while (!keys.empty()) {
        // Without a further `&`, `find` returns `npos` and `substr` takes the rest of the text,
        // which is how the last pair is read.
        const std::string_view pair = keys.substr(0, keys.find('&'));
        // The first `=` divides key from value, so later ones belong to the value, and `currency=`
        // gives an empty value. Each pair needs an `=`: without one, `npos + 1` wraps to 0 and the
        // whole text would serve as both key and value.
        fields.emplace_back(pair.substr(0, pair.find('=')), pair.substr(pair.find('=') + 1));
        // Removes the pair and its `&`. The last pair may have no `&`, so the length is capped:
        // for `a=1&b=2` the first step removes 4 characters and the second min(3, 4) = 3, where
        // removing 4 would be undefined. A trailing `&` goes together with its pair and adds no
        // blank field, which the form test relies on when a row has no keys.
        keys.remove_prefix(std::min(keys.size(), pair.size() + 1));
    }
    return fields;
}

// Lists the balances that differ from the 100 given by `Prepare`, in the fixed order of the calls
// below, which the `balances` column has to follow. A reply that sets a balance to exactly 100
// would not show up here, so the replies use other numbers.
std::string ChangedBalances(const CurrenciesData& all) {
    std::string text;
    // Generic in both parameters, so that the counter and the instant balance may be of different
    // types; all it needs is a `Value` that can be compared and formatted.
    const auto add = [&](const char* name, const auto& counter, const auto& instant) {
        // One changed number is enough to print both. With the counter at 100 and the instant
        // balance at 1, the text is ` bucks 100/1`, which tells a gain still to be counted up from
        // a total set outright.
        if (counter.Value != 100 || instant.Value != 100)
            text += fmt::format(" {} {}/{}", name, counter.Value, instant.Value);
    };
    add("bucks", all.playerBucks, all.instantPlayerBucks);
    add("gold", all.playerGold, all.instantPlayerGold);
    add("crystals", all.playerCrystals, all.instantPlayerCrystals);
    add("stars", all.playerStars, all.instantPlayerStars);
    add("wood", all.playerWood, all.instantPlayerWood);
    // Pearls are compared through a single value, so they are printed without a slash, as in
    // `pearls 2`.
    if (all.playerPearls.Value != 100) text += fmt::format(" pearls {}", all.playerPearls.Value);
    // Drops the space that stands before the first entry. With no changes the text is empty, and
    // erasing at position 0 of an empty string is allowed and does nothing.
    return text.erase(0, 1);
}

/// A player with 100 of everything, worms on the hook, a pike to research and duel "d1" running.
void Prepare(Gateway& gateway) {
    // Comes first because the expected forms carry the credentials of a signed-in player. The
    // table tests compare the full list of frames and the number of posts afterwards, so signing
    // in must leave none of its own behind.
    gateway.SignIn();
    GameData& data = gateway.data;
    // Walks the enumerators by number, from 0 up to and including `Wood`. A currency added after
    // `Wood` would be skipped and would not start at 100, and `ChangedBalances` would then report
    // it as changed if it were listed there.
    for (int currency = 0; currency <= static_cast<int>(Currencies::Wood); ++currency) {
        data.currencies.SetTotal(static_cast<Currencies>(currency), 100);
    }
    // The selected bait is named `worm` because several replies hand out worms. The free deal
    // lists worms twice, once with an amount of 8 and once with none, and the hook must end up
    // with 8. A cast that leaves 0 bait must clear the name instead.
    data.fishing.playerSelectedBait.bait = {"worm", 5};
    // Research can be asked for a listed fish, so `pike` has to be here. Its 5 stars are the old
    // maximum in the research row, which expects `5 9 true` once the reply has raised the maximum
    // to 9.
    data.worldmap.fishLabList.list = {
        {"belize", {{.name = "pike", .current_level = {.max_stars = 5}}}}};
    // The duel rows send `d1`, and those replies that name a duel name this one, so they concern
    // the duel that is running.
    data.duels.duelFound.duel_id = "d1";
    // This and `refusal` are globals that outlive the gateway of a row. Without the reset, a row
    // whose event never came could pass on what an earlier row had left behind.
    announced = BuildingsEnum::None;
    refusal.clear();
    // Pointers are used because a braced list cannot hold references, and a copy of an event would
    // not be the one that the operations raise. The listeners are added again for each gateway,
    // since its data and events are new.
    for (GameEventOf<std::string>* event :
         {&data.account.onSecureAccountError, &data.account.onSecureAccountVerifyError,
          &data.account.onRecoverAccountError, &data.account.onRecoverAccountVerifyError})
        Listen(*event, gateway.stage.scene, [](const std::string& word) { refusal = word; });
    // Events about buildings carry the building as their payload, and it is not written to the
    // game data in a place the rows read. The instant upgrade row turns the value caught here back
    // into its wire name and expects `wood_storage`.
    for (BuildingEvent* event :
         {&data.town.onBuildingJustStartedUpgradeProgress, &data.town.onBuildingLootCollected,
          &data.town.onBuildingUpgradeConfirmed, &data.town.onBuildingUpgradedInstantaneously,
          &data.town.onBuildingUpgradeCanceled})
        Listen(*event, gateway.stage.scene, [](BuildingsEnum building) { announced = building; });
}

// Delivers the reply through `answer` and checks its effects. Delivery is handed in as a function
// because the two transports do it differently, and because counting must start before it happens.
// The row's call must already have been made on the same gateway, or there would be no request for
// the reply to belong to.
void ExpectReplyApplied(const Row& row, Gateway& gateway, const std::function<void()>& answer) {
    // Leaves before `answer` is called, so the callers can build it without checking for an empty
    // reply themselves.
    if (row.reply.empty()) return;
    // Counting starts here, ahead of the reply; started later, it would miss the event. `Count`
    // gives a reference to a number that goes on changing, so its address is kept and read again
    // afterwards.
    const int* raised = row.raises ? &gateway.Count(row.raises(gateway.data)) : nullptr;
    answer();
    // An event raised twice fails just as one that was not raised at all. A row without `raises`
    // passes.
    EXPECT_TRUE(!raised || *raised == 1);
    // The access tokens, the verification codes and the push token in the table all have this word
    // in them, so one search covers the values that must stay out of the log. Test data for a new
    // confidential value should contain it too.
    EXPECT_EQ(gateway.stage.Logged("secret"), 0);
    // An empty column is an expectation as well: no balance may have moved. The `fish_market_sell`
    // row depends on this, since its bucks are nested inside `fish_market`, and so does
    // `order_skip_day`, whose gold is null.
    EXPECT_EQ(ChangedBalances(gateway.data.currencies), row.balances);
    EXPECT_EQ(row.writes ? row.writes(gateway.data) : "", row.written);
    // Checked last, so that a reply which gave the right values but also reported an error still
    // fails.
    EXPECT_THAT(gateway.stage.errors, testing::IsEmpty());
}

// Runs the whole table over the gateway's default transport. Here the rows marked `socketOnly` are
// exercised in full, which the form test cannot do.
TEST(Operations, OverTheSocket) {
    for (const Row& row : rows) {
        // The name alone would not tell which row failed, because many rows share
        // `settings_update`; the keys narrow it down.
        SCOPED_TRACE(row.name + " " + row.keys);
        // Built anew for each row, so no balance, waiting request or recorded frame passes from
        // one row to the next.
        Gateway gateway;
        Prepare(gateway);
        row.call(gateway);

        // Builds the expected frame with its values as JSON text: the second row gives
        // `{"request":"bait_list","duel_id":"d1"}`. Values are put in without escaping, so a row
        // with a quote or a number in its frame has to spell it out in `frame`.
        std::string frame = R"({"request":")" + row.name + '"';
        for (const auto& [key, value] : Split(row.keys))
            frame += fmt::format(R"(,"{}":"{}")", key, value);
        // The closing brace is added to the built frame only, since `frame` in a row is complete
        // already. Comparing with a list of one also proves that the call sent nothing else.
        EXPECT_EQ(gateway.TakeFrames(), Frames{row.frame.empty() ? frame + "}" : row.frame});
        // The reply is pushed under the name of the request, which is what links the two on the
        // socket. Capturing by reference is fine because the function is called before
        // `ExpectReplyApplied` returns.
        ExpectReplyApplied(row, gateway, [&] { gateway.Push(row.name, row.reply); });
    }
}

// Runs the same table over HTTP, where the request is a URL with form fields and the reply is a
// plain body that does not repeat the request's name.
TEST(Operations, AsFormPosts) {
    // For these requests the HTTP body is the list itself, without an object around it. The table
    // holds the socket's shape, so the list has to be cut out of it further down.
    const Frames bareLists = {"bait_list", "location_list", "location_fish", "rankings"};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name + " " + row.keys);
        Gateway gateway(ServerProtocol::HTTP);
        Prepare(gateway);
        row.call(gateway);

        // An assertion that ends the test, because the lines below read the last post and there
        // must be one. Rows that are `socketOnly` must have posted nothing.
        ASSERT_EQ(gateway.Posts().size(), row.path == socketOnly ? 0 : 1);
        // With no post there is nothing to answer, so the effects of these rows are checked over
        // the socket alone.
        if (row.path == socketOnly) continue;
        EXPECT_EQ(gateway.LastPost().request.url, std::string("https://game.test") + row.path);
        // The credentials come first and the row's own keys after them, in that order. `form`
        // replaces the whole text where this does not hold: registration sends no credentials, and
        // signing in leaves out `device_time`. A row without keys leaves a trailing `&`, which
        // `Split` absorbs.
        EXPECT_EQ(gateway.LastPost().request.form,
                  Split(row.form.value_or(
                      "user_id=u1&access_token=secret-token&app_version=1.0.0&" + row.keys)));
        ExpectReplyApplied(row, gateway, [&] {
            const bool bare = std::ranges::count(bareLists, row.name) > 0;
            // Takes everything from the first `[` to the end, so
            // `"baits":[{"bait_name":"b","amount":3}]` becomes `[{"bait_name":"b","amount":3}]`.
            // This needs the list to be the last member of the reply. An empty reply has no `[`
            // and would make `substr` throw, but then this function is not called at all.
            gateway.Answer(bare ? row.reply.substr(row.reply.find('[')) : "{" + row.reply + "}");
        });
    }
}

// The player is prepared as for the table, so what stops each request is its argument or the
// missing step before it, not a missing sign-in. The frames are compared once, after all the
// calls, and a failure shows which request slipped through.
TEST(Operations, SendNothingForWhatCannotBeAsked) {
    Gateway gateway;
    Prepare(gateway);
    gateway->Operations<TownOperations>().BuildingUpgrade(None);
    gateway->Operations<TownOperations>().BuildingCollect(None);
    // The fish tank is a real building that can be upgraded, but it cannot be collected from, so
    // being other than `None` is not enough here.
    gateway->Operations<TownOperations>().BuildingCollect(fish_tank);
    gateway->Operations<TownOperations>().BuildingUpgradeCancel(None);
    gateway->Operations<TownOperations>().BuildingUpgradeConfirm(None);
    // The time and the price are both above zero, which leaves the building as the reason to send
    // nothing.
    gateway->Operations<TownOperations>().BuildingUpdateInstant(None, 1, 1);
    // This fish is not in the list that `Prepare` sets up, where `pike` is the one entry.
    gateway->Operations<WorldMapOperations>().FishLabResearch("kraken");
    // No cast has been made on this gateway, in contrast to `LandAFish`, which settles one before
    // it reports the catch.
    gateway->Operations<FishingOperations>().FishCatch(true);
    // The currency is matched with its case: the table shows `gold` being sent, and the capital
    // letter is enough to stop it.
    gateway->Operations<DuelsOperations>().SearchDuel("Gold");
    // The duel is the one in progress, so the empty fish name is what holds the request back.
    gateway->Operations<DuelsOperations>().DuelFish("d1", "");
    gateway->Operations<AccountOperations>().PlayerFeedback("");
    EXPECT_EQ(gateway.TakeFrames(), Frames{});
}

// Sends pairs of requests with the same name before any reply arrives. The replies do not say
// which building, setting or step they belong to, so they have to be matched in the order of
// asking. The second request must not overwrite what was remembered for the first.
TEST(Operations, QuickRequestsKeepTheirOwnSubjects) {
    Gateway gateway;
    Prepare(gateway);
    GameData& data = gateway.data;
    // Taken before any reply is pushed, and as a reference, so that the same variable can be
    // checked at both stages of the test.
    const int& exchanged = gateway.Count(data.currencies.onCurrencyExchangeConfirmationReceived);
    // Asked first, so the first `building_collect_2` reply belongs to `home`; `fish_lab` follows
    // below and must wait for the second.
    gateway->Operations<TownOperations>().BuildingCollect(home);
    gateway->Operations<AccountOperations>().SettingsUpdate_SoundMusic(true);
    gateway->Operations<ShopOperations>().CurrenyExchange({{Currencies::Wood, 3}});
    gateway->Operations<TownOperations>().BuildingCollect(fish_lab);
    gateway->Operations<AccountOperations>().SettingsUpdate_SoundFX(false);
    gateway->Operations<ShopOperations>().CurrencyExchange_Confirmation({{Currencies::Wood, 3}}, 9);

    // Belongs to `home`: the instant bucks go to 150 while the counter stays at 100, which is the
    // `bucks 100/150` expected below.
    gateway.Push("building_collect_2", R"("bucks":150)");
    // Holds both settings as true, although this reply answers the request about music. Taking
    // over everything in it would turn the effects on too, and the check of `SoundFX` would fail.
    gateway.Push("settings_update", R"("sound_music":true,"sound_fx":true)");
    // Answers the question about the price, not the confirmation that is also waiting, so the
    // count of confirmations must still be 0 after it.
    gateway.Push("currency_exchange_2", R"("gold_price":9)");
    EXPECT_EQ(ChangedBalances(data.currencies), "bucks 100/150");
    EXPECT_TRUE(data.account.playerSettings.SoundMusic);
    EXPECT_FALSE(data.account.playerSettings.SoundFX);
    EXPECT_EQ(exchanged, 0);

    // The second collection, for `fish_lab`: the instant crystals rise to 110 and the counter
    // stays at 100.
    gateway.Push("building_collect_2", R"("crystals":110)");
    // Now the confirmation is next in line. Its gold is set outright, giving `gold 91/91`, unlike
    // the collected loot, where the counter lags behind.
    gateway.Push("currency_exchange_2", R"("gold":91)");
    gateway.Push("building_collect_2", R"("crystals":0)");  // Nobody asked for this one.
    // The crystals are still at 110, so the extra reply with 0 was dropped instead of being
    // credited to the last building asked about.
    EXPECT_EQ(ChangedBalances(data.currencies), "bucks 100/150 gold 91/91 crystals 100/110");
    EXPECT_EQ(exchanged, 1);
}

// The same pairing by order for three more kinds of request. In each pair just the first reply is
// delivered, and the check would fail if it were applied to the later request.
TEST(Operations, QuickProfilesDealsAndResearchKeepTheirOwnSubjectsToo) {
    Gateway gateway;
    Prepare(gateway);
    GameData& data = gateway.data;
    // A second listed fish is needed, because research on an unlisted one sends nothing and there
    // would be no second request to confuse with the first.
    data.worldmap.fishLabList.list[0].fishes.push_back({.name = "koi"});
    const int& dailyDeals = gateway.Count(data.shop.onDailyDealPurchased);
    // The other player's profile is asked for before the player's own. The first reply, with 21
    // fish, is therefore about `Bo` and must leave the player's own count at 0.
    gateway->Operations<AccountOperations>().ProfileGet("Bo");
    gateway->Operations<AccountOperations>().ProfileGet();
    // The daily deal goes first, so the first purchase reply has to raise the daily event and not
    // that of the free deal.
    gateway->Operations<ShopOperations>().ShopBuyDeal(DealType::daily_deal);
    gateway->Operations<ShopOperations>().ShopBuyDeal(DealType::free_deal);
    gateway->Operations<WorldMapOperations>().FishLabResearch("pike");
    gateway->Operations<WorldMapOperations>().FishLabResearch("koi");

    gateway.Push("profile_get", R"("fish_caught":21)");
    // Pushed without any members: which deal was bought can come from nothing but the remembered
    // request. The research reply below works the same way.
    gateway.Push("shop_buy_deal");
    gateway.Push("fish_lab_research");
    EXPECT_EQ(data.fishing.playerCaughtFish.Value, 0u);
    EXPECT_EQ(dailyDeals, 1);
    // `koi` was asked for last, so finding it here would mean that the later request had replaced
    // the earlier one.
    EXPECT_EQ(data.worldmap.fishResearchedName.Value, "pike");
}

// Covers a list that changes between request and reply. The fish can no longer be looked up, but
// the new crystal total in the reply still has to be taken over.
TEST(Operations, ResearchOfAFishNoLongerListedStillPays) {
    Gateway gateway;
    Prepare(gateway);
    gateway->Operations<WorldMapOperations>().FishLabResearch("pike");
    // Has to come after the request, which would not be sent for an unlisted fish, and before the
    // reply, which then finds the list empty.
    gateway.data.worldmap.fishLabList.list.clear();
    gateway.Push("fish_lab_research", R"("crystals":60)");
    // Both numbers become 60, as the spent crystals are set outright; nothing else may have moved.
    EXPECT_EQ(ChangedBalances(gateway.data.currencies), "crystals 60/60");
}

}  // namespace
}  // namespace brinvale
