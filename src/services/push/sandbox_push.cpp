/*
 * Plays a push service with two stored preferences, a consent flag and an id, so both outlast a
 * restart. Giving consent saves the flag and schedules the subscription, which makes an id if
 * there is none and reports it through the callback.
 */
#include "services/push/sandbox_push.h"

#include <fmt/format.h>

#include "engine/core/engine.h"
#include "engine/device/preferences.h"

namespace brinvale {

bool SandboxPush::ConsentGiven() const {
    return GetEngine().device.preferences.GetInt(CONSENT_KEY, 0) == 1;
}

void SandboxPush::GiveConsent() {
    if (ConsentGiven()) return;
    Preferences& preferences = GetEngine().device.preferences;
    preferences.SetInt(CONSENT_KEY, 1);
    preferences.Save();
    CallAfter(0, &SandboxPush::Subscribe);
}

std::string SandboxPush::PushId() const {
    return GetEngine().device.preferences.GetString(ID_KEY, "");
}

void SandboxPush::Subscribe() {
    Preferences& preferences = GetEngine().device.preferences;
    // An id from an earlier subscription is kept. A draw of 42 prints as 002a, so the padding
    // keeps each id equally long.
    if (PushId().empty()) {
        RandomSource& random = GetEngine().random;
        const auto half = [&random] { return static_cast<unsigned>(random.Range(0, 0xFFFF)); };
        preferences.SetString(ID_KEY, fmt::format("sandbox-{:04x}{:04x}{:04x}{:04x}", half(),
                                                  half(), half(), half()));
        preferences.Save();
    }
    if (onSubscriptionChanged) onSubscriptionChanged(true, PushId());
}

}  // namespace brinvale
