#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/maths/random.h"
#include "meta/meta_needs.h"

namespace brinvale {

class Animator;
class Button;
class MetaOperations;
class Text;
class UIAnimations;

/// The main interface's competition: the player's place, which way it went, or "#?" to join.
class CompetitionMainButton : public Component {
public:
    struct Config {
        MetaNeeds data;
        MetaOperations& server;
        Button& button;
        Text& title;
        SceneObject& notification;
        UIAnimations& greenArrow;
        UIAnimations& redArrow;
        /// Plays "shake".
        Animator& shaker;
        std::function<void()> openCompetitionResult;
        std::function<void()> openCompetitionScreen;
        /// The reply tells the position again.
        std::function<void()> fetchUserData;
    };
    explicit CompetitionMainButton(Config config) : config(std::move(config)) {}

    void UpdatePlayerPosition();
    void SetFinalPositionAfterCompetitionResultResponse();
    void ButtonPressed();
    /// The place may have changed while the game was away.
    void AppRegainFocus();

private:
    void OnCreate() override;
    void OnStart() override;
    void StopAnimations();
    void ShowJoin(const std::string& title);
    Routine Shake();
    Routine Bounce(UIAnimations& arrow);

    Config config;
    /// The pauses between shakes are for show: they leave the game's own draws as they were.
    RandomSource pauses{0x5ec0};
    RoutineHandle animation;
    bool updatingPositionFromStart = false;
};

/// Whether a prize holds anything.
bool CountsAsReward(const struct CompetitionReward& reward);

}  // namespace brinvale
