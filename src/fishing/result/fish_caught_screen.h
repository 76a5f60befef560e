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

    /// What is shown.
    struct Look {
        /// The root, with its Animator and FishCaughtScreenAnimations.
        SceneObject& fishCaughtScreen;
        Text& fishNameText;
        SceneObject& inTankBtn;
        SceneObject& releasedFish;
        SceneObject& skipButton;
        Flying3dManager& flying3dManager;
        const LanguageDictionaryDefinition& language;
    };

    /// The fish the server decided on.
    struct Caught {
        StringReference fishNameSlug;
        BoolReference isLegendary;
        BoolReference fishInTank;
    };

    /// The counters that the catch pays into, each with its total after the catch.
    struct Counters {
        UintVariable& playerStars;
        UintReference playerStarsAfterCatch;
        UintVariable& playerLocationStars;
        UintReference playerLocationStarsAfterCatch;
        UintVariable& playerPearls;
        UintReference playerPearlsAfterCatch;
    };

    /// What it reads of the play.
    struct Reads {
        FishingGameStatusReference fishingGameStatusReference;
        const FishingPlace& place;
    };

    /// What it tells the rest of the attempt.
    struct Raises {
        const GameEvent& onTapToContinue;
        const GameEvent& showProceedBtnAfterFlyingCurrencies;
    };

    struct Config {
        Look look;
        Caught caught;
        Counters counters;
        Reads reads;
        Raises raises;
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
