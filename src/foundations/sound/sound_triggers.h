#pragma once

#include "engine/ui/button.h"
#include "foundations/data/variable.h"
#include "foundations/sound/sound_manager.h"

namespace brinvale {

/// Plays a currency's sound when its counter drops. Spending pearls is silent.
class SpendingCurrenciesSounds : public Component {
public:
    struct Config {
        UintReference playerBucks;
        UintReference playerCrystals;
        UintReference playerGold;
        StringReference activeScene;
    };
    explicit SpendingCurrenciesSounds(Config config) : config(std::move(config)) {}

    void OnBucksValueChanged();
    void OnCrystalValueChanged();
    void OnGoldValueChanged();

private:
    void OnCreate() override;
    void PlayIfSpent(std::uint32_t value, std::uint32_t& lastSeen, SfxKeys sound) const;

    Config config;
    std::uint32_t currentBucks = 0;
    std::uint32_t currentCrystals = 0;
    std::uint32_t currentGold = 0;
};

/// The sounds of a building's upgrade.
class TownSfxSounds : public Component {
public:
    void OnBuildingStartedUpgrade() { PlaySfx(SfxKeys::sfx_026_start_upgrade); }
    void OnFinishedUpgrade() { PlaySfx(SfxKeys::sfx_027_fnished_construction); }
};

/// Lets a scene bind any sound to an event.
class UISoundsTriggerer : public Component {
public:
    void PlaySound(SfxKeys key) { PlaySfx(key); }
};

/// A button that sounds at the end of every press, also one that is dragged off it and is no click.
class NormalButtonSound : public Button {
public:
    explicit NormalButtonSound(SfxKeys sound) : soundToPlayWhenClicked(sound) {}

private:
    void OnRelease(const PointerEvent& event) override {
        Button::OnRelease(event);
        PlaySfx(soundToPlayWhenClicked);
    }

    SfxKeys soundToPlayWhenClicked;
};

}  // namespace brinvale
