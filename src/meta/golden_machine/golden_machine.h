#pragma once

#include <array>
#include <functional>

#include "engine/core/component.h"
#include "engine/core/signal.h"
#include "meta/meta_needs.h"

namespace brinvale {

class Image;
class Text;
class TokenDelivery;

/// One item of the reel: a pile of gold and its amount.
struct GoldenMachine_item {
    SceneObject& object;
    /// The part that is scaled and tilted.
    SceneObject& scaler;
    Image& icon;
    Text& goldAmount;
};

/// The reel of gold amounts: it speeds up, shows filler amounts, waits for the server's prize,
/// lets it come in, overshoots and settles on it, then flies its gold to the counter.
class GoldenMachine : public Component {
public:
    static constexpr int itemCount = 5;
    /// Items a second at full speed: the longest game step moves them less than the window.
    static constexpr float peakSpeed = 6;
    /// The shortest gap between two clicks, unless the prize is coming in.
    static constexpr float smallDelay = 0.06f;

    struct Config {
        MetaNeeds data;
        std::function<void()> spin;
        std::array<GoldenMachine_item, itemCount> items;
        TokenDelivery& tokens;
        float itemHeight = 360;
    };
    explicit GoldenMachine(Config config) : config(std::move(config)) {}

    void Animate();
    void PrizeSetResponse() { prizeHasBeenSetFromServer = true; }
    void StartAnimation();
    void StopShowingPrizeItem() { stopShowingPrizeItem = true; }
    void StopAnimation();
    /// A filler amount, never the last one shown, nor the prize once it is near.
    int ChooseNextItem();
    /// The amount that item `index` of the strip shows.
    static const char* IconOf(int amount, const char* previous);

    /// The reel has come to rest on the prize.
    Signal<> onFinishedSpining;

private:
    void OnStart() override { Place(); }
    void OnUpdate() override;
    Routine Run();
    Routine Recoil();
    void Place();
    /// The click of an item entering the window.
    void Click(long topIndex);
    int AmountAt(long index);

    Config config;
    RoutineHandle running;
    /// The index of the item in the middle of the window. It starts where the strip already
    /// fills the window below the middle, so that no row stands empty before the first spin.
    double position = itemCount / 2;
    float speed = 0;
    bool scrolling = false;
    bool stopShowingPrizeItem = false;
    bool manualSpeedControl = false;
    bool prizeHasBeenSetFromServer = false;
    long prizeIndex = -1;
    long newestIndex = 0;
    long clickedIndex = 0;
    float timer = 0;
    int previousDisplayPrize = 0;
    std::vector<int> amounts;
    std::array<long, itemCount> shownIndex{};
    std::array<const char*, itemCount> shownIcon{};
};

}  // namespace brinvale
