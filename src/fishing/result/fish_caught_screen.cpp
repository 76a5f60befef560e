#include "fishing/result/fish_caught_screen.h"

#include "economy/flying/flying_3d_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/scene_object.h"
#include "engine/device/preferences.h"
#include "engine/ui/text.h"
#include "fishing/result/fish_caught_screen_animations.h"
#include "foundations/language/language_dictionary_definition.h"
#include "foundations/sound/sound_manager.h"
#include "model/duels/duel_found.h"

namespace brinvale {
namespace {

constexpr char numberOfFishCaughtKey[] = "NumberOfFishCaught";

constexpr int mostStarTokens = 5;
constexpr float secondsBetweenTokens = 0.15f;
constexpr float secondsOfFlight = 1.4f;
constexpr float secondsLocked = 1.5f;
constexpr float secondsToHide = 0.5f;

/// Never lowers the counter.
bool RaiseTo(UintVariable& counter, std::uint32_t total) {
    if (static_cast<std::int32_t>(total - counter.Value) < 1) return false;
    counter.SetValue(total);
    return true;
}

}  // namespace

FishCaughtScreen::FishCaughtScreen(Config config)
    : config(config),
      fishCaughtAnim(config.fishCaughtScreen.Get<Animator>()),
      fishCaughtScreenAnimations(config.fishCaughtScreen.Get<FishCaughtScreenAnimations>()) {}

void FishCaughtScreen::OnCreate() {
    SetReceivedValues();
    config.skipButton.SetActive(false);
    duelActive = config.duelFound.phase == DuelPhase::fishing;
}

void FishCaughtScreen::SetReceivedValues() {
    const std::string& slug = config.fishNameSlug;
    if (!slug.empty()) config.fishNameText.SetText(config.language.GetTranslation("fish_" + slug));
}

void FishCaughtScreen::StartAnimation() {
    config.fishCaughtScreen.SetActive(true);
    config.skipButton.SetActive(true);
    config.inTankBtn.SetActive(config.fishInTank);
    config.releasedFish.SetActive(!config.fishInTank);
    fishCaughtAnim.SetBool("isLegendary", config.isLegendary);

    const bool inDuel = config.fishingGameStatusReference == FishingGameStatus::Duel && duelActive;
    config.duel.duelButtonsContainer.SetActive(inDuel);
    if (inDuel) ShowDuelPart();
    fishCaughtAnim.SetTrigger("show");
}

void FishCaughtScreen::ShowDuelPart() {
    const DuelNotices& notices = config.duel;
    const SOPlayerDuelCatch& result = config.playerDuelCatch;
    if (result.duel_status == "regular_fish") {
        notices.notADuelFish.SetActive(true);
        notices.noNewStarsForDuel.SetActive(false);
        notices.newStarsForFuelObtained.SetActive(false);
    }
    if (result.duel_status != "duel_fish") return;

    notices.notADuelFish.SetActive(false);
    const std::string& slug = config.fishNameSlug;
    const bool isOwnPick = slug == config.duelFound.your_fish;
    if (!isOwnPick && slug != config.duelFound.opponent_fish) return;

    const int duelStars = isOwnPick ? result.your_stars_1 : result.your_stars_2;
    if (result.duel_last_record < duelStars) {
        fishCaughtScreenAnimations.newStarsObtainedInDuel = true;
        ShowNewStarsInDuel(duelStars);
    } else {
        notices.noNewStarsForDuel.SetActive(true);
        notices.newStarsForFuelObtained.SetActive(false);
    }
}

void FishCaughtScreen::ShowNewStarsInDuel(int duelStars) {
    config.duel.noNewStarsForDuel.SetActive(false);
    config.duel.newStarsForFuelObtained.SetActive(true);
    const auto gain = std::int64_t{duelStars} - config.playerDuelCatch.duel_last_record;
    config.duel.newStarsForDuelText.SetText(config.language.Format(
        DictionaryKeys::fish_caught_duel_new_stars, StarCountText(config.language, gain)));
}

void FishCaughtScreen::FlyingCurrencies() {
    flight = StartRoutine(FlyCurrencies());
}

Routine FishCaughtScreen::FlyCurrencies() {
    if (config.isLegendary && config.fishingGameStatusReference == FishingGameStatus::Normal) {
        config.flying3dManager.FlyPearls();
        co_await Seconds(secondsOfFlight);
    } else if (config.isLegendary) {
        // A duel's top bar shows no pearls to fly to; the counter must still take the catch's.
        PayPearls();
    }
    const int tokens = std::min(fishCaughtScreenAnimations.StarsDiff(), mostStarTokens);
    if (tokens > 0) {
        config.flying3dManager.FlyCurrency(Currencies::Star, tokens);
        PlaySfx(SfxKeys::sfx_013_collect_stars);
        co_await Seconds(static_cast<float>(tokens) * secondsBetweenTokens + secondsOfFlight);
    }
    config.skipButton.SetActive(false);
    config.showProceedBtnAfterFlyingCurrencies.Raise();
}

void FishCaughtScreen::ApplyStarsChange() {
    if (!applyingStarsChange && PayStars()) Lock(applyingStarsChange);
}

void FishCaughtScreen::ApplyPearlsChange() {
    if (!applyingPearlsChange && PayPearls()) Lock(applyingPearlsChange);
}

bool FishCaughtScreen::PayStars() {
    if (!RaiseTo(config.playerStars, config.playerStarsAfterCatch)) return false;
    config.playerLocationStars.SetValue(config.playerLocationStarsAfterCatch.Value());
    return true;
}

bool FishCaughtScreen::PayPearls() {
    return RaiseTo(config.playerPearls, config.playerPearlsAfterCatch);
}

void FishCaughtScreen::Lock(bool& flag) {
    flag = true;
    CallAfter(secondsLocked, [&flag] { flag = false; });
}

void FishCaughtScreen::Skip() {
    // Left running, it would bring Proceed back during the next attempt.
    flight.Stop();
    config.onTapToContinue.Raise();
    fishCaughtAnim.SetTrigger("skip");
    config.skipButton.SetActive(false);
    fishCaughtScreenAnimations.ShowInstantInfo();
    if (config.isLegendary) PayPearls();
    PayStars();
    config.showProceedBtnAfterFlyingCurrencies.Raise();
}

void FishCaughtScreen::ProceedButtonPressed() {
    Prefs().SetInt(numberOfFishCaughtKey, Prefs().GetInt(numberOfFishCaughtKey) + 1);
    StartRoutine(Close());
}

Routine FishCaughtScreen::Close() {
    fishCaughtAnim.SetTrigger("hide");
    const float stateLength = fishCaughtAnim.FindClip(fishCaughtAnim.CurrentState())->length;
    co_await Seconds(stateLength + secondsToHide);
    fishCaughtAnim.Rebind();
    config.fishCaughtScreen.SetActive(false);
}

}  // namespace brinvale
