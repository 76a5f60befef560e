#pragma once

#include <array>

#include "foundations/kit/frames.h"
#include "foundations/kit/indicators.h"
#include "foundations/ticker/ticker.h"
#include "model/shop/packs.h"
#include "shop/packs/pack_ribbons.h"
#include "shop/shop_needs.h"

namespace brinvale {

class ShopOperations;

struct Economy;

class ConfirmationTextFadeUp;
class ResourcesLoader;
class StoreManager;
class TokenDelivery;
struct PurchaseResult;

/// Shows what a pack holds and how long it is on offer, sells it, and flies its currencies.
class PacksPopUp : public Ticker {
public:
    /// A place for one good. All but the first carry a plus sign.
    struct Ribbon {
        Image& band;
        Image& icon;
        Text& mainText;
        Text& secondText;
    };

    struct Config {
        ShopNeeds data;
        ResourcesLoader& resources;
        StoreManager& store;
        TokenDelivery& tokens;
        ShopOperations& server;
        ui::PopUpWidget frame;
        Text& subtitle;
        Image& icon;
        Text& redButton;
        /// Goods beyond these are not shown.
        std::vector<Ribbon> ribbons;
        /// By ribbon colour.
        std::array<Color, 4> ribbonColors;
        SceneObject& loadingIcon;
        ui::BarWidget expiry;
        Text& regularPrice;
        ui::ButtonWidget purchaseButton;
        /// Stands in place of the button when the pack has no price.
        SceneObject& storeClosed;
        ConfirmationTextFadeUp& confirmation;
    };
    explicit PacksPopUp(Config config) : config(std::move(config)) {}

    void OpenPopUp(PackType type);
    void DisplayContent();
    void DisplayPrices();
    void PurchaseButtonPressed();
    void PurchaseEnded(const PurchaseResult& result);
    void TokensArrived();
    void ClosePopUp();
    void Tick() override;

    Signal<bool> onOpenChanged;
    Signal<PackType> onPackPurchased;

private:
    enum class State { Closed, Loading, Showing, Bought };

    /// What is known of a pack when it is shown. The player data that brings a purchase no longer
    /// has its offer, and the pop-up may have moved on to another pack by then.
    struct Pack {
        PackType type = PackType::starter_pack;
        PackOffer offer;
        std::string title;
        std::string confirmation;
        std::string size;
        std::vector<PackRibbon> goods;
    };

    void DisplayHeader();
    void DisplayRibbons();
    void StartPackContentApplication(const Pack& bought);
    Routine FlyCurrencies(std::vector<PackRibbon> goods, bool fromRibbons);

    Config config;
    State state = State::Closed;
    Pack shown;
    /// The pack whose purchase is under way.
    std::optional<Pack> waitingIAPServerConfirmation;
    int currenciesToArrive = 0;
};

PacksPopUp& BuildPacksPopUp(SceneObject& canvas, const ShopNeeds& data, const Economy& economy,
                            ShopOperations& server, ResourcesLoader& resources,
                            StoreManager& store);

}  // namespace brinvale
