#pragma once

#include "engine/core/component.h"

namespace brinvale {

class GameEvent;
class SimpleDialogData;
struct LocationsListScriptable;

/// Tells the player that the fish is gone: by a dialog, or a beginner by the explainer.
class FishEscape : public Component {
public:
    struct Config {
        SimpleDialogData& simpleDialogData;
        const LocationsListScriptable& locationList;
        /// At once, whichever of the two shows.
        const GameEvent& fishEscapedSimpleDialogShown;
        /// When the dialog closes.
        const GameEvent& fishScapedEvent;
        const GameEvent* onExplainerMustOpen = nullptr;
    };
    explicit FishEscape(Config config) : config(config) {}

    /// The pointer has reached an end of the gauge.
    void AtLimit();
    /// The player has left the reel alone for too long.
    void EndOfCountdown();

private:
    bool IsPractised() const;
    void ShowDialog();

    Config config;
};

}  // namespace brinvale
