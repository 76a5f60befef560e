#pragma once

#include "engine/core/component.h"
#include "foundations/data/fishing_game_status.h"

namespace brinvale {

class Animator;
class FishCaughtScreenAnimations;
class Flying3dManager;
class LanguageDictionaryDefinition;
class Text;
struct FishingPlace;

/// Presents what the server decided about a catch, pays its pearl and stars into the counters, and
/// waits for the player to proceed. It stays active while the screen's root is switched off.
class FishCaughtScreen : public Component {
public:
    /// Whether the catch counted for the duel, which the scenes show through `FishingPlace`.
    struct DuelNotices {
        SceneObject& duelButtonsContainer;
        SceneObject& notADuelFish;
        SceneObject& noNewStarsForDuel;
        SceneObject& newStarsForFuelObtained;
        Text& newStarsForDuelText;
    };

    struct Config {
        /// The root, with its Animator and FishCaughtScreenAnimations.
        SceneObject& fishCaughtScreen;
        Text& fishNameText;
        SceneObject& inTankBtn;
        SceneObject& releasedFish;
        SceneObject& skipButton;
        Flying3dManager& flying3dManager;
        const LanguageDictionaryDefinition& language;

        StringReference fishNameSlug;
        BoolReference isLegendary;
        BoolReference fishInTank;
        UintVariable& playerStars;
        UintReference playerStarsAfterCatch;
        UintVariable& playerLocationStars;
        UintReference playerLocationStarsAfterCatch;
        UintVariable& playerPearls;
        UintReference playerPearlsAfterCatch;

        FishingGameStatusReference fishingGameStatusReference;
        const FishingPlace& place;

        const GameEvent& onTapToContinue;
        const GameEvent& showProceedBtnAfterFlyingCurrencies;
    };
    explicit FishCaughtScreen(Config config);

    void SetReceivedValues();
    void StartAnimation();
    void FlyingCurrencies();
    /// For the arrival of a token: the first of a flight brings the whole gain.
    void ApplyStarsChange();
    void ApplyPearlsChange();
    void Skip();
    void ProceedButtonPressed();

private:
    void OnCreate() override;

    /// False when the counter had nothing to gain.
    bool PayStars();
    bool PayPearls();
    void Lock(bool& flag);
    Routine FlyCurrencies();
    Routine Close();

    Config config;
    Animator& fishCaughtAnim;
    FishCaughtScreenAnimations& fishCaughtScreenAnimations;
    RoutineHandle flight;
    bool applyingStarsChange = false;
    bool applyingPearlsChange = false;
};

}  // namespace brinvale
