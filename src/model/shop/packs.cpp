/*
 * Dates the three pack offers and picks one by type.
 */
#include "model/shop/packs.h"

namespace brinvale {

void PackOffer::Set(const PackStatus& newStatus, const WallClock& clock) {
    // Stored before the dates, which are computed from this copy.
    status = newStatus;
    startsInDate = SecondsFromNow(clock, status.appears_in);
    expirationDate = SecondsFromNow(clock, status.expires_in);
    active = false;
}

void SOPacksStatus::SetScheduledPack(const PackStatus& status, const WallClock& clock) {
    scheduledPack.Set(status, clock);
    // Raised after the pack is stored, so listeners find the new id; an empty id asks for no icon.
    if (!status.pack_id.empty()) onScheduledPackIconNeeded.Raise();
}

PackOffer& SOPacksStatus::Of(PackType type) {
    if (type == PackType::starter_pack) return starterPack;
    return type == PackType::location_pack ? locationPack : scheduledPack;
}

// For the id "abc" a non-debug build gets "offer_live_abc".
std::string SOPacksStatus::ScheduledTitleKey(bool debugBuild) const {
    return (debugBuild ? "offer_dev_" : "offer_live_") + scheduledPack.status.pack_id;
}

}  // namespace brinvale
