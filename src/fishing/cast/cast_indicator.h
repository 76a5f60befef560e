#pragma once

#include "engine/core/component.h"
#include "engine/maths/curve.h"
#include "foundations/data/fishing_game_status.h"

#include <functional>
#include <string_view>

namespace brinvale {

struct SOBoosters;
struct FishingPlace;
struct SOSettings;

/// The needle of the cast gauge: it swings until Cast, is judged against the target zone, and sends
/// the cast. Angles are counter-clockwise from straight up.
class CastIndicator : public Component {
public:
    using SendCast =
        std::function<void(int bigFishBonus, std::string_view boosters, std::string_view duelId)>;

    static constexpr int niceBonus = 5;
    static constexpr int perfectBonus = 10;

    /// How the needle swings.
    struct Needle {
        Curve swingCurve;
        /// The bounds of the seconds that half a swing takes.
        float timeLowerRandomLimit;
        float timeUpperRandomLimit;
        float lowerMovementLimit;
        float upperMovementLimit;
    };

    /// The target zone, and how a cast is judged against it.
    struct Zone {
        SceneObject& blueZone;
        float blueZoneLeftLimitPosition;
        float blueZoneRightLimitPosition;
        /// Half the zone's width.
        float blueZoneCenterOffset;
        float perfectTolerance;
    };

    /// What it reads of the data.
    struct Reads {
        Vector3Reference pointer2DPosition;
        const SOSettings& settings;
        const SOBoosters& boostersData;
        const FishingPlace& place;
    };

    /// Where the judged cast goes.
    struct Results {
        FloatVariable& throwInDeviation;
        IntVariable& extraChanceOnBiggerFish;
        const GameEvent& castMinigameResultsReadyEvent;
        SendCast sendCast;
    };

    struct Config {
        Needle needle;
        Zone zone;
        Reads reads;
        Results results;
    };
    explicit CastIndicator(Config config) : config(std::move(config)) {}

    /// Turns the zone towards the aim pointer and sets the needle swinging.
    void StartSwing();
    void StopSwingAndSaveIndicatorLocation();

private:
    void PlaceZone();
    Routine Swing(float halfSwingSeconds);
    float NeedleAngle() const;
    void Judge(float angle);
    void SetResult(int bonus, float deviation);

    Config config;
    RoutineHandle swingRoutine;
    /// The zone's centre.
    float strippedLineLocation = 0;
};

}  // namespace brinvale
