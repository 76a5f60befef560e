/*
 * Plays the part of a platform store against the development server. LoadCatalogue turns the
 * server's products into a StoreCatalogue. Buy keeps the caller's callback and opens a dialog; its
 * answer leads to Purchase or straight to End. A granted purchase is reported only after the
 * player's data has been fetched again, when PlayerDataArrived calls End.
 */
#include "server/sandbox_store.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/device/shell.h"
#include "server/message.h"
#include "server/server_connection_manager.h"
#include "server/transport/http_transport.h"

namespace brinvale {
namespace {

struct GoldProduct {
    WIRE(std::string, product_id);
    WIRE(int, gold);
    WIRE(std::string, price);
    WIRE(int, extra_value);
};

struct PackPrices {
    WIRE(std::string, starter);
    WIRE(std::string, starter_regular);
    WIRE(std::string, small);
    WIRE(std::string, medium);
    WIRE(std::string, large);
};

/// Keeps the sizes that have a price, under their keys.
struct PricedSizes {
    // Called by wire::Visit with the name and value of each PackPrices field. With small at "1.99"
    // and the rest empty, bySize holds the single entry small.
    void Field(const char* size, const std::string& price) {
        if (!price.empty()) bySize[size] = price;
    }

    std::map<std::string, std::string> bySize;
};

StoreCatalogue ReadCatalogue(const Message& message) {
    const auto prices = message.Field<PackPrices>("pack_prices");
    PricedSizes sizes;
    wire::Visit(prices, sizes);
    StoreCatalogue catalogue{.packPrices = std::move(sizes.bySize)};
    for (const auto& product : message.Field<std::vector<GoldProduct>>("gold")) {
        catalogue.gold.push_back(
            {product.product_id, product.gold, product.price, product.extra_value});
    }
    return catalogue;
}

}  // namespace

// The callback runs on failure too, with an empty catalogue, so a caller is not left waiting when
// the request fails.
void SandboxStore::LoadCatalogue(std::function<void(StoreCatalogue)> done) {
    const auto read = [done](GameData&, const Message& reply) { done(ReadCatalogue(reply)); };
    Post({"sandbox_products"}, read, [done] { done({}); });
}

// It stands in for a platform's own dialog, so its words are not in the game's dictionary.
void SandboxStore::Buy(const StoreOrder& order, std::function<void(PurchaseOutcome)> done) {
    purchaseDone = std::move(done);
    // The dialog may be answered after this component is gone, so the handle is tested before use.
    // The product id is copied because order is only a reference to the caller's object.
    const auto answer = [self = Handle<SandboxStore>(this), id = order.productId](bool buy) {
        if (self) buy ? self->Purchase(id) : self->End(PurchaseOutcome::Cancelled);
    };
    GetEngine().device.shell.ShowDialog({
        .title = "Sandbox Store",
        .message = fmt::format("Buy {} for {}?\n\nThis is a test purchase. No money is charged.",
                               order.title, order.price),
        .buttons = {{"Buy", std::bind_front(answer, true)},
                    {"Cancel", std::bind_front(answer, false)}},
    });
}

void SandboxStore::PlayerDataArrived() {
    // User data also arrives for other reasons. The flag lets through just the arrival that
    // follows a grant, and the exchange resets it so that the next arrival does not end a purchase
    // again.
    if (std::exchange(granted, false)) End(PurchaseOutcome::Succeeded);
}

void SandboxStore::Post(const Operation& operation, ServerResponseSetter read,
                        std::function<void()> fail) {
    Object().Get<HttpTransport>().RequestQuietly(operation,
                                                 config.gateway.Credentials().DictionaryValues(),
                                                 std::move(read), std::move(fail));
}

void SandboxStore::Purchase(const std::string& productId) {
    const auto fail = [this] { End(PurchaseOutcome::Failed); };
    const auto read = [this, fail](GameData&, const Message& reply) {
        // The flag is set before the fetch because PlayerDataArrived reads it. Any answer other
        // than "granted" ends the purchase as failed.
        granted = reply.Field<std::string>("purchase") == "granted";
        granted ? config.gateway.FetchUserData() : fail();
    };
    Post({"sandbox_purchase", {{"product_id", productId}}}, read, fail);
}

void SandboxStore::End(PurchaseOutcome outcome) {
    // The member is emptied before the callback runs, so the callback may start another Buy
    // without losing its new callback. A purchase must be pending: calling an empty std::function
    // throws.
    std::exchange(purchaseDone, {})(outcome);
}

}  // namespace brinvale
