#pragma once

#include <functional>

#include "economy/economy.h"
#include "meta/live_fish_slot.h"
#include "meta/meta_needs.h"

namespace brinvale {

class CompetitionMainButton;
class CompetitionResultPopUp;
class DailyCompetitionScreen;
class MetaOperations;
class SceneObject;

DailyCompetitionScreen& BuildCompetitionScreen(SceneObject& screens, const MetaNeeds& data,
                                               MetaOperations& server,
                                               const LiveFishMaker& liveFish);

/// What the competition button leads to, and how it asks for the player's data again.
struct CompetitionButtonLinks {
    std::function<void()> openCompetitionResult;
    std::function<void()> openCompetitionScreen;
    std::function<void()> fetchUserData;
};

/// Second from the top of the column.
CompetitionMainButton& BuildCompetitionButton(SceneObject& column, const MetaNeeds& data,
                                              MetaOperations& server, CompetitionButtonLinks links);

CompetitionResultPopUp& BuildCompetitionResult(SceneObject& popUps, const MetaNeeds& data,
                                               MetaOperations& server, const Economy& economy,
                                               std::function<void()> openFinalStandings);

}  // namespace brinvale
