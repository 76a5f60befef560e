/*
 * Shows one fish of a location's list, its texts at once and its model later. SetFrame fills the
 * card and marks the model as out of date if need be. OnAfterUpdate loads the model once the card
 * is on screen, then shows or hides it according to the window's animation. A card with a lock
 * icon is the legendary one; a card without it needs the level, bar text and bait icon in its
 * Config.
 */
#include "worldmap/fish_list/available_fish_frame.h"

#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundations/foundation_data.h"
#include "foundations/kit/indicators.h"
#include "foundations/screens/screen_animation.h"
#include "model/worldmap/worldmap_data.h"
#include "startup/content/resources_loader.h"
#include "worldmap/live_fish/fish_ui_instancer.h"
#include "worldmap/worldmap_needs.h"

namespace brinvale {
namespace {

constexpr unsigned starsPerFish = 100;

}  // namespace

void AvailableFishFrame::SetFrame(const LocationFishItem& item, bool legendaryUnlocked) {
    // Compared before shown is overwritten. The model depends on the name and on whether there are
    // stars: going from 0 to 1 replaces the silhouette, going from 5 to 6 keeps the model.
    if (item.name != shown.name || (item.stars > 0) != (shown.stars > 0)) modelIsCurrent = false;
    shown = item;
    Object().name = "Fish_" + item.name;

    config.fishName.SetText(item.name_localized);
    config.fishStars.SetText(fmt::format("{} / {}", item.stars, starsPerFish));
    config.starsFill.SetProgress(static_cast<float>(item.stars) / starsPerFish);
    // The legendary fish ends here, as its level, bar text and bait icon are null.
    if (config.legendaryLockIcon) return config.legendaryLockIcon->SetActive(!legendaryUnlocked);

    const LanguageDictionaryDefinition& language = config.data.foundation.language;
    config.fishLevel->SetText(fmt::format(
        "{} {}", language.GetTranslation(DictionaryKeys::availablefish_level), item.level));
    config.barText->SetText(
        language.Format(DictionaryKeys::availablefish_barText_format, item.name_localized));
    config.baitIcon->SetSprite(config.loader.GetSprite("bait/bait_" + item.name));
}

// Heights count from the middle of the screen, where the window unfolds from. A frame starts in
// the first opening, while the window is still narrow, so the margin is small.
void AvailableFishFrame::OnStart() {
    const float middle = GetEngine().ScreenSize().y / 2;
    // With a screen 2000 high and the window's top at 1100, the offset is 30, so models show up to
    // 150 beyond the edges while opening and 240 while closing.
    hidingOffset =
        std::max(0.0f, 0.3f * (config.animation.Window().Frame().WorldRect().max.y - middle));
}

void AvailableFishFrame::OnAfterUpdate() {
    const Rect screen{.max = GetEngine().ScreenSize()};
    const bool isVisible = screen.Contains(config.fish.Object().Position());
    // The exchange runs only for a visible frame, so one off screen stays marked and loads when it
    // scrolls in.
    if (isVisible && !std::exchange(modelIsCurrent, true)) {
        config.fish.InstantiateDarkFish(shown.name, config.data.worldmap.playerLocationName.Value,
                                        shown.stars == 0);
        config.loadingIcon.SetActive(!config.fish.HasFish());
    }
    config.fish.ToggleFish(isVisible && IsVisibleInAnimation());
}

// Models are not clipped by the window, so those beyond its edges would hang in the air.
bool AvailableFishFrame::IsVisibleInAnimation() const {
    const ScreenAnimation& animation = config.animation;
    const Rect window = animation.Window().Frame().WorldRect();
    const float y = config.fish.Object().Position().y;
    bool visible = true;
    if (animation.IsOpening()) {
        visible = y > window.min.y - 5 * hidingOffset && y < window.max.y + 5 * hidingOffset;
    }
    if (animation.IsClosing()) {
        visible = y > window.min.y - 8 * hidingOffset && y < window.max.y + 8 * hidingOffset;
    }
    return visible;
}

}  // namespace brinvale
