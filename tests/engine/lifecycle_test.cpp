/*
 * Checks the order in which components and scenes come to life, change and end, and how objects
 * keep their place when moved or resized. Probe components write each callback into a shared
 * trace, and the tests compare that trace after stepping frames. Scene loads take effect in a
 * later frame, so the tests look both before and after running one. The last two tests concern
 * placement alone and use a stage of their own.
 */
#include "support/stage.h"

#include <gmock/gmock.h>

namespace brinvale {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Trace = std::vector<std::string>;

class Probe : public Component {
public:
    explicit Probe(Trace& trace) : trace(trace) {}
    std::function<void()> onUpdate = [] {};

private:
    // Puts the object's name before the step, as in "a.create", so one trace can hold several
    // probes.
    void Note(const char* step) { trace.push_back(Object().name + step); }
    void OnCreate() override { Note(".create"); }
    void OnEnable() override { Note(".enable"); }
    void OnStart() override { Note(".start"); }
    void OnUpdate() override {
        Note(".update");
        onUpdate();
    }
    void OnAfterUpdate() override { Note(".after"); }
    void OnDisable() override { Note(".disable"); }
    void OnDestroy() override { Note(".destroy"); }

    Trace& trace;
};

struct LifecycleTest : testing::Test {
    // Returns the steps so far and empties the trace, so the next check sees new steps alone.
    Trace Take() { return std::exchange(trace, {}); }

