#pragma once

#include "shop/shop_needs.h"

namespace brinvale {

class ShopOperations;

struct Economy;

class FishGoldStoreScreen;
class ResourcesLoader;
class SceneObject;
class StoreManager;
struct StatusBar;

struct OfferPlaces {
    /// A column of the main interface, for the buttons.
    SceneObject& rail;
    /// For the pack pop-up. It lies under the status bar, where the pack's tokens land.
    SceneObject& canvas;
    /// Its gold counter wears the sale's label.
    const StatusBar& statusBar;
    /// Follows the sale while it is open.
    FishGoldStoreScreen& goldStore;
};

/// The offers that run for a limited time: the packs with their pop-up, and the sale. The packs
/// are sold by `store`.
void BuildOffers(const OfferPlaces& places, const ShopNeeds& data, const Economy& economy,
                 ShopOperations& server, ResourcesLoader& resources, StoreManager& store);

}  // namespace brinvale
