#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundations/data/game_event.h"
#include "foundations/data/variable.h"
#include "model/dates.h"
#include "model/fishing/bait.h"
#include "model/fishing/boosters.h"
#include "model/wire.h"

namespace brinvale {

enum class PackType { starter_pack, location_pack, scheduled_pack };
using PackTypeVariable = Variable<PackType>;
using PackTypeReference = Reference<PackType>;

constexpr std::string_view WireName(PackType type) {
    constexpr std::string_view names[] = {"starter_pack", "location_pack", "scheduled_pack"};
    return names[static_cast<int>(type)];
}

/// The goods of a pack or a deal; a negative amount is not part of it.
struct PackContent {
    WIRE(std::vector<Bait>, baits);
    WIRE(std::vector<Booster>, boosters);
    WIRE(int, gold, -1);
    WIRE(int, crystals, -1);
    WIRE(int, bucks, -1);
};

/// When a pack is on offer, in seconds from its arrival.
struct PackStatus {
    WIRE(std::string, pack_id);
    WIRE(int, total_time, -1);  /// Negative: there is no such pack.
    WIRE(int, appears_in, -1);
    WIRE(int, expires_in, -1);
};

struct PacksContentsInfo {
    WIRE(std::string, location);
    WIRE(std::string, pack_size);
    WIRE(std::string, pack_id);
    WIRE(PackContent, pack);
    WIRE(std::vector<std::string>, pack_order);
};

/// The pack whose contents were asked for last.
struct SOPackContent {
    PacksContentsInfo currentPack;
};

/// One of the three packs that can be on offer.
struct PackOffer {
    void Set(const PackStatus& newStatus, const WallClock& clock);
    bool Exists() const { return status.total_time >= 0; }

    PackStatus status;
    DateTime startsInDate;
    DateTime expirationDate;
    /// Its icon is showing on the main screen.
    bool active = false;
};

struct SOPacksStatus {
    void SetStarterPack(const PackStatus& status, const WallClock& clock) {
        starterPack.Set(status, clock);
    }
    void SetLocationPack(const PackStatus& status, const WallClock& clock) {
        locationPack.Set(status, clock);
    }
    void SetScheduledPack(const PackStatus& status, const WallClock& clock);
    PackOffer& Of(PackType type);

    std::string ScheduledTitleKey(bool debugBuild) const;
    std::string ScheduledDescriptionKey(bool debugBuild) const {
        return ScheduledTitleKey(debugBuild) + "_desc";
    }

    PackOffer starterPack;
    PackOffer locationPack;
    PackOffer scheduledPack;
    std::shared_ptr<const Sprite> schedulePackIcon;
    /// Asks for the download of the icon of `scheduledPack`.
    GameEvent onScheduledPackIconNeeded;
};

}  // namespace brinvale
