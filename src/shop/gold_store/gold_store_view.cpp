/*
 * Builds the gold store's objects and connects them to the screen's logic. BuildGoldStore makes
 * the frame and its contents, hands them to the screen as references, and hooks up the close
 * button and the store's two events. BuildGoldStoreItem is called later, when the shelf needs
 * another tile. A click on a tile goes through its item to the screen's BuyGoldCallback.
 */
#include "economy/currency/token_delivery.h"
#include "economy/economy.h"
#include "foundations/foundation_data.h"
#include "foundations/kit/kit.h"
#include "model/currencies/currencies_data.h"
#include "services/store/store_manager.h"
#include "shop/gold_store/gold_store_item.h"
#include "shop/gold_store/gold_store_screen.h"
#include "shop/goods/shelf.h"
#include "shop/offers/offer_button.h"
#include "shop/shop_needs.h"

namespace brinvale {
namespace {

// Six tiles set the rows: two columns give three rows and three columns give two. Since
// tilesInView is set, rowsInView can be left out. On a low or tall view the height limits win, and
// the number of tiles in view differs.
constexpr Shelf::Fit offersFit{
    .minCellWidth = 440, .minCellHeight = 460, .maxCellHeight = 720, .tilesInView = 6};

/// A red seal on the picture's corner: "20% Extra".
ui::TagWidget AddExtraValue(SceneObject& picture) {
    SceneObject& seal =
        ui::Icon(picture, "ui/badge", Placement::At(anchors::topRight, {150, 150}, {22, 22}))
            .Object();
    seal.name = "ExtraValue";
    seal.SetLocalEulerAngles({0, 0, -12});
    // Starts empty and is returned with the seal, so that the item can write the number and hide
    // the seal as a whole. The word below it stays fixed.
    Text& percent = ui::Label(seal, "", theme::shop::extraPercent,
                              Placement::Between({0.14f, 0.43f}, {0.86f, 0.8f}));
    ui::Label(seal, DictionaryKeys::gold_store_item_extra_lbl, theme::shop::extraWord,
              Placement::Between({0.2f, 0.24f}, {0.8f, 0.48f}));
    return {seal, percent};
}

SceneObject& AddStoreClosed(SceneObject& body, const LanguageDictionaryDefinition& language) {
    // The sign is built once and stays in the body; DisplayData shows it when loading is over and
    // there is no gold to sell.
    SceneObject& sign =
        ui::Column(body, "StoreClosed", ui::Sized(860, 1000), {.spacing = 40, .stretch = true});
    ui::Icon(sign, "currencys/fish_gold_4", ui::Sized(0, 420)).SetAlpha(0.6f);
    ui::Label(sign, language.GetTranslation("store_closed_title"), theme::shop::closedTitle);
    ui::Label(sign, language.GetTranslation("store_closed_message"),
              theme::body.Colored(theme::slate));
    return sign;
}

SceneObject& AddWaitingCover(SceneObject& body) {
    SceneObject& cover = body.AddChild("Waiting", Placement::Fill());
    cover.Add<Image>({.color = theme::cream.WithAlpha(0.6f)});
    ui::LoadingIcon(cover, 160);
    return cover;
}

}  // namespace

GoldStoreItem& BuildGoldStoreItem(SceneObject& grid, FishGoldStoreScreen& screen) {
    const auto tile = ui::OfferTile(grid, ui::TileShape::Upright, ui::backdrop::gold);
    tile.title.SetFontSize(theme::shop::goldTitleSize);
    // The parent of the prices is the tile's column of texts. This row goes to the top of it,
    // where the title stood.
    SceneObject& amounts =
        ui::Row(*tile.prices.Parent(), "Amounts", ui::Sized(0, 0), {.spacing = 14});
    amounts.SetSiblingIndex(0);
    Text& realAmount = ui::Label(amounts, "", theme::shop::regularAmount);
    realAmount.Object().name = "RealAmount";
    // The title moves in after realAmount was added, so the struck amount comes first and the
    // amount to be received second.
    tile.title.Object().SetParent(amounts, SceneObject::Keep::LocalPlace);

    const auto buy = ui::TextButton(tile.prices, "Buy", theme::green, "");
    // The bound callback holds a plain pointer to the screen, so the screen must outlive its
    // tiles.
    auto& item = tile.object.Add<GoldStoreItem>({
        .tile = tile,
        .realAmount = realAmount,
        .extraValue = AddExtraValue(tile.showcase.object),
        .price = buy.label,
        .buyGoldCallback = std::bind_front(&FishGoldStoreScreen::BuyGoldCallback, &screen),
    });
    // The click asks the item for its order, so a tile reused for another offer sends the new one
    // without being connected again.
    buy.onClick.Add(item, &GoldStoreItem::ButtonClicked);
    return item;
}

FishGoldStoreScreen& BuildGoldStore(SceneObject& canvas, const ShopNeeds& data,
                                    const Economy& economy, StoreManager& store) {
    const auto frame = ui::FullScreen(canvas, "GoldStore", "");
    frame.title.Object().name = "StoreTitle";
    ui::Label(frame.footer, store.Label(), theme::note.Colored(theme::cream),
              Placement::At(anchors::right, {340, 130}, {-theme::margin, 0}));

    // Braced initialisers run in written order, so the shelf is added to the body before the cover
    // and the sign.
    auto& screen = frame.holder.Add<FishGoldStoreScreen>({
        .data = data,
        .store = store,
        .tokens = frame.holder.Add<TokenDelivery>({economy.currencies, economy.flying}),
        .animation = frame.animation,
        .title = frame.title,
        .saleCountdown = BuildOfferCountdown(
            frame.footer, Placement::At(anchors::left, {340, 80}, {theme::margin, 0})),
        .offers = BuildShelf(frame.body, offersFit),
        .waitingCover = AddWaitingCover(frame.body),
        .storeClosed = AddStoreClosed(frame.body, data.foundation.language),
        .flyingOrigin = frame.holder,
    });
    // True makes the close raise onScreenClosed once the animation is over.
    frame.close.onClick.Add(screen, [&screen] { screen.CloseScreen(true); });
    store.onCatalogueLoaded.Add(screen, &FishGoldStoreScreen::DisplayData);
    store.onPurchaseEnded.Add(screen, &FishGoldStoreScreen::PurchaseEnded);
    return screen;
}

}  // namespace brinvale
