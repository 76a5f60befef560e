/*
 * Plays the game by random acts, to see whether they bring it to an error or a dead end. Act picks
 * a habit, which notes what it does and carries it out through the journey; PlayFor repeats that
 * for a length of play. GoBackToStart calms the network and taps its way home, failing the journey
 * if it cannot. All choices come from one seeded generator, so one draw more or fewer can change
 * every act after it. Network trouble outlasts the act that caused it, until a later Act or
 * GoBackToStart ends it.
 */
#include "driver/random_player.h"

#include "driver/angling.h"
#include "driver/journey.h"
#include "driver/shopping.h"
#include "driver/sight.h"
#include "engine/core/engine.h"
#include "engine/ui/input_field.h"
#include "engine/world/camera.h"
#include "model/game_data.h"
#include "support/reeling_player.h"

namespace brinvale {
namespace {

constexpr std::size_t recentSteps = 16;
/// Each is a touch or a wait of a second or so, and a fight is one. A duel that has just begun
/// takes a few minutes to end.
constexpr int triesToLeave = 400;

/// What a player taps to get out of wherever they are, the most cautious first.
constexpr const char* exits[] = {
    "SimpleDialog/No",
    "SimpleDialog/Yes",
    "ExplainerButton",
    "SkipTutorial",
    // The tutorial of newly explored buildings hides the way out of the town until it is tapped.
    "NewBuildingsTutorial",
    "SkipHint",
    "Skip",
    "CloseAdvert",
    "Close",
    "CancelSearch",
    "EndDuel/Claim",
    "SpinReel",
    "Reload",
    "FishingButton",
    "MainButton",
};

bool HearsTouches(const Component& component) {
    return component.IsActiveAndEnabled() && (dynamic_cast<const ClickHandler*>(&component) ||
                                              dynamic_cast<const DragHandler*>(&component) ||
                                              dynamic_cast<const PressHandler*>(&component));
}

// Walks depth first. An inactive or doomed object hides its whole branch, while one that is merely
// covered, or is no control, still has its children looked at.
void CollectTouchable(SceneObject& parent, std::vector<SceneObject*>& found) {
    for (SceneObject& child : parent.Children()) {
        if (!child.IsActive() || child.IsDoomed()) continue;
        const bool control =
            child.HasFrame() && std::ranges::any_of(child.Components(), [](const auto& component) {
                return HearsTouches(*component);
            });
        if (control && sight::WhyUntouchable(child).empty()) found.push_back(&child);
        CollectTouchable(child, found);
    }
}

// Plots out of view are gathered too; TapTheTown swipes towards those.
void CollectPlots(SceneObject& parent, std::vector<SceneObject*>& found) {
    for (SceneObject& child : parent.Children()) {
        if (!child.IsActive() || child.IsDoomed()) continue;
        if (child.name.starts_with("plot_")) found.push_back(&child);
        CollectPlots(child, found);
    }
}

double SecondsOf(const WallClock& clock) {
    return std::chrono::duration<double>(clock.UtcNow().time_since_epoch()).count();
}

}  // namespace

// The network's delay at this moment is what CalmNetwork goes back to, so a journey that wants
// another must set it before it makes the player.
RandomPlayer::RandomPlayer(Journey& journey, std::uint64_t seed)
    : journey(journey),
      random(seed),
      calmDelay(journey.network.delay),
      startedAt(SecondsOf(journey.device.wallClock)) {}

// The pointers are into the live scene, which a frame may change: look again for each act, and
// take what is needed of an object before running one.
std::vector<SceneObject*> RandomPlayer::Touchable(Journey& journey) {
    std::vector<SceneObject*> found;
    CollectTouchable(journey.GetEngine().scenes.Root(), found);
    return found;
}

// Time in the background does not count, and the last act is not cut short: one begun at 59.9 of
// 60 s may still wait for 20.
void RandomPlayer::PlayFor(double seconds) {
    const double end = Played() + seconds;
    while (Played() < end) Act();
}

void RandomPlayer::Watch(std::string place, std::function<bool()> seen) {
    unseen.emplace(std::move(place), std::move(seen));
}

// Each check is asked until it first holds; then the place moves to `visited` and its check is
// dropped. Checks run between acts, so a place that opens and closes within one act goes
// unnoticed.
void RandomPlayer::Look() {
    std::erase_if(unseen, [&](const auto& place) {
        if (!place.second()) return false;
        visited.insert(place.first);
        return true;
    });
}

void RandomPlayer::Act() {
    Look();
    // Looked at between acts, so trouble may last longer than was drawn for it. A negative time
    // means that none is due to end.
    if (networkBackAt >= 0 && SecondsOf(journey.device.wallClock) >= networkBackAt) CalmNetwork();

    // A dialog of the system's covers the game until it is answered.
    if (!journey.device.shell.dialogs.empty()) {
        // In all, 5% go to the background, 57% answer (0.95 x 0.6) and 38% wait.
        if (Chance(0.05)) return GoToBackground();
        return Chance(0.6) ? AnswerDialog() : Idle();
    }
    if (journey.Sees("ReelControl/Reel") && Chance(0.3)) return Fight();

    // How often each is done, in parts of a hundred.
    static constexpr std::pair<double, void (RandomPlayer::*)()> habits[] = {
        {44, &RandomPlayer::TapControl},    {7, &RandomPlayer::TapAnywhere},
        {6, &RandomPlayer::TapTheTown},     {3, &RandomPlayer::TypeIntoAField},
        {12, &RandomPlayer::Drag},          {5, &RandomPlayer::Hold},
        {3, &RandomPlayer::ScrollWheel},    {14, &RandomPlayer::Idle},
        {3, &RandomPlayer::GoToBackground}, {3, &RandomPlayer::DisturbNetwork},
    };
    // The shares are taken off the roll until it falls below zero: 48 less 44 leaves 4, and less 7
    // is negative, so TapAnywhere. They must add up to 100, or a high roll would do nothing.
    double roll = Between(0, 100);
    for (const auto& [share, habit] : habits) {
        if ((roll -= share) >= 0) continue;
        (this->*habit)();
        break;
    }
    // A moment to see what the touch did.
    Wait(Between(0.05, 0.7));
}

void RandomPlayer::TapControl() {
    const std::vector<SceneObject*> controls = Touchable(journey);
    if (controls.empty()) return TapAnywhere();
    SceneObject& control = *controls[random() % controls.size()];
    Note("tap " + control.Path());
    journey.TapAt(sight::CenterOf(control));
}

void RandomPlayer::TapAnywhere() {
    const Vector2 point = AnyPoint();
    Note(fmt::format("tap at {:.0f},{:.0f}", point.x, point.y));
    journey.TapAt(point);
}

void RandomPlayer::TapTheTown() {
    std::vector<SceneObject*> plots;
    CollectPlots(journey.GetEngine().scenes.Root(), plots);
    const Camera* camera = Camera::Main(journey.GetEngine());
    if (plots.empty() || !camera) return TapAnywhere();
    const SceneObject& plot = *plots[random() % plots.size()];
    // Mostly a building; now and then the ground beside one, which closes what is selected.
    Vector3 spot = plot.Position();
    if (Chance(0.2)) spot += Vector3(Between(-6, 6), 0, Between(-6, 6));
    const Vector2 point = camera->WorldToScreenPoint(spot);
    const Vector2 screen = journey.GetEngine().ScreenSize();
    if (Rect{{0, 0}, screen}.Contains(point)) {
        Note(fmt::format("tap the town by {} at {:.0f},{:.0f}", plot.name, point.x, point.y));
        return journey.TapAt(point);
    }
    // Out of sight: the town glides under the finger, so a swipe from the spot's side brings it
    // nearer.
    const Vector2 middle = screen / 2.0f;
    // The finger goes the opposite way, by 0.4 of the distance. On a screen 540 wide, a plot at x
    // 770 is 500 right of the middle at 270, so the finger ends at 70; one at 1270 would give -130
    // and is held at 0.
    const Vector2 to = glm::clamp(middle - (point - middle) * 0.4f, Vector2{0}, screen);
    Note(fmt::format("swipe the town towards {}", plot.name));
    journey.Press(middle);
    journey.DragTo(to, static_cast<float>(Between(0.1, 0.5)));
    journey.Release();
}

void RandomPlayer::TypeIntoAField() {
    std::vector<SceneObject*> fields = Touchable(journey);
    std::erase_if(fields, [](const SceneObject* control) { return !control->Find<InputField>(); });
    if (fields.empty()) return TapControl();
    SceneObject& field = *fields[random() % fields.size()];

    // What a player types: an address, the code that was mailed, a name, or anything at all.
    std::string code = "0000";
    if (!journey.mail.empty()) {
        const std::string& letter = journey.mail.back().text;
        const auto digits = std::ranges::find_if(letter, [](char c) { return std::isdigit(c); });
        // Four characters from the first digit on, or fewer where the letter ends: "Your code is
        // 4821." gives "4821". With no mail, or no digit in it, the zeros stand.
        if (digits != letter.end()) code = std::string(digits, std::min(digits + 4, letter.end()));
    }
    // All the texts are made whichever is chosen, so the generator moves on by the same number of
    // draws each time.
    const std::string texts[] = {
        fmt::format("angler{}@example.com", random() % 1000),
        code,
        fmt::format("Angler{}", random() % 100000),
        "not an address",
        "Ünïcödé 🎣 ñame",
        "",
        std::string(300, 'w'),
        "<b>bold</b> {0} %s \\",
    };
    const std::string& text = texts[random() % std::size(texts)];
    Note(fmt::format("type \"{}\" into {}", text.substr(0, 40), field.Path()));
    journey.TypeAt(sight::CenterOf(field), text, Chance(0.8));
}

void RandomPlayer::Drag() {
    const std::vector<SceneObject*> controls = Touchable(journey);
    const bool onControl = !controls.empty() && Chance(0.6);
    const SceneObject* control = onControl ? controls[random() % controls.size()] : nullptr;
    const Vector2 from = control ? sight::CenterOf(*control) : AnyPoint();
    // Mostly the swipes of a list, up and down or sideways.
    Vector2 to = AnyPoint();
    // One axis moves by up to 900 pixels and the other stays put. The end may lie outside the
    // screen, as it is not clamped here.
    if (Chance(0.7)) {
        to = from;
        (Chance(0.5) ? to.x : to.y) += static_cast<float>(Between(-900, 900));
    }
    const double seconds = Between(0.05, 1.2);
    Note(fmt::format("drag {} from {:.0f},{:.0f} to {:.0f},{:.0f} in {:.2f} s",
                     control ? control->Path() : "", from.x, from.y, to.x, to.y, seconds));
    journey.Press(from);
    journey.DragTo(to, static_cast<float>(seconds));
    if (Chance(0.3)) journey.RunFor(static_cast<float>(Between(0.1, 1)));
    journey.Release();
}

void RandomPlayer::Hold() {
    const std::vector<SceneObject*> controls = Touchable(journey);
    const Vector2 point =
        controls.empty() ? AnyPoint() : sight::CenterOf(*controls[random() % controls.size()]);
    const double seconds = Between(0.3, 4);
    const bool cancel = Chance(0.2);
    Note(fmt::format("hold at {:.0f},{:.0f} for {:.1f} s{}", point.x, point.y, seconds,
                     cancel ? " and lose the touch" : ""));
    journey.Press(point);
    journey.RunFor(static_cast<float>(seconds));
    if (!cancel) return journey.Release();
    // Cancel goes straight to the input, past the journey's own steps, so the frame that follows
    // it has to be run here.
    journey.GetEngine().input.Cancel();
    journey.RunFrame();
}

void RandomPlayer::ScrollWheel() {
    const Vector2 point = AnyPoint();
    const float notches = static_cast<float>(Between(-6, 6));
    Note(fmt::format("scroll {:.1f} at {:.0f},{:.0f}", notches, point.x, point.y));
    journey.GetEngine().input.Scroll(point, {0, notches});
    journey.RunFrame();
}

void RandomPlayer::Idle() {
    const double seconds = Chance(0.8) ? Between(0.1, 2) : Between(2, 20);
    Note(fmt::format("wait {:.1f} s", seconds));
    Wait(seconds);
}

void RandomPlayer::GoToBackground() {
    const double roll = Between(0, 1);
    const double seconds = roll < 0.7    ? Between(1, 30)
                           : roll < 0.95 ? Between(60, 900)
                                         : Between(3600, 8 * 3600);
    Note(fmt::format("put the game away for {:.0f} s", seconds));
    // Played takes this off again; without it a single night away would use up the whole of a
    // PlayFor.
    background += seconds;
    journey.Pause(seconds);
}

void RandomPlayer::Fight() {
    Note("fight");
    ReelingPlayer player(journey.GetEngine(), static_cast<float>(Between(0.15, 0.4)));
    // It may have come in at the fight's end, as the reel fades.
    const auto ended = [&] { return player.IsDone() || !journey.Sees("ReelControl/Reel"); };
    const double giveUpAt = SecondsOf(journey.device.wallClock) + 60;
    // The condition itself plays, one Act each time that it is asked. Giving up after 60 s comes
    // well before the limit of 120, so a fight in the balance does not fail the journey here.
    journey.WaitFor(
        "the end of the fight",
        [&] {
            player.Act();
            return ended() || SecondsOf(journey.device.wallClock) > giveUpAt;
        },
        120);
    if (player.IsDone()) return;
    // A fight held in the balance for a minute: let go, and the fish must get away.
    Note("let go of the reel");
    journey.Release();
    journey.WaitFor("the fish to get away", [&] { return !journey.Sees("ReelControl/Reel"); });
}

// Needs a dialog with at least one button; both callers look first whether there is a dialog.
void RandomPlayer::AnswerDialog() {
    auto& shell = journey.device.shell;
    const std::size_t button = random() % shell.dialogs.front().buttons.size();
    Note(fmt::format("answer \"{}\" with \"{}\"", shell.dialogs.front().title,
                     shell.dialogs.front().buttons[button].label));
    shell.Choose(button);
    journey.RunFrame();
}

// Troubles can overlap. A later one overwrites networkBackAt, and CalmNetwork ends them all
// together: a delay meant for 120 s goes after 10 if a stall of 10 s follows at once. A cut is
// over as it happens and leaves the time as it was.
void RandomPlayer::DisturbNetwork() {
    LocalNetwork& network = journey.network;
    const double now = SecondsOf(journey.device.wallClock);
    const int kind = static_cast<int>(random() % 4);
    if (kind == 0) {
        static constexpr double delays[] = {0.01, 0.3, 1, 3, 12};
        network.delay = delays[random() % std::size(delays)];
        networkBackAt = now + Between(5, 120);
        Note(fmt::format("delay replies by {} s", network.delay));
    } else if (kind == 1) {
        network.stalled = true;
        networkBackAt = now + Between(1, 40);
        Note("stall the network");
    } else if (kind == 2) {
        network.CutConnections();
        Note("cut the connections");
    } else {
        network.GoDown();
        networkBackAt = now + Between(1, 60);
        Note("take the network down");
    }
}

// Undoes each kind of trouble, whichever was on. Connections already broken stay broken; the
// client has to make new ones.
void RandomPlayer::CalmNetwork() {
    journey.network.GoUp();
    journey.network.stalled = false;
    journey.network.delay = calmDelay;
    networkBackAt = -1;
}

void RandomPlayer::Wait(double seconds) {
    journey.RunFor(static_cast<float>(seconds));
}

void RandomPlayer::GoBackToStart() {
    // A dead end must be the game's own, not one that lost or late replies cause.
    CalmNetwork();
    Note("go back to Start");
    // Searching for a duel, Start can still be tapped until an opponent is found.
    const auto atStart = [&] {
        return journey.device.shell.dialogs.empty() && journey.IsPlaying() &&
               journey.Data().foundation.fishingGameStatus.Value == FishingGameStatus::Normal &&
               journey.CanTap(startButton);
    };
    for (int tries = 0; tries < triesToLeave; ++tries) {
        Look();
        // A screen asked for just before may still open over it.
        if (atStart()) {
            journey.RunFor(1);
            if (atStart()) return;
        }
        // A step taken gets half a second to show; with nothing to tap, the game gets longer to
        // move on by itself. All 400 tries together wait at least 200 s.
        Wait(TryToLeave() ? 0.5 : 1);
    }
    std::string controls;
    for (const SceneObject* control : Touchable(journey)) controls += "\n    " + control->Path();
    journey.Fail(fmt::format("A dead end: no way back to Start in {} tries. It could touch:{}",
                             triesToLeave, controls.empty() ? " nothing" : controls));
}

// Ends with bait chosen and the picker closed, or fails the journey. Both branches reach the last
// taps with the picker open, which is why it is opened again once the shop is closed.
void RandomPlayer::StockUpOnBait() {
    const FishingData& fishing = journey.Data().fishing;
    if (fishing.playerSelectedBait.bait.amount > 0) return;
    journey.Tap("BaitButton");
    journey.WaitUntilGone("BaitSelection/Loading");
    const auto& baits = fishing.locationBaitList.baits;
    std::string bait;
    if (const auto left =
            std::ranges::find_if(baits, [](const Bait& each) { return each.amount > 0; });
        left != baits.end()) {
        bait = left->bait_name;
        Note("take up " + bait);
    } else {
        bait = "bait_location_" +
               std::string(WireName(journey.Data().startup.loadedLocation.playerLocation));
        Note("buy " + bait);
        journey.Tap("MoreBaits");
        journey.Tap(bait + "/BuyWithBucks");
        const auto bought = [&] { return journey.Sees("Shop/Confirmation"); };
        // Either the purchase is confirmed or the game offers to make up the price in gold.
        // Waiting for the first alone would time out on a player short of bucks.
        journey.WaitFor("the purchase", [&] { return bought() || journey.CanTap("FinishNow"); });
        if (!bought()) {
            // Short of bucks, the rest is paid in gold; short of that too, there is no fishing.
            journey.Tap("FinishNow");
            journey.WaitFor("the purchase", [&] {
                // Fails from within the condition, so that poverty is told as such rather than as
                // a wait in vain.
                if (journey.Sees("GoldStore")) journey.Fail("Out of bait, and too poor to buy any");
                return bought();
            });
        }
        CloseShop(journey);
        journey.Tap("BaitButton");
    }
    journey.Tap("BaitSelection/" + bait);
    journey.Tap("ConfirmBait");
    journey.WaitUntilGone("BaitSelection");
}

// Takes one step and reports whether there was one to take; GoBackToStart repeats it. The dialog
// comes first since it covers the game.
bool RandomPlayer::TryToLeave() {
    if (!journey.device.shell.dialogs.empty()) {
        AnswerDialog();
        return true;
    }
    if (journey.Sees("ReelControl/Reel")) {
        Fight();
        return true;
    }
    for (const char* exit : exits) {
        // Now, since what is there may soon go by itself.
        for (const SceneObject* object : sight::Named(journey.GetEngine(), exit)) {
            // One name can belong to several objects, so a covered "Close" is passed over for
            // another that can be touched.
            if (!sight::WhyUntouchable(*object).empty()) continue;
            Note("leave by " + object->Path());
            journey.TapAt(sight::CenterOf(*object));
            return true;
        }
    }
    return false;
}

double RandomPlayer::Played() const {
    return SecondsOf(journey.device.wallClock) - startedAt - background;
}

std::string RandomPlayer::Recent() const {
    std::string steps;
    for (const std::string& step : recent) steps += "\n    " + step;
    return steps;
}

Vector2 RandomPlayer::AnyPoint() {
    const Vector2 screen = journey.GetEngine().ScreenSize();
    return {static_cast<float>(Between(0, screen.x)), static_cast<float>(Between(0, screen.y))};
}

// Low is included, high is not. The standard leaves the distribution's method to each library, so
// a seed may play out differently with another one.
double RandomPlayer::Between(double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random);
}

bool RandomPlayer::Chance(double probability) {
    return Between(0, 1) < probability;
}

// The habits that touch the screen note first, so a step that throws is already the last one
// listed. Each call adds one step, so dropping one is enough to keep to the limit.
void RandomPlayer::Note(std::string what) {
    recent.push_back(fmt::format("{:7.1f} s: {}", Played(), what));
    if (recent.size() > LinesInFailure(recentSteps)) recent.pop_front();
}

}  // namespace brinvale
