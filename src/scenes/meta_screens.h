#pragma once

namespace brinvale {

class GameEvent;
class IScreenable;
struct Economy;
class ScreensManager;
class ServerConnectionManager;
class SceneObject;
struct SceneContext;

// Orders, the golden machine, competitions and records, as every playable scene builds them.

/// The order board, for the switcher. `fishing` tells the fishing scene from the town, where a
/// delivered reward is collected.
IScreenable& BuildOrderBoardScreen(SceneObject& screens, const SceneContext& context,
                                   ServerConnectionManager& gateway, bool fishing);
/// A fish's world records, for the switcher.
IScreenable& BuildFishRecordsScreen(SceneObject& screens, const SceneContext& context,
                                    ServerConnectionManager& gateway);
IScreenable& BuildRankingsScreen(SceneObject& screens, const SceneContext& context,
                                 ServerConnectionManager& gateway);
IScreenable& BuildDailyCompetitionScreen(SceneObject& screens, const SceneContext& context,
                                         ServerConnectionManager& gateway);

/// The Orders button of a main interface, opening the board that the switcher holds.
void AddOrdersButton(SceneObject& column, ScreensManager& switcher, const SceneContext& context,
                     bool fishing);

/// The Ranking button of a main interface, opening the rankings that the switcher holds.
void AddRankingButton(SceneObject& column, ScreensManager& switcher);

/// The daily competition: its button second on the column, its screen in the switcher and its
/// result pop-up on the pop-ups canvas.
void AddCompetition(SceneObject& popUps, SceneObject& column, ScreensManager& switcher,
                    const SceneContext& context, const Economy& economy,
                    ServerConnectionManager& gateway);

/// The golden machine on the pop-ups canvas, its button at the top of the column.
void AddGoldenMachine(SceneObject& popUps, SceneObject& column, const SceneContext& context,
                      const Economy& economy, ServerConnectionManager& gateway);

/// The scene's one fish information pop-up, on the pop-ups canvas, leading to the fish's world
/// records, which the switcher holds, or to its location.
void AddFishInformation(SceneObject& popUps, ScreensManager& switcher, const SceneContext& context,
                        ServerConnectionManager& gateway, bool fishing);

/// Opens the scene's order board, as the town's board and its character do.
void OpenOrderBoard(SceneObject& scene);

/// The town's fish lab, which its Research option opens by `onOpen`; Get More Crystals and too
/// few crystals lead to the scene's shop and gold store.
void AddFishLab(SceneObject& popUps, GameEvent& onOpen, const SceneContext& context,
                const Economy& economy, ServerConnectionManager& gateway);

/// What the town holds of these: the order board, which its restaurant's board opens by
/// `orderBoardScreen`, the rankings, and fish information with its world records.
void AddMetaToTown(SceneObject& screens, SceneObject& popUps, ScreensManager& switcher,
                   const SceneContext& context, ServerConnectionManager& gateway);

}  // namespace brinvale
