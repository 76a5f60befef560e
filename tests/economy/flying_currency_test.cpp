/*
 * Flies currency tokens across a simulated canvas and checks when they land, which sounds play and
 * when no token is made. The fixture gives six currencies a model, a target and an arrival
 * handler. A test starts a flight and then steps time with RunFor, whose running clock the
 * handlers record as arrival times. Sounds are read back from the list of plays kept by the
 * stage's audio device.
 */
#include <gmock/gmock.h>

#include "economy/flying/flying_3d_manager.h"
#include "economy/flying/flying_view.h"
#include "foundations/foundation_data.h"
#include "foundations/kit/kit.h"
#include "foundations/sound/sound_manager.h"
#include "foundations/sound/sound_player.h"
#include "support/sample_content.h"
#include "support/stage.h"
#include "support/wav.h"

namespace brinvale {
namespace {

using enum Currencies;
using testing::ElementsAre;
using testing::FloatNear;

class FlyingCurrency : public testing::Test {
protected:
    // The members below are already built when this body runs, so the manager and the counters
    // exist before targets are filled in.
    FlyingCurrency() {
        for (const auto name : NamesOf<SfxKeys>())
            stage.device.content.files[fmt::format("sounds/{}", name)] = SilentWav(0.1f);
        BuildSoundPlayer(stage.scene);
        for (const Currencies currency :
             {FishBuck, ResearchCrystal, LegendaryPearl, Star, FishGold, Wood}) {
            stage.device.content.files[fmt::format("models/token_{}", WireName(currency))] =
                SampleGlb();
            flying.targets[currency] = counter;
            flying.onArrived[currency].Add(
                flying, [this, currency] { arrivals[currency].push_back(elapsed); });
        }
        flying.pearlTargets = {counter, duelCounter};
    }

    SceneObject& Place(const char* name, Vector2 anchor) {
        return canvas.AddChild(name, Placement::At(anchor, {100, 100}));
    }
    void RunFor(float seconds) {
        // The clock moves before the frame runs, so a token landing in a frame is stamped with
        // that frame's end. The loop can overshoot the requested time by up to one frame.
        for (const float end = elapsed + seconds; elapsed < end;) {
            elapsed += Stage::frameTime;
            stage.RunFrame();
        }
    }
    // Finds the object that holds one currency's tokens. It is there even before the first token,
    // which lets a test expect zero children.
    SceneObject& Tokens(Currencies currency) { return *canvas.FindDescendant(WireName(currency)); }
    auto Plays(SfxKeys key) const {
        return std::ranges::count_if(stage.device.audio.played, [key](const auto& play) {
            return play.name.ends_with(NameOf(key));
        });
    }

    // Members are built in this order: the canvas needs data and stage, and the manager and the
    // three places need the canvas.
    FoundationData data;
    Stage stage;
    SceneObject& canvas = ui::NewCanvas(stage.scene, "Effects", data, theme::order::Effects);
    Flying3dManager& flying = BuildFlyingCurrency(canvas);
    SceneObject& origin = Place("Origin", anchors::center);
    SceneObject& counter = Place("Counter", anchors::topLeft);
    SceneObject& duelCounter = Place("DuelCounter", anchors::topRight);
    float elapsed = 0;
    PerCurrency<std::vector<float>> arrivals;
};

TEST_F(FlyingCurrency, TokensLeaveOneByOneBurstLandAndAreReused) {
    // The three tokens land about 0.15 s apart, near 1.4, 1.55 and 1.7 s. At 0.38 s the first is
    // still in its burst, between 110 and 230 units from the origin.
    flying.FlyCurrencyFrom(Star, 3, origin);
    RunFor(0.38f);
    const SceneObject& first = Tokens(Star).Child(0);
    const float burst = glm::length(Vector2(first.Position() - origin.Position()));
    EXPECT_THAT(burst, testing::AllOf(testing::Gt(110), testing::Le(230)));

    RunFor(2);
    EXPECT_THAT(arrivals[Star], ElementsAre(FloatNear(1.4f, 0.08f), FloatNear(1.55f, 0.08f),
                                            FloatNear(1.7f, 0.08f)));
    EXPECT_LT(glm::distance(first.Position(), counter.Position()), 60);
    EXPECT_EQ(Plays(SfxKeys::sfx_013_collect_stars), 1);
    EXPECT_EQ(Plays(SfxKeys::sfx_017_receive), 3);

    flying.FlyCurrencyFrom(Star, 3, origin);
    RunFor(2);
    EXPECT_EQ(arrivals[Star].size(), 6u);
    // Six arrivals from three children show that the second flight used the first one's tokens
    // again.
    EXPECT_EQ(Tokens(Star).ChildCount(), 3);
}

TEST_F(FlyingCurrency, ASecondFlightTakesOverTheFirst) {
    flying.FlyCurrencyFrom(FishGold, 5, origin);
    // With 0.15 s between tokens, one gold token has left after 0.05 s. The wood flight then
    // replaces the other four, while the gold one in the air still lands.
    RunFor(0.05f);
    flying.FlyCurrencyFrom(Wood, 3, origin);
    RunFor(3);
    EXPECT_EQ(arrivals[FishGold].size(), 1u);
    EXPECT_EQ(arrivals[Wood].size(), 3u);
    EXPECT_EQ(Plays(SfxKeys::sfx_016_collect_bucks), 1);
    EXPECT_EQ(Plays(SfxKeys::sfx_017_receive), 0);
}

TEST_F(FlyingCurrency, NoTokenIsMadeWithoutAGeneratorATargetOrAnOrigin) {
    flying.FlyCurrency(Wood, 2);
    RunFor(1);
    // One message is logged for each of the two tokens asked for.
    EXPECT_EQ(stage.Logged("Not flying 3d generator suscribed for Wood"), 2);

    flying.targets[FishBuck] = {};
    flying.FlyCurrencyFrom(FishBuck, 2, origin);
    RunFor(1);

    SceneObject& tile = Place("Tile", anchors::bottom);
    flying.FlyCurrencyFrom(FishGold, 3, tile);
    // No frame runs between the launch and this call, yet one of the three tokens still lands.
    tile.Destroy();
    RunFor(2);
    EXPECT_EQ(stage.Logged("FlyCurrencyFrom without amount"), 2);
    EXPECT_EQ(Tokens(Wood).ChildCount() + Tokens(FishBuck).ChildCount(), 0);
    EXPECT_EQ(arrivals[FishGold].size(), 1u);

    // Gives Wood an origin of its own, so FlyCurrency, which names none, now has a place to start
    // from.
    origin.Add<FlyingGeneratorSuscriber>(flying, Wood);
    RunFor(0.1f);
    flying.FlyCurrency(Wood, 2);
    RunFor(2);
    EXPECT_EQ(arrivals[Wood].size(), 2u);
}

TEST_F(FlyingCurrency, ADuelsBarTakesThePearlsAndTheStars) {
    data.fishingGameStatus.SetValue(FishingGameStatus::Duel);
    flying.starTargets = {counter, duelCounter};
    // Takes the second entry of pearlTargets and starTargets when the status is Duel. The gold
    // target stays on the ordinary counter.
    flying.SetGoldtargetToDuelStatusBar();
    RunFor(0.1f);
    EXPECT_EQ(flying.targets[LegendaryPearl].Get(), &duelCounter);
    EXPECT_EQ(flying.targets[Star].Get(), &duelCounter);
    EXPECT_EQ(flying.targets[FishGold].Get(), &counter);
}

}  // namespace
}  // namespace brinvale
