#pragma once

#include "fishing/aim/throw_area.h"
#include "fishing/fishing_session.h"
#include "model/game_data.h"
#include "support/canvas_stage.h"

namespace brinvale {

class StartCastButton;

/// Outlives the stage's components.
struct AttemptData {
    struct SentCast {
        int bonus;
        std::string boosters;
        std::string duelId;
    };

    GameData data;
    FishingSession session;
    std::vector<SentCast> casts;
    /// The names of the recorded events, as they were raised.
    std::vector<std::string> heard;
};

/// The aim, the cast gauge and the main button over open water, for a player with bait. Texts show
/// as their keys.
class AttemptStage : public AttemptData, public CanvasStage {
public:
    AttemptStage();

    /// Call it once the data is arranged.
    void Build(ThrowInShapeMode shapeMode = ThrowInShapeMode::custom);
    void Record(GameEvent& event, std::string name);

    SceneObject& Named(std::string_view name);
    bool Shows(std::string_view name);
    /// Of the first label in the object.
    std::string TextOf(std::string_view name);
    void TapOn(std::string_view name);
    void DragAimTo(Vector2 position);
    /// Stops the needle that many degrees from the zone's centre.
    void CastMissingBy(float degrees);
    void Reply(int delay, bool bite);

    StartCastButton* button = nullptr;
};

}  // namespace brinvale
