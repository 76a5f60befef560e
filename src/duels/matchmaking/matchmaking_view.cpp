/*
 * Builds the matchmaking screen's objects, gives them their components and connects these to the
 * buttons and data events. The helpers each make one part and return references to what the logic
 * must fill or move; BuildMatchmaking calls them, wraps the parts in MatchmakingPanels and hands
 * those to the components. Button clicks go to the component in charge of the step, while the
 * screen itself moves on through data events and the end of the roulette. The places of the panels
 * in each state are worked out in the tables at the top.
 */
#include "duels/matchmaking/matchmaking_view.h"

#include "duels/clips.h"
#include "duels/matchmaking/location_roulette.h"
#include "duels/matchmaking/matchmaking_bait_purchase.h"
#include "duels/matchmaking/matchmaking_fish_choice.h"
#include "duels/matchmaking/matchmaking_location.h"
#include "duels/matchmaking/matchmaking_screen.h"
#include "duels/matchmaking/matchmaking_search.h"
#include "duels/matchmaking/matchmaking_timer.h"
#include "economy/currency/confirmation_text.h"
#include "engine/ui/canvas_group.h"
#include "foundations/data/listen.h"
#include "foundations/foundation_data.h"
#include "foundations/kit/kit.h"
#include "model/duels/duels_data.h"
#include "model/shop/shop_data.h"
#include "model/startup/startup_data.h"
#include "model/worldmap/worldmap_data.h"
#include "startup/content/resources_loader.h"

