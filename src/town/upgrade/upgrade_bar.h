#pragma once

#include "foundations/data/game_event.h"
#include "foundations/data/variable.h"
#include "foundations/text/time_span_formater.h"
#include "foundations/ticker/ticker.h"
#include "model/town/building_records.h"

namespace brinvale {

namespace ui {
class BarFill;
}
class CanvasGroup;
class Text;
class Track3dPosToUIPos;
struct SOBuildings;

/// The progress bar over the building being upgraded. It counts down once a second, and tells
/// when the time is up, so that the building's confirm bubble shows.
class UpgradeBar : public Ticker {
public:
    /// Upgrades this short fill smoothly, frame by frame.
    static constexpr int smoothLimit = 120;
    static constexpr float fadeTime = 0.5f;

    struct Config {
        SceneObject& progressBarGO;
        CanvasGroup& fade;
        SOBuildings& buildings;
        BuildingVariable& buildingUpgrading;
        BoolVariable& currentlyUpgrading;
        Track3dPosToUIPos& bar3DPosTracker;
        Text& progressText;
        const LanguageDictionaryDefinition& currentLanguage;
        ui::BarFill& fillBar;
        GameEvent& onBuildingJustFinishedUpgrading;
    };
    explicit UpgradeBar(Config config);

    void CheckAtBeginning();
    void StopUpgradeBarWhenLoseFoucs();
    /// After an upgrade is done at once or cancelled.
    void StopIfItsBuilding(BuildingsEnum building);
    void Tick() override;

    bool InProgress() const { return inProgress; }

private:
    void OnUpdate() override;
    void StopDecreasing();
    Routine Fade(bool in);

    Config config;
    TimeSpanFormater timeFormater;
    float fillBarDelta = 0;
    float remainingTime = 0;
    float initialProgress = 0;
    float initialTime = 0;
    bool smooth = false;
    bool inProgress = false;
    bool mustTick = false;
    RoutineHandle fading;
};

}  // namespace brinvale
