#pragma once

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "support/fake_device.h"

namespace brinvale {

/// An engine on a fake device, with an empty scene and a clock that the test turns.
/// Declare it after the data that its components refer to, so that they are destroyed first.
class Stage {
public:
    static constexpr float frameTime = 1.0f / 60;

    explicit Stage(Vector2 screenSize = {1125, 2436});

    void RunFrame(float seconds = frameTime);
    void RunFrames(int count);
    void RunFor(float seconds);
    /// False when the time ran out first.
    bool RunUntil(const std::function<bool()>& condition, float limitSeconds = 30);

    /// How many log lines hold the text.
    int Logged(std::string_view text) const;

    FakeDevice device;
    std::vector<std::string> log;
    /// The errors and exceptions among them.
    std::vector<std::string> errors;
    LogListener logListener;
    Engine engine;
    /// Gone after a single scene load.
    SceneObject& scene;
};

}  // namespace brinvale
