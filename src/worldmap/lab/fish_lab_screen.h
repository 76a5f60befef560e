#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "foundations/data/game_event.h"
#include "worldmap/lab/fish_lab_item.h"
#include "worldmap/worldmap_needs.h"

namespace brinvale {

class Button;
class CanvasGroup;
class CurrenciesExchanger;
class FishLabResearchScreen;
class FishLabSizeSystem;
class FishResearchedGrowEffect;
class FishUIInstancer;
class Image;
class Text;
class UIAnimations;
class WorldMapOperations;
struct LabFish;

/// The town's fish lab: the catalogue location by location, each fish's research level, and the
/// research of one fish for crystals.
class FishLabScreen : public Component {
public:
    static constexpr std::size_t tileCount = 9;
    /// A fish shines from this level on, and the legendary one opens once all others reach it.
    static constexpr unsigned fullLevel = 4;

    struct Arrow {
        SceneObject& object;
        Button& button;
        Image& image;
    };

    /// The window around the lab, with its location switch.
    struct Window {
        UIAnimations& popUp;
        /// Fades the whole window out for the result and back in after it.
        CanvasGroup& general;
        Text& title;
        Text& locationTitle;
        Arrow left;
        Arrow right;
    };

    /// The location's fish to choose from.
    struct Grid {
        std::array<FishLab_Fish_Item*, tileCount> items;
        FishLab_Fish_Item& legendaryFrame;
        SceneObject& getMoreCrystalsButton;
        /// The grid's window, whose heights bound where models show.
        SceneObject& visibleArea;
        VisibleBand& band;
        /// What the grid leaves free at its foot for the legendary fish, when there is one.
        float legendaryRoom = 0;
    };

    /// The research of the chosen fish, which takes the grid's place.
    struct Research {
        SceneObject& fishSelectionPanel;
        CanvasGroup& fishSelectionGroup;
        SceneObject& researchPanel;
        CanvasGroup& researchGroup;
        SceneObject& backButton;
        CanvasGroup& backGroup;
        Text& researchFishName;
        Text& researchFishLevel;
        FishLabResearchScreen& researchScreen;
    };

    /// The selected fish flies to the middle of the research view and grows to its size.
    struct ResearchFish {
        SceneObject& researchFishObject;
        FishUIInstancer& researchFish;
        SceneObject& centeredFishPosition;
        /// Where it flies once researched: the shine behind the result.
        SceneObject& backgroundShine;
        FishResearchedGrowEffect& grow;
    };

    struct Config {
        WorldMapNeeds data;
        WorldMapOperations& server;
        CurrenciesExchanger& exchanger;
        const FishLabSizeSystem& sizeSystem;
        /// Opens the shop on its crystals.
        GameEvent& openShopEvent;
        GameEvent& openGoldStoreEvent;
        Window window;
        Grid grid;
        Research research;
        ResearchFish fish;
    };
    explicit FishLabScreen(Config config) : config(config) {}

    void OpenPopUp();
    void CloseWindow();
    void FishLabListObtainedStartDownloadingFishBundles();
    void FinishedDownloadingBundles();
    void SetData();
    void LeftLocationArrowClicked() { MoveLocation(-1); }
    void RightLocationArrowClicked() { MoveLocation(1); }
    void GetMoreCrystalsButtonClicked();
    void FinishedClosingPopUp();

    void FrameClicked(std::size_t index);
    void BackButtonPressed();
    void OnResearchFishclicked();
    void PerformResearchAction();
    void CustomOpenGoldStoreOpening();
    void OnResearchFishresponseReceived();
    void OnProceedButtonPressed();

    /// The catalogue's fish of the location shown, or null.
    const LabFish* SelectedFish() const;
    int LocationIndex() const { return currentLocationSelectedIndex; }
    bool FishSelected() const { return isFishSelected; }

private:
    void OnStart() override;
    void OnAfterUpdate() override;

    void StartAtPlayersLocation();
    void MoveLocation(int step);
    void SetLocationSelectionSection();
    void ResetElements();
    void SetAllTilesEnabled(bool enabled);
    Routine RefillAfterDownload();
    Routine ResearchTransition();
    Routine SelectionTransition(bool afterResearch);
    Routine FadeOut();
    Routine FadeIn();
    bool ContentPresent() const;

    Config config;
    int currentLocationSelectedIndex = -1;
    std::string currentLocationSelectedString;
    std::vector<LabFish> currentLocationfishes;
    std::size_t currentSelectedFishIndex = 0;
    bool isFishSelected = false;
    bool legendaryIsUnlocked = false;
    bool fetchedDataForFirstTime = true;
    bool fishesBundlesHadBeenDownloaded = false;
    bool waitingForServerResponse = false;
    bool mustOpenShop = false;
    bool sendingCallToServer = false;
    bool researchedFromHere = false;
    int missingCrystals = 0;
    float researchFishBaseScale = 1;
    RoutineHandle transition;
};

}  // namespace brinvale
