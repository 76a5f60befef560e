/*
 * Checks which tutorial prompts open, and in which scene, when requests compete or arrive during a
 * duel. StartScene replaces the manager while the stage and the status live on, so a waiting
 * request can reach the next manager through the stored preferences. Each open event adds its type
 * to a list that the tests compare.
 */
#include <gmock/gmock.h>

#include "economy/tutorials/minitutorials_manager.h"
#include "foundations/data/listen.h"
#include "support/stage.h"

namespace brinvale {
namespace {

using enum TutorialTypes;
using testing::ElementsAre;
using testing::IsEmpty;

class Minitutorials : public testing::Test {
protected:
    /// A new manager, as in the next scene.
    void StartScene() {
        // The handle is empty before the first scene, so there is nothing to destroy then.
        if (queue) queue->Object().Destroy();
        opened.clear();
        SceneObject& object = stage.scene.AddChild("Tutorials");
        queue = object.Add<MinitutorialsManager>(status);
        for (const TutorialTypes type : {Boosters, PlayerProfile, ChooseUsername, AskForAReview})
            Listen(queue->OpenEvent(type), object, [this, type] { opened.push_back(type); });
        stage.RunFrames(2);
    }

    FishingGameStatusVariable status;
    std::vector<TutorialTypes> opened;
    Handle<MinitutorialsManager> queue;
    Stage stage;
};

TEST_F(Minitutorials, RequestsThatMeetAnOpenPromptAreServedOneAScene) {
    StartScene();
    for (const TutorialTypes type : {ChooseUsername, AskForAReview, PlayerProfile})
        queue->OpenRequest(type);
    // Closing a prompt does not bring up a waiting one in the same scene, even after a second. A
    // fresh request does open at once.
    queue->Closed(ChooseUsername);
    stage.RunFor(1);
    EXPECT_THAT(opened, ElementsAre(ChooseUsername));
    queue->OpenRequest(Boosters);
    EXPECT_THAT(opened, ElementsAre(ChooseUsername, Boosters));

    StartScene();
    // AskForAReview was requested before PlayerProfile but is served after it, so the order of
    // requests does not decide.
    EXPECT_THAT(opened, ElementsAre(PlayerProfile));
    StartScene();
    EXPECT_THAT(opened, ElementsAre(AskForAReview));
    StartScene();
    EXPECT_THAT(opened, IsEmpty());
}

TEST_F(Minitutorials, ARequestInADuelWaitsForASceneOfNormalPlay) {
    status.SetValue(FishingGameStatus::Duel);
    StartScene();
    queue->OpenRequest(Boosters);
    // The request is stored as 1 instead of opening, which is how it outlives this scene's
    // manager.
    EXPECT_EQ(stage.device.preferences.GetInt("BoostersTutorial"), 1);
    StartScene();
    stage.RunFor(1);
    EXPECT_THAT(opened, IsEmpty());

    status.SetValue(FishingGameStatus::Normal);
    StartScene();
    // The two frames of StartScene are not enough for this prompt; it opens within the next 0.35
    // s.
    EXPECT_THAT(opened, IsEmpty());
    stage.RunFor(0.35f);
    EXPECT_THAT(opened, ElementsAre(Boosters));
}

}  // namespace
}  // namespace brinvale
