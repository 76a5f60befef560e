/*
 * Shows the restaurant's orders on a fixed set of reusable cards. The displayer is first reset to
 * a loading state, then DisplayCards() starts a routine that fills one card per frame and picks
 * the order to open. Each card keeps a copy of its order and reports back through two callbacks: a
 * click goes to SelectCardCallback(), and a countdown that runs out goes to RefreshCards().
 * ResetDisplayer() has to come before these callbacks can reach the owner.
 */
#include "meta/orders/order_board_card.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundations/foundation_data.h"
#include "foundations/text/number_formater.h"
#include "foundations/text/strings_formater.h"
#include "foundations/text/time_span_formater.h"
#include "model/dates.h"

namespace brinvale {
namespace {

// An order without fishes counts as complete.
bool IsComplete(const Order& order) {
    return std::ranges::all_of(order.fishes,
                               [](const OrderFish& f) { return f.caught >= f.target; });
}

}  // namespace

void OrderBoard_card::SetSprite(Image& image, const char* sprite) {
    image.SetSprite(GetEngine().resources.GetSprite(sprite));
}

// Chooses the look from available_in: -2 or less is an open or locked order, -1 a closed card with
// a grey clock, and 0 or more a countdown. Open and counting cards can be clicked.
void OrderBoard_card::DisplayOrder(const Order& order, OrderBoardCardDelegate select,
                                   RefreshCardsDelegate refresh) {
    // Cards are reused, so whatever the previous order had switched on is switched off before the
    // new one is drawn.
    config.selectedGO.SetActive(false);
    config.statusIconGO.SetActive(false);
    config.timerGO.SetActive(false);
    config.herbIcon.SetActive(false);
    config.vipIcon.SetActive(false);
    config.prizeContainer.SetActive(false);
    config.completedIcon.SetActive(false);
    config.unlockRequirementGO.SetActive(false);
    onOrderBoardClicked = std::move(select);
    onRefreshCards = std::move(refresh);
    myOrder = order;
    mustTick = false;
    isSelectable = false;

    const LanguageDictionaryDefinition& language = config.data.foundation.language;
    if (order.available_in <= -2) {
        const auto requirements = RequirementsDecoder::GetRequirements(order.unlock_requirement);
        if (requirements.empty()) {
            config.prizeContainer.SetActive(true);
            if (order.type == "normal") {
                SetSprite(config.cardBackground, "ui/order_card");
                config.herbIcon.SetActive(true);
                SetSprite(config.prizeIcon, "icons/bucks");
            } else if (order.type == "vip") {
                SetSprite(config.cardBackground, "ui/order_card_vip");
                config.vipIcon.SetActive(true);
                SetSprite(config.prizeIcon, "icons/gold");
            }
            config.completedIcon.SetActive(IsComplete(order));
            config.prizeAmount.SetText(NumberFormater::Format(order.reward));
            isSelectable = true;
        } else {
            config.unlockRequirementGO.SetActive(true);
            config.statusIconGO.SetActive(true);
            SetSprite(config.statusIcon, "icons/lock");
            SetSprite(config.cardBackground, "ui/order_card_locked");
            // Emptied first, because a requirement of another type than restaurant sets no text
            // and would leave the last order's words beside the lock.
            config.unlockRequirement.SetText("");
            config.unlockRequirementLevel.SetText("");
            if (requirements.front().type == UpgradeRequirementType::restaurant) {
                config.unlockRequirement.SetText(
                    language.GetTranslation(DictionaryKeys::restaurant));
                config.unlockRequirementLevel.SetText(
                    language.Format(DictionaryKeys::brinvale_building_level_format,
                                    NumberFormater::Format(requirements.front().value)));
            }
        }
    } else if (order.available_in == -1) {
        config.statusIconGO.SetActive(true);
        SetSprite(config.statusIcon, "icons/clock_grey");
        SetSprite(config.cardBackground, "ui/order_card_locked");
    } else {
        config.timerGO.SetActive(true);
        config.statusIconGO.SetActive(true);
        SetSprite(config.statusIcon, "icons/clock");
        SetSprite(config.cardBackground, "ui/order_card");
        // The extra 2 makes the refresh fall after the date even if the first tick comes at once.
        // With 58.7 seconds to go the count starts at 60, and sixty ticks a second apart take at
        // least 59 seconds.
        internalTimer = static_cast<int>(std::floor(
                            SecondsUntil(GetEngine().device.wallClock, order.available_in_date))) +
                        2;
        CheckTimeLeft();
        isSelectable = true;
        mustTick = true;
    }
}

void OrderBoard_card::ToggleSelect(bool isSelected) {
    config.selectedGO.SetActive(isSelected);
}

void OrderBoard_card::Shake() {
    config.shaker.SetTrigger("shake");
}

void OrderBoard_card::Tick() {
    if (!mustTick) return;
    --internalTimer;
    CheckTimeLeft();
    if (internalTimer == 0) {
        // Cleared before the callback, since a refresh may display a new order on this card and
        // set it again.
        mustTick = false;
        if (onRefreshCards) onRefreshCards();
    }
}

void OrderBoard_card::CheckTimeLeft() {
    // The count is held at zero for display, so a date already past does not show a negative time.
    config.timerLeft.SetText(
        StringsFormater::ToUpper(TimeSpanFormater(config.data.foundation.language)
                                     .DinamicFormatFromSeconds(std::max(internalTimer, 0))));
}

const std::string& OrderBoard_card::TimerText() const {
    return config.timerLeft.GetText();
}

void OrderBoard_card::Click() {
    if (isSelectable && onOrderBoardClicked) onOrderBoardClicked(myOrder.order_id);
}

void OrderBoard_CardsDisplayer::ResetDisplayer(CardSelectedCallback cardSelectedCallback,
                                               RefreshCardsDelegate refresh) {
    selectedCallback = std::move(cardSelectedCallback);
    refreshCallback = std::move(refresh);
    // A routine still filling cards would otherwise switch them on again after they are hidden
    // here.
    showing.Stop();
    for (OrderBoard_card* card : config.cards) card->Object().SetActive(false);
    config.loadingIcon.SetActive(true);
}

void OrderBoard_CardsDisplayer::DisplayCards(std::vector<Order> shown,
                                             const std::string& selectedOrderId, int nextDay) {
    orders = std::move(shown);
    config.loadingIcon.SetActive(false);
    // Stops an unfinished run, so that two routines never fill the same cards.
    showing.Stop();
    showing = StartRoutine(ShowCards(selectedOrderId, nextDay));
}

// Takes the id by value because the routine goes on over later frames, when the string passed to
// DisplayCards() may be gone.
Routine OrderBoard_CardsDisplayer::ShowCards(std::string selectedOrderId, int nextDay) {
    // A list of a single order is handed to showOrder as scripted.
    const bool scripted = orders.size() == 1;
    bool selected = false;
    for (std::size_t i = 0; i < orders.size(); ++i) {
        // Orders beyond the number of cards are not drawn, and so cannot be matched as the
        // selected one here.
        if (i < config.cards.size()) {
            OrderBoard_card& card = *config.cards[i];
            card.Object().SetActive(true);
            card.DisplayOrder(
                orders[i], [this](const std::string& id) { SelectCardCallback(id); },
                [this] { RefreshCards(); });
            const bool isSelected = orders[i].order_id == selectedOrderId;
            if (isSelected) {
                // Opens the order without the shake and without selectedCallback, both of which
                // belong to SelectCardCallback().
                config.showOrder(orders[i], card, scripted);
                selected = true;
            }
            card.ToggleSelect(isSelected);
        }
        // Spreads the work over frames: with five orders, the fifth card appears four frames after
        // the first.
        co_await NextFrame();
    }
    if (selected || orders.empty()) {
        if (orders.empty()) config.showRestaurantClosed(nextDay);
        co_return;
    }
    // Reached when no card matched selectedOrderId. If some order is open or counting down, the
    // front one is selected instead; if the rest are locked or at -1, the restaurant shows as
    // closed until nextDay.
    const bool anyAvailable = std::ranges::any_of(orders, [](const Order& order) {
        return !order.has_unlock_requirements &&
               (order.available_in == -2 || order.available_in >= 0);
    });
    if (anyAvailable) {
        SelectCardCallback(orders.front().order_id);
    } else {
        config.showRestaurantClosed(nextDay);
    }
}

void OrderBoard_CardsDisplayer::SelectCardCallback(const std::string& orderId) {
    // The owner hears of the choice before the order is shown.
    if (selectedCallback) selectedCallback(orderId);
    const bool scripted = orders.size() == 1;
    for (std::size_t i = 0; i < orders.size() && i < config.cards.size(); ++i) {
        OrderBoard_card& card = *config.cards[i];
        const bool isSelected = orders[i].order_id == orderId;
        if (isSelected) {
            config.showOrder(orders[i], card, scripted);
            card.Shake();
        }
        // Runs for the other cards too, which takes the mark off the one selected before.
        card.ToggleSelect(isSelected);
    }
}

void OrderBoard_CardsDisplayer::RefreshCards() {
    if (refreshCallback) refreshCallback();
}

}  // namespace brinvale
