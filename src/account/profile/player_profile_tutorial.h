#pragma once

#include <functional>

#include "account/account_needs.h"
#include "engine/core/component.h"
#include "engine/core/rect_transform.h"

namespace brinvale {

class CanvasGroup;
class Text;

/// The one-shot hint that points at the player's own avatar, from the eighth catch on.
class PlayerProfileTutorial : public Component {
public:
    static constexpr int MAX_FISH_CAUGHT_TO_SHOW_TUTORIAL = 8;
    static constexpr const char* FISH_CAUGHT = "fish_caught";
    static constexpr const char* SHOWN = "player_profile_tutorial_shown";

    struct Config {
        AccountNeeds data;
        /// On a canvas above the main interface; inactive while the hint is not shown.
        SceneObject& tutorialGO;
        CanvasGroup& veil;
        Text& tutorialText;
        /// Lifted over the veil while the hint shows. Its place in the rail is a slot that keeps
        /// its room.
        SceneObject& avatarButton;
        /// Points at the lifted button.
        SceneObject* hand = nullptr;
        std::function<void()> showTutorialRequest;
        std::function<void()> playerProfileTutorialWasClosed;
    };
    explicit PlayerProfileTutorial(Config config) : config(std::move(config)) {}

    /// At every landed fish.
    void UpdateFishCaughtCounter();
    /// On the mini tutorials' open event.
    void OpenTutorial();
    void SkipTutorial();
    bool IsActivated() const { return isActivated; }

private:
    void OnCreate() override;
    void ShowTutorial();
    /// Moves the button onto the overlay, where it was on the screen.
    void Lift();
    void FollowSlot();
    void OnUpdate() override;
    Routine Fade(float from, float to);
    Routine Skip();

    Config config;
    bool isActivated = false;
    SceneObject* buttonParent = nullptr;
    int buttonSibling = 0;
    Placement buttonPlacement;
};

}  // namespace brinvale
