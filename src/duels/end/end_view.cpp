/*
 * Lays out the screen that ends a duel and binds it to its events. The scene objects come first,
 * from the heading down to the claim button, because the screen's Config holds references to them
 * and a reference must be bound when the Config is made. The component is then added to the
 * holder, while the container beneath it goes in as `screenContainer`. Last come the
 * subscriptions: the claim button, the duel's results, the fish catalogue and the player's fishing
 * attempt all call methods of that one component.
 */
#include "duels/end/end_view.h"

#include "duels/clips.h"
#include "duels/end/end_duel_screen.h"
#include "foundations/data/listen.h"
#include "foundations/foundation_data.h"
#include "foundations/kit/kit.h"
#include "model/duels/duels_data.h"
#include "model/worldmap/worldmap_data.h"

namespace brinvale {
namespace {

using enum DictionaryKeys;

// The parts of one duellist's half as they are built. The fields stand in another order than in
// `EndDuelScreen::Side`, so one cannot be passed for the other by position.
struct Side {
    Image& avatar;
    Text& name;
    Image& frame;
    Text& stars;
    SceneObject& shine;
    SceneObject& badge;
};

// Builds one duellist's column, portrait above, then name, then score. The heights fit the column:
// 260 + 70 + 200 and two gaps of 10 make 550 of its 560. Texts and pictures that depend on the
// result start blank, for the screen to fill.
Side AddSide(SceneObject& row, const std::string& name) {
    SceneObject& column =
        ui::Column(row, name, ui::Sized(420, 560), {.spacing = 10, .stretch = true});
    // The rays are added before the avatar so that they lie behind it. The negative inset lets
    // them reach 70 past the portrait on each side, so they are 400 high around a portrait of 260.
    SceneObject& portrait = column.AddChild("Portrait", ui::Sized(0, 260));
    SceneObject& shine =
        ui::Icon(portrait, "effects/rays", Placement::Fill(Insets::All(-70))).Object();
    shine.name = "Shine";
    ui::Spin(shine, 10);
    Image& avatar = ui::Icon(portrait, "", Placement::Fill());
    Text& label = ui::Label(column, "", theme::duels::result.OneLine(), ui::Sized(0, 70));
    SceneObject& plate = column.AddChild("Score", ui::Sized(0, 200));
    Image& frame = ui::Icon(plate, "", ui::Sized(200, 200));
    Text& stars = ui::Label(plate, "", theme::duels::finalStars, Placement::Fill());
    stars.Object().name = "Stars";
    // The badge has the frame's size and is added after the stars, since it has to lie over them.
    SceneObject& badge = ui::Icon(plate, "icons/legendary", ui::Sized(200, 200)).Object();
    badge.name = "LegendaryBadge";
    ui::Pulse(badge);
    // Filled by position. Avatar and frame share a type, and so do label and stars, so a swapped
    // pair would still compile and show the wrong thing.
    return {avatar, label, frame, stars, shine, badge};
}

/// Bits of colour around the title of a win.
void AddConfetti(SceneObject& place) {
    // The colours are taken in turn by `i % 4`, so a change in their number must change that
    // divisor too.
    static constexpr Color colours[] = {{0.96f, 0.7f, 0.0f, 1},
                                        {0.3f, 0.76f, 0.23f, 1},
                                        {0.18f, 0.61f, 0.86f, 1},
                                        {0.9f, 0.33f, 0.24f, 1}};
    // 5 and 14 share no factor, so `(i * 5) % 14` gives each of the 14 columns once, in a
    // scattered order. Bit 0 lands at x = -440, bit 1 in column 5 at about -102, and bit 3 in
    // column 1 at about -372. Another count needs a step that shares no factor with it, and a
    // divisor one less than the count.
    for (int i = 0; i < 14; ++i) {
        const float x = -440 + 880 * static_cast<float>((i * 5) % 14) / 13;
        // Even bits go above the centre and odd ones below, at a distance of 110, 170 or 230 by
        // turns: bit 0 is at 110, bit 1 at -170, bit 2 at 230. The band between stays free for the
        // title.
        const float y = (i % 2 == 0 ? 1.0f : -1.0f) * (110 + 60 * static_cast<float>(i % 3));
        Image& bit = ui::Icon(place, "effects/confetti",
                              Placement::Around(anchors::center, {46, 46}, {x, y}));
        bit.SetColor(colours[i % 4]);
        bit.Object().SetLocalRotation(FromEuler({0, 0, 25.0f * static_cast<float>(i)}));
    }
}

}  // namespace

// Returns a reference to the component, which the holder owns. The two callbacks are moved into
// its Config, so they are empty here afterwards.
EndDuelScreen& BuildEndDuelScreen(SceneObject& canvas, const DuelsNeeds& data,
                                  DuelsOperations& server, ResourcesLoader& resources,
                                  TokenDelivery& tokens, const DuelAttemptEvents& attempt,
                                  std::function<void()> reloadScene,
                                  std::function<void()> openReel) {
    SceneObject& holder = canvas.AddChild("EndDuelHolder", Placement::Fill());
    SceneObject& container = holder.AddChild("EndDuel", Placement::Fill());
    ui::Skin(container, {"ui/duel_backdrop", {}});
    // The five parts below are 150, 150, 560, 330 and 170 high; with four gaps of 30 they take
    // 1480. Count again when a part is added or grows.
    SceneObject& column = ui::Column(
        container, "Column",
        Placement::Fill({theme::margin, theme::statusBarHeight + 80, theme::margin, 120}),
        {.spacing = 30, .alignment = anchors::top, .stretch = true});
    // Rays, confetti and title share the heading, and the title is added last so that the other
    // two lie behind it. All three go to `duel_clips::Title`, whose animator becomes the screen's
    // `resultTitle`.
    SceneObject& heading = column.AddChild("Heading", ui::Sized(0, 150));
    SceneObject& burst =
        ui::Icon(heading, "effects/rays", Placement::Around(anchors::center, {700, 700})).Object();
    SceneObject& confetti =
        heading.AddChild("Confetti", Placement::Around(anchors::center, {1000, 420}));
    AddConfetti(confetti);
    Text& title = ui::Label(heading, "", theme::shout.OneLine(), Placement::Fill());
    title.Object().name = "DuelResult";
    Animator& titleClips = duel_clips::Title(title.Object(), confetti, burst);
    Text& description = ui::Label(column, "", theme::duels::result, ui::Sized(0, 150));
    description.Object().name = "DuelResultDescription";
    SceneObject& row = ui::Row(column, "Players", ui::Sized(0, 560), {.spacing = 40});
    const Side player = AddSide(row, "Player");
    ui::Icon(row, "icons/vs", ui::Sized(160, 160));
    const Side opponent = AddSide(row, "Opponent");

    duel_clips::Intro(row);
    SceneObject& prize = ui::Panel(column, "Prize", theme::panel, ui::Sized(0, 330));
    duel_clips::Intro(prize);
    SceneObject& prizeColumn = ui::Column(prize, "Column", Placement::Fill(Insets::All(30)),
                                          {.spacing = 10, .stretch = true});
    Text& caption = ui::Label(prizeColumn, "", theme::duels::prizeCaption, ui::Sized(0, 80));
    SceneObject& amountRow = ui::Row(prizeColumn, "Amount", ui::Sized(0, 170), {.spacing = 20});
    Image& icon = ui::Icon(amountRow, "", ui::Sized(160, 160));
    Text& amount = ui::Label(amountRow, "", theme::duels::prizeAmount, ui::Sized(360, 150));
    amount.Object().name = "PrizeAmount";
    SceneObject& foot = column.AddChild("Foot", ui::Sized(0, 170));
    const auto claim = ui::TextButton(foot, "Claim", theme::green,
                                      competition_claim_reward_claim_prize, ui::Sized(560, 170));

    // The designated names must keep the order in which Config declares them, or this does not
    // compile. The two sides are copied field by field because of their different order.
    auto& screen = holder.Add<EndDuelScreen>({
        .data = data,
        .server = server,
        .resources = resources,
        .tokens = tokens,
        .reloadScene = std::move(reloadScene),
        .mustOpenSpinRewardsMachine = std::move(openReel),
        .screenContainer = container,
        .title = title,
        .resultTitle = titleClips,
        .titleDescription = description,
        .player = {player.name, player.stars, player.avatar, player.frame, player.shine,
                   player.badge},
        .opponent = {opponent.name, opponent.stars, opponent.avatar, opponent.frame, opponent.shine,
                     opponent.badge},
        .prize = {prize, caption, amount, icon, claim},
    });
    claim.onClick.Add(screen, &EndDuelScreen::ClaimBtnClicked);
    // `data` is const, yet this binds a plain reference, so `DuelsNeeds` refers to the duels' data
    // and does not hold them. The copy in the Config therefore sees the same `DuelsData` that is
    // listened to here.
    DuelsData& duels = data.duels;
    Listen(duels.onDuelHasFinished, screen, &EndDuelScreen::MustOpenEndDuelScreen);
    // A prize that is collected and one that is spun for are answered by different events, and
    // both lead to the same handler.
    Listen(duels.onDuelRewardCollect, screen, &EndDuelScreen::ClaimRewardResponse);
    Listen(duels.onDuelRewardSpin, screen, &EndDuelScreen::ClaimRewardResponse);
    Listen(data.worldmap.onFishLabListResponseReceived, screen, &EndDuelScreen::FishLabResponse);
    // These two keep the screen informed of the player's cast: the first sets `playerIsFishing`,
    // the second reports the end of the attempt. `SpinRewardClaimHasFinished` is bound to no event
    // here; it can be reached through the returned screen.
    Listen(attempt.castStarted, screen, &EndDuelScreen::PlayerStartedFishing);
    Listen(attempt.attemptEnded, screen, &EndDuelScreen::PlayerFinishedFishing);
    return screen;
}

}  // namespace brinvale
