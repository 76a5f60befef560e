/*
 * Builds the pack pop-up's window and connects it to the component that runs it. BuildPacksPopUp
 * stacks a header with picture and pitch, the goods' ribbons and the expiry bar in the body, and
 * puts the prices, the purchase button and the notices in the footer. Texts that depend on the
 * pack are left empty, and references to these parts go to PacksPopUp, which fills them and
 * switches them on and off. Its methods are connected last, once everything they touch exists.
 */
#include "economy/currency/confirmation_text.h"
#include "economy/currency/token_delivery.h"
#include "economy/economy.h"
#include "foundations/data/listen.h"
#include "foundations/foundation_data.h"
#include "foundations/kit/kit.h"
#include "model/currencies/currencies_data.h"
#include "model/shop/shop_data.h"
#include "services/store/store_manager.h"
#include "shop/goods/offer_tile.h"
#include "shop/packs/packs_pop_up.h"
#include "shop/shop_needs.h"

namespace brinvale {
namespace {

/// As many as fit on the shortest screen.
constexpr int ribbonCount = 5;
constexpr float ribbonHeight = 144;
constexpr float ribbonSpacing = 22;
/// The window keeps the height of a usual pack while it loads.
constexpr float usualGoodsHeight = 3 * ribbonHeight + 2 * ribbonSpacing;
constexpr Vector2 pictureSize{340, 300};
constexpr Color amethyst = Color::Hex(0xA768F0);

PacksPopUp::Ribbon AddRibbon(SceneObject& goods, int index) {
    SceneObject& object =
        goods.AddChild("Good" + std::to_string(index), ui::Sized(0, ribbonHeight));
    Image& band = ui::Skin(object, theme::rounded);
    band.SetBottomTint({0.82f, 0.8f, 0.82f, 1});
    const Placement picture = Placement::Around(anchors::left, Vector2(176), {116, 4});
    // Added before the icon so that the glow lies behind it, in the same place.
    ui::Icon(object, "effects/glow", picture).SetAlpha(0.7f);
    // The sprite and the band's colour are set by DisplayRibbons for each pack.
    Image& icon = ui::Icon(object, "", picture);
    // The first ribbon has none above it to be joined to. For the others, half the spacing, 11,
    // sets the sign in the middle of the gap.
    if (index > 0) {
        ui::Icon(object, "icons/plus",
                 Placement::Around(anchors::top, {68, 68}, {0, ribbonSpacing / 2}));
    }

    SceneObject& texts = ui::Row(object, "Texts", Placement::Fill({230, 10, 36, 6}));
    Text& amount = ui::Label(texts, "", theme::shop::packAmount);
    // The spacer takes up the free width and so pushes the good's name to the far end of the row.
    // The name's label is made after it for that reason.
    ui::Spacer(texts);
    return {band, icon, amount, ui::Label(texts, "", theme::shop::packGood)};
}

std::vector<PacksPopUp::Ribbon> AddRibbons(SceneObject& body) {
    SceneObject& goods =
        ui::Column(body, "Goods", ui::Sized(0, 0), {.spacing = ribbonSpacing, .stretch = true});
    // Three ribbons of 144 with two gaps of 22 make 476. A pack of five needs 808, and the column
    // grows for it.
    goods.Add<LayoutElement>({.minHeight = usualGoodsHeight});
    std::vector<PacksPopUp::Ribbon> ribbons;
    // All the places are made once here, and DisplayRibbons hides those a pack does not need.
    for (int i = 0; i < ribbonCount; ++i) ribbons.push_back(AddRibbon(goods, i));
    return ribbons;
}

}  // namespace

PacksPopUp& BuildPacksPopUp(SceneObject& canvas, const ShopNeeds& data, const Economy& economy,
                            ShopOperations& server, ResourcesLoader& resources,
                            StoreManager& store) {
    const auto frame = ui::PopUp(canvas, "Pack", "");

    SceneObject& header = frame.body.AddChild("Header", ui::Sized(0, pictureSize.y));
    const auto picture = ui::Showcase(header, ui::backdrop::bait, Placement::Left(pictureSize.x));
    // DisplayHeader sets the picture from sprites already at hand, so the showcase's own loading
    // sign is not wanted.
    picture.loading.SetActive(false);
    picture.icon.Object().SetActive(true);
    ui::Pulse(picture.icon.Object(), 0.06f, 2);
    // The left margin of 340 + 32 = 372 keeps the texts clear of the picture.
    SceneObject& pitch = ui::Column(header, "Pitch", Placement::Fill({.left = pictureSize.x + 32}));
    Text& redButton = ui::Ribbon(pitch, "", ui::Sized(0, 80)).text;
    Text& subtitle = ui::Label(pitch, "", theme::shop::packPitch);

    std::vector<PacksPopUp::Ribbon> ribbons = AddRibbons(frame.body);
    const auto expiry = ui::ProgressBar(frame.body, "Expiry", theme::red.color, ui::Sized(0, 68));
    // Says so beside the purchase when the store only plays at selling.
    if (!store.Label().empty()) {
        ui::Label(frame.body, store.Label(), theme::shop::storeLabel, ui::Sized(0, 56))
            .Object()
            .name = "SandboxLabel";
    }

    // A fixed height keeps the window from changing size as DisplayPrices swaps the footer's
    // contents.
    frame.footer.Add<LayoutElement>({.height = 160});
    Text& regularPrice = ui::Label(frame.footer, "", theme::shop::regularPrice);
    const auto buy =
        ui::TextButton(frame.footer, "BuyPack", theme::green, "", {.size = theme::footerButton});
    // This label carries the price, which is known only once the catalogue and the pack's size
    // are.
    buy.label.SetFontSize(theme::shop::buyPackSize);
    SceneObject& closed =
        ui::Label(frame.footer, data.foundation.language.GetTranslation("store_closed_message"),
                  theme::shop::closedMessage)
            .Object();
    closed.name = "StoreClosed";
    auto& confirmation = BuildConfirmationText(frame.footer);
    // Taken out of the footer's layout, so the confirmation does not push the price and the button
    // aside.
    confirmation.Object().Add<LayoutElement>({.ignore = true});
    // Narrow enough for the window.
    confirmation.Object().SetLocalScale(0.85f);

    auto& tokens = frame.holder.Add<TokenDelivery>({economy.currencies, economy.flying});
    // The ribbon colours are listed in the order of RibbonColor: gold, crystals, green, blue.
    // DisplayRibbons picks them by that index, so a new colour needs an entry here too.
    auto& popUp = frame.holder.Add<PacksPopUp>({
        .data = data,
        .resources = resources,
        .store = store,
        .tokens = tokens,
        .server = server,
        .frame = frame,
        .subtitle = subtitle,
        .icon = picture.icon,
        .redButton = redButton,
        .ribbons = std::move(ribbons),
        .ribbonColors = {theme::gold.color, amethyst, theme::green.color, theme::blue.color},
        .loadingIcon = ui::LoadingIcon(frame.footer),
        .expiry = expiry,
        .regularPrice = regularPrice,
        .purchaseButton = buy,
        .storeClosed = closed,
        .confirmation = confirmation,
    });

    buy.onClick.Add(popUp, &PacksPopUp::PurchaseButtonPressed);
    frame.close.onClick.Add(popUp, &PacksPopUp::ClosePopUp);
    Listen(data.shop.onPackContentResponseReceived, popUp, &PacksPopUp::DisplayContent);
    // The catalogue may arrive while the window is open, and the loading icon then gives way to
    // the price.
    store.onCatalogueLoaded.Add(popUp, &PacksPopUp::DisplayPrices);
    // PurchaseEnded hears of every purchase the store reports and picks out its own by the
    // product's id.
    store.onPurchaseEnded.Add(popUp, &PacksPopUp::PurchaseEnded);
    // Which currency has landed does not matter to TokensArrived, which only counts, so the
    // argument is dropped.
    tokens.onDelivered.Add(popUp, [&popUp](Currencies) { popUp.TokensArrived(); });
    return popUp;
}

}  // namespace brinvale