    // Declared before the stage so that it outlives the probes that write to it.
    Trace trace;
    Stage stage;
    Scenes& scenes = stage.engine.scenes;
};

TEST_F(LifecycleTest, ASceneIsCreatedAndEnabledThenAnnouncedThenStarted) {
    scenes.Register("Lake", [&](SceneObject& scene) {
        // The second probe's object is a child of the first, so the expected trace also shows a
        // parent coming before its child in each phase.
        scene.AddChild("a").Add<Probe>(trace).Object().AddChild("b").Add<Probe>(trace);
        trace.push_back("built");
    });
    scenes.onLoaded.Add(scenes.Root(),
                        [&](const std::string& name, LoadMode) { trace.push_back(name); });
    // The name matches "Lake" whatever its case, and the listener is given the registered
    // spelling. Nothing is built until the next frame.
    scenes.Load("lake");
    EXPECT_THAT(trace, IsEmpty());

    stage.RunFrame();
    EXPECT_THAT(Take(),
                ElementsAre("built", "a.create", "b.create", "a.enable", "b.enable", "Lake",
                            "a.start", "b.start", "a.update", "b.update", "a.after", "b.after"));
}

TEST_F(LifecycleTest, AnInactiveObjectIsCreatedInsideItsFirstActivationAndStartsOnce) {
    SceneObject& window = stage.scene.AddChild("w");
    window.SetActive(false);
    window.Add<Probe>(trace);
    stage.RunFrame();
    EXPECT_THAT(trace, IsEmpty());

    window.SetActive(true);
    // Create and enable happen inside SetActive itself, while start waits for a frame.
    EXPECT_THAT(Take(), ElementsAre("w.create", "w.enable"));
    stage.scene.SetActive(false);
    // IsActive gives the object's own flag, which an inactive parent does not change, although the
    // probe is disabled and enabled with the parent.
    EXPECT_TRUE(window.IsActive());
    stage.scene.SetActive(true);
    stage.RunFrame();
    EXPECT_THAT(Take(), ElementsAre("w.disable", "w.enable", "w.start", "w.update", "w.after"));
}

TEST_F(LifecycleTest, AHandlerMayDestroyItsOwnObjectAndThrow) {
    Probe& probe = stage.scene.AddChild("a").Add<Probe>(trace);
    const Handle<Probe> handle = probe;
    probe.onUpdate = [&] {
        probe.Object().Destroy();
        // Destruction waits until the handler is done, so the handle is still good here. The
        // exception is reported and the other probe still gets its update.
        EXPECT_TRUE(handle);
        throw std::runtime_error("snag");
    };
    stage.scene.AddChild("b").Add<Probe>(trace);
    stage.RunFrame();

    EXPECT_FALSE(handle);
    EXPECT_THAT(stage.errors, ElementsAre("snag"));
    EXPECT_THAT(trace, testing::IsSupersetOf({"b.update", "a.disable", "a.destroy"}));
}

TEST_F(LifecycleTest, AHeldLoadWaitsAndARestartDiscardsIt) {
    scenes.Register("First", [](SceneObject&) {});
    scenes.Register("Lake", [](SceneObject&) {});
    const Handle<SceneObject> kept = stage.scene.AddChild("kept");
    const Handle<SceneObject> lost = stage.scene.AddChild("lost");
    kept->KeepAcrossScenes();

    auto load = scenes.LoadAsync("Lake");
    // Holds the load at 0.9 progress, with the old scene and its objects still in place.
    load->allowActivation = false;
    stage.RunFor(1);
    EXPECT_EQ(load->progress, 0.9f);
    EXPECT_TRUE(lost);

    // Loads by index, here the scene registered as "First". The held load is thrown away: allowing
    // it afterwards neither finishes it nor changes the scene.
    scenes.Load(0);
    load->allowActivation = true;
    stage.RunFor(1);
    EXPECT_EQ(scenes.ActiveName(), "First");
    EXPECT_FALSE(load->done);
    EXPECT_TRUE(kept);
    EXPECT_FALSE(lost);

    load = scenes.LoadAsync("Lake");
    stage.RunFor(1);
    EXPECT_TRUE(load->done);
    EXPECT_EQ(scenes.ActiveName(), "Lake");
}

TEST(SceneObject, ReparentingKeepsTheWorldOrTheLocalPlace) {
    Stage stage;
    SceneObject& boat = stage.scene.AddChild("boat");
    boat.SetLocalPosition({10, 0, 0});
    boat.SetLocalEulerAngles({0, 90, 0});
    boat.SetLocalScale(2);
    SceneObject& rod = stage.scene.AddChild("rod");
    rod.SetLocalPosition({0, 0, 1});

    // Keeping the local place puts the rod at a new world position: (0, 0, 1) doubled by the scale
    // and turned 90 degrees about Y is (2, 0, 0), and the boat's 10 makes it 12.
    rod.SetParent(boat, SceneObject::Keep::LocalPlace);
    EXPECT_LT(glm::distance(rod.Position(), {12, 0, 0}), 1e-5f);
    // By default the world place is kept, so the rod's local values take over the boat's turn and
    // scale.
    rod.SetParent(stage.scene);
    EXPECT_LT(glm::distance(rod.LocalPosition(), {12, 0, 0}), 1e-5f);
    EXPECT_LT(glm::distance(rod.LocalEulerAngles(), {0, 90, 0}), 1e-3f);
    EXPECT_EQ(rod.LocalScale(), Vector3(2));
}

TEST(RectTransform, FollowsItsAnchorsWhenTheParentIsResized) {
    Stage stage;
    SceneObject& panel =
        stage.scene.AddChild("panel", Placement::At(anchors::bottomLeft, {100, 200}));
    const RectTransform& bar = panel.AddChild("bar", Placement::Top(30, Insets::All(10))).Frame();
    SceneObject& badge =
        panel.AddChild("badge", Placement::At(anchors::bottomRight, {20, 20}, {-5, 5}));

    // The bar stretches to 10 inside each side: x from 10 to 290, and y from 360 to 390 below the
    // top at 400. The badge hangs on the right edge: 300 - 5 = 295.
    panel.Frame().SetSizeDelta({300, 400});
    EXPECT_EQ(bar.WorldRect(), (Rect{{10, 360}, {290, 390}}));
    EXPECT_EQ(badge.Frame().WorldRect(), (Rect{{275, 5}, {295, 25}}));
    // Sets a world position; measured from the anchor at (300, 0) it becomes (-50, 50).
    badge.SetPosition({250, 50, 0});
    EXPECT_EQ(badge.Frame().AnchoredPosition(), Vector2(-50, 50));
}

}  // namespace
}  // namespace brinvale
