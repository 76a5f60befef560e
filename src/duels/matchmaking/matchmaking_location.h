#pragma once

#include "duels/duels_needs.h"
#include "engine/core/component.h"

namespace brinvale {

class MatchmakingLocationSelector;
class MatchmakingPanel;
class Text;

struct MatchmakingLocationPanel {
    SceneObject& panel;
    Text& definingText;
    SceneObject& info;
    Text& title;
    Text& country;
    MatchmakingLocationSelector& roulette;
};

/// The duel's location: the roulette that draws it, then its name and country.
class MatchmakingLocation : public Component {
public:
    struct Config {
        DuelsNeeds data;
        MatchmakingLocationPanel location;
        MatchmakingPanel& motion;
    };
    explicit MatchmakingLocation(Config config) : config(std::move(config)) {}

    /// The roulette starts on the location that the server drew.
    void StartDefiningLocationAnimation();
    /// At rest on the location, with its place in the list, name and country.
    void ShowSelectedLocationInfo();
    /// The panel at once with the location shown, for a screen rebuilt in the fish choice.
    void Restore();
    void FadeOut();

private:
    Config config;
};

}  // namespace brinvale
