#pragma once

#include <string>

#include "engine/core/component.h"

namespace brinvale {

class BuildingAboveVeil;
class CameraScrollBehaviour;
class CanvasGroup;
class GameEvent;
class MapVeil;
class Track3dPosToUIPos;
class LanguageDictionaryDefinition;
class Text;
class TouchInput;
struct SOFogInfo;

/// After a fog layer goes: the town and the status bar darken, the new building stands lit above
/// the dark with Herb pointing it out, taps answer only there, and the town may not glide until
/// the player has tapped it or his panel.
class newBuildingsMinitutorialManager : public Component {
public:
    static constexpr float lerpingSpeed = 2;
    /// The buildings' own order, and the one that stands them above the dark.
    static constexpr int NORMAL_SORTING_ORDER_VALUE = 20;
    static constexpr int FRONT_SORTING_ORDER_VALUE = 25;
    /// Of the dark over the town; the status bar's is half as strong as the panel is opaque.
    static constexpr float blackMembraneSolid = 0.5f;
    static constexpr float blackMembraneTransparent = 0;

    struct Config {
        SceneObject& mascotPanel;
        CanvasGroup& mascotCanvasGroup;
        Text& description;
        const SOFogInfo& fogInfo;
        const std::string& playerUsername;
        const LanguageDictionaryDefinition& language;
        CameraScrollBehaviour& cameraScrollBehaviour;
        TouchInput& touchInput;
        /// Points down at the new building, from over its roof.
        Track3dPosToUIPos& arrowTracker;
        SceneObject* fishLabArrowPos;
        SceneObject* sawmillArrowPos;
        GameEvent& onHideMainUiButtons;
        GameEvent& onShowMainUiButtons;
        MapVeil& mapDarkBackgroundRenderer;
        /// Over the status bar's counters; the wood counter stands above it.
        CanvasGroup& stautsBarDarkBackgroundCanvasGroup;
        BuildingAboveVeil* fishLabSprite = nullptr;
        BuildingAboveVeil* sawMill = nullptr;
        BuildingAboveVeil* woodStorage = nullptr;
    };
    explicit newBuildingsMinitutorialManager(Config config) : config(config) {}

    void LaunchTutorial();
    void Close();
    bool IsOpen() const { return waitingForCurrency; }

private:
    void OnUpdate() override;
    void Fade(float to);
    void SetSortingOrders(int fishLab, int sawmillAndStorage);

    Config config;
    bool lerpingAlpha = false;
    float startingAlpha = 0;
    float targetAlpha = 0;
    float startingColor = 0;
    float targetColor = 0;
    float currentTime = 0;
    bool mustDisableAfterClose = false;
    bool waitingForCurrency = false;
};

}  // namespace brinvale
