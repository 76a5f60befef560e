#pragma once

#include "engine/core/component.h"
#include "fishing/fight/tension_rules.h"
#include "foundations/data/fishing_game_status.h"

namespace brinvale {

class AudioSourceControl;
class Cursor;
class FishEscape;
class Logger;
struct ScriptableEquipment;
struct FishingPlace;

/// Runs the tension minigame. Its object is the pointer, and that one's parent the gauge.
class GradientBarPointer : public Component {
public:
    struct Config {
        const Cursor& cursor;
        IntReference stars;
        const ScriptableEquipment& equipment;
        const FishingPlace& place;
        FloatReference fishCastSBoosterSpeedResult;
        /// From -1 at the left edge to 1.
        FloatVariable& normalizedTensionBarPointerPosition;
        /// Hit points that the fish regains a second in the pointer's zone; negative in the green.
        FloatVariable& hPrestore;
        TensionBarSectionVariable& sectionVariable;
        AudioSourceControl& sourceControl;
        Logger& logger;
        FishEscape& escape;
    };
    explicit GradientBarPointer(Config config) : config(config) {}

    void InitializeMinigame();
    /// Leaves the pointer, its zone and `hPrestore` as they are.
    void StopMinigame();
    bool IsRunning() const { return minigameRunning; }

    /// Ends the control's rest.
    void JoystickMove();
    float SecondsAtRest() const;

private:
    void OnStart() override;
    void OnAfterUpdate() override;

    int MaxPower() const;
    float Joystick0to100() const;
    float ToRealPos(float value) const;
    void PlaceAt(float x);
    void MinigameFrame();
    void CalculatePosition();
    void UpdateHPRestore(TensionBarSections section);

    Config config;
    bool minigameRunning = false;
    TensionZones zones;
    TensionBarSections currentSection = TensionBarSections::Yellow;
    float halfWidth = 0;
    int equipment_max_power = 0;
    /// The fish's pull.
    float magic_number = 0;
    float fish_pos = 0;
    float joystick_pos = 0;
    float joystick_idle = 0;
    /// The control when it was last seen to move.
    float previousPosition = 0;
    /// Where the pointer is heading.
    float finalCursorPos = 0;
};

}  // namespace brinvale
