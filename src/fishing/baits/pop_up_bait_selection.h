#pragma once

#include "fishing/baits/bait_display.h"
#include "model/fishing/bait.h"
#include "model/shop/shop_data.h"

namespace brinvale {

class FishingOperations;

class Pool;
class ScrollView;
class UIAnimations;

/// Lets the player choose the bait for the next casts. After a duel it also brings back the bait
/// that was in use before.
class PopUp_BaitSelection : public Component {
public:
    /// Shows the pending choice.
    struct Header {
        SceneObject& questionMark;
        Image& selectedBaitIcon;
        Text& selectedBaitName;
        SceneObject& baitAmountFrame;
        Text& baitAmountText;
    };
    struct Config {
        UIAnimations& uiAnimations;
        Header header;
        ScrollView& list;
        /// On the list's content; each copy carries a BaitItem.
        Pool& baitItemsPool;
        SceneObject& noBaitAvailablePanel;
        SceneObject& loadingIcon;

        SelectedBait& selectedBait;
        const LocationBaitList& baitList;
        BaitLooks looks;
        PurchaseTypeVariable& shopType;
        FishingOperations& server;

        const GameEvent& openShopEvent;
        const GameEvent& selectNullBait;
        const GameEvent& onBaitSelectionClosed;
    };
    explicit PopUp_BaitSelection(Config config) : config(std::move(config)) {}

    void OpenBaitSelection();
    void DisplayBaits();
    void FetchListResponse();
    void SelectBait(const Bait& bait);

    // Each waits until the list has been shown; the last one asked for meanwhile counts.
    void Confirm() { Close(Exit::Confirm); }
    void CloseWindow() { Close(Exit::Cancel); }
    void OpenShop() { Close(Exit::Shop); }
    void CloseIfDuelFinished() { CloseWindow(); }

private:
    enum class Exit { Confirm, Cancel, Shop };

    void OnStart() override;
    bool MustRestoreBait() const;
    std::string DuelId() const;
    void DisplaySelectedBait(const Bait& bait);
    void UpdateBaitsPanelSelection();
    void ScrollTo(const SceneObject& entry);
    void Close(Exit exit);
    Routine CloseOnceListed(Exit exit);

    Config config;
    Bait temporalBaitSelection;
    /// Any tap counts as a change, even one on the bait in use.
    bool entryWasTapped = false;
    /// Open or opening.
    bool loading = false;
    bool waitingForFetchData = false;
};

}  // namespace brinvale
