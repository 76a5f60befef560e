#pragma once

#include "engine/core/component.h"
#include "foundations/data/variable.h"

namespace brinvale {

class LoadingBar;
struct Placement;

/// Lets a loading bar glide after a progress that moves in jumps.
class FillBar : public Component {
public:
    struct Config {
        LoadingBar& fillBar;
        FloatReference target;
    };
    explicit FillBar(Config config) : config(config) {}

private:
    void OnEnable() override { progress = 0; }
    void OnAfterUpdate() override;

    Config config;
    float progress = 0;
};

/// A golden bar that a little fish pulls along.
void BuildFishBar(SceneObject& parent, FloatReference progress, const Placement& placement);

}  // namespace brinvale
