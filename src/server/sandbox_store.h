#pragma once

#include "engine/core/component.h"
#include "server/operation.h"
#include "services/store/store_back_end.h"

namespace brinvale {

class ServerConnectionManager;

/// A stand-in store for development. It asks in a native dialog, labelled as a sandbox, and the
/// development server grants the purchase. No money is involved. Put it on the gateway's object.
class SandboxStore : public Component, public StoreBackEnd {
public:
    struct Config {
        ServerConnectionManager& gateway;
    };
    explicit SandboxStore(Config config) : config(config) {}

    void LoadCatalogue(std::function<void(StoreCatalogue)> done) override;
    void Buy(const StoreOrder& order, std::function<void(PurchaseOutcome)> done) override;
    std::string Label() const override { return "Sandbox store: no real money"; }

    /// Bind it to every `user_data` reply.
    void PlayerDataArrived();

private:
    void Post(const Operation& operation, ServerResponseSetter read, std::function<void()> fail);
    void Purchase(const std::string& productId);
    void End(PurchaseOutcome outcome);

    Config config;
    std::function<void(PurchaseOutcome)> purchaseDone;
    bool granted = false;
};

}  // namespace brinvale
