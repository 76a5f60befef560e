#pragma once

#include "engine/core/component.h"
#include "foundations/data/fishing_game_status.h"
#include "foundations/data/variable.h"
#include "model/duels/duel_status.h"

namespace brinvale {

class LanguageDictionaryDefinition;
class Text;
struct SODuelFound;

/// On the catch screen, what the catch meant for the duel being fished: it did not count, it
/// counted without a new record, or it added stars. One of the three notices shows at a time.
class DuelCatchNotices : public Component {
public:
    struct Config {
        SceneObject& duelButtonsContainer;
        SceneObject& notADuelFish;
        SceneObject& noNewStarsForDuel;
        SceneObject& newStarsForFuelObtained;
        Text& newStarsForDuelText;
        const LanguageDictionaryDefinition& language;
        StringReference fishNameSlug;
        FishingGameStatusReference fishingGameStatus;
        const SOPlayerDuelCatch& playerDuelCatch;
        const SODuelFound& duelFound;
    };
    explicit DuelCatchNotices(Config config) : config(config) {}

    /// For the catch being presented; true when it set a new record for the duel.
    bool Show();
    void EnableDuel() { duelActive = true; }
    void DuelHasFinished() { duelActive = false; }

private:
    void OnCreate() override;
    bool ShowDuelPart();
    void ShowNewStarsInDuel(int duelStars);

    Config config;
    bool duelActive = false;
};

}  // namespace brinvale
