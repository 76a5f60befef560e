#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "duels/duels_needs.h"
#include "duels/live_fish.h"
#include "engine/core/component.h"
#include "foundations/kit/buttons.h"

namespace brinvale {

class DuelsOperations;
class Image;
class MatchmakingPanel;
class ResourcesLoader;
class Text;

struct MatchmakingFishOption {
    ui::PressableWidget press;
    /// Fades out when the other is chosen; the second glides to the first's place when chosen.
    MatchmakingPanel& motion;
    Image& background;
    DuelFishSlot model;
    /// Beside the count of the fish's bait that the player owns.
    Image& baitIcon;
    Text& name;
    Text& level;
    Text& baitAmount;
    Text& yourChoice;
};

struct MatchmakingFishesPanel {
    SceneObject& panel;
    Text& heading;
    Text& note;
    std::array<MatchmakingFishOption, 2> options;
    /// The opponent's side: waiting, then the fish's bait and count.
    SceneObject& opponentsChoice;
    Text& opponentsChoiceText;
    SceneObject& opponentLoading;
    SceneObject& opponentBait;
    DuelFishSlot opponentModel;
    Image& opponentBaitIcon;
    Text& opponentBaitAmount;
};

/// The choice of one of the two fish that the server offers, beside the opponent's choice.
class MatchmakingFishChoice : public Component {
public:
    struct Config {
        DuelsNeeds data;
        DuelsOperations& server;
        ResourcesLoader& resources;
        std::function<void()> askCatalogue;
        MatchmakingFishesPanel fishes;
        MatchmakingPanel& motion;
    };
    explicit MatchmakingFishChoice(Config config) : config(std::move(config)) {}

    /// A new duel: nobody has chosen.
    void ForgetChoices();
    /// The panel opens on the two offers, neither chosen yet.
    void DisplayFishSelection();
    void FillFishChoice();
    /// The catalogue has come: the offered fish get their levels.
    void CatalogueReceived();
    void FishPanelClicked(int index);
    /// Marks the option that the player took before the screen was rebuilt, sending nothing;
    /// false when the server has no fish of the player's or the device no choice.
    bool SelectStoredChoice();
    /// The server has the player's fish: the opponent's side waits, unless its fish is known.
    void PlayerHasSelectedFish();
    /// The server chose for a player who never tapped: that option is marked, sending nothing.
    void OpponentHasSelectedFish();
    bool OpponentsFishKnown() const { return opponentHasSelectedfish; }
    void DisplayOpponentsSelectedFish();
    /// Both chosen fish at once, for a screen rebuilt in the bait purchase.
    void DisplaySelectedFishes();
    /// The counts of a bait just bought, where they are shown.
    void UpdateBaitAmountDisplays(std::optional<int> own, std::optional<int> opponents);
    /// The name of a fish in the player's language.
    std::string FishTitle(std::string_view fishName) const;
    /// The fish that a bait is named for: "bait_" and the fish's name.
    static std::string FishOfBait(std::string_view baitName);

private:
    /// The fish of an option, or of the opponent for slot 2, alive at the duel's location.
    void InstanceFish(int slot, const std::string& fishName) {
        if (fishName.empty()) return;
        const DuelFishSlot& model =
            slot == 2 ? config.fishes.opponentModel
                      : config.fishes.options[static_cast<std::size_t>(slot)].model;
        model.show(fishName, DuelLocation(), false);
    }
    const std::string& DuelLocation() const;

    Config config;
    bool playerHasSelectedFish = false;
    bool playerHasSelectedFishByClicking = false;
    bool opponentHasSelectedfish = false;
    bool selectFishCalledByForce = false;
};

}  // namespace brinvale
