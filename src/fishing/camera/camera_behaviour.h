#pragma once

#include "engine/animation/animator.h"
#include "foundations/data/variable.h"

namespace brinvale {

class Camera;

/// Zooms the fishing camera with the fish's distance, and plays its moves for cast and catch.
class CameraBehaviour : public Component {
public:
    static constexpr float restingFieldOfView = 63;

    struct Config {
        Camera& myCam;
        Animator& anim;
        Vector3Reference fishNormalizedPos;
        /// The field of view for a fish at the far edge.
        float targetfobWhenBattling = restingFieldOfView;
    };
    explicit CameraBehaviour(Config config) : config(config) {}

    void Cast() { config.anim.SetTrigger("cast"); }
    void StartBattle();
    /// Without a catch.
    void EndBattle();
    void Catch();

private:
    enum class State { Resting, Battling, Returning };

    void OnAfterUpdate() override;
    void Rest();

    Config config;
    State state = State::Resting;
    /// From where and since when it returns.
    float initFoV = restingFieldOfView;
    float currentTime = 0;
};

}  // namespace brinvale
