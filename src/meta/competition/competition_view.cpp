/*
 * Builds the widgets of the competition screen, its button in the main interface and the result
 * pop-up, and connects them to the data's events. Each builder makes the widgets first, then adds
 * the component that holds references to them, and subscribes it last. The three components do not
 * call each other: they meet through events in MetaData and the functions passed in. One result
 * event, for instance, reaches both the button and the pop-up.
 */
#include "meta/competition/competition_view.h"

#include "economy/currency/confirmation_text.h"
#include "economy/currency/token_delivery.h"
#include "engine/animation/animator.h"
#include "foundations/data/listen.h"
#include "foundations/foundation_data.h"
#include "foundations/kit/kit.h"
#include "foundations/kit/tags.h"
#include "meta/competition/competition_button.h"
#include "meta/competition/competition_result_pop_up.h"
#include "meta/competition/competition_screen.h"
#include "meta/shake.h"
#include "model/meta/meta_data.h"

namespace brinvale {
namespace {

// Used as the height of the fish block and as the top inset of the list, so that the two meet
// without overlapping.
constexpr float fishAreaHeight = 480;

// Keeps a panel's click signal beside its widgets until the screen component exists and can
// subscribe to it.
struct FishPanelWidget {
    DailyCompetition_FishPanel panel;
    Signal<>& onClick;
};

FishPanelWidget AddFishPanel(SceneObject& row, int index, const LiveFishMaker& liveFish) {
    SceneObject& panel =
        ui::Panel(row, "CompetitionFish" + std::to_string(index), theme::well, ui::Sized(320, 380));
    Text& name =
        ui::Label(panel, "", theme::meta::competitionFish, Placement::Top(100, Insets::All(10)));
    // The label is made without a name of its own, so its object is named afterwards.
    name.Object().name = "FishName";
    // The insets of 100 and 90 keep the fish clear of the name, 100 high, and the score, 80 high.
    SceneObject& swim = panel.AddChild("LiveFish", Placement::Fill({16, 100, 16, 90}));
    SceneObject& score =
        ui::Row(panel, "Score", Placement::Bottom(80, Insets::All(6)), {.spacing = 6});
    ui::Icon(score, "icons/stars", ui::Sized(54, 54));
    Text& stars = ui::Label(score, "", theme::meta::competitionStars, ui::Sized(200, 70));
    stars.Object().name = "FishScore";
    return {{name, stars, liveFish(swim)}, ui::Pressable(panel).onClick};
}

// Icon and amount start empty. CompetitionResultPopUp::PopUp fills them, or hides the whole item
// when the prize lacks that part.
CompetitionRewardItem AddRewardItem(SceneObject& row, std::string name) {
    SceneObject& item = ui::Panel(row, std::move(name), theme::card, ui::Sized(300, 260));
    Image& icon = ui::Icon(item, "", Placement::Top(170, Insets::All(24)));
    Text& amount = ui::Label(item, "", theme::heading.OneLine(), Placement::Bottom(80));
    amount.Object().name = "Amount";
    return {item, icon, amount};
}

}  // namespace

DailyCompetitionScreen& BuildCompetitionScreen(SceneObject& screens, const MetaNeeds& data,
                                               MetaOperations& server,
                                               const LiveFishMaker& liveFish) {
    const auto screen =
        ui::FullScreen(screens, "DailyCompetition", DictionaryKeys::daily_competition_title);
    SceneObject& top = screen.body.AddChild("Fishes", Placement::Top(fishAreaHeight));
    // The 80 left free at the bottom makes room for the timer, which is 76 high.
    SceneObject& row = ui::Row(top, "Row", Placement::Fill({0, 10, 0, 80}), {.spacing = 20});
    // A braced list is evaluated from left to right, so the panels join the row in the order of
    // their indices.
    const std::array<FishPanelWidget, 3> fish{AddFishPanel(row, 0, liveFish),
                                              AddFishPanel(row, 1, liveFish),
                                              AddFishPanel(row, 2, liveFish)};
    Text& timer = ui::Label(top, "", theme::meta::competitionTimer, Placement::Bottom(76));
    timer.Object().name = "CompetitionTimer";
    const auto info = ui::RoundButton(top, "Info", theme::blue, "icons/info",
                                      Placement::At(anchors::bottomRight, {90, 90}, {-30, -4}));
    const auto list = ui::ScrollList(screen.body, Placement::Fill({0, fishAreaHeight, 0, 0}));

    // The component keeps references from both structures, so the labels, the list and the fish
    // panels have to be built before it.
    auto& competition = screen.holder.Add<DailyCompetitionScreen>(
        DailyCompetitionScreen::Config{
            .data = data,
            .server = server,
            .animation = screen.animation,
            .title = screen.title,
            .loadingIcon = ui::LoadingIcon(screen.body),
            .content = list.content,
            .scroll = list.view,
        },
        DailyCompetitionScreen::Panels{{fish[0].panel, fish[1].panel, fish[2].panel}, timer});
    screen.close.onClick.Add(competition, [&competition] { competition.CloseScreen(true); });
    info.onClick.Add(competition, &DailyCompetitionScreen::OpenInfoPopUp);
    // The index is captured by value, because each handler runs long after the loop. It matches
    // the fish's place in the competition's list, where FishClicked looks it up.
    for (std::size_t i = 0; i < fish.size(); ++i)
        fish[i].onClick.Add(competition, [&competition, i] { competition.FishClicked(i); });

    MetaData& meta = data.meta;
    // The rankings that Request asks for arrive through this event, and LoadRankings then takes
    // them up.
    Listen(meta.onCompetitionsRankingsReceived, competition, &RankingListScreen::LoadRankings);
    Listen(meta.onCompetitionPositionUpdated, competition,
           &DailyCompetitionScreen::OnCompetitionPositionHasBeenUpdated);
    // After a claim, the next fill sets up the live fish again instead of showing the old ones.
    Listen(meta.onCompetitionRewardCollected, competition,
           &DailyCompetitionScreen::CompetitionRewardHasBeenClaim);
    Listen(data.foundation.onAppRegainedFocus, competition,
           &DailyCompetitionScreen::ResumeTimersDueRegainFocus);
    return competition;
}

CompetitionMainButton& BuildCompetitionButton(SceneObject& column, const MetaNeeds& data,
                                              MetaOperations& server,
                                              CompetitionButtonLinks links) {
    const auto button = ui::MenuButton(column, "CompetitionButton", "icons/trophy", "#?");
    button.object.SetSiblingIndex(1);
    button.label.Object().name = "Place";
    // Both arrows sit in the same corner, which works because the button hides both before it
    // shows at most one. The red one is the upward sprite mirrored by a vertical scale of -1.
    const auto arrow = [&](const char* name, Color color, bool down) -> UIAnimations& {
        Image& icon = ui::Icon(button.object, "icons/arrow_up",
                               Placement::At(anchors::topRight, {70, 70}, {10, 10}));
        icon.Object().name = name;
        icon.SetColor(color);
        if (down) icon.Object().SetLocalScale({1, -1, 1});
        return ui::Animate(icon.Object());
    };
    // The badge and the arrows are not hidden here; the button's first update at its start does
    // that through StopAnimations.
    auto& component = button.object.Add<CompetitionMainButton>({
        .data = data,
        .server = server,
        .button = button.button,
        .title = button.label,
        .notification = ui::Badge(button.object).object,
        .greenArrow = arrow("Up", theme::green.color, false),
        .redArrow = arrow("Down", theme::red.color, true),
        .shaker = AddShake(button.icon.Object()),
        .openCompetitionResult = std::move(links.openCompetitionResult),
        .openCompetitionScreen = std::move(links.openCompetitionScreen),
        .fetchUserData = std::move(links.fetchUserData),
    });
    button.onClick.Add(component, &CompetitionMainButton::ButtonPressed);
    // The button redraws at each position event, and its arrow or shake starts afresh.
    Listen(data.meta.onCompetitionPositionUpdated, component,
           &CompetitionMainButton::UpdatePlayerPosition);
    // The button shows the final place from the same event that lets the pop-up open, so neither
    // needs to tell the other.
    Listen(data.meta.onCompetitionResultsReceived, component,
           &CompetitionMainButton::SetFinalPositionAfterCompetitionResultResponse);
    // The prize is claimed: the next day's competition is the one to join.
    Listen(data.meta.onCompetitionRewardCollected, component,
           &CompetitionMainButton::UpdatePlayerPosition);
    // Locks the button and fetches the user data again, since the place shown may be out of date.
    Listen(data.foundation.onAppRegainedFocus, component, &CompetitionMainButton::AppRegainFocus);
    return component;
}

CompetitionResultPopUp& BuildCompetitionResult(SceneObject& popUps, const MetaNeeds& data,
                                               MetaOperations& server, const Economy& economy,
                                               std::function<void()> openFinalStandings) {
    const auto popUp =
        ui::PopUp(popUps, "CompetitionResult", DictionaryKeys::competition_claim_reward_title, 940);
    ui::Label(popUp.body, DictionaryKeys::competition_claim_reward_congratulations_text,
              theme::heading);
    Text& position = ui::Label(popUp.body, "", theme::meta::podiumPlace);
    position.Object().name = "FinalPosition";
    ui::Label(popUp.body, DictionaryKeys::competition_claim_reward_your_reward, theme::body);
    // Both prize parts are always built, and each opening shows only those with an amount above 0.
    SceneObject& prizes = ui::Row(popUp.body, "Prize", ui::Sized(0, 280), {.spacing = 30});
    const CompetitionRewardItem currency = AddRewardItem(prizes, "Currency");
    const CompetitionRewardItem booster = AddRewardItem(prizes, "Booster");
    const auto standings = ui::TextButton(popUp.footer, "FinalStandings", theme::blue,
                                          DictionaryKeys::competition_claim_reward_final_standings,
                                          ui::Sized(400, 150));
    const auto claim =
        ui::TextButton(popUp.footer, "ClaimPrize", theme::green,
                       DictionaryKeys::competition_claim_reward_claim_prize, ui::Sized(400, 150));

    // The component goes on the holder and receives the window separately as the part that it
    // switches on and tests for being open. The token delivery is created within this list, so it
    // exists before the pop-up subscribes to it in OnStart.
    auto& result = popUp.holder.Add<CompetitionResultPopUp>({
        .data = data,
        .server = server,
        .popUp = popUp.window,
        .animations = popUp.animations,
        .position = position,
        .currency = currency,
        .booster = booster,
        .claim = claim.button,
        .finalStandings = standings.button,
        .tokens = popUp.holder.Add<TokenDelivery>({economy.currencies, economy.flying}),
        .confirmationText = BuildConfirmationText(popUp.body),
        .openFinalStandings = std::move(openFinalStandings),
    });
    // Leads to the same method as a touch on the background, so both are refused while a claim is
    // under way.
    popUp.close.onClick.Add(result, &CompetitionResultPopUp::ClosePopUp);
    claim.onClick.Add(result, &CompetitionResultPopUp::ClaimReward);
    standings.onClick.Add(result, &CompetitionResultPopUp::OpenFInalStandings);
    MetaData& meta = data.meta;
    // Opens the pop-up only if it had asked for the result and there is a prize.
    Listen(meta.onCompetitionResultsReceived, result,
           &CompetitionResultPopUp::CheckIfShouldThereIsRewardToOpenPopUp);
    Listen(meta.onCompetitionRewardCollected, result,
           &CompetitionResultPopUp::ClaimRewardResponseReceived);
    // Raised when the competition screen was closed by a position update. The pop-up then asks the
    // server, provided that the position is -1, and opens with the reply.
    Listen(meta.mustOpenCompetitionResultsPopUp, result,
           &CompetitionResultPopUp::CallCompetitionResultsIfDuelEnded);
    // Raised when the player leaves the standings of an ended competition. It opens the pop-up at
    // once, with no request to the server.
    Listen(meta.onOpenAlreadyGottenResultPopUp, result, &CompetitionResultPopUp::PopUp);
    return result;
}

}  // namespace brinvale
