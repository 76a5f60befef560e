/*
 * Checks how a currency award moves through two balances: the instant one changes when the award
 * is made, the shown one when a token lands. Build wires the canvas, the flying manager, the
 * counter and the delivery together, and the tests then award or spend and step time. Both Award
 * and Spend take the new total, not a difference. The balances live outside the scene, so they can
 * still be read after it is replaced.
 */
#include <gmock/gmock.h>

#include "economy/currency/token_delivery.h"
#include "economy/flying/flying_view.h"
#include "foundations/foundation_data.h"
#include "foundations/kit/kit.h"
#include "model/currencies/currencies_data.h"
#include "support/sample_content.h"
#include "support/stage.h"

namespace brinvale {
namespace {

using enum Currencies;

/// A scene with its flying tokens and a delivery, as the shop has them.
class Delivery : public testing::Test {
protected:
    Delivery() {
        for (const Currencies currency : {FishBuck, ResearchCrystal, FishGold, Wood})
            stage.device.content.files[fmt::format("models/token_{}", WireName(currency))] =
                SampleGlb();
        stage.engine.scenes.Register("Empty", [](SceneObject&) {});
        // Runs once the members exist; origin and tokens stay null until this call sets them.
        Build(stage.scene);
    }

    void Build(SceneObject& scene) {
        SceneObject& canvas = ui::NewCanvas(scene, "Effects", foundation, theme::order::Effects);
        Flying3dManager& flying = BuildFlyingCurrency(canvas);
        SceneObject& counter =
            canvas.AddChild("Counter", Placement::At(anchors::topLeft, {90, 90}));
        origin = &canvas.AddChild("Origin", Placement::At(anchors::center, {90, 90}));
        for (const Currencies currency : {FishBuck, FishGold, Wood})
            flying.targets[currency] = counter;
        tokens = &canvas.Add<TokenDelivery>({balances, flying});
        tokens->onDelivered.Add(*tokens,
                                [this](Currencies currency) { delivered.push_back(currency); });
    }

    FoundationData foundation;
    // Declared before the stage and so destroyed after it, which keeps the balances alive for as
    // long as the delivery that refers to them.
    CurrenciesData balances;
    Stage stage;
    SceneObject* origin = nullptr;
    TokenDelivery* tokens = nullptr;
    std::vector<Currencies> delivered;
};

TEST_F(Delivery, AnAwardShowsOnTheCounterWhenItsFirstTokenLands) {
    balances.SetTotal(FishBuck, 10);
    // From a shown total of 10, the instant balance becomes 60 at once, not 70. At 0.5 s the
    // tokens are still flying and the counter keeps 10.
    tokens->Award(FishBuck, 60, *origin);
    EXPECT_EQ(balances.instantPlayerBucks.Value, 60u);
    stage.RunFor(0.5f);
    EXPECT_EQ(balances.playerBucks.Value, 10u);

    stage.RunFor(2);
    EXPECT_EQ(balances.playerBucks.Value, 60u);
    EXPECT_THAT(delivered, testing::ElementsAre(FishBuck));
}

TEST_F(Delivery, ASpendShowsAtOnceAndANegativeTotalChangesNothing) {
    // No frame is run: a spend sets both balances to 40 straight away. The totals of -1 and -5
    // then leave both at 40.
    tokens->Spend(FishGold, 40);
    EXPECT_EQ(balances.playerGold.Value, 40u);
    EXPECT_EQ(balances.instantPlayerGold.Value, 40u);
    tokens->Award(FishGold, -1, *origin);
    tokens->Spend(FishGold, -5);
    EXPECT_EQ(balances.instantPlayerGold.Value, 40u);
    EXPECT_EQ(balances.playerGold.Value, 40u);
}

TEST_F(Delivery, TokensStillInTheAirSettleWhenTheirSceneEnds) {
    balances.SetTotal(Wood, 5);
    balances.SetTotal(FishGold, 7);
    tokens->Award(Wood, 505, *origin);
    tokens->Award(FishGold, 507, *origin);
    stage.RunFor(0.3f);
    ASSERT_EQ(balances.playerWood.Value, 5u);

    // The load takes effect in the next frame and ends the scene that owns the delivery. From
    // there on the origin and tokens pointers must not be used, so the checks read the balances
    // and the list.
    stage.engine.scenes.Load("Empty");
    stage.RunFrame();
    EXPECT_EQ(balances.playerWood.Value, 505u);
    EXPECT_EQ(balances.playerGold.Value, 507u);
    EXPECT_EQ(balances.playerBucks.Value, 0u);
    // Settling at the end of a scene updates the shown totals without raising onDelivered.
    EXPECT_TRUE(delivered.empty());
}

}  // namespace
}  // namespace brinvale
