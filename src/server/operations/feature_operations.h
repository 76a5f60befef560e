#pragma once

#include <functional>
#include <type_traits>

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
    auto WithDevice(auto handler, auto... subject) const {
        return std::bind_front(handler, Ports(), subject...);
    }

    ServerConnectionManager& gateway;
};

/// Operations whose replies are written into the parts of the game's data that `Needs` names, so
/// that their files need not see the rest of it.
template <class Needs>
class OperationsOn : public FeatureOperations {
public:
    explicit OperationsOn(ServerConnectionManager& gateway)
        : FeatureOperations(gateway), data(FeatureOperations::Data()) {}

protected:
    /// A handler takes the parts first; one that takes the whole of the data is handed it.
    template <class Handler>
    void Send(const Operation& operation, Handler handler) const {
        FeatureOperations::Send(operation, Reply(std::move(handler)));
    }
    template <class Handler>
    void SendOnSocket(const Operation& operation, Handler handler) const {
        FeatureOperations::SendOnSocket(operation, Reply(std::move(handler)));
    }
    template <class Handler>
    ServerResponseSetter Reply(Handler handler) const {
        if constexpr (std::is_invocable_v<Handler&, GameData&, const Message&>) {
            return handler;
        } else {
            return [parts = data, handler = std::move(handler)](GameData&, const Message& message) {
                handler(parts, message);
            };
        }
    }

    Needs data;
};

}  // namespace brinvale
