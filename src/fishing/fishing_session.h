#pragma once

#include "engine/maths/maths.h"
#include "fishing/fishing_place.h"
#include "foundations/data/game_event.h"
#include "foundations/data/variable.h"

namespace brinvale {

/// What the mechanisms of the fishing scene tell one another, in the order of an attempt. Each view
/// wires itself to this and to GameData, and knows no other view. It lives as long as the scene.
///
/// The server's replies, `onFishCatched` and `onProceedButtonPressed` are in GameData::fishing.
struct FishingSession {
    /// Where the scene fishes, and for which duel: the scenes fill it.
    FishingPlace place;

    // Aiming: written by the aim pointer.

    /// Where the float will land. During the fight the fish moves it as its own target.
    Vector3Variable throwInPosition;
    /// What the rod points at, from 0 to 1: the aim, and during the fight the fish.
    Vector3Variable fishPosNormalized;
    /// In screen pixels.
    Vector3Variable pointer2DPosition;
    /// The throw area's corners on the water, as (x, z, 0): min is near and max is far.
    Vector3Variable minLeftLimit;
    Vector3Variable maxLeftLimit;
    Vector3Variable minRightLimit;
    Vector3Variable maxRightLimit;
    GameEvent startDraggingEvent;
    GameEvent endDraggingEvent;

    // The main button.

    /// The main interface slides away on it.
    GameEvent startCastButtonPressed;
    GameEvent castButtonPressed;
    /// Just before `onProceedButtonPressed`.
    GameEvent playerHasFinishedFishing;
    GameEvent onNoBaitSellectedOpenBaitScreenButtonPressed;

    // The cast gauge.

    FloatVariable throwInDeviation;
    IntVariable extraChanceOnBiggerFish;
    /// Inside `castButtonPressed`. From the next frame on the throw-in point is final.
    GameEvent castMinigameResultsReadyEvent;

    // The tackle.

    /// The rod lets the float go.
    GameEvent onFloatThrown;
    GameEvent onFloatLandedOnWater;

    // The wait for a bite.

    /// Just before either of the next two.
    GameEvent delayFinishedEvent;
    GameEvent noBiteEvent;
    /// The explainer raises it too, when its "try it" form closes.
    GameEvent biteEvent;
    /// In place of a new player's first bite.
    GameEvent onFirstBiteExplainerMustOpen;

    // The fight.

    GameEvent reelMinigameStartedEvent;
    GameEvent playerTouchedJoystick;
    GameEvent playerReleasedJoystick;
    /// The reel control, from -1 (bottom) to 1.
    FloatVariable normalizedCursorPosition;
    /// The tension pointer, from -1 (slack) to 1.
    FloatVariable normalizedTensionBarPointerPosition;
    /// The share left of the hit points, which are GameData's `fishCastHP`.
    FloatVariable fishHp_normalized{1};
    /// The fish is gone and the fight ends, though the player has yet to acknowledge it.
    GameEvent fishEscapedSimpleDialogShown;
    /// In place of the dialog, for a new player.
    GameEvent onEscapeExplainerMustOpen;
    /// The player has acknowledged the escape.
    GameEvent fishScapedEvent;

    // Landing the fish: raised by the tackle.

    BoolVariable fishIsInCatchingPosition;
    GameEvent onFishJumpsOutOfWater;
    GameEvent onLerpingTimeScale;
    GameEvent onFinishedLerpingTimeScale;
    /// The catch reply is in and the fish, if it has a model, swings in: the catch screen opens.
    GameEvent onFishPresented;

    // The catch screen.

    /// Skip was pressed.
    GameEvent onTapToContinue;
    GameEvent fishCaughtAnimationsEndedEvent;
    GameEvent notifyDuelTopManagerNewStars;
    GameEvent showProceedBtnAfterFlyingCurrencies;

    // Back to rest: raised by the flow.

    /// No bite, an acknowledged escape or Proceed: the tackle leaves.
    GameEvent onAttemptEnded;
    /// A moment later: the main interface comes back, unless a duel has finished.
    GameEvent showMainUIButtonsNowEvent;

    // Baits and boosters.

    GameEvent onBaitSelectionClosed;
    GameEvent mustShowMiniTutorial;
    GameEvent boostersMinitutorialWasClosed;
};

}  // namespace brinvale
