/*
 * Counts catches and, when enough are landed, shows a hint with the avatar button raised above a
 * veil. The button is moved onto the overlay and follows its empty slot each frame until the hint
 * is skipped, then returns to its old parent, order and placement. The isActivated flag switches
 * this following on and off.
 */
#include "account/profile/player_profile_tutorial.h"

#include "account/profile/catch_counter.h"
#include "engine/core/engine.h"
#include "engine/device/preferences.h"
#include "engine/time/routine.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "foundations/foundation_data.h"
#include "model/account/account_data.h"

namespace brinvale {
namespace {

constexpr float fadeSeconds = 0.3f;

}  // namespace

void PlayerProfileTutorial::OnCreate() {
    // The slot and the order within it are noted while the button is still at home, since Lift
    // changes its parent.
    buttonParent = config.avatarButton.Parent();
    buttonSibling = config.avatarButton.SiblingIndex();
}

void PlayerProfileTutorial::UpdateFishCaughtCounter() {
    Preferences& preferences = GetEngine().device.preferences;
    if (preferences.HasKey(SHOWN)) return;
    // Asks again at each catch from the eighth on, until ShowTutorial or an opened profile has set
    // the SHOWN key.
    if (CountCatch(preferences, FISH_CAUGHT) >= MAX_FISH_CAUGHT_TO_SHOW_TUTORIAL &&
        config.showTutorialRequest)
        config.showTutorialRequest();
}

void PlayerProfileTutorial::OpenTutorial() {
    CallAfter(0.2f, &PlayerProfileTutorial::ShowTutorial);
}

void PlayerProfileTutorial::ShowTutorial() {
    FoundationData& foundation = config.data.foundation;
    // Raised after a delay, by which time the fade of 0.3 seconds is over.
    CallAfter(0.4f, [&foundation] { foundation.onPopUpOpened.Raise(); });
    Preferences& preferences = GetEngine().device.preferences;
    preferences.SetInt(SHOWN, 1);
    preferences.Save();
    config.tutorialGO.SetActive(true);
    config.tutorialText.SetText(
        foundation.language.Format(DictionaryKeys::player_profiles_toturial_hey_username,
                                   config.data.account.playerUsername.Value));
    Lift();
    StartRoutine(Fade(0, 1));
    isActivated = true;
}

// Without a hint on screen there is nothing to undo, so the call is ignored.
void PlayerProfileTutorial::SkipTutorial() {
    if (!isActivated) return;
    StartRoutine(Skip());
}

void PlayerProfileTutorial::Lift() {
    SceneObject& button = config.avatarButton;
    // Saved before FollowSlot overwrites it, as Skip needs it to put the button back.
    buttonPlacement = button.Frame().GetPlacement();
    button.SetParent(config.tutorialGO, SceneObject::Keep::LocalPlace);
    // Last among its siblings, the button is drawn over the veil.
    button.SetAsLastSibling();
    FollowSlot();
}

void PlayerProfileTutorial::OnUpdate() {
    if (isActivated) FollowSlot();
}

void PlayerProfileTutorial::FollowSlot() {
    // The main interface may still be sliding back in when the hint begins.
    if (!buttonParent) return;
    // The slot's origin goes through world space into the overlay's own space, since the two have
    // different parents and may be scaled differently.
    const Vector3 center = buttonParent->TransformPoint(Vector3(0));
    const Vector2 size = buttonParent->Frame().Size();
    const Vector2 offset(config.tutorialGO.InverseTransformPoint(center));
    config.avatarButton.Frame().Place(Placement::Around(anchors::center, size, offset));
    if (!config.hand) return;
    // The hand sits to the lower right of the button: for a slot of 100 by 80 it is shifted by 60
    // to the right and 44 down.
    config.hand->Frame().Place(Placement::Around(anchors::center, config.hand->Frame().Size(),
                                                 offset + Vector2(size.x * 0.6f, -size.y * 0.55f)));
}

Routine PlayerProfileTutorial::Fade(float from, float to) {
    const float start = Now();
    // Progress follows the clock, not the frame count: after 0.15 of 0.3 seconds t is 0.5. The
    // last step may pass 1 and end the loop early, so the final value is set after it.
    for (float t = 0; t < 1; t = (Now() - start) / fadeSeconds) {
        config.veil.SetAlpha(Lerp(from, to, t));
        co_await NextFrame();
    }
    config.veil.SetAlpha(to);
}

Routine PlayerProfileTutorial::Skip() {
    config.data.foundation.onPopUpClosed.Raise();
    StartRoutine(Fade(1, 0));
    // Longer than the fade, so the veil is gone before the button moves and the overlay is
    // switched off.
    co_await Seconds(0.5f);
    // With the flag cleared, OnUpdate no longer overwrites the placement restored below.
    isActivated = false;
    if (buttonParent) {
        config.avatarButton.SetParent(*buttonParent, SceneObject::Keep::LocalPlace);
        config.avatarButton.SetSiblingIndex(buttonSibling);
        config.avatarButton.Frame().Place(buttonPlacement);
    }
    // Comes after the button has left the overlay, which would otherwise hide it too.
    config.tutorialGO.SetActive(false);
    if (config.playerProfileTutorialWasClosed) config.playerProfileTutorialWasClosed();
}

}  // namespace brinvale
