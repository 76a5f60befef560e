#pragma once

#include <functional>
#include <string>

#include "meta/meta_needs.h"

namespace brinvale {

class MetaOperations;
class OrderBoardPopUp;
class OrderBoard_MainUIBtn;
class SceneObject;

/// A live fish in a place of a screen, made by whoever can show one.
struct LiveFishSlot {
    std::function<void(const std::string& name, const std::string& location)> show;
    std::function<void(bool shown)> toggle;
};
using LiveFishMaker = std::function<LiveFishSlot(SceneObject& place)>;

struct OrderBoardLinks {
    LiveFishMaker liveFish;
    std::function<void()> requestProfile;
    std::function<void()> openGoldStore;
    /// Null in the town.
    std::function<void()> loadTown;
};

OrderBoardPopUp& BuildOrderBoard(SceneObject& canvas, const MetaNeeds& data, MetaOperations& server,
                                 OrderBoardLinks links);

/// The main interface's Orders button, with its notice and its shake.
OrderBoard_MainUIBtn& BuildOrdersButton(SceneObject& column, const MetaNeeds& data,
                                        std::function<void()> openOrderBoard,
                                        std::function<void()> loadTown);

}  // namespace brinvale
