#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "model/town/fish_tank_info.h"
#include "town/town_links.h"

namespace brinvale {

class FishLabList;
class GeneralConfirmationText;
class Image;
class LanguageDictionaryDefinition;
class Pool;
class Text;
class TokenDelivery;
class TownOperations;
class UIAnimations;
struct CurrenciesData;
struct SOBuildings;
struct SOFishTankInfo;
namespace ui {
class BarFill;
}

/// One fish of the tank's list, picked or not by a tap.
class FishTankButton : public Component {
public:
    using Callback = std::function<void(const std::string&, int, SceneObject&)>;
    struct Config {
        Image& background;
        Text& name;
        Text& reward;
        const LanguageDictionaryDefinition& language;
        /// Taps are ignored while this is true.
        const bool& resting;
        /// Its live fish, made only once the button has scrolled into the viewport.
        TankFishSlot fish;
        const SceneObject* viewport = nullptr;
    };
    explicit FishTankButton(Config config) : config(std::move(config)) {}

    void SetFish(std::string fish, std::string location, int bucksReward, Callback add,
                 Callback remove);
    void ButtonTouched();
    /// Hides the fish until the next SetFish, as when the pop-up closes.
    void DisableFish(bool flag) { mustDisable = flag; }
    bool IsVisible() const { return isVisible; }
    const std::string& FishName() const { return fishName; }
    bool IsSelected() const { return isSelected; }

private:
    void OnAfterUpdate() override;

    Config config;
    std::string fishName;
    std::string fishLocation;
    /// The fish whose model the slot holds.
    std::string instancedFish;
    bool isVisible = false;
    bool fishShown = false;
    bool mustDisable = false;
    int bucksReward = 0;
    Callback addFishCallback;
    Callback removeFishCallback;
    bool isSelected = false;
};

/// The fish in the tank: pick some and sell them for bucks, which fill the bar towards stars.
class PopUp_ManageFishTank : public Component {
public:
    static constexpr int FISH_OBJECTIVE = 100;

    /// The window and its grid of fish, or the herb when the tank is empty.
    struct Window {
        UIAnimations& popUpAnimations;
        SceneObject& loadingIcon;
        Text& title;
        SceneObject& fishContainer;
        Pool& fishButtonPool;
        SceneObject& herbDialog;
    };

    /// The tank's bucks and the button that sells its fish for them.
    struct Sale {
        SceneObject& bucksRewars;
        Text& bucksRewardText;
        SceneObject& sellButton;
        Text& sellButtonText;
        /// Where the sold bucks fly from.
        SceneObject& bucksTransform;
    };

    /// The bar of the stars the fish have brought.
    struct Progress {
        Text& progressBarLbl;
        ui::BarFill& progressBar;
        Text& progressText;
        /// Where the stars fly from.
        SceneObject& starTransform;
    };

    /// What it reads of the town.
    struct Reads {
        const SOBuildings& buildings;
        const SOFishTankInfo& fishTankInfo;
        /// Where each fish lives, for its model.
        const FishLabList& fishLabList;
    };

    struct Config {
        const LanguageDictionaryDefinition& currentLanguage;
        TokenDelivery& tokens;
        GeneralConfirmationText& notices;
        TownOperations& server;
        Reads reads;
        Window window;
        Sale sale;
        Progress progress;
    };
    explicit PopUp_ManageFishTank(Config config);

    void PopUp();
    void DisplayFishes();
    void AddFishToSelection(const std::string& name, int reward, SceneObject& object);
    void RemoveFishFromSelection(const std::string& name, int reward, SceneObject& object);
    void SellFish();
    void FishSold();
    void ApplyFishBucksChange();
    void ApplyStarsChange();
    void ClosePopUp();

    /// True from a sale until its bar has filled: taps on fish and on the close are ignored.
    const bool& WaitingSellFinishAnimation() const { return waitingSellFinishAnimation; }

private:
    void SetTitle();
    void ShowSelection();
    void ShowProgress(float progress);
    Routine List(std::vector<FishTankFish> fishes);
    Routine Fill(float from, float to, float seconds);
    Routine FillPastTheGoal(float from, float to);

    Config config;
    std::map<std::string, int> fishSelection;
    int fisheSelectionAcumulatedFish = 0;
    int fishSelectionBucksReward = 0;
    std::vector<Handle<SceneObject>> activeFishButtons;
    std::vector<Handle<SceneObject>> selectedFishButtons;
    bool waitingSellFinishAnimation = false;
    bool waitingBucksToArrive = false;
    bool waitingStarToArrive = false;
    RoutineHandle listing;
    RoutineHandle filling;
};

}  // namespace brinvale
