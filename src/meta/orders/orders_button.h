#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/maths/random.h"
#include "meta/meta_needs.h"

namespace brinvale {

class Animator;
class Button;

/// The main interface's way to the order board, marked when an order is complete, and shaken now
/// and then while the last catch went towards an order.
class OrderBoard_MainUIBtn : public Component {
public:
    struct Config {
        MetaNeeds data;
        Button& myButton;
        SceneObject& notificationGO;
        /// Plays "shake".
        Animator& shakeAnimator;
        std::function<void()> openOrderBoard;
        std::function<void()> loadTown;
    };
    explicit OrderBoard_MainUIBtn(Config config) : config(std::move(config)) {}

    void SetExclamationMark();
    void EnableButtonAfterUserBuildingsResponse();
    void CheckIfProgressAfterCatch();
    void ButtonPressed();

private:
    void OnStart() override;
    Routine Shake();

    Config config;
    /// The pauses between shakes are for show: they leave the game's own draws as they were.
    RandomSource pauses{0x5ec0};
    RoutineHandle shakeRoutine;
};

}  // namespace brinvale
