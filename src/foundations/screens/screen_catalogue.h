#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "foundations/screens/screenable.h"

namespace brinvale {

class SceneObject;
class ScreensManager;

/// The builders of full-screen screens, by key, so that each playable scene builds the ones it
/// needs into its own switcher. The scenes register the features' builders.
class ScreenCatalogue {
public:
    /// Builds the screen on the screens canvas.
    using Builder = std::function<IScreenable&(SceneObject& canvas)>;

    void Register(ScreenKey screen, Builder build);
    /// Hands the new screen to the switcher. Throws for a screen that nobody registered.
    IScreenable& Build(ScreenKey screen, SceneObject& canvas, ScreensManager& switcher) const;
    template <class Screen>
    Screen& Build(ScreenKey screen, SceneObject& canvas, ScreensManager& switcher) const {
        return dynamic_cast<Screen&>(Build(screen, canvas, switcher));
    }

private:
    std::vector<std::pair<ScreenKey, Builder>> builders;
};

}  // namespace brinvale
