/*
 * Builds the aim, the cast gauge and the main button on one canvas over flat water, and gives
 * tests short ways to act on them. The constructor sets up a player at the pond, a test may then
 * change the data, and Build creates the components from it. Sent casts gather in casts and
 * recorded events in heard, in the order they happen.
 */
#include "attempt_stage.h"

#include "engine/world/camera.h"
#include "engine/world/collider.h"
#include "fishing/aim/aim_view.h"
#include "fishing/cast/cast_view.h"
#include "fishing/flow/flow_view.h"
#include "foundations/data/listen.h"
#include "foundations/kit/kit.h"
#include "scenes/fishing_place.h"

namespace brinvale {

AttemptStage::AttemptStage() {
    data.foundation.language.SetLanguage({{"cast_bonus_bigger_fish_lbl", "+{0}%"}});
    data.fishing.playerSelectedBait.bait = {"bait_grunt", 5};
    data.worldmap.playerLocationName.Value = "pond";
    device.content.files["Shapes/pond"] =
        R"({"points": [[0.3,0.35],[0.3,0.5],[0.7,0.5],[0.7,0.35]]})";
    FollowTheDuel(session.place, scene, data);
}

void AttemptStage::Build(ThrowInShapeMode shapeMode) {
    scene.Build("Fishing", [&](SceneObject& root) {
        SceneObject& eye = root.AddChild("Camera");
        eye.SetLocalPosition({0, 5, 0});
        eye.SetLocalEulerAngles({11, 0, 0});
        const auto& camera = eye.Add<Camera>({.isMain = true, .fieldOfView = 63});
        // The box is 1 high and centred at -0.5, so its top face lies at y = 0.
        root.AddChild("Water").Add<BoxCollider>(Vector3(1000, 1, 1000), Vector3(0, -0.5f, 0));

        SceneObject& main = ui::NewCanvas(root, "Main", data.foundation, theme::order::Main);
        BuildAim(main, camera, data, session, shapeMode);
        BuildCast(main, data, session,
                  [this](int bonus, std::string_view boosters, std::string_view duelId) {
                      casts.push_back({bonus, std::string(boosters), std::string(duelId)});
                  });
        button = &BuildFishingFlow(main, data, session, {.duelsAvailable = true});
    });
    RunFrames(2);
}

void AttemptStage::Record(GameEvent& event, std::string name) {
    Listen(event, scene.AddChild("Recorder"), [this, name] { heard.push_back(name); });
}

SceneObject& AttemptStage::Named(std::string_view name) {
    SceneObject* object = scene.FindDescendant(name);
    if (!object) throw std::logic_error("There is no " + std::string(name));
    return *object;
}

bool AttemptStage::Shows(std::string_view name) {
    // A misspelt name throws in Named, so it cannot pass for a hidden object.
    const SceneObject& object = Named(name);
    const auto* group = object.Find<CanvasGroup>();
    // An object moved below the bottom of the screen counts as hidden, and one without a
    // CanvasGroup counts as opaque.
    return object.IsActiveInHierarchy() && object.Position().y > 0 &&
           (!group || group->Alpha() > 0);
}

std::string AttemptStage::TextOf(std::string_view name) {
    return Named(name).FindInChildren<Text>()->GetText();
}

void AttemptStage::TapOn(std::string_view name) {
    Tap(Named(name).Frame().WorldRect().Center());
}

void AttemptStage::DragAimTo(Vector2 position) {
    Press({500, 900});
    MoveTo(position);
    Release();
}

void AttemptStage::CastMissingBy(float degrees) {
    session.startCastButtonPressed.Raise();
    // Starting the cast places the zone, so the needle is set after it, and no frame runs before
    // the cast that could swing it on. A zone at 20 with a miss of -4 puts the needle at 16.
    Named("Needle").SetLocalEulerAngles({0, 0, Named("TargetZone").LocalEulerAngles().z + degrees});
    session.castButtonPressed.Raise();
}

void AttemptStage::Reply(int delay, bool bite) {
    // Both values go in before the event, so that its listeners find the new reply.
    data.fishing.fishCastDelay.SetValue(delay);
    data.fishing.fishCastBite.SetValue(bite);
    data.fishing.fishCastResultsReceivedEvent.Raise();
}

}  // namespace brinvale
