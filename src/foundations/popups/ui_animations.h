#pragma once

#include "engine/core/component.h"
#include "engine/input/handlers.h"
#include "engine/maths/curve.h"
#include "foundations/data/variable.h"
#include "foundations/popups/veil.h"
#include "foundations/sound/sfx_keys.h"

#include <functional>
#include <optional>
#include <string>

namespace brinvale {

class Animator;
class Button;
class CanvasGroup;
class ShineEffect;

enum class Positions { Left, Right, Top, Bottom };
enum class HideTransitionMode { Linear, CustomCurve };
enum class ShineMode { LeftToRight, RightToLeft, LeftPingPong, RightPingPong };

/// Everything an interface element can do to be noticed: open and close as a pop-up, slide away,
/// fly up, shine, bounce and click. The kit adds it together with the clips that it expects.
class UIAnimations : public Component, public ClickHandler {
public:
    using ClosePopUpDelegate = std::function<void()>;
    using TouchDarkenedBGDelegate = std::function<void()>;

    struct Config {
        // Slides
        Positions hidePosition = Positions::Bottom;
        FloatReference hideTransitionTimeReference = 0.25f;
        HideTransitionMode transitionMode = HideTransitionMode::CustomCurve;
        AnimationCurveReference hideTransitionCurveReference = Curve::EaseIn();
        bool startOutBoundaries = false;
        bool hideWithFade = false;
        float hideFadeStartPoint = 0;
        const GameEvent* onElementFinishedHiding = nullptr;
        const GameEvent* onElementFinishedShowing = nullptr;

        // Pop-up
        float popUpTime = 1;
        bool startHidden = false;
        bool setDarkenedBackgroundWhenShown = false;
        bool bGFollowsPopUpZPos = false;
        /// Gives the pop-up a veil of its own in place of the shared one.
        std::string selfBgId;
        float backgroundOpacity = 1;
        const GameEvent* onPopUpOpened = nullptr;
        const GameEvent* onPopUpClosed = nullptr;
        bool muteOpenCloseSounds = false;

        // Button
        /// The button is animated, and switched off while slid out.
        bool useButton = false;
        SfxKeys buttonSound = SfxKeys::sfx_001_button_press;
        bool muteButton = false;

        // Fly-up
        float heightDistanceMultiplier = 2;
        float flyFromBottomToTopTime = 2;
        Curve fadeAnimationCurve = Curve::EaseOut();
        float fadeStartPoint = 0.85f;
        bool resetAfterFade = false;

        // Attention
        float bounceSpeed = 0.4f;
        bool usePreconfiguredShineModes = false;
        ShineMode shineMode = ShineMode::LeftToRight;
        float shineDuration = 0.8f;
        /// In the element's own heights.
        float jumpMaxPos = 0.2f;
    };
    explicit UIAnimations(Config config);

    /// Call it after activating the object. On a closing pop-up it calls the close off.
    void PopUp();
    /// When the close has ended: raises the event, calls the callback, then deactivates if asked.
    void PopOut(bool deactivateAfterwards = true, const GameEvent* eventAfterClose = nullptr,
                ClosePopUpDelegate callbackAfterClose = {});
    /// Called by the end of the "hide" clip.
    void PopOutFinished();
    /// What a tap on the veil does after the next PopUp.
    void SetTouchBGDelegate(TouchDarkenedBGDelegate action) {
        onDarkenedBGTouchedCallback = std::move(action);
    }
    void Press();
    void Release();

    /// A slide counts only once it has ended: until then the opposite one is ignored.
    void Hide();
    void Unhide();
    void HideToLeft() { SlideOutTo(Positions::Left); }
    void HideToRight() { SlideOutTo(Positions::Right); }
    void HideToTop() { SlideOutTo(Positions::Top); }
    void HideToBottom() { SlideOutTo(Positions::Bottom); }
    void InstantHideToLeft() { JumpOutTo(Positions::Left); }
    void InstantHideToRight() { JumpOutTo(Positions::Right); }
    void InstantHideToTop() { JumpOutTo(Positions::Top); }
    void InstantHideToBottom() { JumpOutTo(Positions::Bottom); }
    bool IsHidden() const { return hidden; }

    void FlyFromBottomToTopAndFade();
    void ResetUIElement();
    void Shine();
    void Bounce();
    void DrawAttention() { Trigger("draw_attention"); }
    void DrawAttentionStart() { drawAttention = true; }
    void DrawAttentionEnd() { drawAttention = false; }

    CanvasGroup& Group() const { return canvasGroup; }

    /// Its size in the world, centred on its position.
    static Rect RectTransformToScreenSpace(const SceneObject& element);
    static Vector3 NearestPointOnLine(Vector3 pointOnLine, Vector3 direction, Vector3 point);

    Config settings;
    /// Driven by the draw-attention clip.
    float anchoredPositionYMultiplier = 0;

private:
    void OnCreate() override;
    void OnEnable() override { SnapToShown(); }
    void OnStart() override;
    void OnDisable() override;
    void OnAfterUpdate() override;
    void OnClick(const PointerEvent&) override;

    void Trigger(std::string_view trigger);
    void SnapToShown();
    void ApplySpeed();
    void Announce(SfxKeys sound, const GameEvent* event) const;
    Routine FadeVeilIn();
    Routine FadeVeilOut();

    Vector3 PlaceBeyond(Positions side) const;
    float SlideFade(float progress) const;
    void SlideOutTo(Positions side);
    void JumpOutTo(Positions side);
    Routine SlideOut(Vector3 target);
    Routine SlideIn();
    Routine FlyUp(Vector3 target);
    Routine ShineBothWays(float firstRotation);

    CanvasGroup& canvasGroup;
    Animator* animator = nullptr;
    Button* myButton = nullptr;
    ShineEffect* shine = nullptr;
    SceneObject* topMostCanvas = nullptr;
    Handle<SceneObject> originalParent;
    int originalSiblingIndex = 0;
    Vector2 originalAnchoredPosition{0};

    std::optional<Veil> veil;
    RoutineHandle veilFadeIn;
    RoutineHandle veilFadeOut;
    TouchDarkenedBGDelegate onDarkenedBGTouchedCallback;
    const GameEvent* closePopUpEvent = nullptr;
    ClosePopUpDelegate closePopUpDelegate;
    bool deactivateAfterClose = false;

    // Measured once, at the start.
    Rect canvasScreenSpace;
    Rect myRTScreenSpace;
    Vector3 originalPosition{0};

    Vector3 hiddenPosition{0};
    bool hidden = false;
    bool drawAttention = false;
    RoutineHandle flyUp;
};

}  // namespace brinvale
