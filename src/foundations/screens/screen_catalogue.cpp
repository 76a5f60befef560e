/*
 * Looks up a builder by key, builds the screen and adds it to the switcher in the same call, so
 * callers need not add it themselves.
 */
#include "foundations/screens/screen_catalogue.h"

#include <stdexcept>

#include "foundations/screens/screens_manager.h"

namespace brinvale {

void ScreenCatalogue::Register(ScreenKey screen, Builder build) {
    // A key registered twice keeps both entries, but Build takes the first.
    builders.emplace_back(screen, std::move(build));
}

IScreenable& ScreenCatalogue::Build(ScreenKey screen, SceneObject& canvas,
                                    ScreensManager& switcher) const {
    const auto entry = std::ranges::find(builders, screen, &std::pair<ScreenKey, Builder>::first);
    if (entry == builders.end())
        throw std::logic_error(fmt::format("No screen {} in the catalogue", screen.name));
    IScreenable& built = entry->second(canvas);
    switcher.Add(built);
    return built;
}

}  // namespace brinvale
