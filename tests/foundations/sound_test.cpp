/*
 * Runs the sound components against a fake audio device and checks which clips it was told to
 * play, at what gain, and whether they were stopped. The fixture loads AppManager, which builds
 * the player, and then Playable, whose scene the tests add their own components to. Sounds go out
 * through the player or a component, time is moved by hand with RunFor, and the device's list of
 * plays is read afterwards. Because clips last one second, the waits in the tests decide which
 * sounds have already ended.
 */
#include "engine/audio/audio_source.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "foundations/sound/audio_source_control.h"
#include "foundations/sound/audiosource_manager.h"
#include "foundations/sound/random_sound_player.h"
#include "foundations/sound/rod_sounds.h"
#include "foundations/sound/sound_player.h"
#include "foundations/sound/sound_triggers.h"
#include "support/stage.h"
#include "support/wav.h"

#include <gmock/gmock.h>

namespace brinvale {
namespace {

using enum SfxKeys;

/// The real sound object, with every clip one second long.
class Sound : public testing::Test {
protected:
    Sound() {
        // The clip files have to exist before the scenes are built, since the music and ambience
        // are expected to be playing by the end of this constructor.
        for (const auto name : NamesOf<SfxKeys>()) AddClip(name);
        AddClip("music");
        AddClip("ambience");
        stage.engine.scenes.Register("AppManager", BuildSoundPlayer);
        // Runs at every load of Playable, so the handle follows the newest scene after a reload.
        stage.engine.scenes.Register("Playable", [this](SceneObject& built) { scene = built; });
        Load("AppManager");
        Load("Playable");
        stage.RunFor(0.2f);
    }

    void AddClip(std::string_view name) {
        stage.device.content.files[fmt::format("sounds/{}", name)] = SilentWav(1);
    }
    void Load(std::string_view name) {
        stage.engine.scenes.Load(name);
        stage.RunFrame();
    }
    std::vector<FakeAudio::Played> Plays(std::string_view name) const {
        // Works on a copy, so a result is a snapshot: a later change of gain or stop shows only
        // after calling Plays again. Names are matched by their ending because the device reports
        // them with the "sounds/" prefix.
        auto plays = stage.device.audio.played;
        std::erase_if(plays, [&](const auto& play) { return !play.name.ends_with(name); });
        return plays;
    }
    std::vector<FakeAudio::Played> Plays(SfxKeys key) const { return Plays(NameOf(key)); }
    // Dereferences the instance unchecked, which relies on the constructor having loaded
    // AppManager.
    static SoundManager& Player() { return *SoundManager::Instance; }

