#pragma once

#include "engine/animation/animator.h"

namespace brinvale {

/// Gives a fish other moves than those its model came with. The triggers stay as they are.
class FishAnimatorSeter : public Component {
public:
    struct Config {
        Animator& anim;
        Clip swimClip;
        Clip catchClip;
        Clip defaultClip;
    };
    explicit FishAnimatorSeter(Config config) : config(std::move(config)) {}

private:
    void OnEnable() override {
        config.anim.ReplaceClip("swim", config.swimClip);
        config.anim.ReplaceClip("Catched", config.catchClip);
        config.anim.ReplaceClip("Default", config.defaultClip);
    }

    Config config;
};

}  // namespace brinvale
