/*
 * Builds the shop's screen and its button in the main menu, and connects the parts. The order of
 * building follows what each part needs: the checkout takes the pages, tokens and confirmation,
 * the context takes the checkout, and the tiles and deal panels take the context. ShopScreen is
 * added last with references to all of them, and Wire then joins the data's events, the checkout
 * and the tokens to it.
 */
#include "economy/currency/confirmation_text.h"
#include "economy/currency/currencies_exchanger.h"
#include "economy/currency/token_delivery.h"
#include "economy/economy.h"
#include "foundations/data/listen.h"
#include "foundations/kit/kit.h"
#include "model/currencies/currencies_data.h"
#include "model/shop/shop_data.h"
#include "shop/deals/deals_view.h"
#include "shop/deals/shop_main_ui_notification.h"
#include "shop/goods/shelf.h"
#include "shop/screen/shop_checkout.h"
#include "shop/screen/shop_screen.h"
#include "shop/shop_needs.h"
#include "shop/tiles/shop_tiles.h"

namespace brinvale {
namespace {

constexpr float subtitleHeight = 104;

// A row that is cut off shows that the baits scroll.
constexpr Shelf::Fit baitFit{440, 2.5f, 550, 660};
constexpr Shelf::Fit currencyFit{500, 2, 540, 820};
constexpr Shelf::Fit boosterFit{1000, 3, 360, 520};
constexpr Shelf::Fit woodFit{1000, 2, 360, 560};

ShopTab AddTab(SceneObject& bar, SceneObject& pages, const std::string& name,
               std::string_view icon) {
    SceneObject& page = pages.AddChild(name + "Page", Placement::Fill());
    // Hidden until ShowChosenTab picks it, so no empty page shows before that.
    page.SetActive(false);
    return {ui::Tab(bar, name + "Tab", icon), page};
}

Membrane AddMembrane(SceneObject& page) {
    SceneObject& cover = page.AddChild("Membrane", Placement::Fill());
    // Translucent, so the goods can still be seen behind the sign.
    cover.Add<Image>({.color = theme::cream.WithAlpha(0.72f)});
    SceneObject& sign = ui::Panel(cover, "Sign", theme::panel, ui::Sized(860, 560), colors::white);
    // Icon and text start empty; Membrane::Show fills them with the reason each time.
    return {cover, ui::Icon(sign, "", Placement::Top(240, {.top = 56})),
            ui::Label(sign, "", theme::shop::sign, Placement::Fill({60, 310, 60, 56}))};
}

void Wire(ShopScreen& screen, const ShopScreen::Config& parts) {
    // The names bind by position, so they must follow the order of the members in ShopContext.
    const auto& [data, resources, checkout, tokens, exchanger, server] = parts.shop;
    for (std::size_t i = 0; i < parts.tabs.size(); ++i) {
        // The index is captured by value and becomes the tab's type, so parts.tabs must keep the
        // order of ShopPurchaseType: the third tab, index 2, opens the bucks.
        parts.tabs[i].button.onClick.Add(
            screen, [&screen, i] { screen.SwitchTo(static_cast<ShopPurchaseType>(i)); });
    }
    Listen(data.shop.shopItemsResponseReceivedEvent, screen, &ShopScreen::DisplayData);
    Listen(data.shop.onDailyDealPurchased, screen, &ShopScreen::ApplyDailyDealPurchase);
    Listen(data.shop.purchaseDoneEvent, checkout, &ShopCheckout::PurchaseDone);
    // Shares the checkout's rest, so no purchase can begin from the pages while an exchange waits
    // for its reply.
    exchanger.onAwaitingReply.Add(checkout, &ShopCheckout::RestWhileExchanging);

    checkout.onCloseShopAndOpenGoldStore.Add(screen, &ShopScreen::CloseAndOpenGoldStore);
    // Wood is handled in two steps. The reply retires both offers at once, as they no longer fit
    // the store, and the screen closes only when the logs have been delivered.
    checkout.onPurchased.Add(screen, [&screen](ShopPurchaseType type) {
        if (type == ShopPurchaseType::wood) screen.RetireWoodOffers();
    });
    tokens.onDelivered.Add(screen, [&screen](Currencies currency) {
        // Harmless when the player has closed the shop meanwhile, since Close ignores a screen
        // that is not open.
        if (currency == Currencies::Wood) screen.CloseScreen(true);
    });
}

}  // namespace

ShopScreen& BuildShopScreen(SceneObject& canvas, const ShopNeeds& data, const Economy& economy,
                            ShopOperations& server, ResourcesLoader& resources,
                            RewardedAdsManager& adverts, std::function<bool()> woodUnlocked) {
    const auto frame = ui::FullScreen(canvas, "Shop", DictionaryKeys::shop_screen_title);
    SceneObject& bar = ui::TabBar(frame.body);
    Text& subtitle =
        ui::Label(frame.body, "", theme::shop::subtitle,
                  Placement::Top(subtitleHeight, {theme::margin, ui::tabBarHeight, theme::margin}));
    subtitle.Object().name = "Subtitle";
    // Lies along the lower edge of the subtitle's band: it starts 99 below the tab bar and ends at
    // 104, where the pages begin.
    frame.body.AddChild("Rule", Placement::Top(5, {.top = ui::tabBarHeight + subtitleHeight - 5}))
        .Add<Image>({.color = theme::sand});
    SceneObject& pages =
        frame.body.AddChild("Pages", Placement::Fill({.top = ui::tabBarHeight + subtitleHeight}));

    auto& confirmation = BuildConfirmationText(frame.body);
    auto& tokens = frame.holder.Add<TokenDelivery>({economy.currencies, economy.flying});
    // The CanvasGroup sits on the pages alone. The tab bar and the close button are outside it, so
    // the player can still switch tabs or leave while a purchase waits.
    auto& checkout =
        frame.holder.Add<ShopCheckout>({data, pages.Add<CanvasGroup>(), tokens, confirmation});
    const ShopContext shop{data, resources, checkout, tokens, economy.exchanger, server};

    const ShopTab deals = AddTab(bar, pages, "Deals", "icons/deal");
    const ShopTab baits = AddTab(bar, pages, "Baits", "icons/bait");
    const ShopTab bucks = AddTab(bar, pages, "Bucks", "icons/bucks");
    const ShopTab crystals = AddTab(bar, pages, "Crystals", "icons/crystals");
    const ShopTab boosters = AddTab(bar, pages, "Boosters", "icons/booster_speed");
    const ShopTab wood = AddTab(bar, pages, "Wood", "icons/wood");
    AddShopNotification(frame.holder, deals.button.notificationMark, data);

    const DealPanels panels = BuildDeals(deals.container, frame.holder, shop, adverts);
    // Wood has just two offers, so its tiles are built once into this grid and refilled by
    // ShowWoodShop, where the other shelves are stocked from lists.
    SceneObject& woodGrid = BuildShelf(wood.container, woodFit).Grid();
    // Initialisers in braces run in the order written: the boosters' shelf joins its page before
    // the membrane that covers it, and the half tile enters the wood grid before the full one.
    const ShopScreen::Config parts{
        .shop = shop,
        .animation = frame.animation,
        .subtitle = subtitle,
        .loadingIcon = ui::LoadingIcon(pages),
        .confirmation = confirmation,
        .tabs = {deals, baits, bucks, crystals, boosters, wood},
        .dailyDeal = panels.daily,
        .freeDeal = panels.free,
        .baits = BuildShelf(baits.container, baitFit),
        .bucks = BuildShelf(bucks.container, currencyFit),
        .crystals = BuildShelf(crystals.container, currencyFit),
        .boosters = BuildShelf(boosters.container, boosterFit),
        .boostersMembrane = AddMembrane(boosters.container),
        .halfWood = BuildWoodTile(woodGrid, shop),
        .fullWood = BuildWoodTile(woodGrid, shop),
        .woodMembrane = AddMembrane(wood.container),
        .woodUnlocked = std::move(woodUnlocked),
    };
    auto& screen = frame.holder.Add<ShopScreen>(parts);
    // The screen holds its own copy of the parts. Wire's lambdas must not capture this local one,
    // which ends with the function; they capture the screen and an index.
    Wire(screen, parts);
    frame.close.onClick.Add(screen, [&screen] { screen.CloseScreen(true); });
    return screen;
}

Signal<>& BuildShopButton(SceneObject& menu, const ShopNeeds& data) {
    const auto button =
        ui::MenuButton(menu, "ShopButton", "icons/shop", DictionaryKeys::mainUI_Shop_btn);
    AddShopNotification(button.object, ui::Badge(button.object).object, data);
    // Nothing here opens the shop; that is left to whoever connects to the click.
    return button.onClick;
}

}  // namespace brinvale
