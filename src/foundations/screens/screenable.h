#pragma once

#include "foundations/util/named_enum.h"

namespace brinvale {

BRINVALE_NAMED_ENUM(Screens, Rankings, Worldmap, Shop, AvailableFish, Settings, Goldstore,
                    DailyCompetition, FishRankings, OrderBoard);

/// A screen that covers the whole display; ScreensManager keeps at most one open.
class IScreenable {
public:
    Screens ScreenId() const { return screenId; }
    bool IsOpened() const { return opened; }

    virtual void OpenScreen() = 0;
    /// `triggerEvent` brings the main interface back afterwards; it is false when another screen is
    /// about to open.
    virtual void CloseScreen(bool triggerEvent) = 0;

protected:
    explicit IScreenable(Screens screenId) : screenId(screenId) {}
    ~IScreenable() = default;

    void SetOpened(bool value) { opened = value; }

private:
    Screens screenId;
    bool opened = false;
};

}  // namespace brinvale
