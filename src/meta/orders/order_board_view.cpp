/*
 * Builds the order board window and the menu button that leads to it, then wires them to their
 * components. Small helpers create the scene objects for a card, a fish item, the order panel and
 * a countdown, and return references that BuildOrderBoard passes into the component configs.
 * Widgets therefore have to exist before the components that refer to them, and the components
 * before the click handlers and model listeners that call them. At run time, server responses
 * raise events in the model, and the listeners registered here carry them to the board and the
 * order panel.
 */
#include "meta/orders/order_board_view.h"

#include <optional>

#include "economy/currency/confirmation_text.h"
#include "engine/animation/animator.h"
#include "foundations/data/listen.h"
#include "foundations/foundation_data.h"
#include "foundations/kit/kit.h"
#include "foundations/kit/tags.h"
#include "foundations/language/set_localized_text.h"
#include "meta/orders/order_board_card.h"
#include "meta/orders/order_board_pop_up.h"
#include "meta/orders/order_panel.h"
#include "meta/orders/orders_button.h"
#include "meta/shake.h"
#include "model/account/account_data.h"
#include "model/meta/meta_data.h"

namespace brinvale {
namespace {

// Four cards take 4 × 220 + 3 × 18 = 934 units across, and three fish items take 3 × 290 + 2 × 30
// = 930. Check both sums against the window's 1040 before changing a count, a width or a spacing.
constexpr int cardCount = 4;
constexpr int fishRowCount = 3;
constexpr Vector2 cardSize{220, 320};
constexpr float panelHeight = 900;
constexpr theme::Surface orderCard{"ui/order_card", Insets::All(56)};
constexpr theme::Surface prizeFrame{"ui/prize_frame", Insets::All(48)};

// Creates one card's objects and puts the OrderBoard_card component on the root. The component
// works through references to these children, so they must live as long as it does.
OrderBoard_card& AddCard(SceneObject& row, const MetaNeeds& data, int index) {
    SceneObject& card =
        row.AddChild("OrderCard" + std::to_string(index), ui::Sized(cardSize.x, cardSize.y));
    const ui::PressableWidget press = ui::Pressable(card);
    // Behind the card, so that only its rim shows.
    SceneObject& selected = ui::Panel(card, "Selected", theme::rounded,
                                      Placement::Fill(Insets::All(-12)), theme::sunshine);
    // What hangs under this object moves with the shake. The selection rim is a sibling, so it
    // stays still, and the press target is the card itself.
    SceneObject& wiggle = card.AddChild("Wiggle", Placement::Fill());
    Animator& shaker = AddShake(wiggle);
    Image& background = ui::Skin(wiggle, orderCard);
    SceneObject& face = wiggle.AddChild("Face", Placement::Fill(Insets::All(14)));

    // Herb and crown take the same place at the top of the face, and the status icon below
    // overlaps it too. Each is handed to the card separately so that it can be switched on its
    // own.
    Image& herb = ui::Icon(face, "icons/herb", Placement::At(anchors::top, {130, 130}, {0, -20}));
    Image& vip = ui::Icon(face, "icons/crown", Placement::At(anchors::top, {120, 120}, {0, -24}));
    // A green dot on the card's corner, as on the order's fish.
    SceneObject& done = ui::GreenDot(wiggle, "Done", "icons/check", 76);
    // The icon sits inside its own object because the card takes two handles: statusIconGO for the
    // whole and statusIcon for the picture.
    SceneObject& status =
        face.AddChild("Status", Placement::At(anchors::top, {130, 130}, {0, -30}));
    Image& statusIcon = ui::Icon(status, "");

    // Prize, timer and requirement are all docked to the bottom of the face and overlap, so each
    // has a container that can be shown or hidden as a unit.
    SceneObject& prize = face.AddChild("Prize", Placement::Bottom(110));
    SceneObject& prizeRow = ui::Row(prize, "Row", Placement::Fill(), {.spacing = 6});
    Image& prizeIcon = ui::Icon(prizeRow, "icons/bucks", ui::Sized(64, 64));
    Text& amount = ui::Label(prizeRow, "", theme::meta::orderCard, ui::Sized(120, 64));
    amount.Object().name = "Reward";

    SceneObject& timer = face.AddChild("Timer", Placement::Bottom(110));
    Text& timeLeft = ui::Label(timer, "", theme::meta::orderCard, Placement::Fill());
    timeLeft.Object().name = "TimeLeft";

    // The two lines are 60 high each, one at the top and one at the bottom, which leaves 130 - 120
    // = 10 units between them.
    SceneObject& requirement = face.AddChild("Requirement", Placement::Bottom(130));
    Text& what = ui::Label(requirement, "", theme::meta::orderRequirement, Placement::Top(60));
    Text& level = ui::Label(requirement, "", theme::meta::orderLevel, Placement::Bottom(60));

    auto& component = card.Add<OrderBoard_card>({
        .data = data,
        .cardBackground = background,
        .herbIcon = herb.Object(),
        .vipIcon = vip.Object(),
        .completedIcon = done,
        .timerGO = timer,
        .statusIconGO = status,
        .statusIcon = statusIcon,
        .selectedGO = selected,
        .prizeContainer = prize,
        .prizeIcon = prizeIcon,
        .prizeAmount = amount,
        .timerLeft = timeLeft,
        .unlockRequirementGO = requirement,
        .unlockRequirement = what,
        .unlockRequirementLevel = level,
        .shaker = shaker,
    });
    // Bound last because the handler needs the finished component.
    press.onClick.Add(component, &OrderBoard_card::Click);
    return component;
}

// Builds one requested fish: a well with the live fish, the amount below it, a check mark and a
// dividing line. The caller's liveFish maker fills the place and returns the show and toggle
// functions, so nothing here depends on how the fish is drawn.
OrderBoard_FishItem& AddFishItem(SceneObject& row, const LiveFishMaker& liveFish, int index) {
    SceneObject& item = row.AddChild("OrderFish" + std::to_string(index), ui::Sized(290, 400));
    SceneObject& well = ui::Panel(item, "Well", theme::well, Placement::Fill());
    // The inset of 110 keeps the fish clear of the amount label, which is 90 high with a margin of
    // 10.
    SceneObject& place = well.AddChild("LiveFish", Placement::Fill({16, 16, 16, 110}));
    const LiveFishSlot fish = liveFish(place);
    Text& amount = ui::Label(well, "", theme::heading.OneLine(),
                             Placement::Bottom(90, Insets::Symmetric(10, 10)));
    amount.Object().name = "Caught";
    SceneObject& check = ui::GreenDot(well, "Done", "icons/check", 80);
    // A child of the item rather than of the well, since it stands beyond the well's right edge.
    // Its offset of 14 places it in the 30-unit gap that the row leaves between items.
    SceneObject& line = item.AddChild("Line", Placement::At(anchors::right, {6, 300}, {14, 0}));
    line.Add<Image>({.color = theme::sand});
    auto& component = item.Add<OrderBoard_FishItem>({
        .completedCheck = check,
        .catchedAmount = amount,
        .line = line,
        .showFish = fish.show,
        .toggleFish = fish.toggle,
    });
    // No handler is bound here because the order panel does not exist yet. BuildOrderBoard later
    // looks up this Button among the item's children, so removing the call would leave that lookup
    // without its target.
    ui::Pressable(well);
    return component;
}

// Carries the order panel's widgets from AddOrderInfo to BuildOrderBoard. It owns no scene
// objects; the references and pointers belong to the scene.
struct OrderInfo {
    SceneObject& panel;
    std::vector<OrderBoard_FishItem*> fish;
    Text& reward;
    Image& rewardIcon;
    Image& rewardFrame;
    SceneObject& vip;
    ui::IconButtonWidget trash;
    ui::ButtonWidget pearl;
    ui::ButtonWidget usedPearl;
    ui::ButtonWidget deliver;
};

OrderInfo AddOrderInfo(SceneObject& room, const LiveFishMaker& liveFish) {
    SceneObject& panel = ui::Column(room, "Order", Placement::Fill(), {.spacing = theme::gap});
    SceneObject& fishRow = ui::Row(panel, "Fish", ui::Sized(0, 400), {.spacing = 30});
    std::vector<OrderBoard_FishItem*> fish;
    // The position in this vector is the index later passed to FishItemClicked, so creation order
    // matters.
    for (int i = 0; i < fishRowCount; ++i) fish.push_back(&AddFishItem(fishRow, liveFish, i));

    SceneObject& rewardRow =
        ui::Row(panel, "RewardRow", ui::Sized(0, 150), {.spacing = theme::gap});
    ui::Label(rewardRow, DictionaryKeys::orderboard_your_reward,
              theme::heading.Aligned(anchors::right), ui::Sized(330, 120));
    SceneObject& frame = ui::Panel(rewardRow, "Prize", prizeFrame, ui::Sized(340, 130));
    // Takes the Image that ui::Panel put on the frame itself. The result is dereferenced without a
    // check, so the frame has to remain a widget that carries an Image.
    Image& frameImage = *frame.Find<Image>();
    SceneObject& inFrame = ui::Row(frame, "Amount", Placement::Fill(), {.spacing = 10});
    Image& icon = ui::Icon(inFrame, "icons/bucks", ui::Sized(86, 86));
    Text& amount = ui::Label(inFrame, "", theme::meta::orderPrize, ui::Sized(190, 90));
    amount.Object().name = "OrderReward";
    const auto vip = ui::Ribbon(rewardRow, "VIP", ui::Sized(150, 70));

    SceneObject& buttons = ui::Row(panel, "Buttons", ui::Sized(0, 160), {.spacing = theme::gap});
    const auto trash =
        ui::RoundButton(buttons, "Reject", theme::red, "icons/trash", ui::Sized(150, 150));
    // Both pearl buttons fill this one place, so swapping the active one for the used one leaves
    // the neighbouring buttons where they are.
    SceneObject& pearlPlace = buttons.AddChild("PearlPlace", ui::Sized(300, 150));
    const auto pearl =
        ui::PriceButton(pearlPlace, "Pearl", theme::blue, "icons/pearls", Placement::Fill());
    pearl.label.SetText("1");
    const auto used =
        ui::PriceButton(pearlPlace, "PearlUsed", theme::blue, "icons/pearls", Placement::Fill());
    used.label.SetText("1");
    // The used variant shows the same price but does not react to taps, and no handler is bound to
    // it.
    used.button.SetInteractable(false);
    const auto deliver = ui::TextButton(buttons, "Deliver", theme::green,
                                        DictionaryKeys::orderboard_deliver, ui::Sized(380, 150));
    // The values are matched to OrderInfo's members by position. Pearl and used share a type, as
    // do icon and frameImage, so swapping either pair would still compile and quietly connect the
    // wrong widget.
    return {panel, fish, amount, icon, frameImage, vip.object, trash, pearl, used, deliver};
}

struct Countdown {
    SceneObject& panel;
    Text& timer;
    ui::ButtonWidget pay;
};

// Shared layout for the locked order and the closed restaurant: clock, headings, time left, an
// optional line, then a gold button. The caller fills in the time and the price through the
// returned references.
Countdown AddCountdown(SceneObject& room, std::string name,
                       std::initializer_list<DictionaryKeys> above,
                       std::optional<DictionaryKeys> between) {
    SceneObject& panel =
        ui::Column(room, std::move(name), Placement::Fill(Insets::Symmetric(40, 80)),
                   {.spacing = theme::gap, .stretch = true});
    ui::Icon(panel, "icons/clock", ui::Sized(200, 200));
    for (DictionaryKeys key : above) ui::Label(panel, key, theme::heading);
    Text& timer = ui::Label(panel, "", theme::meta::orderTimer);
    timer.Object().name = "Countdown";
    // The closed restaurant passes a line here to introduce paying; the locked order passes
    // nullopt and gets no label.
    if (between) ui::Label(panel, *between, theme::body);
    // The column stretches its children, so the button sits inside a place of its own and keeps
    // its width of 420.
    SceneObject& place = panel.AddChild("PayPlace", ui::Sized(0, 150));
    const auto pay = ui::PriceButton(place, "PayGold", theme::gold, "icons/gold",
                                     Placement::At(anchors::center, {420, 150}));
    return {panel, timer, pay};
}

// The bubble starts hidden. OrderBoardPopUp shows it in TriggerPearlMinitutorial and hides it on
// opening, in CloseMinitutorial and after a pearl tap.
SceneObject& AddPearlTutorial(SceneObject& room) {
    SceneObject& bubble = ui::Panel(room, "PearlTutorial", theme::card,
                                    Placement::At(anchors::bottom, {760, 210}, {0, 200}));
    ui::Label(bubble, DictionaryKeys::order_board_minitutorial_pearl_description,
              theme::meta::pearlTutorial, Placement::Fill(Insets::All(26)));
    bubble.SetActive(false);
    return bubble;
}

}  // namespace

// Assembles the window in dependency order: widgets, order panel, cards displayer, pop-up, then
// clicks and listeners. The callbacks in links are moved into the pop-up, while liveFish is used
// earlier, during the build.
OrderBoardPopUp& BuildOrderBoard(SceneObject& canvas, const MetaNeeds& data, MetaOperations& server,
                                 OrderBoardLinks links) {
    const auto popUp = ui::PopUp(canvas, "OrderBoard", DictionaryKeys::restaurant, 1040);
    SceneObject& cards =
        ui::Row(popUp.body, "Cards", ui::Sized(0, cardSize.y + 30), {.spacing = 18});
    std::vector<OrderBoard_card*> cardList;
    for (int i = 0; i < cardCount; ++i) cardList.push_back(&AddCard(cards, data, i));

    SceneObject& room = popUp.body.AddChild("Room", ui::Sized(0, panelHeight));
    // The height is given to the layout as well as to the object; both use panelHeight so that
    // they cannot drift apart.
    room.Add<LayoutElement>({.height = panelHeight});
    SceneObject& loading = ui::LoadingIcon(room);
    const OrderInfo info = AddOrderInfo(room, links.liveFish);
    const Countdown locked = AddCountdown(
        room, "OrderLocked", {DictionaryKeys::order_board_this_order_is_expected_in}, std::nullopt);
    // Both countdowns come from the same helper, so their price labels get separate names to tell
    // them apart.
    locked.pay.label.Object().name = "SkipPrice";
    const Countdown closed =
        AddCountdown(room, "RestaurantClosed",
                     {DictionaryKeys::order_board_everyone_in_restaurant_has_been_served,
                      DictionaryKeys::order_board_come_back_in},
                     DictionaryKeys::order_board_or_open_restaurant_immediately_again);
    closed.pay.label.Object().name = "ReopenPrice";
    SceneObject& tutorial = AddPearlTutorial(room);
    // The order, the two countdowns and the two pearl buttons share space, so they start hidden
    // and wait for the order panel to show what applies.
    for (SceneObject* part :
         {&info.panel, &locked.panel, &closed.panel, &info.pearl.object, &info.usedPearl.object})
        part->SetActive(false);

    // The component sits on the room rather than on the order's own panel, so hiding that panel
    // does not deactivate the object that controls it.
    auto& panel = room.Add<OrderBoard_OrderPanel>({
        .data = data,
        .server = server,
        .orderInfoPanel = info.panel,
        .rewardAmount = info.reward,
        .vipOrderTag = info.vip,
        .trashCan = info.trash.object,
        .rewardIcon = info.rewardIcon,
        .rewardAmountFrame = info.rewardFrame,
        .activatedPearlPanel = info.pearl.object,
        .unactivatedPearlPanel = info.usedPearl.object,
        .deliverButton = info.deliver.face,
        .fishItems = info.fish,
        .lockedOrderPanelGo = locked.panel,
        .lockedOrderTimer = locked.timer,
        .goldAmount = locked.pay.label,
        .closedRestaurantPanel = closed.panel,
        .restaurantOpensIn = closed.timer,
        .openRestaurantGoldAmount = closed.pay.label,
    });
    // The displayer reaches the panel through these two callbacks alone. They capture it by
    // reference, which works because both components live on the same room object.
    auto& displayer = room.Add<OrderBoard_CardsDisplayer>({
        .cards = cardList,
        .loadingIcon = loading,
        .showOrder = [&panel](const Order& order, OrderBoard_card& card,
                              bool scripted) { panel.DisplayOrder(order, card, scripted); },
        .showRestaurantClosed = [&panel](int nextDay) { panel.DisplayRestaurantClosed(nextDay); },
    });
    // Added to the holder, while popUp.window is the object it activates on opening. It must come
    // after the panel because its constructor calls SetPopUp on it.
    auto& board = popUp.holder.Add<OrderBoardPopUp>({
        .data = data,
        .server = server,
        .popUp = popUp.window,
        .popUpUIAnimations = popUp.animations,
        .cardsDisplayer = displayer,
        .orderPanel = panel,
        .pearlMinitutorial = tutorial,
        .confirmationText = BuildConfirmationText(room, {0, 120}),
        .requestProfile = std::move(links.requestProfile),
        .openGoldStore = std::move(links.openGoldStore),
        .loadTown = std::move(links.loadTown),
    });

    // Passes true, as a tap on the background does, so an ordinary close raises onScreenClosed.
    // The overload without arguments would pass false.
    popUp.close.onClick.Add(board, [&board] { board.CloseScreen(true); });
    info.deliver.onClick.Add(board, &OrderBoardPopUp::Deliver);
    info.trash.onClick.Add(panel, &OrderBoard_OrderPanel::RejectThisOrder);
    info.pearl.onClick.Add(panel, &OrderBoard_OrderPanel::PayPearlClicked);
    locked.pay.onClick.Add(panel, &OrderBoard_OrderPanel::SkipOrdertime);
    closed.pay.onClick.Add(panel, &OrderBoard_OrderPanel::OpenRestaurantNow);
    // The index is captured by value, so each of the three fish keeps its own: 0, 1 or 2.
    // Capturing it by reference would leave the handlers with a dangling loop variable.
    for (std::size_t i = 0; i < info.fish.size(); ++i)
        info.fish[i]->Object().FindInChildren<Button>()->onClick.Add(
            panel, [&panel, i] { panel.FishItemClicked(i); });

    MetaData& meta = data.meta;
    // From here on, model events drive the window. Each listener is tied to the component that
    // handles it, and DisplayCards is the one that puts a fresh board on screen.
    Listen(meta.onOrderBoardResponseReceived, board, &OrderBoardPopUp::DisplayCards);
    Listen(meta.onOrderDeliverResponseReceived, board, &OrderBoardPopUp::DeliverDone);
    Listen(meta.onOrderUsePearlResponseReceived, board, &OrderBoardPopUp::PayPearlResponseReceived);
    Listen(meta.onOrderCollectResponseReceived, board, &OrderBoardPopUp::CollectResponse);
    Listen(data.account.onProfileGetResponseReceived, board,
           &OrderBoardPopUp::PlayerProfileResponse);
    // A rejection needs no handling of its own in the pop-up: requesting the board again replaces
    // the cards.
    Listen(meta.onOrderRejectResponseReceived, board, &OrderBoardPopUp::RecallOrderBoard);
    // Skipping an order's time concerns two components: the panel handles the response itself, and
    // the board then needs new orders from the server. Skipping the day is paired the same way
    // below.
    Listen(meta.onOrderSkipTimeResponseReceived, panel,
           &OrderBoard_OrderPanel::SkipOrderResponseReceived);
    Listen(meta.onOrderSkipTimeResponseReceived, board, &OrderBoardPopUp::RecallOrderBoard);
    Listen(meta.onOrderSkipDayResponseReceived, panel,
           &OrderBoard_OrderPanel::OpenRestaurantNowResponceReceived);
    Listen(meta.onOrderSkipDayResponseReceived, board, &OrderBoardPopUp::RecallOrderBoard);
    // Its countdowns fell behind while the game was away.
    Listen(data.foundation.onAppRegainedFocus, board,
           &OrderBoardPopUp::RecallOrderBoardAfterRegainFocus);
    return board;
}

// Builds the menu entry for the board. Both callbacks go into the component, and a press goes to
// its ButtonPressed rather than straight to openOrderBoard.
OrderBoard_MainUIBtn& BuildOrdersButton(SceneObject& column, const MetaNeeds& data,
                                        std::function<void()> openOrderBoard,
                                        std::function<void()> loadTown) {
    const auto button =
        ui::MenuButton(column, "OrdersButton", "icons/orders", DictionaryKeys::restaurant);
    // The shake is attached to the icon's object, so the animator is not on the button or its
    // badge.
    Animator& shaker = AddShake(button.icon.Object());
    const auto badge = ui::Badge(button.object);
    auto& component = button.object.Add<OrderBoard_MainUIBtn>({
        .data = data,
        .myButton = button.button,
        .notificationGO = badge.object,
        .shakeAnimator = shaker,
        .openOrderBoard = std::move(openOrderBoard),
        .loadTown = std::move(loadTown),
    });
    button.onClick.Add(component, &OrderBoard_MainUIBtn::ButtonPressed);
    return component;
}

}  // namespace brinvale
