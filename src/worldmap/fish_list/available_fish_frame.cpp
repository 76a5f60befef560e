#include "worldmap/fish_list/available_fish_frame.h"

#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundations/kit/indicators.h"
#include "model/game_data.h"
#include "startup/content/resources_loader.h"
#include "worldmap/live_fish/fish_ui_instancer.h"

namespace brinvale {
namespace {

constexpr unsigned starsPerFish = 100;

}  // namespace

void AvailableFishFrame::SetFrame(const LocationFishItem& item, bool legendaryUnlocked) {
    if (item.name != shown.name || (item.stars > 0) != (shown.stars > 0)) modelIsCurrent = false;
    shown = item;
    Object().name = "Fish_" + item.name;

    config.fishName.SetText(item.name_localized);
    config.fishStars.SetText(fmt::format("{} / {}", item.stars, starsPerFish));
    config.starsFill.SetProgress(static_cast<float>(item.stars) / starsPerFish);
    if (config.legendaryLockIcon) return config.legendaryLockIcon->SetActive(!legendaryUnlocked);

    const LanguageDictionaryDefinition& language = config.data.foundation.language;
    config.fishLevel->SetText(fmt::format(
        "{} {}", language.GetTranslation(DictionaryKeys::availablefish_level), item.level));
    config.barText->SetText(
        language.Format(DictionaryKeys::availablefish_barText_format, item.name_localized));
    config.baitIcon->SetSprite(config.loader.GetSprite("bait/bait_" + item.name));
}

void AvailableFishFrame::OnAfterUpdate() {
    const Rect screen{.max = GetEngine().ScreenSize()};
    const bool isVisible = screen.Contains(config.fish.Object().Position());
    if (isVisible && !std::exchange(modelIsCurrent, true)) {
        config.fish.InstantiateDarkFish(shown.name, config.data.worldmap.playerLocationName.Value,
                                        shown.stars == 0);
        config.loadingIcon.SetActive(!config.fish.HasFish());
    }
    config.fish.ToggleFish(isVisible);
}

}  // namespace brinvale
