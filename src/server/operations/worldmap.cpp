/*
 * Requests the location list, a change of location, a location's fish and the laboratory's
 * catalogue and research, and spreads each reply over the parts of the game data it concerns. The
 * WorldMapOperations methods send an operation together with its handler; handlers that need the
 * preferences or the clock are bound through WithDevice and take the device first. Each handler
 * ends by raising an event, once its writes are done.
 */
#include "server/operations/worldmap.h"

#include "foundations/foundation_data.h"
#include "model/currencies/currencies_data.h"
#include "model/fishing/fishing_data.h"
#include "model/shop/shop_data.h"
#include "model/town/town_data.h"
#include "model/worldmap/worldmap_data.h"
#include "server/message.h"
#include "server/operations/pack_purchases.h"
#include "server/operations/totals.h"
#include "server/server_connection_manager.h"

namespace brinvale {
namespace {

struct LocationSelectResponse {
    WIRE(Location, location);
    WIRE(Bait, selected_bait);
    WIRE(Equipment, equipment);
    WIRE(PackStatus, location_pack);
};

struct FishLabResearchResponse {
    WIRE(LabFsh_CurrentLevel, current_level);
    WIRE(LabFish_NextLevel, next_level);
    WIRE(unsigned, crystals);
};

void SetLocationListResponse(const Device& device, const WorldMapParts& data,
                             const Message& message) {
    data.worldmap.locationsListScriptable.SetLocations(
        message.Field<std::vector<LocationStatus>>("locations"), device.preferences);
    data.worldmap.locationsListResponseReceivedEvent.Raise();
}

// One reply moves the player and also replaces the bait, the equipment and the location's pack, so
// that the four agree by the time the last event is raised.
void SetLocationSelectResponse(const Device& device, const WorldMapParts& data,
                               const Message& message) {
    const auto reply = message.Read<LocationSelectResponse>();
    ForgetPackPurchases(device.preferences);
    // Raised before SetPlayerLocation, so its listeners still see the location being left. Those
    // who need the new one listen for locationSelectResponseReceivedEvent.
    data.worldmap.onStartedSwitchingLocation.Raise();
    data.worldmap.SetPlayerLocation(reply.location);
    data.fishing.playerSelectedBait.SetBait(reply.selected_bait);
    data.town.playerEquipment.equipment = reply.equipment;
    data.shop.packsStatus.SetLocationPack(reply.location_pack, device.wallClock);
    data.worldmap.locationSelectResponseReceivedEvent.Raise();
}

void SetLocationFishResponse(const WorldMapParts& data, const Message& message) {
    data.worldmap.locationFishList.SetFishesList(
        message.Field<std::vector<LocationFishItem>>("fishes"), data.foundation.language);
    data.worldmap.locationFishResponseReceivedEvent.Raise();
}

void SetFishLabListResponse(const WorldMapParts& data, const Message& message) {
    data.worldmap.fishLabList.SetCatalogue(message.Read<FishLabListResponse>(),
                                           data.foundation.language);
    data.worldmap.onFishLabListResponseReceived.Raise();
}

// Keeps the fish's limits from before the research beside the new ones, so that listeners can
// compare them. The name comes from the request, since the response struct has no field for it.
void SetFishLabResearchResponse(const std::string& fishName, const WorldMapParts& data,
                                const Message& message) {
    const auto reply = message.Read<FishLabResearchResponse>();
    WorldMapData& world = data.worldmap;
    // The crystals are spent even if a newer catalogue has dropped the fish.
    const LabFish* fish = world.fishLabList.GetFish(fishName);
    // A copy, taken before UpdateFish replaces the level in the catalogue. If the maximum weight
    // goes from 10 to 12, previousFishMaxWeight gets 10 and newFishMaxWight 12. If the fish is not
    // found, the new level serves as the old one and both get 12.
    const LabFsh_CurrentLevel before = fish ? fish->current_level : reply.current_level;

    world.fishResearchedName.SetValue(fishName);
    world.previousFishMaxWeight.SetValue(before.max_weight);
    world.previousFishMaxStars.SetValue(static_cast<int>(before.max_stars));
    world.fishLabList.UpdateFish(fishName, reply.current_level, reply.next_level);
    world.newFishLevel.SetValue(static_cast<int>(reply.current_level.level));
    world.newFishMaxWight.SetValue(reply.current_level.max_weight);
    world.newFishMaxStars.SetValue(static_cast<int>(reply.current_level.max_stars));
    data.currencies.SetTotal(Currencies::ResearchCrystal, reply.crystals);
    world.onFishLabResearchResponseReceived.Raise();
}

}  // namespace

void WorldMapOperations::LocationList() {
    // The listKey has to be the name that the handler looks up in the message, here "locations".
    Send({.name = "location_list", .listKey = "locations"}, WithDevice(SetLocationListResponse));
}

void WorldMapOperations::LocationSelect(std::string_view location) {
    Send({"location_select", {{"location", location}}}, WithDevice(SetLocationSelectResponse));
}

void WorldMapOperations::LocationFish() {
    Send({.name = "location_fish", .listKey = "fishes"}, SetLocationFishResponse);
}

void WorldMapOperations::FishLabList() {
    Send({"fish_lab_list"}, SetFishLabListResponse);
}

void WorldMapOperations::FishLabResearch(std::string_view fishName) {
    // A fish that is not in the catalogue ends the call silently: nothing is sent and no event
    // follows.
    if (!data.worldmap.fishLabList.GetFish(fishName)) return;
    // The name is copied into a std::string because the handler runs when the reply comes, when
    // the characters behind the caller's string_view may be gone.
    Send({.name = "fish_lab_research", .keys = {{"fish_name", fishName}}, .paired = true},
         std::bind_front(SetFishLabResearchResponse, std::string(fishName)));
}

}  // namespace brinvale
