/*
 * Takes an ended competition from asking for its result, through showing place and prize, to
 * claiming and closing. The server's replies come back as separate calls, so the flags asked,
 * waitingForClaim and waitingForTokens tie each one to a step begun here. Each flag is read and
 * cleared in one go, which makes a repeated or unrelated event do nothing.
 */
#include "meta/competition/competition_result_pop_up.h"

#include <algorithm>

#include "economy/currency/confirmation_text.h"
#include "economy/currency/token_delivery.h"
#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundations/foundation_data.h"
#include "foundations/popups/ui_animations.h"
#include "foundations/text/number_formater.h"
#include "meta/competition/competition_button.h"
#include "model/meta/meta_data.h"
#include "server/operations/meta.h"

namespace brinvale {
namespace {

// A type without a match gives no value, and the claim then closes by time instead of by token
// delivery.
std::optional<Currencies> CurrencyOf(const std::string& type) {
    if (type == "bucks") return Currencies::FishBuck;
    if (type == "crystals") return Currencies::ResearchCrystal;
    if (type == "gold") return Currencies::FishGold;
    return std::nullopt;
}

}  // namespace

void CompetitionResultPopUp::OnStart() {
    config.tokens.onDelivered.Add(*this, [this](Currencies) { Delivered(); });
    if (config.data.foundation.fishingGameStatus.Value == FishingGameStatus::Normal)
        CallCompetitionResultsIfDuelEnded();
}

void CompetitionResultPopUp::CallCompetitionResultsIfDuelEnded() {
    if (config.data.meta.currentCompetition.competition_position != -1) return;
    config.server.CompetitionResult();
    asked = true;
}

void CompetitionResultPopUp::CheckIfShouldThereIsRewardToOpenPopUp() {
    // CompetitionMainButton can request the result as well. A reply that was not asked for here
    // must not open the pop-up.
    if (!std::exchange(asked, false)) return;
    if (CountsAsReward(config.data.meta.currentCompetition.your_reward)) PopUp();
}

void CompetitionResultPopUp::PopUp() {
    if (config.popUp.IsActive()) return;
    // Keeps a request for the standings from carrying over into this opening.
    shouldOpenFinalStands = false;
    config.popUp.SetActive(true);
    config.data.foundation.onPopUpOpened.Raise();
    const SOCurrentCompetition& competition = config.data.meta.currentCompetition;
    config.claim.SetInteractable(true);
    config.finalStandings.SetInteractable(true);
    config.position.SetText("#" + std::to_string(competition.your_result));
    Resources& resources = GetEngine().resources;
    const CompetitionReward& reward = competition.your_reward;
    // A part of 0 is no part of the prize.
    const bool currency = reward.currency.amount > 0;
    const bool booster = reward.boosters.durability > 0;
    config.currency.object.SetActive(currency);
    config.booster.object.SetActive(booster);
    if (currency) {
        config.currency.icon.SetSprite(resources.GetSprite("icons/" + reward.currency.type));
        config.currency.amount.SetText(NumberFormater::Format(reward.currency.amount));
    }
    if (booster) {
        config.booster.icon.SetSprite(
            resources.GetSprite("boosters/" + reward.boosters.booster_name));
        config.booster.amount.SetText(NumberFormater::Format(reward.boosters.durability));
    }
    config.confirmationText.Initialize();
    config.animations.SetTouchBGDelegate([this] { ClosePopUp(); });
    config.animations.PopUp();
}

void CompetitionResultPopUp::ClaimReward() {
    if (waitingForClaim) return;
    // Blocks a second claim and, through the check in ClosePopUp, keeps the pop-up open until the
    // reply.
    waitingForClaim = true;
    config.claim.SetInteractable(false);
    config.finalStandings.SetInteractable(false);
    config.server.CompetitionRewardCollect();
}

void CompetitionResultPopUp::ClaimRewardResponseReceived() {
    if (!std::exchange(waitingForClaim, false)) return;
    const CompetitionReward& reward = config.data.meta.currentCompetition.your_reward;
    const LanguageDictionaryDefinition& language = config.data.foundation.language;
    // Booster and currency are separate parts: a prize with both shows the text and also delivers
    // tokens.
    if (reward.boosters.durability > 0) {
        config.confirmationText.SetTextAndAnimate(
            language.Format(DictionaryKeys::shop_booster_purchased,
                            NumberFormater::Format(reward.boosters.durability),
                            language.GetTranslation(reward.boosters.booster_name)));
    }
    if (const auto currency = CurrencyOf(reward.currency.type);
        currency && reward.currency.amount > 0) {
        // Set before Deliver, so that a delivery that finishes within the call is still
        // recognised.
        waitingForTokens = true;
        // The last argument stays between 1 and 5: an amount of 3 passes 3, and 500 passes 5.
        config.tokens.Deliver(*currency, config.currency.icon.Object(),
                              std::clamp(reward.currency.amount, 1, 5));
        return;
    }
    // With no tokens to wait for, a pause of 1.5 seconds leaves the booster's text on view before
    // closing.
    CallAfter(1.5f, &CompetitionResultPopUp::ClosePopUp);
}

void CompetitionResultPopUp::Delivered() {
    if (!std::exchange(waitingForTokens, false)) return;
    ClosePopUp();
}

void CompetitionResultPopUp::OpenFInalStandings() {
    // The standings open only after the closing animation, so the wish is stored for ClosePopUp to
    // pick up.
    shouldOpenFinalStands = true;
    ClosePopUp();
}

void CompetitionResultPopUp::ClosePopUp() {
    if (waitingForClaim || !config.popUp.IsActive()) return;
    config.data.foundation.onPopUpClosed.Raise();
    const bool standings = std::exchange(shouldOpenFinalStands, false);
    // The callback can run after this component is gone, so it holds a handle and tests it. The
    // flag is already cleared by then, hence the captured copy.
    config.animations.PopOut(true, nullptr, [self = Handle(this), standings] {
        if (self && standings && self->config.openFinalStandings) self->config.openFinalStandings();
    });
}

}  // namespace brinvale
