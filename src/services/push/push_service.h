#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"

namespace brinvale {

/// The port to a push-notification service. It reports on the main thread.
class PushService {
public:
    virtual ~PushService() = default;

    virtual bool ConsentGiven() const = 0;
    virtual void GiveConsent() = 0;
    virtual bool IsSubscribed() const = 0;
    /// Empty until subscribed.
    virtual std::string PushId() const = 0;

    /// The device's subscription changed: whether it is subscribed, and its id.
    std::function<void(bool subscribed, const std::string& pushId)> onSubscriptionChanged;
};

/// There is no push service behind it: consent counts as given and the device never subscribes.
class NoPush : public Component, public PushService {
public:
    bool ConsentGiven() const override { return true; }
    void GiveConsent() override {}
    bool IsSubscribed() const override { return false; }
    std::string PushId() const override { return {}; }
};

}  // namespace brinvale
