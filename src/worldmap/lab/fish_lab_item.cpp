/*
 * Holds what one tile of the lab shows and loads its fish model only when needed. SetData and
 * SetLegendaryData store the texts and discard a model that no longer fits; OnAfterUpdate then
 * loads a fresh one when the tile is in view and shows or hides it on every update. Selection and
 * DisableFish only influence that visibility and leave the tile's texts alone.
 */
#include "worldmap/lab/fish_lab_item.h"

#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "worldmap/live_fish/fish_ui_instancer.h"

namespace brinvale {
namespace {

constexpr unsigned shiningLevel = 4;

}  // namespace

SceneObject& FishLab_Fish_Item::FishPlace() const {
    return config.fish.Object();
}

void FishLab_Fish_Item::Keep(const std::string& name, const std::string& latinName,
                             const std::string& levelText, bool isCaught,
                             const std::string& location) {
    currentFishName = name;
    currentFishNameLatin = latinName;
    currentFishLevel = levelText;
    caught = isCaught;
    fishLocation = location;
    config.fishName.SetText(name);
    config.fishLevel.SetText(levelText);
}

void FishLab_Fish_Item::SetData(const std::string& name, const std::string& latinName,
                                const std::string& levelText, bool isCaught, unsigned level,
                                const std::string& location) {
    // Compared before Keep overwrites the old values. A new level alone keeps the model, since
    // only the name and the caught state alter it.
    if (name != currentFishName || isCaught != caught) Clear3dModel();
    Keep(name, latinName, levelText, isCaught, location);
    Object().name = "LabFish_" + latinName;
    config.fishName.Object().SetActive(true);
    config.fishLevel.Object().SetActive(true);

    Resources& resources = GetEngine().resources;
    // An uncaught fish at level 4 gets the shine in its uncaught colour but still the normal
    // frame.
    const bool shines = level >= shiningLevel;
    config.shinesGo.SetActive(shines);
    config.backGroundImg.SetSprite(
        resources.GetSprite(shines && caught ? config.fullFrame : config.normalFrame));
    config.backgroundShines.SetColor(caught ? config.shinesCaughtColor
                                            : config.shinesUncaughtColor);
    // The shine turns only for a fish that has been caught.
    if (auto* turning = config.backgroundShines.Object().Find<Animator>())
        turning->SetEnabled(caught);
    fishSelected = false;
}

void FishLab_Fish_Item::SetLegendaryData(const std::string& name, const std::string& latinName,
                                         const std::string& levelText, bool isCaught, bool unlocked,
                                         const std::string& location) {
    // The lock counts here as well, because unlocking a caught fish turns its outline into the
    // full model.
    if (unlocked != legendaryUnlocked || name != currentFishName || isCaught != caught)
        Clear3dModel();
    Keep(name, latinName, levelText, isCaught, location);
    legendaryUnlocked = unlocked;
    Object().name = "LabLegendary_" + latinName;
    if (config.lockedParts) config.lockedParts->SetActive(!unlocked);
    if (config.unlockedParts) config.unlockedParts->SetActive(unlocked);
    fishSelected = false;
}

void FishLab_Fish_Item::DisableFish() {
    config.fish.ToggleFish(false);
    // Hiding alone would last only until the next OnAfterUpdate; this flag keeps the model hidden
    // until EnableFish.
    disableFish = true;
    fishSelected = false;
}

void FishLab_Fish_Item::Clear3dModel() {
    if (!modelAlreadyLoaded) return;
    config.fish.ToggleFish(false);
    config.loadingIcon.SetActive(true);
    fishSelected = false;
    // Makes OnAfterUpdate load the model again the next time the tile is in view.
    modelAlreadyLoaded = false;
}

bool FishLab_Fish_Item::IsVisible() const {
    if (fishSelected) return true;
    // Both limits are exclusive, so with the band still at its initial 0 to 0 no unselected tile
    // is in view.
    const float y = config.fish.Object().Position().y;
    return y > config.band.minY && y < config.band.maxY;
}

void FishLab_Fish_Item::OnAfterUpdate() {
    if (currentFishNameLatin.empty()) return;
    // The legendary frame lies outside the scrolling grid.
    const bool visible = config.isLegendary || IsVisible();
    if (!modelAlreadyLoaded && visible) LoadFishModel();
    if (modelAlreadyLoaded) config.fish.ToggleFish(visible && !disableFish);
}

// A locked legendary fish shows its outline only, like one never caught.
void FishLab_Fish_Item::LoadFishModel() {
    // Leaves modelAlreadyLoaded false, so loading is tried again on the next update.
    if (fishLocation.empty()) return;
    const bool dark = !caught || (config.isLegendary && !legendaryUnlocked);
    config.fish.InstantiateDarkFish(currentFishNameLatin, fishLocation, dark);
    // Set even when no fish came of it, which prevents an attempt on every update. The loading
    // icon then stays on until Clear3dModel permits another try.
    modelAlreadyLoaded = true;
    config.loadingIcon.SetActive(!config.fish.HasFish());
}

}  // namespace brinvale
