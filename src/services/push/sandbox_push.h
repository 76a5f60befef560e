#pragma once

#include "engine/core/component.h"
#include "services/push/push_service.h"

namespace brinvale {

/// A stand-in for development: the device subscribes a frame after consent, with an id of its own.
/// Consent and id are kept on the device.
class SandboxPush : public Component, public PushService {
public:
    static constexpr const char* CONSENT_KEY = "sandbox_push_consent";
    static constexpr const char* ID_KEY = "sandbox_push_id";

    bool ConsentGiven() const override;
    void GiveConsent() override;
    bool IsSubscribed() const override { return ConsentGiven() && !PushId().empty(); }
    std::string PushId() const override;

private:
    void Subscribe();
};

}  // namespace brinvale
