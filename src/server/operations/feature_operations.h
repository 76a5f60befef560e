#pragma once

#include <functional>

#include "engine/core/component.h"
#include "server/operation.h"

namespace brinvale {

class ServerConnectionManager;
struct Device;

/// What a feature's operations are built on: they sit beside their gateway and die with it, so
/// that a restart forgets what they were waiting for.
class FeatureOperations : public Component {
public:
    explicit FeatureOperations(ServerConnectionManager& gateway) : gateway(gateway) {}

protected:
    GameData& Data() const;
    const Device& Ports() const;
    void Send(const Operation& operation, ServerResponseSetter setter) const;
    /// For an operation that has no form post: over HTTP nothing is sent.
    void SendOnSocket(const Operation& operation, ServerResponseSetter setter) const;
    /// For a handler that takes the device first, for its clock or its preferences.
    ServerResponseSetter WithDevice(auto handler, auto... subject) const {
        return std::bind_front(handler, Ports(), subject...);
    }

    ServerConnectionManager& gateway;
};

}  // namespace brinvale
