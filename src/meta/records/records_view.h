#pragma once

#include <functional>
#include <string>

#include "engine/graphics/sprite.h"
#include "meta/live_fish_slot.h"
#include "meta/meta_needs.h"

namespace brinvale {

class BundleDownloader;
class FishWorldRecordScreen;
class MetaOperations;
class PopUp_FishInfo;
class RankingScreen;
class SceneObject;

struct FishInfoLinks {
    LiveFishMaker liveFish;
    std::function<SpritePtr(const std::string& name)> sprite;
    std::function<void(const std::string& location)> locationSelect;
    std::function<void()> closeAnyScreenOpen;
    std::function<void()> openFishRecords;
    bool inTown = false;
};

/// The scene's one fish information pop-up, which every open-fish-information event opens. A
/// location is fetched by `downloader`.
PopUp_FishInfo& BuildFishInfo(SceneObject& popUps, const MetaNeeds& data, MetaOperations& server,
                              BundleDownloader& downloader, FishInfoLinks links);

FishWorldRecordScreen& BuildFishRecords(SceneObject& screens, const MetaNeeds& data,
                                        MetaOperations& server);

/// The players with the most stars.
RankingScreen& BuildRankings(SceneObject& screens, const MetaNeeds& data, MetaOperations& server);

}  // namespace brinvale
