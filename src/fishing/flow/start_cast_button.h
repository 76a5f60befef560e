#pragma once

#include "engine/core/component.h"
#include "foundations/data/fishing_game_status.h"
#include "foundations/language/dictionary_keys.h"

#include <string_view>

namespace brinvale {

class Button;
class LanguageDictionaryDefinition;
class ShineEffect;
class SimpleDialogData;
class StartCastMessages;
class Text;
class UIAnimations;
struct SelectedBait;
struct FishingPlace;

enum class ButtonCastSequence { Idle, WaitingToCast, WaitingToProceed };
enum class StartButtonsSetup { duel_unlocked, duel_locked, duel_only, cast_only };

/// The main button, which is Start, Cast and Proceed in turn, and the way into duels beside it.
class StartCastButton : public Component {
public:
    static constexpr unsigned STARTS_TO_UNLOCKED_DUELS = 100;
    static constexpr float MIN_RANDOM_SHINE = 3;
    static constexpr float MAX_RANDOM_SHINE = 6;

    /// The duel and cast buttons side by side, at rest in normal play.
    struct Pair {
        SceneObject& duelAndCastButtons;
        Button& duelCast_DuelButton;
        Button& duelCast_CastButton;
        ShineEffect& duelButtonShiny;
        SceneObject& lock_Image_GO;
    };

    /// The one button, during an attempt and throughout a duel.
    struct Single {
        Button& justCastButton;
        Text& thisButtonText;
    };

    /// What it says to the player: the hint beside it, and the dialog when no bait is left.
    struct Messages {
        StartCastMessages& castMessages;
        SimpleDialogData& simpleDialogData;
        const LanguageDictionaryDefinition& languageDefinition;
    };

    /// What it reads of the data.
    struct Reads {
        const SelectedBait& selectedBait;
        UintReference playerStars;
        const FishingPlace& place;
        FishingGameStatusReference fishingGameStatusReference;
    };

    /// What it tells the rest of the game.
    struct Raises {
        const GameEvent& startCastButtonPressed;
        const GameEvent& castButtonPressed;
        const GameEvent& playerHasFinishedFishing;
        const GameEvent& onProceedButtonPressed;
        const GameEvent& showMainUIButtonsNowEvent;
        const GameEvent& onNoBaitSellectedOpenBaitScreenButtonPressed;
        const GameEvent& onOpenDuelsPopUpEvent;
    };

    struct Config {
        UIAnimations& myAnimations;
        Pair pair;
        Single single;
        Messages messages;
        Reads reads;
        Raises raises;
    };
    explicit StartCastButton(Config config) : config(config) {}

    ButtonCastSequence Status() const { return status; }

    void PushedButton();
    void OpenDuels();
    void OpenBaitList() const {
        config.raises.onNoBaitSellectedOpenBaitScreenButtonPressed.Raise();
    }
    void ShowProceedButton();
    /// Asks for the main interface back, unless a duel's end screen is about to take over.
    void UnhideWhenWeKnowTheBiteResults();
    /// Comes back into view, ready for the next attempt.
    void DelayedUIAnimationsUnhide();

    void DisableWhenScreensOpen();
    /// The attempt goes on where it was: a screen may open in the middle of one.
    void EnableWHenScreenClose();

    /// By the play status.
    void SetButtonsSetup();
    /// By the name of a StartButtonsSetup.
    void SetButtonsSetup(std::string_view fishingGameType);

private:
    void OnCreate() override { SetButtonsSetup(); }

    void Start();
    void Cast();
    void Proceed();
    bool HasUsableBait() const;
    void OfferBaitList();

    void UpdateToCast();
    void HideAfterCast();
    void DelayedEnableButton();
    void ProceedButtonDelayed();
    void EnableButton();

    void GroupBConfiguration();
    void ShowPair(StartButtonsSetup setup, bool unlocked, bool shines);
    void ShowSingle(StartButtonsSetup setup, DictionaryKeys label);
    void UseSingleButton(bool single);
    void SetLabel(DictionaryKeys label);
    void EnableButtons(bool enabled);
    Routine DuelButtonShineAnim();

    void Slide(bool intoView);
    Routine SlideUntilSettled();

    Config config;
    ButtonCastSequence status = ButtonCastSequence::Idle;
    StartButtonsSetup internalSetup = StartButtonsSetup::duel_locked;
    bool duelsAreUnlocked = false;
    bool startButtonCoolDown = false;
    bool castButtonCullDown = false;
    bool proceedButtonCullDown = false;
    bool offered = true;
    bool coveredByScreen = false;
    RoutineHandle shineRoutine;
    RoutineHandle slideRoutine;
};

}  // namespace brinvale
