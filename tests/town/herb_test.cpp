/*
 * Tests how Herb walks between the order board and the restaurant, shows a waiting reward and
 * takes taps. The fixture builds a small scene around one Herb, and the tests set fields of the
 * shared board, call Herb and run frames. They then read its position, the animator's state, the
 * visible icons and the number of collections asked for.
 */
#include <gmock/gmock.h>

#include "economy/currency/confirmation_text.h"
#include "economy/currency/token_delivery.h"
#include "economy/flying/flying_3d_manager.h"
#include "engine/animation/animator.h"
#include "engine/world/particle_effect.h"
#include "foundations/data/game_event.h"
#include "foundations/foundation_data.h"
#include "foundations/kit/kit.h"
#include "model/currencies/currencies_data.h"
#include "model/meta/order_board.h"
#include "support/stage.h"
#include "town/herb/herb.h"

namespace brinvale {
namespace {

// The restaurant stands at z 42, deeper than the board at 31, so the way there faces "back" and
// the way home "front".
constexpr Vector3 atTheBoard{-1, 0, 31};

struct HerbAtTheBoard : testing::Test {
    HerbAtTheBoard() {
        SceneObject& scene = stage.scene;
        SceneObject& body = scene.AddChild("HerbParent");
        body.SetPosition(atTheBoard);
        scene.AddChild("Board").SetPosition(atTheBoard);
        scene.AddChild("Restaurant").SetPosition({8, 0, 42});
        animator = &body.Add<Animator>();
        for (const char* state : {"idle", "front", "back"})
            animator->AddState({.name = state, .trigger = state});
        // The only state given a clip length and a successor: it lasts half a second and then
        // returns to "idle".
        animator->AddState(
            {.name = "clicked", .clip = {.length = 0.5f}, .trigger = "clicked", .next = "idle"});
        auto& flying = scene.AddChild("Flying").Add<Flying3dManager>({});
        auto& tokens = scene.AddChild("Tokens").Add<TokenDelivery>({currencies, flying});
        SceneObject& effects = ui::NewCanvas(scene, "Effects", foundation, theme::order::Effects);
        herb = &body.Add<Herb>({
            .body = body,
            .animator = *animator,
            .rewardNotification = scene.AddChild("Bubble"),
            .bucksIcon = scene.AddChild("Bucks"),
            .goldIcon = scene.AddChild("Gold"),
            .notificationTransform = scene.AddChild("From"),
            .restaurantPosition = *scene.FindDescendant("Restaurant"),
            .orderBoardPosition = *scene.FindDescendant("Board"),
            .dust = body.AddChild("dust").Add<ParticleEffect>({.rate = 10, .loop = true}),
            .herbArrivedToRestaurant = arrivedAtTheRestaurant,
            .herbArrivedToOrderBoard = arrivedAtTheBoard,
            .orderInfo = board,
            .tokens = tokens,
            .notices = BuildGeneralConfirmationText(effects),
            .orderCollect = [this] { ++collects; },
        });
        stage.RunFrame();
    }

    Vector3 Where() const { return herb->Object().Position(); }
    // The name must be in the scene, as the result of the search is used unchecked.
    bool Sees(std::string_view name) const { return stage.scene.FindDescendant(name)->IsActive(); }

    FoundationData foundation;
    // Tests change board after Herb is built and expect Herb to notice, so it works on this very
    // object. Data like this must stay declared before stage, to outlive the components.
    CurrenciesData currencies;
    SOOrderBoard board;
    GameEvent arrivedAtTheRestaurant;
    GameEvent arrivedAtTheBoard;
    // Counted by the orderCollect callback, which does nothing else. A test must call ClaimReward
    // itself to play the answer.
    int collects = 0;
    Stage stage;
    Animator* animator = nullptr;
    Herb* herb = nullptr;
};

TEST_F(HerbAtTheBoard, WalksToTheRestaurantAndBackWithADeliveryMadeWhileFishing) {
    board.reward_type = "gold";
    // The wish to walk alone does nothing: without can_collect the flag stays set for a later
    // check. The second check, with a reward waiting, uses it up.
    board.herbMustWalk = true;
    herb->CheckIfMustShowNotification();
    EXPECT_TRUE(board.herbMustWalk) << "nothing waits yet";
    EXPECT_FALSE(herb->Walking());

    board.can_collect = true;
    herb->CheckIfMustShowNotification();
    EXPECT_FALSE(board.herbMustWalk);
    stage.RunFrame();
    EXPECT_EQ(animator->CurrentState(), "back") << "away from the camera";
    EXPECT_FALSE(Sees("Bubble"));
    // One way takes 1 / speed seconds. The extra 0.1 may already carry Herb a little way back,
    // hence the tolerance of 0.5 here against 0.01 at the end.
    stage.RunFor(1 / Herb::speed + 0.1f);
    EXPECT_NEAR(Where().z, 42, 0.5f);
    EXPECT_TRUE(Sees("Bubble"));
    EXPECT_TRUE(Sees("Gold"));
    EXPECT_FALSE(Sees("Bucks"));
    EXPECT_EQ(animator->CurrentState(), "front");
    stage.RunFor(1 / Herb::speed + 0.1f);
    EXPECT_NEAR(Where().z, atTheBoard.z, 0.01f);
    EXPECT_EQ(animator->CurrentState(), "idle");
    // The walk only brings the reward home. It still waits to be collected.
    EXPECT_TRUE(herb->HasNotification());
}

TEST_F(HerbAtTheBoard, ATapCollectsOnceWhileTheRewardWaitsAndOtherwiseHops) {
    herb->HerbClicked();
    // One frame is far shorter than the clip of 0.5 seconds, so the hop is still playing.
    stage.RunFrame();
    EXPECT_EQ(animator->CurrentState(), "clicked");
    EXPECT_EQ(collects, 0);

    board.can_collect = true;
    board.reward_type = "bucks";
    herb->CheckIfMustShowNotification();
    herb->HerbClicked();
    // The first tap has already asked for the reward and no answer has come, so this one must not
    // ask again.
    herb->HerbClicked();
    EXPECT_EQ(collects, 1);
    herb->ClaimReward();
    EXPECT_FALSE(Sees("Bubble"));
    EXPECT_FALSE(herb->HasNotification());
}

// A reward of another kind flies nothing, so nothing lands to end the collection.
TEST_F(HerbAtTheBoard, ARewardOfAnotherKindLeavesTheCollectionOpen) {
    board.can_collect = true;
    board.reward_type = "pearls";
    herb->CheckIfMustShowNotification();
    herb->HerbClicked();
    herb->ClaimReward();
    board.reward_type = "bucks";
    herb->ShowNotification();
    // Were the first collection closed, this tap would raise the count to 2.
    herb->HerbClicked();
    EXPECT_EQ(collects, 1);
}

TEST_F(HerbAtTheBoard, AWalkAlongTheSameDepthFacesAway) {
    // Only x differs now, from -1 to 8, so there is still a way to walk but no change in depth to
    // choose the facing by. The tie must go to "back".
    stage.scene.FindDescendant("Restaurant")->SetPosition({8, 0, atTheBoard.z});
    board.can_collect = true;
    board.herbMustWalk = true;
    herb->CheckIfMustShowNotification();
    stage.RunFrame();
    EXPECT_EQ(animator->CurrentState(), "back");
}

}  // namespace
}  // namespace brinvale
