/*
 * Runs the screen that presents a catch, from its first trigger to its closing. StartAnimation
 * shows the root, and FlyingCurrencies sends pearls and stars towards their counters, which the
 * Apply methods raise. Skip cuts this short by stopping the flight, showing the final numbers and
 * paying directly. Both ways end by raising the event for the Proceed button, and
 * ProceedButtonPressed then hides the screen. Payment sets counters to known totals instead of
 * adding to them, so paying twice changes nothing.
 */
#include "fishing/result/fish_caught_screen.h"

#include "economy/flying/flying_3d_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/scene_object.h"
#include "engine/device/preferences.h"
#include "engine/ui/text.h"
#include "fishing/fishing_place.h"
#include "fishing/result/fish_caught_screen_animations.h"
#include "foundations/language/language_dictionary_definition.h"
#include "foundations/sound/sound_manager.h"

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
    // The difference is read as signed, so a counter ahead of the total gives a negative number: 5
    // - 8 is -3 and returns false, while 8 - 5 is 3 and raises the counter. Equal values also
    // return false.
    if (static_cast<std::int32_t>(total - counter.Value) < 1) return false;
    counter.SetValue(total);
    return true;
}

}  // namespace

// Both components are looked up once, so the root must already carry them when this is
// constructed.
FishCaughtScreen::FishCaughtScreen(Config config)
    : config(config),
      fishCaughtAnim(config.look.fishCaughtScreen.Get<Animator>()),
      fishCaughtScreenAnimations(config.look.fishCaughtScreen.Get<FishCaughtScreenAnimations>()) {}

void FishCaughtScreen::OnCreate() {
    SetReceivedValues();
    config.look.skipButton.SetActive(false);
}

void FishCaughtScreen::SetReceivedValues() {
    const std::string& slug = config.caught.fishNameSlug;
    // The slug is part of the translation key: "pike" looks up "fish_pike". Without a slug the
    // text stays as it was.
    if (!slug.empty())
        config.look.fishNameText.SetText(config.look.language.GetTranslation("fish_" + slug));
}

void FishCaughtScreen::StartAnimation() {
    config.look.fishCaughtScreen.SetActive(true);
    config.look.skipButton.SetActive(true);
    config.look.inTankBtn.SetActive(config.caught.fishInTank);
    config.look.releasedFish.SetActive(!config.caught.fishInTank);
    // Set before the "show" trigger, so that the value is in place when the animator acts on it.
    fishCaughtAnim.SetBool("isLegendary", config.caught.isLegendary);

    // The callback may be unset, so it is tested before the call. The flag is only ever raised
    // here; playing the duel sound clears it.
    if (config.reads.place.showDuelCatch && config.reads.place.showDuelCatch())
        fishCaughtScreenAnimations.newStarsObtainedInDuel = true;
    fishCaughtAnim.SetTrigger("show");
}

void FishCaughtScreen::FlyingCurrencies() {
    // The handle is kept so that Skip can stop the flight.
    flight = StartRoutine(FlyCurrencies());
}

Routine FishCaughtScreen::FlyCurrencies() {
    if (config.caught.isLegendary &&
        config.reads.fishingGameStatusReference == FishingGameStatus::Normal) {
        config.look.flying3dManager.FlyPearls();
        co_await Seconds(secondsOfFlight);
    } else if (config.caught.isLegendary) {
        // A duel's top bar shows no pearls to fly to; the counter must still take the catch's.
        PayPearls();
    }
    // A gain of 12 stars sends 5 tokens and waits 5 * 0.15 + 1.4 = 2.15 s. Without a gain there is
    // no flight, sound or wait. The number of tokens does not affect the payment, which is always
    // the whole gain.
    const int tokens = std::min(fishCaughtScreenAnimations.StarsDiff(), mostStarTokens);
    if (tokens > 0) {
        config.look.flying3dManager.FlyCurrency(Currencies::Star, tokens);
        PlaySfx(SfxKeys::sfx_013_collect_stars);
        co_await Seconds(static_cast<float>(tokens) * secondsBetweenTokens + secondsOfFlight);
    }
    config.look.skipButton.SetActive(false);
    config.raises.showProceedBtnAfterFlyingCurrencies.Raise();
}

void FishCaughtScreen::ApplyStarsChange() {
    // The lock is taken only after a payment that raised the counter. Further tokens of the same
    // flight then pass without effect.
    if (!applyingStarsChange && PayStars()) Lock(applyingStarsChange);
}

void FishCaughtScreen::ApplyPearlsChange() {
    if (!applyingPearlsChange && PayPearls()) Lock(applyingPearlsChange);
}

bool FishCaughtScreen::PayStars() {
    // The location's stars follow only when the player's total rises; otherwise they are left
    // alone.
    if (!RaiseTo(config.counters.playerStars, config.counters.playerStarsAfterCatch)) return false;
    config.counters.playerLocationStars.SetValue(
        config.counters.playerLocationStarsAfterCatch.Value());
    return true;
}

bool FishCaughtScreen::PayPearls() {
    return RaiseTo(config.counters.playerPearls, config.counters.playerPearlsAfterCatch);
}

void FishCaughtScreen::Lock(bool& flag) {
    flag = true;
    // The callback holds a reference to the flag for 1.5 s, so pass a member and never a local
    // variable.
    CallAfter(secondsLocked, [&flag] { flag = false; });
}

void FishCaughtScreen::Skip() {
    // Left running, it would bring Proceed back during the next attempt.
    flight.Stop();
    config.raises.onTapToContinue.Raise();
    fishCaughtAnim.SetTrigger("skip");
    config.look.skipButton.SetActive(false);
    fishCaughtScreenAnimations.ShowInstantInfo();
    // Calls the Pay methods directly, so a lock left by an arriving token cannot hold the payment
    // back. Whatever has already been paid is not paid again.
    if (config.caught.isLegendary) PayPearls();
    PayStars();
    config.raises.showProceedBtnAfterFlyingCurrencies.Raise();
}

void FishCaughtScreen::ProceedButtonPressed() {
    // The catch is counted when the player proceeds, not when the fish is shown.
    Prefs().SetInt(numberOfFishCaughtKey, Prefs().GetInt(numberOfFishCaughtKey) + 1);
    StartRoutine(Close());
}

Routine FishCaughtScreen::Close() {
    fishCaughtAnim.SetTrigger("hide");
    // Waits for the clip of the state current at this moment plus 0.5 s: 1.2 s gives 1.7 s. That
    // state must have a clip, as the pointer is followed directly.
    const float stateLength = fishCaughtAnim.FindClip(fishCaughtAnim.CurrentState())->length;
    co_await Seconds(stateLength + secondsToHide);
    fishCaughtAnim.Rebind();
    config.look.fishCaughtScreen.SetActive(false);
}

}  // namespace brinvale
