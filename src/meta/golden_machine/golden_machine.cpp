/*
 * Runs an endless strip of gold amounts through five reused item objects. Animate() asks the
 * server for a spin and starts the Run() routine, which sets the speed, while OnUpdate() moves the
 * position and Place() redraws the items around it. Amounts are made as their index first enters
 * the window, and the prize is slipped in as one of them once the server has answered. Run() then
 * takes the position over from OnUpdate(), settles on the prize and ends in StopAnimation(), which
 * delivers the gold and tells the listeners.
 */
#include "meta/golden_machine/golden_machine.h"

#include <algorithm>
#include <cmath>

#include "economy/currency/token_delivery.h"
#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundations/sound/sound_manager.h"
#include "model/currencies/currencies_data.h"
#include "model/meta/meta_data.h"

namespace brinvale {
namespace {

constexpr float accelerationTime = 0.4f;
// Comes before waitForPrizeAt, so the prize amount is already barred from new filler during the
// last 0.6 seconds of the fixed run.
constexpr float stopShowingPrizeAt = 1.4f;
constexpr float waitForPrizeAt = 2;
constexpr float recoilTime = 0.6f;
constexpr float recoilSwing = 0.2f;
constexpr float minScale = 0.7f;
constexpr float maxTilt = 35;

// Starts fast and slows towards the end: halfway through the time, three quarters of the way is
// done.
float EaseOut(float t) {
    return 1 - (1 - t) * (1 - t);
}

}  // namespace

// Neighbouring amounts share a picture, as 10 and 25 do. An amount without its own case keeps the
// picture passed as previous, or the smallest pile when there is none.
const char* GoldenMachine::IconOf(int amount, const char* previous) {
    switch (amount) {
        case 1: return "currencys/gold_pile_1";
        case 3:
        case 5: return "currencys/gold_pile_3";
        case 7: return "currencys/gold_pile_7";
        case 10:
        case 25: return "currencys/gold_pile_10";
        case 50: return "currencys/gold_pile_50";
        case 100: return "currencys/gold_pile_100";
        case 250: return "currencys/gold_pile_250";
        default: return previous ? previous : "currencys/gold_pile_1";
    }
}

int GoldenMachine::ChooseNextItem() {
    // Each pair holds the highest draw that still gives its amount, so the rows must stay in
    // ascending order. A draw of 12 passes 3, 6 and 9 and stops at 16, giving 25; a draw above 76
    // falls through to 1.
    static constexpr std::pair<int, int> table[] = {{3, 250}, {6, 100}, {9, 50}, {16, 25},
                                                    {26, 10}, {39, 7},  {56, 5}, {76, 3}};
    const auto draw = [this] {
        const int r = GetEngine().random.Range(0, 100);
        for (const auto& [last, amount] : table)
            if (r <= last) return amount;
        return 1;
    };
    const int prize = static_cast<int>(config.data.meta.goldenMachineStatus.prize);
    int amount = draw();
    // Draws again rather than picking a neighbour, so two equal amounts never follow each other
    // and the real prize does not show up beside itself as filler.
    while (amount == previousDisplayPrize || (stopShowingPrizeItem && amount == prize))
        amount = draw();
    previousDisplayPrize = amount;
    return amount;
}

// Extends the strip up to the index asked for. Amounts already made stay as they are, so an item
// keeps its amount for as long as it is in the window.
int GoldenMachine::AmountAt(long index) {
    if (index < 0) index = 0;
    while (static_cast<long>(amounts.size()) <= index) {
        const long next = static_cast<long>(amounts.size());
        if (next > newestIndex) newestIndex = next;
        // The prize goes in once per spin, and only more than two items ahead of the position, so
        // that it enters from the top edge. At position 20.5 the window reaches up to 23, which is
        // above 22.5, so item 23 becomes the prize.
        if (manualSpeedControl && prizeIndex < 0 && next > position + 2) {
            prizeIndex = next;
            amounts.push_back(static_cast<int>(config.data.meta.goldenMachineStatus.prize));
            // Keeps the filler that follows from repeating the prize.
            previousDisplayPrize = amounts.back();
        } else {
            amounts.push_back(ChooseNextItem());
        }
    }
    return amounts[index];
}

void GoldenMachine::Animate() {
    // Cleared before the request goes out, so that the answer to this spin cannot be wiped out by
    // the reset.
    prizeHasBeenSetFromServer = false;
    config.spin();
    stopShowingPrizeItem = false;
    manualSpeedControl = false;
    prizeIndex = -1;
    // The top item already in the window counts as clicked; the first sound waits for the next one
    // to enter.
    clickedIndex = static_cast<long>(std::floor(position + 0.5)) + itemCount / 2;
    running.Stop();
    running = StartRoutine(Run());
}

void GoldenMachine::StartAnimation() {
    scrolling = true;
}

Routine GoldenMachine::Run() {
    StartAnimation();
    for (float t = 0; t < waitForPrizeAt; t += DeltaTime()) {
        // Climbs evenly from 0 to peakSpeed in the first 0.4 seconds, then holds: at 0.2 seconds
        // it is 3 items a second.
        speed = peakSpeed * std::min(t / accelerationTime, 1.0f);
        if (t >= stopShowingPrizeAt) StopShowingPrizeItem();
        co_await NextFrame();
    }
    speed = peakSpeed;
    StopShowingPrizeItem();
    while (!prizeHasBeenSetFromServer) co_await NextFrame();
    const float wait = GetEngine().random.Range(0.5f, 1.8f);
    co_await Seconds(wait);
    // The next item to come in is the prize.
    manualSpeedControl = true;
    while (prizeIndex < 0 || position < static_cast<double>(prizeIndex) - 0.1) co_await NextFrame();
    manualSpeedControl = false;
    // From here OnUpdate() leaves the position alone; the loop below is the one that writes it.
    scrolling = false;
    // The recoil: on past the prize by a fifth of an item, then back onto it.
    const double from = position;
    // With the prize at 23, the reel leaves the loop above at about 22.9, runs on to 23.2 in 0.33
    // seconds and comes back to 23 in the remaining 0.27.
    const double past = static_cast<double>(prizeIndex) + recoilSwing;
    const float forth = recoilTime * 0.55f;
    for (float t = 0; t < recoilTime; t += DeltaTime()) {
        if (t < forth) {
            position = from + (past - from) * EaseOut(t / forth);
        } else {
            const float back = (t - forth) / (recoilTime - forth);
            position = past - recoilSwing * (0.5 - 0.5 * std::cos(back * 3.14159265));
        }
        Place();
        co_await NextFrame();
    }
    // The last frame rarely falls exactly on the end of the recoil, so the rest position is set
    // outright.
    position = static_cast<double>(prizeIndex);
    Place();
    StopAnimation();
}

void GoldenMachine::OnUpdate() {
    timer -= DeltaTime();
    if (!scrolling) return;
    position += speed * DeltaTime();
    Place();
}

void GoldenMachine::Click(long topIndex) {
    if (topIndex <= clickedIndex) return;
    // Recorded even when the sound is then held back, so a muted item does not click late.
    clickedIndex = topIndex;
    // Once the prize may come in, every item clicks; before, the clicks would run together.
    if (!manualSpeedControl && timer > 0) return;
    PlaySfx(SfxKeys::sfx_029_machine_click);
    timer = smallDelay;
}

void GoldenMachine::Place() {
    // The nearest whole item: 20.4 gives 20 and 20.5 gives 21.
    const long middle = static_cast<long>(std::floor(position + 0.5));
    if (scrolling) Click(middle + itemCount / 2);
    Resources& resources = GetEngine().resources;
    for (int slot = 0; slot < itemCount; ++slot) {
        const long index = middle - itemCount / 2 + slot;
        GoldenMachine_item& item = config.items[slot];
        const bool exists = index >= 0;
        item.object.SetActive(exists);
        if (!exists) continue;
        // Text and sprite are set only when the slot takes a new index. The icon test covers the
        // first call, when shownIndex is still zero and slot 0 would seem to hold item 0 already.
        if (shownIndex[slot] != index || !shownIcon[slot]) {
            shownIndex[slot] = index;
            const int amount = AmountAt(index);
            shownIcon[slot] = IconOf(amount, shownIcon[slot]);
            item.icon.SetSprite(resources.GetSprite(shownIcon[slot]));
            item.goldAmount.SetText(std::to_string(amount));
        }
        // Above the middle is ahead: the strip moves down.
        const float offset = static_cast<float>(index - position);
        item.object.Frame().SetAnchoredPosition({0, offset * config.itemHeight});
        // Full size at the middle, minScale from one and a half items away. At an offset of 0.75,
        // away is 0.5, the scale 0.925 and the tilt half of maxTilt.
        const float away = std::clamp(std::abs(offset) / 1.5f, 0.0f, 1.0f);
        item.scaler.SetLocalScale(minScale + (1 - minScale) * (1 - away * away));
        item.scaler.SetLocalRotation(
            FromEuler({std::clamp(offset / 1.5f, -1.0f, 1.0f) * -maxTilt, 0, 0}));
    }
}

void GoldenMachine::StopAnimation() {
    scrolling = false;
    const auto prize = static_cast<int>(config.data.meta.goldenMachineStatus.prize);
    GoldenMachine_item& shown = config.items[itemCount / 2];
    // The middle slot holds the prize once the reel is at rest. The count passed on is capped, so
    // a prize of 250 passes 5.
    config.tokens.Deliver(Currencies::FishGold, shown.icon.Object(), std::clamp(prize, 0, 5));
    PlaySfx(SfxKeys::sfx_015_collect_gold);
    onFinishedSpining.Invoke();
}

}  // namespace brinvale
