/*
 * Forwards data access, device access and sending to the gateway. The bodies stand here because
 * the header only declares ServerConnectionManager, and calling its members needs the full class.
 */
#include "server/operations/feature_operations.h"

#include "server/server_connection_manager.h"

namespace brinvale {

GameData& FeatureOperations::Data() const {
    return gateway.Data();
}

const Device& FeatureOperations::Ports() const {
    return gateway.Ports();
}

void FeatureOperations::Send(const Operation& operation, ServerResponseSetter setter) const {
    gateway.Send(operation, std::move(setter));
}

void FeatureOperations::SendOnSocket(const Operation& operation,
                                     ServerResponseSetter setter) const {
    gateway.SendOnSocket(operation, std::move(setter));
}

}  // namespace brinvale
