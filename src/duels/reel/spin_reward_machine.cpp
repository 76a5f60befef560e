/*
 * Runs a vertical reel whose items scroll down, go back to a pool at the bottom and come in again
 * at the top with new random contents. Animate copies the prize out of the duels data and triggers
 * the clip, StartAnimation lets the column move, and a landing routine later has the next item to
 * enter carry the prize. When that item nears the middle, OnUpdate leaves the motion to Recoil,
 * and StopAnimation gives the prize. Heights are counted from the middle of the window, up being
 * positive, and new items are placed from upperItem.
 */
#include "duels/reel/spin_reward_machine.h"

#include <algorithm>
#include <cmath>

#include "economy/currency/confirmation_text.h"
#include "economy/currency/token_delivery.h"
#include "economy/goods/bait_names.h"
#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundations/foundation_data.h"
#include "foundations/sound/sound_manager.h"
#include "foundations/text/number_formater.h"
#include "model/currencies/currencies_data.h"
#include "model/duels/duels_data.h"
#include "startup/content/resources_loader.h"

namespace brinvale {
namespace {

/// The share of an item's height between two items' middles.
constexpr float spacing = 0.7502f;
/// How far past the middle the prize swings before it settles, in items.
constexpr float recoilSwing = 0.18f;

// Fast at first, slow at the end, for t from 0 to 1: half the time covers 0.75 of the way.
float EaseOut(float t) {
    return 1 - (1 - t) * (1 - t);
}

Currencies CurrencyOf(PrizeType type) {
    switch (type) {
        case PrizeType::FishGold: return Currencies::FishGold;
        case PrizeType::ResearchCrystals: return Currencies::ResearchCrystal;
        default: return Currencies::FishBuck;
    }
}

}  // namespace

void SpinRewardMachine_item::SetItem(int amount, SpritePtr prizeIcon) {
    config.amount.SetText("x " + NumberFormater::Format(amount));
    // Items are reused, so one without a sprite hides its icon rather than show the picture from
    // its last use.
    config.icon.Object().SetActive(prizeIcon != nullptr);
    if (prizeIcon) config.icon.SetSprite(std::move(prizeIcon));
}

// Takes the look from the position alone, so neither the scroll nor the recoil has to set scale or
// tilt.
void SpinRewardMachine_item::OnUpdate() {
    RectTransform& rect = Object().Frame();
    const float height = rect.Size().y;
    if (height <= 0) return;
    const float y = rect.AnchoredPosition().y;
    const float normalizedPos = std::clamp(y / height, -1.0f, 1.0f);
    const float away = std::abs(normalizedPos);
    // Eased, so that the middle item stands large and the others fall away quickly.
    const float curve = away * (2 - away);
    // Half a height from the middle, away is 0.5 and curve 0.75, so the default scale is 0.62 +
    // 0.38 * 0.25 = 0.715.
    config.scalerRect.SetLocalScale(config.minScale + (1 - config.minScale) * (1 - curve));
    // From minRotation at the bottom to maxRotation at the top; the defaults of 40 and -40 meet at
    // 0 in the middle.
    const float tilt =
        config.minRotation + (config.maxRotation - config.minRotation) * (normalizedPos + 1) * 0.5f;
    config.scalerRect.SetLocalRotation(FromEuler({tilt, 0, 0}));
    // The neighbour below the middle rests at about -0.75 of its height and so is kept; an item
    // goes to the pool past a full height down.
    if (mustDisable && y < -height) config.release(*this);
}

PrizeType SpinRewardMachine::TypeOf(std::string_view prize) {
    if (prize == "gold") return PrizeType::FishGold;
    if (prize == "crystals") return PrizeType::ResearchCrystals;
    if (prize == "booster") return PrizeType::Booster;
    if (prize == "bait") return PrizeType::Bait;
    return PrizeType::FishBucks;
}

// The bounds are inclusive and must rise, as the first one that holds r wins. An r of 50 passes
// 10, 30 and 45 and stops at 85, a booster; on the premium reel it stops at 60, crystals.
PrizeType SpinRewardMachine::DecoyType(bool premium, int r) {
    const int bounds[] = {premium ? 20 : 10, premium ? 40 : 30, premium ? 60 : 45,
                          premium ? 80 : 85};
    const PrizeType types[] = {PrizeType::FishGold, PrizeType::FishBucks,
                               PrizeType::ResearchCrystals, PrizeType::Booster};
    for (int i = 0; i < 4; ++i)
        if (r <= bounds[i]) return types[i];
    return PrizeType::Bait;
}

// The bands are shares of 100: ordinary gold at r = 99.5 is past 99 but within 99.8, so it gives
// 25. A new currency amount needs its picture in PrizeSprite too, or the decoy shows none.
int SpinRewardMachine::DecoyAmount(bool premium, PrizeType type, float r) {
    switch (type) {
        case PrizeType::FishGold:
            if (premium) return 100;
            return r <= 90 ? 3 : r <= 99 ? 10 : r <= 99.8f ? 25 : 100;
        case PrizeType::FishBucks:
            if (premium) return r <= 67 ? 2500 : 5000;
            return r <= 80 ? 100 : r <= 98 ? 250 : r <= 99.8f ? 1000 : 5000;
        case PrizeType::ResearchCrystals:
            if (premium) return r <= 67 ? 250 : 500;
            return r <= 60 ? 50 : r <= 97 ? 100 : 250;
        case PrizeType::Booster:
            if (premium) return 50;
            // The bands for 5 add up to 15 + 30 + 30 = 75 of 100, which leaves a quarter of the
            // draws for 10.
            return (r <= 15 || (r > 20 && r <= 50) || (r > 60 && r <= 90)) ? 5 : 10;
        case PrizeType::Bait: break;
    }
    return 10;
}

// Currency pictures go by the exact amount; one that is not listed, such as 7 gold, gives an empty
// name and the item shows its number alone. A named booster or bait ignores k.
std::string SpinRewardMachine::PrizeSprite(bool premium, PrizeType type, int amount, int k,
                                           const std::string& prizeName) {
    switch (type) {
        case PrizeType::FishGold:
            if (amount == 3) return "currencys/gold_pile_3";
            if (amount == 10 || amount == 25) return "currencys/gold_pile_50";
            if (amount == 100) return "currencys/gold_pile_250";
            return "";
        case PrizeType::FishBucks:
            if (amount == 100) return "currencys/fish_bucks_1";
            if (amount == 250) return "currencys/fish_bucks_2";
            if (amount == 1000 || amount == 2500) return "currencys/fish_bucks_3";
            if (amount == 5000) return "currencys/fish_bucks_4";
            return "";
        case PrizeType::ResearchCrystals:
            if (amount == 50) return "currencys/research_crystals_1";
            if (amount == 100) return "currencys/research_crystals_2";
            if (amount == 250 || amount == 500) return "currencys/research_crystals_3";
            return "";
        case PrizeType::Booster:
            if (!prizeName.empty()) return "boosters/" + prizeName;
            return k <= 20   ? "boosters/booster_weight"
                   : k <= 40 ? "boosters/booster_speed"
                             : "boosters/booster_bait";
        case PrizeType::Bait: break;
    }
    if (!prizeName.empty()) return "bait/" + prizeName;
    if (premium) {
        return k <= 20   ? "bait/bait_megalops_atlanticus"
               : k <= 40 ? "bait/bait_mycteroperca_bonaci"
                         : "bait/bait_micropterus_dolomieui";
    }
    return k <= 20   ? "bait/bait_balistes_vetula"
           : k <= 40 ? "bait/bait_holacanthus_ciliaris"
                     : "bait/bait_Kyphosus_sectatrix";
}

// Through the loader, which also looks in the downloaded locations for their baits.
SpritePtr SpinRewardMachine::Picture(const std::string& name) const {
    return name.empty() ? nullptr : config.resources.GetSprite(name);
}

void SpinRewardMachine::OnStart() {
    timer = smallDelay;
    FillAtRest();
}

// Everything back to the pool, then a decoy in the middle with one above and one below, so that
// the reel never stands empty.
void SpinRewardMachine::FillAtRest() {
    for (SpinRewardMachine_item* item : items) Release(*item);
    prizeItem = nullptr;
    upperItem = nullptr;
    recoiling = false;
    EnterItem();
    // Measured once, on the first item; -1 means not yet known. An item 200 high gives 150.04, so
    // neighbours overlap by about a quarter.
    if (ItemHeight < 0) ItemHeight = spacing * upperItem->Object().Frame().SizeDelta().y;
    upperItem->Object().Frame().SetAnchoredPosition({0, 0});
    EnterItem();
    SpinRewardMachine_item& above = *upperItem;
    EnterItem();
    // EnterItem put this one on top, so it is moved under the middle and upperItem goes back to
    // the item above, over which the next one must enter.
    upperItem->Object().Frame().SetAnchoredPosition({0, -ItemHeight});
    upperItem = &above;
}

// The item stays in items, which lists the idle ones too. FillAtRest releases that whole list, so
// without the search an item could be pooled twice and then be handed out for two places.
void SpinRewardMachine::Release(SpinRewardMachine_item& item) {
    item.Object().SetActive(false);
    if (std::ranges::find(pool, &item) == pool.end()) pool.push_back(&item);
}

// The prize is copied here, and both the landing and the giving use the copy, so later changes to
// the duels data do not reach this spin.
void SpinRewardMachine::Animate() {
    const DuelsData& duels = config.data.duels;
    const bool premium = config.isPremiumSpinMachine;
    const std::string& type = premium ? duels.premiumSpinStatus.spin_reward_prize_type
                                      : duels.duelFound.spin_reward_prize_type;
    selectedPrizeType = TypeOf(type);
    selectedPrizeAmount = premium ? duels.premiumSpinStatus.spin_reward_prize_amount
                                  : duels.duelFound.spin_reward_prize_amount;
    selectedPrizeName.clear();
    if (selectedPrizeType == PrizeType::Booster) {
        selectedPrizeName = premium ? duels.premiumSpinStatus.spin_reward_booster_name
                                    : duels.duelFound.spin_reward_booster_name;
    } else if (selectedPrizeType == PrizeType::Bait) {
        selectedPrizeName = premium ? duels.premiumSpinStatus.spin_reward_bait_name
                                    : duels.duelFound.spin_reward_bait_name;
    }
    // Spins on from the decoys at rest; after a prize, from a fresh column.
    if (!upperItem || prizeItem) FillAtRest();

    // Keeps the reply of an earlier spin from ending WaitForPrize at once; PrizeSetResponse counts
    // only after this.
    prizeHasBeenSetFromServer = false;
    config.animator.SetEnabled(true);
    ignoreTimer = manualSpeedControl = prizeHasBeenSet = false;
    config.animator.SetTrigger("animate");
}

// The last landing switched recycling off, so it is switched on again before the column moves.
void SpinRewardMachine::StartAnimation() {
    for (SpinRewardMachine_item* item : items) item->SetMustDisable(true);
    animatingSpeed = true;
}

void SpinRewardMachine::StopAnimatingByAnimator() {
    landing.Stop();
    landing = StartRoutine(LandingCountdown());
}

void SpinRewardMachine::WaitingForServerResponse() {
    landing.Stop();
    landing = StartRoutine(WaitForPrize());
}

// Checks the flag once a frame, then goes through the same random countdown as a landing that had
// no wait.
Routine SpinRewardMachine::WaitForPrize() {
    while (!prizeHasBeenSetFromServer) co_await NextFrame();
    StopAnimatingByAnimator();
}

// Moves nothing itself: it sets the flags that EnterItem and OnUpdate read, so the prize comes in
// from the top at the usual spacing.
Routine SpinRewardMachine::LandingCountdown() {
    const float wait = Random().Range(0.5f, 1.8f);
    co_await Seconds(wait);
    // The next item to come in carries the prize.
    ignoreTimer = manualSpeedControl = true;
    prizeHasBeenSet = false;
}

void SpinRewardMachine::OnUpdate() {
    if (!animatingSpeed || recoiling || !upperItem) return;
    timer -= DeltaTime();
    // The speed is in items a second: at -6, with an ItemHeight of 150 and a frame of 1/60 s, the
    // column moves by -15.
    const float step = speed * ItemHeight * DeltaTime();
    for (SpinRewardMachine_item* item : items) {
        if (!item->Object().IsActive()) continue;
        RectTransform& rect = item->Object().Frame();
        rect.SetAnchoredPosition(rect.AnchoredPosition() + Vector2{0, step});
    }
    const float top = config.maskRect.Frame().Size().y / 2;
    // A new item is due once the middle of the topmost one drops below the window's upper edge.
    // EnterItem may add to items, so it must stay outside the loop above.
    if (upperItem->Object().Frame().AnchoredPosition().y < top) {
        // Clicks are at least smallDelay apart while the reel runs freely; once the landing is
        // due, each entering item clicks.
        if (ignoreTimer || timer <= 0) {
            PlaySfx(SfxKeys::sfx_029_machine_click);
            if (!ignoreTimer) timer = smallDelay;
        }
        EnterItem();
    }
    if (!prizeItem) return;
    // Begins just short of the middle, below 15 for an ItemHeight of 150. The height actually
    // reached is kept, so that the recoil goes on from it without a jump.
    if (prizeItem->Object().Frame().AnchoredPosition().y < 0.1f * ItemHeight) {
        recoiling = true;
        recoilFrom = prizeItem->Object().Frame().AnchoredPosition().y;
        manualSpeedControl = prizeHasBeenSet = false;
        config.animator.SetTrigger("recoil");
    }
}

void SpinRewardMachine::EnterItem() {
    SpinRewardMachine_item* item = nullptr;
    if (!pool.empty()) {
        item = pool.back();
        pool.pop_back();
    } else {
        item = &config.makeItem();
    }
    const bool premium = config.isPremiumSpinMachine;
    // Drawn again until it differs from the last one, so that two decoys in a row are never of one
    // type.
    PrizeType type = DecoyType(premium, Random().Range(0, 101));
    while (type == lastSelectedType) type = DecoyType(premium, Random().Range(0, 101));
    lastSelectedType = type;
    // A real number, since the rarest amounts lie within a fifth of the top.
    const int amount = DecoyAmount(premium, type, Random().Range(0.0f, 100.0f));
    item->SetItem(amount, Picture(PrizeSprite(premium, type, amount, Random().Range(0, 60), "")));

    RectTransform& rect = item->Object().Frame();
    // Placed from the topmost item, not from the window's edge, so the spacing holds however far a
    // long frame moved the column.
    const float y = upperItem ? upperItem->Object().Frame().AnchoredPosition().y + ItemHeight : 0;
    rect.SetAnchoredPosition({0, y});
    item->Object().SetLocalScale(1);
    if (std::ranges::find(items, item) == items.end()) items.push_back(item);
    upperItem = item;

    // prizeItem stays set until FillAtRest, so just one item in a spin has its decoy contents
    // replaced by the prize.
    if (manualSpeedControl && !prizeItem) {
        prizeItem = item;
        item->SetItem(selectedPrizeAmount,
                      Picture(PrizeSprite(premium, selectedPrizeType, selectedPrizeAmount, 0,
                                          selectedPrizeName)));
        Log("Setting prize item {} {}", static_cast<int>(selectedPrizeType), selectedPrizeAmount);
        prizeHasBeenSet = true;
        // The items now on the reel no longer go back to the pool, so those below the prize stay
        // active while it settles.
        for (SpinRewardMachine_item* each : items) each->SetMustDisable(false);
    }
    item->Object().SetActive(true);
}

// On past the middle by a fifth of an item, then back onto it, all items alike.
void SpinRewardMachine::Recoil(float clipTime, float length) {
    if (!recoiling || !prizeItem) return;
    const float t = std::clamp(clipTime / length, 0.0f, 1.0f);
    const float forth = 0.55f;
    const float past = -recoilSwing * ItemHeight;
    // With an ItemHeight of 150 the far point is -27. From 12, t = 0.275 gives 12 - 39 * 0.75 =
    // -17.25, t = 0.55 gives -27 in both branches, and t = 1 ends at 0.
    const float y = t < forth
                        ? recoilFrom + (past - recoilFrom) * EaseOut(t / forth)
                        : past * (0.5f + 0.5f * std::cos((t - forth) / (1 - forth) * 3.14159265f));
    // The curve gives the prize's place, not a step; moving every active item by the difference
    // keeps their spacing, and a repeated clip time changes nothing.
    const float shift = y - prizeItem->Object().Frame().AnchoredPosition().y;
    for (SpinRewardMachine_item* item : items) {
        if (!item->Object().IsActive()) continue;
        RectTransform& rect = item->Object().Frame();
        rect.SetAnchoredPosition(rect.AnchoredPosition() + Vector2{0, shift});
    }
}

// Does nothing unless the reel is spinning, so a prize is given once. The tokens start from the
// prize's icon, so a currency prize must have entered by now.
void SpinRewardMachine::StopAnimation() {
    if (!animatingSpeed) return;
    // Listeners run while Spinning() still returns true.
    onFinishedSpining.Invoke();
    animatingSpeed = false;
    recoiling = false;
    Log("Give Reward To Player!!! Raising prizeHasBeenPResented!!!!");
    // Caps what flies, not the prize: 3 gold send 3 tokens, 250 bucks send 5.
    const int tokens = std::clamp(selectedPrizeAmount, 0, 5);
    startedFlyingCurrencies = true;
    const auto& language = config.data.foundation.language;
    std::string text;
    switch (selectedPrizeType) {
        case PrizeType::FishGold:
        case PrizeType::FishBucks:
        case PrizeType::ResearchCrystals:
            if (tokens > 0) {
                config.tokens.Deliver(CurrencyOf(selectedPrizeType), prizeItem->Icon().Object(),
                                      tokens);
            } else {
                // Nothing flies, so nothing would land to end the reel.
                CallAfter(1, &SpinRewardMachine::TriggerSpinRewardHasFinished);
            }
            break;
        case PrizeType::Booster:
            CallAfter(1, &SpinRewardMachine::TriggerSpinRewardHasFinished);
            text = std::to_string(selectedPrizeAmount) + " " +
                   language.GetTranslation(selectedPrizeName);
            break;
        case PrizeType::Bait: {
            CallAfter(1, &SpinRewardMachine::TriggerSpinRewardHasFinished);
            text =
                std::to_string(selectedPrizeAmount) + " " + BaitTitle(language, selectedPrizeName);
            break;
        }
    }
    // Only a booster or a bait has filled the text; a currency prize shows its tokens instead.
    if (!text.empty()) config.confirmation.SetTextAndAnimate(text);
}

// The exchange lets the first token through and ignores the rest, so the reel finishes once, two
// seconds after that landing.
void SpinRewardMachine::OnFlyingReached() {
    if (!std::exchange(startedFlyingCurrencies, false)) return;
    CallAfter(2, &SpinRewardMachine::TriggerSpinRewardHasFinished);
}

}  // namespace brinvale
