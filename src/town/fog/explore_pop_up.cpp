/*
 * Fills the explore pop-up from the server's fog info and turns a tap on one of its options into a
 * removal request. PopUp asks for fresh info, and SetFogInfo writes the texts, works out which
 * requirements are met and lets taps count. An option that is met goes to Remove; otherwise a
 * notice shows or, for option 2, the pop-up closes and ClosePopUp leads on to the gold store or
 * the exchanger.
 */
#include "town/fog/explore_pop_up.h"

#include "economy/currency/confirmation_text.h"
#include "economy/currency/currencies_exchanger.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundations/language/language_dictionary_definition.h"
#include "foundations/popups/ui_animations.h"
#include "foundations/text/number_formater.h"
#include "model/currencies/currencies_data.h"
#include "model/town/fog_info.h"
#include "server/operations/town.h"

namespace brinvale {
namespace {

using Dk = DictionaryKeys;
using Type = UpgradeRequirementType;

constexpr Color met = Color::Hex(0x35A326);
constexpr Color unmet = Color::Hex(0xE5533D);

bool Covers(long long have, int price) {
    // A price of 0 is covered by an empty purse, and a negative price by any balance, even one
    // below zero.
    return price < 0 || have >= price;
}

std::string Capitalised(std::string text) {
    bool start = true;
    for (char& letter : text) {
        // Only a to z at the start or after a space change, so "two words" becomes "Two Words".
        // Bytes outside that range, such as accented letters in UTF-8, pass through as they are.
        if (start && letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
        start = letter == ' ';
    }
    return text;
}

}  // namespace

void PopUp_ExploreYourBrinvale::PopUp() {
    config.popUpAnimations.Object().SetActive(true);
    // Cleared so that a detour noted in an earlier opening cannot fire when this one closes.
    shouldOpenGoldStoreAfterClose = shouldOfferBuyMissingCurrencyAfterClose = false;
    answering = false;
    // Set before the request goes out, so that a reply finds it true however soon it comes.
    waitingForReply = true;
    config.server.FogInfo();
    config.popUpAnimations.PopUp();
}

void PopUp_ExploreYourBrinvale::SetFogInfo() {
    const SOFogInfo& fog = config.fogInfo;
    const auto& language = config.currentLanguage;
    const UpgradeRequirementItem& goal = fog.option_1_req;
    if (goal.type == Type::stars)
        config.option1Text.SetText(
            language.Format(Dk::equipmentupgrade_req_stars_collected_format, goal.value));
    else if (goal.type == Type::restaurant_orders)
        config.option1Text.SetText(
            language.Format(Dk::requirement_fulfill_restaurant_orders, goal.value));
    // Reaching the goal exactly is enough: 10 of 10 is met, 9 of 10 is not.
    meetReq1 = fog.option_1_progress >= goal.value;
    config.option1Text.SetColor(meetReq1 ? met : unmet);
    config.option1Progress.SetText(NumberFormater::Format(fog.option_1_progress) + "/" +
                                   NumberFormater::Format(goal.value));

    const UpgradeRequirementItem& price = fog.option_2_req;
    config.option2CurrencyAmount.SetText(NumberFormater::Format(price.value));
    const auto& currencies = config.currencies;
    if (price.type == Type::bucks) {
        config.option2TitleText.SetText(
            language.Format(Dk::explore_brin_vale_use_currency,
                            language.GetTranslation(Dk::shop_screen_bucks_subtitle)));
        config.currencyIcon.SetSprite(GetEngine().resources.GetSprite("icons/bucks"));
        meetReq2 = Covers(currencies.instantPlayerBucks.Value, price.value);
        config.option2CurrencyAmount.SetColor(meetReq2 ? met : unmet);
    } else if (price.type == Type::gold) {
        config.option2TitleText.SetText(
            language.GetTranslation(Dk::explore_brin_vale_use_fish_gold));
        config.currencyIcon.SetSprite(GetEngine().resources.GetSprite("icons/gold"));
        meetReq2 = Covers(currencies.instantPlayerGold.Value, price.value);
        config.option2CurrencyAmount.SetColor(meetReq2 ? met : unmet);
    }

    config.option3TitleText.SetText(
        language.Format(Dk::explore_brin_vale_use_currency,
                        Capitalised(language.GetTranslation(Dk::legendary_pearls))));
    config.option3AmountText.SetText(NumberFormater::Format(fog.option_3_req.value));
    meetReq3 = Covers(currencies.playerPearls.Value, fog.option_3_req.value);
    config.option3AmountText.SetColor(meetReq3 ? met : unmet);
    // Fog info can also arrive when this pop-up has not asked for it. Such a reply refreshes the
    // texts, but only the first one after PopUp turns taps on, so a later one cannot let a second
    // removal through.
    if (std::exchange(waitingForReply, false)) answering = true;
}

void PopUp_ExploreYourBrinvale::ExploreOption1() {
    if (!answering) return;
    if (meetReq1)
        Remove(1);
    else
        NotMet();
}

void PopUp_ExploreYourBrinvale::ExploreOption3() {
    if (!answering) return;
    if (meetReq3)
        Remove(3);
    else
        NotMet();
}

void PopUp_ExploreYourBrinvale::ExploreOption2() {
    if (!answering) return;
    if (meetReq2) {
        ExploreOption2Action();
        return;
    }
    const Type type = config.fogInfo.option_2_req.type;
    // The wish is only noted here; ClosePopUp reads it and acts once the pop-up has gone.
    if (type == Type::gold)
        shouldOpenGoldStoreAfterClose = true;
    else if (type == Type::bucks)
        shouldOfferBuyMissingCurrencyAfterClose = true;
    else
        return;
    ClosePopUp();
}

void PopUp_ExploreYourBrinvale::ExploreOption2Action() {
    Remove(2);
}

void PopUp_ExploreYourBrinvale::Remove(int option) {
    // Switched off before sending, so that a double tap sends one removal.
    answering = false;
    config.server.FogRemove(option);
}

void PopUp_ExploreYourBrinvale::NotMet() const {
    config.notices.DisplayTextAndFade(Dk::explore_brin_vale_requirement_not_me);
}

void PopUp_ExploreYourBrinvale::ClosePopUp() {
    config.popUpAnimations.PopOut();
    const float after = config.popUpAnimations.settings.popUpTime;
    // The exchange clears the flag as it reads it, so a second close does not repeat the detour.
    // The wait of popUpTime lets the closing animation run first.
    if (std::exchange(shouldOpenGoldStoreAfterClose, false)) {
        CallAfter(after, [this] { config.openGoldStoreEvent.Raise(); });
    } else if (std::exchange(shouldOfferBuyMissingCurrencyAfterClose, false)) {
        // Worked out now and captured by value for the delayed call: a price of 500 with 320 bucks
        // in hand gives 180.
        const int missing = config.fogInfo.option_2_req.value -
                            static_cast<int>(config.currencies.instantPlayerBucks.Value);
        // On success this goes to ExploreOption2Action, not ExploreOption2, because meetReq2 may
        // still hold the answer for the balance before the purchase.
        CallAfter(after, [this, missing] {
            config.exchanger.MissingCurrencyCallback(*this, {{Currencies::FishBuck, missing}},
                                                     [this] { ExploreOption2Action(); });
        });
    }
}

}  // namespace brinvale