namespace brinvale {
namespace {

using enum DictionaryKeys;

namespace style = theme::matchmaking;

/// A location's picture in the roulette's window.
constexpr Vector2 frameSize{588, 308};

// The panels' heights are used twice, to size the panels and to work out the places below them, so
// a change here moves whatever stands underneath. Each must fit the rows its panel is built from.
constexpr float locationHeight = 470;
constexpr float fishesHeight = 560;
constexpr float baitsHeight = 400;
constexpr float countdownHeight = 90;
/// Between two panels, where a separator line stands.
constexpr float gap = 50;

using Places = MatchmakingPanel::Places;
// Marks a state in which a panel has no place. The tables below hold one entry for each
// MatchMakingState, in the order of the enum, so a state added or moved there needs the same
// change in every table.
constexpr std::nullopt_t none = std::nullopt;

/// Where each state puts the tops of the panels and lines, below the top of the stage: the
/// cards lower while searching; the location under them, the fish choice under it; then the
/// chosen fish in the location's place, with the baits below.
constexpr float belowCards = style::card.y + gap;
// With c for belowCards, the location ends at c + 470 and the next panel starts at c + 520.
constexpr float belowLocation = belowCards + locationHeight + gap;
// In the same way, the baits start at c + 560 + 50 = c + 610 once the fishes have taken the
// location's place.
constexpr float belowFishes = belowCards + fishesHeight + gap;
constexpr float searchingCards = 200;
const Places cardsPlaces{searchingCards, 0, 0, 0, 0};
// It has no place from BuyBait on, where the screen fades the location out instead of moving it.
const Places locationPlaces{none, belowCards, belowCards, none, none};
const Places fishesPlaces{none, none, belowLocation, belowCards, belowCards};
const Places baitsPlaces{none, none, none, belowFishes, belowFishes};
// The countdown stands 20 under the lowest panel: at c + 520 + 560 + 20 = c + 1100 for the fish
// choice, and at c + 610 + 400 + 20 = c + 1030 with the baits.
const Places countdownPlaces{none, none, belowLocation + fishesHeight + 20,
                             belowFishes + baitsHeight + 20, belowFishes + baitsHeight + 20};
// Half a gap back from the next panel's top puts the line in the middle of the gap, 25 below the
// cards. While searching it is 200 lower, as the cards are.
const Places topLinePlaces{searchingCards + belowCards - gap / 2, belowCards - gap / 2,
                           belowCards - gap / 2, belowCards - gap / 2, belowCards - gap / 2};
// None while searching, when there is one panel and nothing to separate, so the line is faded out.
// Later it stands at c + 495, then at c + 585.
const Places bottomLinePlaces{none, belowLocation - gap / 2, belowLocation - gap / 2,
                              belowFishes - gap / 2, belowFishes - gap / 2};

// Takes the group that is already there, so that an element keeps a single one. The pop-up relies
// on this: its panel fades the same group that the screen sets back to full alpha on opening.
CanvasGroup& GroupOf(SceneObject& element) {
    CanvasGroup* group = element.Find<CanvasGroup>();
    return group ? *group : element.Add<CanvasGroup>();
}

// An element given empty places has no position of its own in any state, and its panel brings it
// back to where it was made.
MatchmakingPanel& Moving(SceneObject& element, const Places& places, bool line = false) {
    return element.Add<MatchmakingPanel>({places, GroupOf(element), line});
}

MatchmakingPanel& AddLine(SceneObject& stage, const std::string& name, const Places& places) {
    SceneObject& line =
        ui::Panel(stage, name, theme::fill, Placement::Top(6, {120, 0, 120, 0}), Color{1, 1, 1, 1});
    // Starts invisible, as a line fades in when it reaches its place, and lets touches through to
    // what lies behind.
    GroupOf(line).SetAlpha(0);
    GroupOf(line).SetBlocksTouches(false);
    return Moving(line, places, true);
}

// The object is the column of data inside the card and not the card itself, so the opponent's data
// can be hidden while the card stays in view.
struct Card {
    SceneObject& object;
    Text& name;
    Text& stars;
    Image& avatar;
};

SceneObject& AddCard(SceneObject& parent, const std::string& name) {
    return ui::Panel(parent, name, theme::rounded, ui::Sized(style::card.x, style::card.y),
                     style::glass);
}

/// A duellist's avatar, name and stars on a card.
Card AddCardData(SceneObject& card, const std::string& name) {
    SceneObject& column = ui::Column(card, name, Placement::Fill(style::cardPadding),
                                     {.spacing = 8, .stretch = true});
    // The picture and both texts are made empty; MatchmakingSearch fills them when it shows the
    // card.
    Image& avatar = ui::Icon(column, "", ui::Sized(0, style::avatar));
    Text& label = ui::Label(column, "", style::name, ui::Sized(0, 64));
    Text& stars = ui::Label(column, "", style::stars, ui::Sized(0, 56));
    return {column, label, stars, avatar};
}

MatchmakingCards AddCards(SceneObject& stage) {
    SceneObject& row = ui::Row(stage, "Cards", Placement::Top(style::card.y), {.spacing = 30});
    const Card player = AddCardData(AddCard(row, "PlayerCard"), "Data");
    ui::Icon(row, "icons/vs", ui::Sized(200, 200));
    SceneObject& opponent = AddCard(row, "OpponentCard");
    // This column and the opponent's data lie in the same card, and the search shows one or the
    // other.
    SceneObject& searching = ui::Column(opponent, "Searching", Placement::Fill(style::cardPadding));
    ui::LoadingIcon(searching, 150);
    ui::Label(searching, matchmaking_searching_opponent, style::searching, ui::Sized(0, 120));
    const Card data = AddCardData(opponent, "Opponent");
    // Both cards' data come from the same helper, so the opponent's name label gets a name of its
    // own to tell it from the player's.
    data.name.Object().name = "OpponentName";
    const auto profile = ui::RoundButton(opponent, "OpponentProfile", theme::blue, "icons/info",
                                         Placement::At(anchors::topRight, {110, 110}, {-10, -10}));
    // Hidden until the opponent's card is shown.
    profile.object.SetActive(false);
    // The values follow the field order of MatchmakingCards. Several neighbours have the same
    // type, so two of them swapped would still compile and put the opponent's text on the player's
    // card.
    return {row,       player.name, player.stars, player.avatar,  searching,      data.object,
            data.name, data.stars,  data.avatar,  profile.object, profile.onClick};
}

MatchmakingLocationPanel AddLocation(SceneObject& stage, const DuelsNeeds& data,
                                     ResourcesLoader& resources,
                                     std::function<void()> onRouletteEnded) {
    // Of the 470, the frame takes the upper 340 and the texts the lower 120, which leaves 10
    // between them.
    SceneObject& panel = stage.AddChild("DuelLocation", Placement::Top(locationHeight));
    // The offset of 170 is half the frame's height, so the frame's upper edge meets the panel's.
    SceneObject& frame =
        ui::Panel(panel, "Frame", theme::rounded,
                  Placement::Around(anchors::top, {620, 340}, {0, -170}), style::glass);
    // Insets of 16 leave 620 - 32 = 588 by 340 - 32 = 308, exactly one picture of frameSize. A
    // change to the frame, the insets or the picture needs the others to follow. The mask then
    // hides the pictures outside the window.
    SceneObject& window = frame.AddChild("Window", Placement::Fill(Insets::All(16)));
    window.Add<Mask>();
    const auto item = [&window](int index) {
        SceneObject& object =
            window.AddChild("Frame" + std::to_string(index), ui::Sized(frameSize.x, frameSize.y));
        Image& picture = ui::Icon(object, "", Placement::Fill());
        SceneObject& lock = ui::Icon(object, "icons/lock", ui::Sized(120, 120)).Object();
        return MatchmakingLocationItem{object, picture, lock};
    };
    // Added after the window, so that the rim is drawn over the moving pictures.
    ui::Skin(frame.AddChild("Rim", Placement::Fill()), {"ui/roulette_frame", {48, 48, 48, 48}});
    // The roulette gets three frames and the height of one. The function that loads a preview
    // holds the resources by reference, so they must outlive the roulette.
    auto& roulette = panel.Add<MatchmakingLocationSelector>({
        .locationsList = data.worldmap.locationsListScriptable,
        .showLocation =
            [&resources](Image& image, const std::string& location) {
                image.SetSprite(resources.GetLocationPreview("LocationPreview/" + location));
            },
        .initialLocations = {item(0), item(1), item(2)},
        .frameHeight = frameSize.y,
        .onMatchmakingSelectLocationAnimationEnded = std::move(onRouletteEnded),
    });
    SceneObject& texts = panel.AddChild("Texts", Placement::Bottom(120));
    // The "defining" text and the info column share this strip. The info's two rows take 66 + 50 =
    // 116 of its 120.
    Text& defining = ui::Label(texts, matchmaking_defining_location, style::onSea);
    SceneObject& info =
        ui::Column(texts, "Info", Placement::Fill(), {.spacing = 0, .stretch = true});
    Text& title = ui::Label(info, "", style::locationTitle, ui::Sized(0, 66));
    title.Object().name = "LocationTitle";
    Text& country = ui::Label(info, "", style::country, ui::Sized(0, 50));
    return {panel, defining, info, title, country, roulette};
}

/// The two options stand either side of the middle, and the opponent's choice takes the second's
/// place. Not a row, so that neither moves as the other leaves.
constexpr Vector2 optionSize{360, 420};
// Half of an option's width plus the space between: (360 + 30) / 2 = 195. The centres stand at
// -195 and 195, so the inner edges are at -15 and 15.
constexpr float optionOffset = (optionSize.x + 30) / 2;

MatchmakingFishOption AddFishOption(SceneObject& row, const std::string& name, float offset,
                                    const DuelFishMaker& liveFish) {
    SceneObject& card =
        row.AddChild(name, Placement::Around(anchors::center, optionSize, {offset, 0}));
    Image& background = ui::Skin(card, theme::card);
    const auto press = ui::Pressable(card);
    SceneObject& column =
        ui::Column(card, "Data", Placement::Fill(Insets::All(24)), {.spacing = 4, .stretch = true});
    // Fixed heights that fit either phase's four rows, so that a name on two lines shrinks none.
    const auto fixed = [](Text& text, float height) -> Text& {
        // The layout element holds the row to this height whatever its text needs.
        text.Object().Add<LayoutElement>({.height = height});
        return text;
    };
    SceneObject& place = column.AddChild("Fish", ui::Sized(0, 150));
    Text& title = fixed(ui::Label(column, "", style::fishName, ui::Sized(0, 100)), 100);
    Text& level = fixed(ui::Label(column, "", style::level, ui::Sized(0, 46)), 46);
    SceneObject& owned = ui::Row(column, "Owned", ui::Sized(0, style::baitRow), {.spacing = 8});
    Image& baitIcon =
        ui::Icon(owned, "icons/bait", ui::Sized(style::baitIcon.x, style::baitIcon.y));
    Text& amount = ui::Label(owned, "", style::ownBaitCount,
                             ui::Sized(style::baitCount.x, style::baitCount.y));
    Text& choice =
        fixed(ui::Label(column, matchmaking_your_choice, style::yourChoice, ui::Sized(0, 50)), 50);
    // The option gets no place in any state; its panel's way back is to the offset it was made
    // with. The live fish is made here, inside the place kept for it in the column.
    return {press, Moving(card, {}), background, liveFish(place), baitIcon, title,
            level, amount,           choice};
}

// The heading, the options and the note fill the panel exactly: 70 + 420 + 50, with two spaces of
// 10, make fishesHeight's 560. A row added or made taller needs that height raised, and the places
// below follow from it.
MatchmakingFishesPanel AddFishes(SceneObject& stage, const DuelFishMaker& liveFish) {
    SceneObject& panel = ui::Column(stage, "DuelFishes", Placement::Top(fishesHeight),
                                    {.spacing = 10, .stretch = true});
    Text& heading = ui::Label(panel, "", style::heading, ui::Sized(0, 70));
    SceneObject& row = panel.AddChild("Options", ui::Sized(0, optionSize.y));
    const MatchmakingFishOption first = AddFishOption(row, "FishOption0", -optionOffset, liveFish);
    const MatchmakingFishOption second = AddFishOption(row, "FishOption1", optionOffset, liveFish);
    // Centred on the second option but 320 wide against its 360, so the option hides it with 20 to
    // spare on either side.
    SceneObject& opponent = ui::Panel(
        row, "OpponentsChoice", theme::rounded,
        Placement::Around(anchors::center, {320, optionSize.y}, {optionOffset, 0}), style::glass);
    // Under the options, so that the second uncovers it as it fades or glides away.
    opponent.SetSiblingIndex(0);
    SceneObject& side = ui::Column(opponent, "Side", Placement::Fill(style::cardPadding));
    Text& choiceText = ui::Label(side, "", style::opponentsChoice, ui::Sized(0, 100));
    // The loading icon and the bait column are both made here, and MatchmakingFishChoice gets a
    // reference to each, so it can show them separately.
    SceneObject& loading = ui::LoadingIcon(side, 120);
    SceneObject& bait = ui::Column(side, "Bait", ui::Sized(0, 230));
    SceneObject& place = bait.AddChild("Fish", ui::Sized(0, 170));
    SceneObject& owned = ui::Row(bait, "Owned", ui::Sized(0, style::baitRow), {.spacing = 8});
    Image& baitIcon =
        ui::Icon(owned, "icons/bait", ui::Sized(style::baitIcon.x, style::baitIcon.y));
    Text& baitAmount = ui::Label(owned, "", style::opponentsBaitCount,
                                 ui::Sized(style::baitCount.x, style::baitCount.y));
    Text& note = ui::Label(panel, matchmaking_your_opponent_can_choose_another_fish, style::note,
                           ui::Sized(0, 50));
    return {panel, heading,         note,     {first, second}, opponent, choiceText, loading,
            bait,  liveFish(place), baitIcon, baitAmount};
}

// Two of these bands of 190 with the 20 between them make baitsHeight's 400.
MatchmakingBaitOffer AddBaitOffer(SceneObject& panel, const std::string& name) {
    SceneObject& band = ui::Panel(panel, name, theme::card, ui::Sized(0, 190));
    // Centred 100 from the left edge and 150 wide, the icon ends at 175, just before the texts
    // begin at 190.
    Image& icon = ui::Icon(band, "", Placement::Around(anchors::left, {150, 150}, {100, 0}));
    SceneObject& texts = ui::Column(band, "Texts", Placement::Fill({190, 12, 500, 12}),
                                    {.spacing = 0, .stretch = true});
    // A long fish name takes a second line rather than shrinking.
    Text& title = ui::Label(texts, "", style::baitName, ui::Sized(0, 104));
    SceneObject& uses = ui::Row(texts, "Durability", ui::Sized(0, 56), {.spacing = 10});
    ui::Icon(uses, "icons/bait", ui::Sized(54, 54));
    Text& durability = ui::Label(uses, "", style::durability, ui::Sized(100, 56));
    // The two buttons of 230 and the 16 between them take 476, which with the inset of 24 makes
    // 500. The texts keep the same 500 clear on their right, so a long name does not run under the
    // prices.
    SceneObject& prices = ui::Row(band, "Prices", Placement::Right(500, {0, 20, 24, 20}),
                                  {.spacing = 16, .alignment = anchors::right});
    const auto bucks =
        ui::PriceButton(prices, "BuyWithBucks", theme::green, "icons/bucks", ui::Sized(230, 140));
    const auto gold =
        ui::PriceButton(prices, "BuyWithGold", theme::gold, "icons/gold", ui::Sized(230, 140));
    return {icon, title, durability, bucks, gold};
}

}  // namespace

// The logic sits on the holder, which stays active, and not on the pop-up, which starts hidden and
// is switched off on closing. A duel found while the pop-up is closed can therefore still open it.
// The countdown is the exception and sits on its own row.
MatchmakingScreen& BuildMatchmaking(SceneObject& canvas, const DuelsNeeds& data,
                                    MatchmakingServices services) {
    SceneObject& holder = canvas.AddChild("MatchmakingHolder", Placement::Fill());
    SceneObject& popUp = holder.AddChild("Matchmaking", Placement::Fill());
    popUp.SetActive(false);
    // Added before the pop-up gets its MatchmakingPanel, so that GroupOf finds this group and both
    // work on the same one.
    auto& group = popUp.Add<CanvasGroup>();
    ui::Skin(popUp, {"ui/duel_backdrop", {}}).SetColor(colors::white);
    // The panels are placed by state, and move between their places.
    SceneObject& stage = popUp.AddChild(
        "Column", Placement::Fill({theme::margin, theme::statusBarHeight + 60, theme::margin, 80}));

    // The roulette is built before the screen that hears its end.
    auto screen = std::make_shared<MatchmakingScreen*>(nullptr);
    const MatchmakingCards cards = AddCards(stage);
    // The callback holds the shared pointer by value, so the slot lives as long as the roulette
    // does. The slot is null until the screen is added further down, and the roulette must not end
    // before that.
    const MatchmakingLocationPanel location =
        AddLocation(stage, data, services.resources,
                    [screen] { (*screen)->LocationAnimationSelectHasFinished(); });
    const MatchmakingFishesPanel fishes = AddFishes(stage, services.liveFish);
    SceneObject& baitsPanel = ui::Column(stage, "DuelBaits", Placement::Top(baitsHeight),
                                         {.spacing = 20, .stretch = true});
    // A braced list is evaluated from left to right, so Bait0 is added first and stands above
    // Bait1; the indexes given to the purchase below count in the same order.
    const MatchmakingBaitsPanel baits{
        baitsPanel, {AddBaitOffer(baitsPanel, "Bait0"), AddBaitOffer(baitsPanel, "Bait1")}};

    SceneObject& remaining =
        ui::Row(stage, "RemainingSeconds", Placement::Top(countdownHeight), {.spacing = 20});
    Text& description = ui::Label(remaining, "", style::countdown, ui::Sized(600, 80));
    Text& seconds = ui::Label(remaining, "", style::seconds, ui::Sized(220, 90));
    seconds.Object().name = "Seconds";
    // The countdown writes to the two labels of its own row: the description on the left, the
    // seconds on the right.
    auto& timer = remaining.Add<MatchmakingRemainingSecondsTimer>(
        {seconds, description, data.foundation.language});

    // Cancel and ready share the foot of the pop-up, outside the stage, so the moves of the panels
    // do not touch them. HidePanels switches both off, and each step brings in the one it needs.
    SceneObject& foot = popUp.AddChild("Foot", Placement::Bottom(200, {0, 60, 0, 0}));
    const auto cancel =
        ui::TextButton(foot, "CancelSearch", theme::red, brinvale_cancel, ui::Sized(460, 160));
    const auto ready = ui::TextButton(foot, "ImReady", theme::green, matchmaking_im_ready_btn,
                                      ui::Sized(520, 170));
    auto& confirmation = BuildConfirmationText(popUp, {0, -200});

    // Holds references, so the copies given to the components below still mean the same panels.
    // The lines are made here, after the panels they separate. The screen and the two buttons have
    // no places: they slide or fade, and come back to where they were made.
    const MatchmakingMotion motion{
        .screen = Moving(popUp, {}),
        .cards = Moving(cards.panel, cardsPlaces),
        .location = Moving(location.panel, locationPlaces),
        .fishes = Moving(fishes.panel, fishesPlaces),
        .baits = Moving(baits.panel, baitsPlaces),
        .remainingSeconds = Moving(remaining, countdownPlaces),
        .topLine = AddLine(stage, "TopLine", topLinePlaces),
        .bottomLine = AddLine(stage, "BottomLine", bottomLinePlaces),
        .cancelBtn = Moving(cancel.object, {}),
        .imReadyBtn = Moving(ready.object, {}),
    };
    // The components are added in the order of their needs: the purchase takes the fish choice,
    // and the screen takes them all. The functions in services are moved out, each into one
    // component, so another user of the same function would need a copy taken before that move.
    auto& search = holder.Add<MatchmakingSearch>({
        .data = data,
        .server = services.duels,
        .resources = services.resources,
        .showOpponentProfile = std::move(services.showOpponentProfile),
        .cards = cards,
        .cancelBtn = cancel,
        .cardsMotion = motion.cards,
        .cancelMotion = motion.cancelBtn,
    });
    auto& place = holder.Add<MatchmakingLocation>({data, location, motion.location});
    auto& fishChoice = holder.Add<MatchmakingFishChoice>({
        .data = data,
        .server = services.duels,
        .resources = services.resources,
        .askCatalogue = std::move(services.askCatalogue),
        .fishes = fishes,
        .motion = motion.fishes,
    });
    // It gets the countdown and the fish choice as well as its own panel, so the bait step works
    // on the same objects as the screen.
    auto& purchase = holder.Add<MatchmakingBaitPurchase>({
        .data = data,
        .server = services.duels,
        .shop = services.shop,
        .resources = services.resources,
        .baits = baits,
        .imReadyBtn = ready,
        .timer = timer,
        .confirmation = confirmation,
        .fishChoice = fishChoice,
        .baitsMotion = motion.baits,
        .readyMotion = motion.imReadyBtn,
    });
    *screen = &holder.Add<MatchmakingScreen>({
        .data = data,
        .loadDuelScene = std::move(services.loadDuelScene),
        .signIn = std::move(services.signIn),
        .popUp = popUp,
        .generalCanvasGroup = group,
        .search = search,
        .location = place,
        .fishChoice = fishChoice,
        .baitPurchase = purchase,
        .timer = timer,
        .confirmation = confirmation,
        .motion = motion,
    });
    // From here the slot is filled, and the roulette's callback reaches this screen.
    MatchmakingScreen& matchmaking = **screen;
    for (SceneObject* panel :
         {&location.panel, &fishes.panel, &cards.opponentData, &fishes.opponentsChoice}) {
        duel_clips::Intro(*panel);
    }
    // A cancel click only sends the request; the pop-up closes when onCancelSearchOpponent is
    // raised, which the screen listens to below.
    cancel.onClick.Add(search, &MatchmakingSearch::CancelBtnClicked);
    cards.onProfileClicked.Add(search, &MatchmakingSearch::ShowOpponentProfile);
    ready.onClick.Add(purchase, &MatchmakingBaitPurchase::ImReadyClicked);
    for (int i = 0; i < 2; ++i) {
        const auto at = static_cast<std::size_t>(i);
        // The index is captured by value, so each button keeps its own 0 or 1 after the loop has
        // ended. The component is captured by reference and belongs to the holder.
        fishes.options[at].press.onClick.Add(fishChoice,
                                             [&fishChoice, i] { fishChoice.FishPanelClicked(i); });
        baits.offers[at].bucks.onClick.Add(purchase,
                                           [&purchase, i] { purchase.PurchaseBaitWithBucks(i); });
        baits.offers[at].gold.onClick.Add(purchase,
                                          [&purchase, i] { purchase.PurchaseBaitWithGold(i); });
    }

    DuelsData& duels = data.duels;
    // These events carry the duel forward: the search opens the screen, the match starts the
    // delayed steps, and the two fish choices lead to the baits, in whichever order they come.
    Listen(duels.onStartSearchOpponent, matchmaking, &MatchmakingScreen::ShowMatchmakingScreen);
    Listen(duels.onCancelSearchOpponent, matchmaking, &MatchmakingScreen::CloseScreen);
    Listen(duels.onDuelFound, matchmaking, &MatchmakingScreen::OnDuelFound);
    Listen(duels.onPlayerFishChosen, matchmaking, &MatchmakingScreen::PlayerHasSelectedFish);
    Listen(duels.onOpponentFishChosen, matchmaking, &MatchmakingScreen::OpponentHasSelectedFish);
    // Purchases and the confirmed "ready" go to the bait component directly, as they change
    // nothing in the screen's own state.
    Listen(data.shop.purchaseDoneEvent, purchase,
           &MatchmakingBaitPurchase::PurchaseBaitConfirmation);
    Listen(duels.onPlayerIsReadyConfirmed, purchase,
           &MatchmakingBaitPurchase::OnPlayerIsReadyConfirmed);
    // Ends the bait step by starting the load; loadingScene in the screen makes a repeat harmless.
    Listen(duels.onDuelPhaseUpdatedToLoadLocation, matchmaking,
           &MatchmakingScreen::OnStartLoadingDuelLocation);
    // The next three belong together with the user data event at the end: losing focus takes the
    // duel's panels down, regaining it signs in again, and the user data that answers rebuilds the
    // screen. Without that last event the panels would stay hidden.
    Listen(data.foundation.onAppLoosedFocus, matchmaking,
           &MatchmakingScreen::OnApplicationLosedFocus);
    Listen(data.foundation.onAppRegainedFocus, matchmaking,
           &MatchmakingScreen::OnApplicationHasRegainedFocus);
    Listen(data.worldmap.onFishLabListResponseReceived, fishChoice,
           &MatchmakingFishChoice::CatalogueReceived);
    Listen(data.connection.userDataResponseEvent, matchmaking,
           &MatchmakingScreen::StatusHasBeenReceibed);
    return matchmaking;
}

}  // namespace brinvale
