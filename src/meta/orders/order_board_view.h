#pragma once

#include <functional>
#include <string>

#include "meta/live_fish_slot.h"
#include "meta/meta_needs.h"

namespace brinvale {

class MetaOperations;
class OrderBoardPopUp;
class OrderBoard_MainUIBtn;
class SceneObject;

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