    // Members are destroyed in reverse order, so these variables outlive the stage and the
    // components in it that were given them.
    UintVariable gold{100};
    StringVariable activeScene;
    Handle<SceneObject> scene;
    Stage stage;
};

TEST_F(Sound, OneShotsAddASourceOnlyWhileTheOthersAreBusy) {
    // A reference, so size() below counts the components of the moment and not those at the start.
    const auto& components = Player().Object().Components();
    const std::size_t before = components.size();
    for (int round = 0; round < 2; ++round) {
        PlaySfx(sfx_053_chat);
        PlaySfx(sfx_053_chat);
        // The second overlapping sound needs one more source. After 1.1 s both one-second clips
        // are over, so the next round reuses the two and the count stays the same.
        EXPECT_EQ(components.size(), before + 1);
        stage.RunFor(1.1f);
    }
    EXPECT_EQ(Plays(sfx_053_chat).size(), 4u);
}

TEST_F(Sound, PlainLoopSharesTheFirstSourceOfItsVolume) {
    PlaySfx(sfx_053_chat);
    Player().PlaySoundLooped(sfx_052_countdown);
    // The chat still occupies the shared source, so the loop does not start, and stopping the loop
    // stops the chat instead.
    EXPECT_TRUE(Plays(sfx_052_countdown).empty());

    Player().StopSoundLooped(sfx_052_countdown);
    EXPECT_TRUE(Plays(sfx_053_chat).at(0).stopped);
    Player().PlaySoundLooped(sfx_052_countdown);
    EXPECT_TRUE(Plays(sfx_052_countdown).at(0).loop);
}

TEST_F(Sound, EveryGapLoopKeepsItsPeriodAndCanBeStopped) {
    Player().PlaySoundLooped(sfx_052_countdown, 0.2f);
    // A second request for the same clip must not add a second loop, or the count of 2 below would
    // be 4.
    Player().PlaySoundLooped(sfx_052_countdown, 0.2f);
    Player().PlaySoundLooped(sfx_019_line_tension, 0.2f);
    // The gap shortens the period: 1 - 0.2 = 0.8 s, which puts the plays at 0.8, 1.6 and 2.4 s.
    // Nothing is heard by 0.75 s, two plays by 1.75 s, and the loop that goes on has its third by
    // 2.55 s.
    stage.RunFor(0.75f);
    EXPECT_TRUE(Plays(sfx_052_countdown).empty());
    stage.RunFor(1);
    EXPECT_EQ(Plays(sfx_052_countdown).size(), 2u);

    Player().StopSoundLooped(sfx_052_countdown);
    stage.RunFor(0.8f);
    EXPECT_EQ(Plays(sfx_052_countdown).size(), 2u);
    EXPECT_EQ(Plays(sfx_019_line_tension).size(), 3u);
}

TEST_F(Sound, PopUpsDuckTheAmbienceAndTheSwitchesMute) {
    const float open = Plays("ambience").at(0).gain;
    Player().OnPopUpOpened();
    stage.RunFor(0.25f);
    // A gain is 10^(dB/20), so -5 dB gives 0.562. Half the depth after 0.25 s means the fade is
    // linear in decibels and takes half a second; the tolerance is wide because the fade is still
    // moving.
    EXPECT_NEAR(Plays("ambience")[0].gain / open, 0.562f, 0.02f);  // -5 dB
    stage.RunFor(0.5f);
    EXPECT_NEAR(Plays("ambience")[0].gain / open, 0.3162f, 1e-4f);  // -10 dB

    Player().ToggleSfxVolume(false);
    // The fade back runs while the effects are muted, and must not make the ambience audible
    // again.
    Player().OnPopUpClosed();
    stage.RunFor(0.6f);
    PlaySfx(sfx_053_chat);
    EXPECT_EQ(Plays("ambience")[0].gain, 0);
    EXPECT_EQ(Plays(sfx_053_chat).at(0).gain, 0);
    EXPECT_GT(Plays("music").at(0).gain, 0);

    Player().ToggleSfxVolume(true);
    Player().ToggleMusicVolume(false);
    stage.RunFrame();
    // The ambience belongs to the effects switch, so it is back at full gain while the music is
    // muted.
    EXPECT_EQ(Plays("ambience")[0].gain, open);
    EXPECT_EQ(Plays("music")[0].gain, 0);
}

TEST_F(Sound, ARestartKeepsThePlayerAndItsMusic) {
    const SoundManager* first = &Player();
    Load("AppManager");
    Load("Playable");
    stage.RunFor(0.2f);
    EXPECT_EQ(&Player(), first);
    // A single play that was never stopped shows that the music went on through the reload instead
    // of starting again.
    ASSERT_EQ(Plays("music").size(), 1u);
    EXPECT_FALSE(Plays("music")[0].stopped);
}

TEST_F(Sound, ThrowLoopEndsAfterTheLandingOrWithItsScene) {
    auto& rod = scene->AddChild("Rod").Add<RodSounds>({Vector3(0, 0.5f, 0)});
    rod.OnRodThrow();
    stage.RunFor(1.1f);
    rod.OnRodFloaterLandedOnWater();
    // The loop outlasts the landing a little: it still runs after 0.12 s and has ended by 0.18 s,
    // while the splash is already playing.
    stage.RunFor(0.12f);
    EXPECT_FALSE(Plays(sfx_005_02_throw_in_loop).at(0).stopped);
    stage.RunFor(0.06f);
    EXPECT_TRUE(Plays(sfx_005_02_throw_in_loop)[0].stopped);
    EXPECT_FALSE(Plays(sfx_006_float_hit_water).at(0).stopped);

    rod.OnRodThrow();
    // The scene goes before the second throw has reached its loop, so the pending start must go
    // with it and the count stays at 1.
    Load("Playable");
    stage.RunFor(3);
    EXPECT_EQ(Plays(sfx_005_02_throw_in_loop).size(), 1u);
}

TEST_F(Sound, OnlyADropOutsideTheFirstSceneSoundsLikeSpending) {
    auto& sounds =
        scene->Add<SpendingCurrenciesSounds>({.playerGold = gold, .activeScene = activeScene});
    // Returns the number of spending sounds so far, not those of this change alone.
    const auto change = [&](const char* sceneName, std::uint32_t value) {
        activeScene.Value = sceneName;
        gold.Value = value;
        sounds.OnGoldValueChanged();
        return Plays(sfx_022_spend_gold).size();
    };
    EXPECT_EQ(change("AppManager", 10), 0u);
    // The drop to 10 in the first scene was not remembered. Had it been, 40 would count as a rise
    // and stay silent.
    EXPECT_EQ(change("FishingMode", 40), 1u) << "100 is still the value last seen";
    EXPECT_EQ(change("FishingMode", 100), 1u);
}

TEST_F(Sound, OwnSourceFollowsTheEffectsSwitchAndRestartsAfterDeactivation) {
    SceneObject& reel = scene->AddChild("Reel");
    auto& control = reel.Add<AudioSourceControl>();
    control.SetSoundItem(sfx_008_reel_in);
    control.PlayNormalLoop();
    EXPECT_GT(Plays(sfx_008_reel_in).at(0).gain, 0);
    Player().ToggleSfxVolume(false);
    stage.RunFrame();
    EXPECT_EQ(Plays(sfx_008_reel_in)[0].gain, 0);

    control.PlayLoopWithGap(0);
    // Deactivation ends the gap loop for good, so it has to be asked for again. Two requests still
    // make one loop: with no gap it plays once within 1.1 s, the second play in all.
    reel.SetActive(false);
    EXPECT_TRUE(Plays(sfx_008_reel_in)[0].stopped);
    reel.SetActive(true);
    control.PlayLoopWithGap(0);
    control.PlayLoopWithGap(0);
    stage.RunFor(1.1f);
    EXPECT_EQ(Plays(sfx_008_reel_in).size(), 2u);
}

TEST_F(Sound, AButtonSoundsAlsoWhenThePressIsDraggedOffIt) {
    SceneObject& canvas = scene->AddChild("Canvas");
    canvas.Add<Canvas>();
    SceneObject& button = canvas.AddChild("Button", Placement::At({0.5f, 0.5f}, {200, 200}));
    button.Add<TouchArea>();
    button.Add<NormalButtonSound>(sfx_028_bait_select);
    stage.RunFrame();

    stage.engine.input.Press(stage.engine.ScreenSize() / 2.0f);
    stage.RunFrame();
    EXPECT_TRUE(Plays(sfx_028_bait_select).empty());
    stage.engine.input.Release({0, 0});
    stage.RunFrame();
    EXPECT_EQ(Plays(sfx_028_bait_select).size(), 1u);
}

TEST_F(Sound, RandomPlayerNeverRepeatsAClip) {
    const auto clip = [&](const char* name) {
        AddClip(name);
        return LoadAudioClip(stage.engine.resources, fmt::format("sounds/{}", name));
    };
    auto& source = scene->Add<AudioSource>();
    scene->Add<RandomSoundPlayer>({.source = source,
                                   .clips = {clip("gull"), nullptr, clip("frog")},
                                   .minWaitingTime = 1,
                                   .maxWaitingTime = 1});
    // One second of waiting and one of clip put the plays at about 1, 3 and 5 s, so three fit. The
    // null entry is never played, which leaves two clips that can only alternate.
    stage.RunFor(6.5f);
    std::vector<std::string> names;
    for (const auto& play : stage.device.audio.played) {
        // Leaves out the music and the ambience, which loop.
        if (!play.loop) names.push_back(play.name);
    }
    EXPECT_THAT(names, testing::ElementsAre("sounds/frog", "sounds/gull", "sounds/frog"));
}

TEST(SoundWithoutData, DoesNothingHarmful) {
    Stage stage;
    // This stage has neither the player nor clip files, so each call must end quietly without a
    // play or an error.
    PlaySfx(sfx_053_chat);
    stage.scene.Add<RandomSoundPlayer>({.source = stage.scene.Add<AudioSource>()});
    auto& sources =
        stage.scene.Add<AudiosourceManager>({stage.scene.Add<AudioMixer>().AddGroup("")});
    sources.PlaySound(sfx_053_chat);
    sources.PlaySoundLooped(sfx_053_chat);
    sources.PlaySoundLooped(sfx_053_chat, 0.03f);
    stage.RunFor(1);
    sources.StopLoopedSound(sfx_053_chat);

    // Thirty bytes end inside the usual 44-byte WAV header, so loading has to give an empty clip.
    stage.device.content.files["cut"] = SilentWav(1).substr(0, 30);
    EXPECT_FALSE(LoadAudioClip(stage.engine.resources, "cut"));
    EXPECT_THAT(stage.errors, testing::IsEmpty());
    EXPECT_TRUE(stage.device.audio.played.empty());
}

}  // namespace
}  // namespace brinvale
