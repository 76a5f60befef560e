/*
 * Builds the cards of the free deal and the daily deal and connects them to the components that
 * run them. The visible parts go under the page, while the components go on the separate holder,
 * so they don't depend on the page being active. The free deal is built first because the daily
 * deal keeps a reference to its panel. Both cards share the frame, the column of texts and the
 * view for a deal already taken.
 */
#include "shop/deals/deals_view.h"

#include "foundations/data/listen.h"
#include "foundations/kit/kit.h"
#include "model/account/account_data.h"
#include "model/shop/shop_data.h"
#include "shop/deals/daily_deal.h"
#include "shop/deals/free_deal_panel.h"
#include "shop/shop_needs.h"

namespace brinvale {
namespace {

using enum DictionaryKeys;

/// The free deal's share of the page.
constexpr float freeShare = 0.39f;
constexpr float headerHeight = 112;
constexpr float buttonHeight = 144;
constexpr float barHeight = 76;
constexpr Color sunset = Color::Hex(0xFF9A2E);

// The header is handed back too, so that each deal can add its own badge there.
struct DealCard {
    SceneObject& header;
    SceneObject& body;
};

DealCard AddCard(SceneObject& page, std::string name, DictionaryKeys title, Color color,
                 Color outline, const Placement& placement) {
    SceneObject& card = ui::Panel(page, std::move(name), theme::card, placement);
    Image& header = ui::Skin(card.AddChild("Header", Placement::Top(headerHeight, Insets::All(14))),
                             theme::rounded.Scaled(0.8f), color);
    header.SetBottomTint({0.9f, 0.78f, 0.72f, 1});
    // The right inset of 360 leaves room for the badge: the daily deal's ribbon is 320 wide and
    // sits 20 from the edge, which takes 340.
    ui::Label(header.Object(), title, theme::shop::dealTitle.Outlined(outline),
              Placement::Fill({36, 4, 360, 4}));
    // The body begins 112 + 36 = 148 below the card's top, clear of the header.
    return {header.Object(),
            card.AddChild("Body", Placement::Fill({28, headerHeight + 36, 28, 34}))};
}

/// A picture beside a column, which it gives back.
SceneObject& Beside(SceneObject& panel) {
    // The column starts at 0.4 of the width, where pictureSide ends. Change the two together, or
    // picture and texts overlap or drift apart.
    return ui::Column(panel, "Texts", Placement::Between({0.4f, 0}, {1, 1}, {.left = 36}));
}

const Placement pictureSide = Placement::Between({0, 0}, {0.4f, 1});

/// What stands in place of a deal that has been taken.
SceneObject& AddTaken(SceneObject& panel, std::string_view picture, DictionaryKeys message) {
    SceneObject& well = ui::Panel(panel, "Well", theme::well, pictureSide);
    // Dimmed, so that the picture reads as already taken and the tick stands out.
    ui::Icon(well, picture, Placement::Between({0.12f, 0.12f}, {0.88f, 0.88f})).SetAlpha(0.55f);
    SceneObject& tick =
        ui::Icon(well, "ui/round_green", Placement::At(anchors::bottomRight, {112, 112}, {-14, 14}))
            .Object();
    ui::Icon(tick, "icons/check", Placement::Between({0.2f, 0.25f}, {0.8f, 0.85f}));

    // The column is returned so that a caller can add to it below the message, as the free deal
    // does with its countdown.
    SceneObject& texts = Beside(panel);
    ui::Label(texts, message, theme::shop::dealTaken);
    return texts;
}

// The ribbon asks for no size of its own; the row it goes into stretches it and shares out the
// width. The same nameHeight bounds the showcase and the name, so the two meet without
// overlapping. Texts start empty and are filled in by DailyDeal::DisplayContent.
DailyDeal::Ribbon AddRibbon(SceneObject& goods, std::string name) {
    constexpr float nameHeight = 76;
    SceneObject& ribbon = goods.AddChild(std::move(name), ui::Sized(0, 0));
    const auto showcase =
        ui::Showcase(ribbon, colors::white, Placement::Fill({.bottom = nameHeight}));
    showcase.amount.SetFontSize(theme::shop::dealAmountSize);
    return {ribbon, showcase,
            ui::Label(ribbon, "", theme::shop::dealName, Placement::Bottom(nameHeight))};
}

FreeDealPanel& BuildFreeDeal(SceneObject& page, SceneObject& holder, const ShopContext& shop,
                             RewardedAdsManager& ads) {
    // The top inset is 0 because the daily deal's card above already keeps a gap at its lower
    // edge; another here would double the space between them.
    const DealCard card = AddCard(
        page, "FreeDeal", Shop_promo_free_deal, theme::green.color, theme::green.outline,
        Placement::Between({0, 0}, {1, freeShare}, {theme::gap, 0, theme::gap, theme::gap}));
    ui::Icon(card.header, "icons/gift", Placement::At(anchors::right, {132, 132}, {-24, 10}));

    SceneObject& ready = card.body.AddChild("Ready", Placement::Fill());
    const auto reward = ui::Showcase(ready, colors::white, pictureSide);
    SceneObject& offer = Beside(ready);
    Text& prize = ui::Label(offer, "", theme::shop::freePrize);
    prize.Object().name = "Prize";
    const Placement button = ui::Sized(0, buttonHeight);
    const auto claim =
        ui::TextButton(offer, "Claim", theme::green, Shop_promo_free_deal_just_calim, button);
    const auto watch = ui::TextButton(offer, "WatchAndClaim", theme::green,
                                      Shop_promo_free_deal_whatch_ad_and_claim, button);
    // The icon is added after the button's label, so it is moved to index 0 to come first in the
    // row.
    ui::Icon(watch.row, "icons/advert", ui::Sized(88, 88)).Object().SetSiblingIndex(0);

    SceneObject& notReady = card.body.AddChild("NotReady", Placement::Fill());
    SceneObject& texts =
        AddTaken(notReady, "icons/gift", Shop_promo_you_have_claimed_your_free_deal);

    // Fields are initialized in the order written, so the loading icon is created after both
    // panels and comes later among the body's children.
    auto& panel = holder.Add<FreeDealPanel>({
        .shop = shop,
        .adverts = ads,
        .readyPanel = ready,
        .notReadyPanel = notReady,
        .loadingIcon = ui::LoadingIcon(card.body),
        .reward = reward,
        .prizeText = prize,
        .claimButton = claim.object,
        .watchAndClaimButton = watch.object,
        .countdown =
            ui::ProgressBar(texts, "Countdown", theme::green.color, ui::Sized(0, barHeight)),
    });
    // Both buttons lead to one handler, so the panel itself has to tell a plain claim from one
    // that needs an advert.
    claim.onClick.Add(panel, &FreeDealPanel::ButtonClicked);
    watch.onClick.Add(panel, &FreeDealPanel::ButtonClicked);

    AdvertEvents& adverts = shop.data.account.adverts;
    Listen(adverts.onAdCanBeShownNowEvent, panel, &FreeDealPanel::RequestAdResponsePositive);
    Listen(adverts.onNotAvailableAdEvent, panel, &FreeDealPanel::RequestAdResponseNegative);
    Listen(adverts.onUserEarnedRewardEvent, panel, &FreeDealPanel::OnAdRewardGotten);
    Listen(adverts.OnAdClosedEvent, panel, &FreeDealPanel::OnAdWasClosed);
    // An advert that fails to show is handled like one that was closed, so the panel hears of an
    // end in either case.
    Listen(adverts.onAdFailedToShowEvent, panel, &FreeDealPanel::OnAdWasClosed);
    // The reward is applied on the shop's purchase event, neither on the click nor on the end of
    // the advert.
    Listen(shop.data.shop.onFreeDealPurchased, panel, &FreeDealPanel::ApplyReward);
    return panel;
}

DailyDeal& BuildDailyDeal(SceneObject& page, SceneObject& holder, const ShopContext& shop,
                          FreeDealPanel& freeDeal) {
    const DealCard card =
        AddCard(page, "DailyDeal", Shop_promo_deal_of_the_day, sunset, theme::gold.outline,
                Placement::Between({0, freeShare}, {1, 1}, Insets::All(theme::gap)));
    ui::Ribbon(card.header, Shop_promo_extra_value,
               Placement::At(anchors::right, {320, 72}, {-20, 0}));

    // Goods, taken view and foot share this parent, so DailyDeal::ShowLoading can hide them with
    // one switch. The loading icon is placed beside it in the body, or it would vanish with them.
    SceneObject& complete = card.body.AddChild("Complete", Placement::Fill());
    // Keeps 144 + 8 = 152 free at the bottom for the foot.
    const Placement overFoot = Placement::Fill({.bottom = buttonHeight + 8});
    SceneObject& content = ui::Row(complete, "Goods", overFoot,
                                   {.spacing = theme::gap, .stretch = true, .equalShares = true});
    // Braces are evaluated from left to right, so FirstGood is added to the row first and matches
    // index 0 of the goods.
    const std::array ribbons{AddRibbon(content, "FirstGood"), AddRibbon(content, "SecondGood")};
    // Raised by 38, half of a ribbon's nameHeight of 76, to sit level with the middle of the
    // showcases and not of the whole ribbons.
    SceneObject& plus =
        ui::Icon(content, "icons/plus", Placement::At(anchors::center, {120, 120}, {0, 38}))
            .Object();
    // Takes the plus out of the row's layout; otherwise it would get a share of the width like a
    // ribbon and lose its central place.
    plus.Add<LayoutElement>({.ignore = true});

    // Covers the same area as the goods, and DailyDeal::SetStatus shows one or the other. The foot
    // lies outside both, so the countdown goes on showing after a purchase.
    SceneObject& purchased = complete.AddChild("AlreadyPurchased", overFoot);
    AddTaken(purchased, "packs/deal", Shop_promo_you_already_purchased_deal_of_the_day);

    SceneObject& foot = ui::Row(complete, "Foot", Placement::Bottom(buttonHeight));
    const auto countdown = ui::ProgressBar(foot, "Countdown", sunset, ui::Sized(0, barHeight));
    // The bar asks for no width of its own and takes what the price button leaves.
    countdown.object.Add<LayoutElement>({.flexibleWidth = 1});
    const auto price = ui::GoldPrice(foot, ui::Sized(theme::buttonSize.x, buttonHeight));

    auto& deal = holder.Add<DailyDeal>({
        .shop = shop,
        .ribbons = ribbons,
        .plusSign = plus,
        .price = price,
        .countdown = countdown,
        .contentPanel = content,
        .alreadyPurchasedPanel = purchased,
        .completeContainer = complete,
        .loadingIcon = ui::LoadingIcon(card.body),
        .freeDealPanel = freeDeal,
    });
    price.onClick.Add(deal, &DailyDeal::PurchaseDeal);
    return deal;
}

}  // namespace

DealPanels BuildDeals(SceneObject& page, SceneObject& holder, const ShopContext& shop,
                      RewardedAdsManager& ads) {
    FreeDealPanel& free = BuildFreeDeal(page, holder, shop, ads);
    return {BuildDailyDeal(page, holder, shop, free), free};
}

}  // namespace brinvale
