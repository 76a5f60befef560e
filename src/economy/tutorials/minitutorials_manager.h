#pragma once

#include <array>

#include "engine/core/component.h"
#include "foundations/data/fishing_game_status.h"

namespace brinvale {

enum class TutorialTypes { Boosters, PlayerProfile, ChooseUsername, AskForAReview };

/// The gate for one-time prompts: never two at once, and only in normal play. A request that it
/// turns away is kept on the device for the start of a later scene.
class MinitutorialsManager : public Component {
public:
    explicit MinitutorialsManager(FishingGameStatusReference gameStatus) : gameStatus(gameStatus) {}

    void OpenRequest(TutorialTypes type);
    void Closed(TutorialTypes type) { StatusOf(type).isOpened = false; }
    /// What the prompt of a type opens on.
    GameEvent& OpenEvent(TutorialTypes type) { return StatusOf(type).open; }

private:
    struct TutorialStatus {
        TutorialTypes type;
        /// The preference that holds 1 while a request is pending.
        const char* pendingKey;
        bool isOpened = false;
        GameEvent open{};
    };

    void OnStart() override;
    TutorialStatus& StatusOf(TutorialTypes type) { return tutorialsList[static_cast<int>(type)]; }
    bool TutorialIsOpen() const;

    FishingGameStatusReference gameStatus;
    std::array<TutorialStatus, 4> tutorialsList{{
        {TutorialTypes::Boosters, "BoostersTutorial"},
        {TutorialTypes::PlayerProfile, "PlayerProfileTutorial"},
        {TutorialTypes::ChooseUsername, "ChooseUsernameTutorial"},
        {TutorialTypes::AskForAReview, "AskForAReview"},
    }};
};

}  // namespace brinvale
