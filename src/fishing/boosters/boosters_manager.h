#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/core/signal.h"
#include "foundations/data/fishing_game_status.h"
#include "model/shop/shop_data.h"

namespace brinvale {

class Text;
struct SelectedBait;
struct SOBoosters;

enum class BoosterKind { Weight, Bite, Speed };
inline constexpr std::array boosterKinds{BoosterKind::Weight, BoosterKind::Bite,
                                         BoosterKind::Speed};

/// The preference that holds 1 once the boosters tutorial has begun on this device.
inline constexpr std::string_view boostersTutorialShownKey = "boosters_minitutorial_showned";

/// The three booster switches, which stay hidden until their tutorial.
class BoostersManager : public Component {
public:
    static constexpr unsigned NUMBER_OF_FISH_NEEDED_FOR_SHOWING_TUTORIAL = 20;

    struct Switch {
        SceneObject& object;
        SceneObject& onLook;
        SceneObject& offLook;
        Text& amount;
    };
    struct Config {
        /// In the order of BoosterKind.
        std::array<Switch, 3> switches;
        SOBoosters& boostersData;
        UintReference playerFishCaught;
        const SelectedBait& baitLeft;
        FishingGameStatusReference fishingGameStatusReference;
        PurchaseTypeVariable& shopTypeToBeShown;
        const GameEvent& showShopEvent;
        const GameEvent& mustShowMiniTutorial;
    };
    explicit BoostersManager(Config config) : config(config) {}

    /// Flips the switch, or leads to the shop when none are left.
    void Clicked(BoosterKind kind);
    void SetButtons();
    void TurnOnBoosterButtons();
    void FishHasBeenCaughtOrClosedBaitSelection();
    /// A recovered account that is well past the tutorial is spared it.
    void PlayerProfileGetResponse();

    /// After a catch the tutorial waits for the buttons that it points at to come back.
    void FishWasLanded() { fishWasLanded = true; }
    void AttemptIsOver();

    Signal<BoosterKind> wasClicked;

private:
    void OnStart() override;
    bool HasCaughtEnough() const;
    void Draw(BoosterKind kind);

    Config config;
    bool minitutorialShown = false;
    bool fishWasLanded = false;
};

}  // namespace brinvale
