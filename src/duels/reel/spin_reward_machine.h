#pragma once

#include <functional>
#include <string>
#include <vector>

#include "duels/duels_needs.h"
#include "engine/core/component.h"
#include "engine/core/signal.h"
#include "engine/graphics/sprite.h"

namespace brinvale {

class Animator;
class ConfirmationTextFadeUp;
class Image;
class ResourcesLoader;
class Text;
class TokenDelivery;

enum class PrizeType { FishGold, FishBucks, ResearchCrystals, Booster, Bait };

/// One item of the reel, smaller and tilted away from the middle of the window.
class SpinRewardMachine_item : public Component {
public:
    struct Config {
        Image& icon;
        Text& amount;
        /// The part that is scaled and tilted.
        SceneObject& scalerRect;
        /// Gives it back to the reel's pool.
        std::function<void(SpinRewardMachine_item&)> release;
        float minScale = 0.62f;
        float minRotation = 40;
        float maxRotation = -40;
    };
    explicit SpinRewardMachine_item(Config config) : config(std::move(config)) {}

    /// No picture for an empty one.
    void SetItem(int amount, SpritePtr prizeIcon);
    void SetMustDisable(bool value) { mustDisable = value; }
    Image& Icon() const { return config.icon; }

private:
    void OnUpdate() override;

    Config config;
    bool mustDisable = true;
};

/// The slot-machine reel: decoys scroll down behind the window until the landing, then one item
/// carrying the server's prize comes to rest in the middle and the prize is given.
class SpinRewardMachine : public Component {
public:
    struct Config {
        DuelsNeeds data;
        bool isPremiumSpinMachine = false;
        TokenDelivery& tokens;
        /// Pictures, a downloaded location's bait among them.
        ResourcesLoader& resources;
        /// The window, whose children the items are.
        SceneObject& maskRect;
        /// The "animate" and "recoil" clips, which drive `speed`.
        Animator& animator;
        /// Makes an item when the pool has none.
        std::function<SpinRewardMachine_item&()> makeItem;
        ConfirmationTextFadeUp& confirmation;
    };
    explicit SpinRewardMachine(Config config) : config(std::move(config)) {}

    /// Items a second at full speed.
    static constexpr float itemsPerSecond = 6;

    void Animate();
    void PrizeSetResponse() { prizeHasBeenSetFromServer = true; }
    void StartAnimation();
    void StopAnimatingByAnimator();
    void WaitingForServerResponse();
    void StopAnimation();
    void TriggerSpinRewardHasFinished() { spinRewardHasFinished.Invoke(); }
    /// The first token of the prize's currency has landed.
    void OnFlyingReached();
    /// The "recoil" clip's motion: the prize swings past the middle and settles on it.
    void Recoil(float clipTime, float length);

    void Release(SpinRewardMachine_item& item);

    /// What a text names, unknown ones as bucks.
    static PrizeType TypeOf(std::string_view prize);
    /// A decoy's type from a whole r in [0, 100], its amount from another, real, r.
    static PrizeType DecoyType(bool premium, int r);
    static int DecoyAmount(bool premium, PrizeType type, float r);
    /// Empty where an amount has no picture. `k` in [0, 59] chooses a decoy's booster or bait.
    static std::string PrizeSprite(bool premium, PrizeType type, int amount, int k,
                                   const std::string& prizeName);

    /// Moved by the reel's clips; below zero the items go down.
    float speed = 0;
    /// The reel has stopped on the prize.
    Signal<> onFinishedSpining;
    /// The prize has been given.
    Signal<> spinRewardHasFinished;
    bool Spinning() const { return animatingSpeed; }

private:
    void OnStart() override;
    void OnUpdate() override;
    Routine LandingCountdown();
    Routine WaitForPrize();
    void EnterItem();
    void FillAtRest();
    SpritePtr Picture(const std::string& name) const;

    Config config;
    std::vector<SpinRewardMachine_item*> items;
    std::vector<SpinRewardMachine_item*> pool;
    SpinRewardMachine_item* upperItem = nullptr;
    SpinRewardMachine_item* prizeItem = nullptr;
    float ItemHeight = -1;
    bool animatingSpeed = false;
    bool manualSpeedControl = false;
    bool prizeHasBeenSet = false;
    bool prizeHasBeenSetFromServer = false;
    bool ignoreTimer = false;
    bool startedFlyingCurrencies = false;
    bool recoiling = false;
    float recoilFrom = 0;
    float smallDelay = 0.06f;
    float timer = 0;
    PrizeType selectedPrizeType = PrizeType::FishBucks;
    int selectedPrizeAmount = 0;
    std::string selectedPrizeName;
    PrizeType lastSelectedType = PrizeType::Bait;
    RoutineHandle landing;
};

}  // namespace brinvale
