/*
 * Drives an engine on a fake device frame by frame and gathers its log lines for tests. The other
 * Run methods all come down to RunFrame, which moves the wall clock and then the engine by the
 * same time.
 */
#include "support/stage.h"

namespace brinvale {

Stage::Stage(Vector2 screenSize)
    : device{.screenSize = screenSize},
      logListener([this](LogKind kind, std::string_view line) {
          log.emplace_back(line);
          if (kind >= LogKind::Error) errors.emplace_back(line);
      }),
      engine(device.Ports()),
      scene(engine.scenes.Root().AddChild("Stage")) {}

void Stage::RunFrame(float seconds) {
    device.wallClock.Advance(seconds);
    engine.RunFrame(seconds);
}

void Stage::RunFrames(int count) {
    for (int i = 0; i < count; ++i) RunFrame();
}

void Stage::RunFor(float seconds) {
    RunFrames(RoundToInt(seconds / frameTime));
}

// The condition is checked before the first frame and again after the last. The default limit of
// 30 seconds allows 1800 frames.
bool Stage::RunUntil(const std::function<bool()>& condition, float limitSeconds) {
    for (int left = RoundToInt(limitSeconds / frameTime); !condition(); --left) {
        if (left == 0) return false;
        RunFrame();
    }
    return true;
}

int Stage::Logged(std::string_view text) const {
    const auto holdsText = [text](const std::string& line) { return line.find(text) != line.npos; };
    return static_cast<int>(std::ranges::count_if(log, holdsText));
}

}  // namespace brinvale
