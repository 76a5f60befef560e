/*
 * Builds the explainer's window around a miniature of the fight that plays by itself. Clips
 * animate two plain numbers, the reel's position and the fish's hit points, and Demonstration
 * turns them into the handle, the pointer, the lamp's section and the bar. The end of the first
 * clip tells ExplainerPopUp to change captions, and the second clip then loops. The session's
 * events open the window, and its button closes it, which raises the event that was held back.
 */
#include "fishing/explainer/explainer_view.h"

#include "engine/animation/animator.h"
#include "fishing/explainer/explainer_pop_up.h"
#include "fishing/fight/fight_widgets.h"
#include "fishing/fight/gradient_bar.h"
#include "fishing/fishing_session.h"
#include "foundations/data/listen.h"
#include "foundations/foundation_data.h"
#include "foundations/kit/kit.h"

namespace brinvale {
namespace {

// The drawn gauge and the computed sections both use this number, so the lamp's colour agrees with
// the zone under the pointer.
constexpr int demonstratedStars = 20;
constexpr float trackHeight = 760;

/// The fight in miniature, posed by clips.
class Demonstration : public Component {
public:
    struct Config {
        GaugeWidget gauge;
        ReelWidget reel;
        ui::BarFill& hitPoints;
    };
    explicit Demonstration(Config config) : config(config) {}

    /// From -1 to 1.
    float reelPosition = 0;
    float hitPoints = 1;
    // The lamp's ShowCurrentSection is given this variable, so the demonstration lights it without
    // a real fight.
    TensionBarSectionVariable section;

private:
    void OnAfterUpdate() override {
        // Half of the track that the handle leaves free: at -1 and 1 the handle's edge meets the
        // end of the track and doesn't pass it.
        constexpr float travel = (trackHeight - ReelWidget::handleSize) / 2;
        config.reel.handle.Frame().SetAnchoredPosition({0, reelPosition * travel});
        config.hitPoints.SetProgress(hitPoints);

        RectTransform& pointer = config.gauge.pointer.Frame();
        // At full deflection the pointer aims at 42% of the gauge's width from the centre, which
        // is 8% short of the edge.
        const float target = reelPosition * 0.42f * GaugeWidget::size.x;
        // The pointer covers a share of the remaining gap in each frame, about a fifth at 60
        // frames a second, so it trails behind the hand.
        const float x = Lerp(pointer.AnchoredPosition().x, target, 12 * DeltaTime());
        pointer.SetAnchoredPosition({x, 0});
        // The section comes from where the pointer is and not from where it is heading, so the
        // lamp changes only when the pointer has crossed over.
        section.SetValue(
            TensionZones::For(demonstratedStars, GaugeWidget::size.x, pointer.Size().x).At(x));
    }

    Config config;
};

/// Holds a widget of the fight at a smaller size.
SceneObject& Miniature(SceneObject& parent, Vector2 anchor, Vector2 offset) {
    // The holder has no size of its own and only marks a point. The offset is in the parent's
    // units, while what is put inside shrinks: the bar, 760 wide, appears 570 wide.
    SceneObject& holder = parent.AddChild("Miniature", Placement::Around(anchor, {0, 0}, offset));
    holder.SetLocalScale(0.75f);
    return holder;
}

/// First the hand sweeps the whole track; then it keeps the pointer in the green while the fish
/// tires, over and over.
void AddClips(Animator& animator, Demonstration& demo, const ReelWidget& reel,
              ExplainerPopUp& explainer) {
    // The clips write straight into the demonstration's fields, so it must live as long as the
    // animator.
    const Property position = property::Field(demo.reelPosition);
    const Property hitPoints = property::Field(demo.hitPoints);
    const Property grip = property::Scale(PointingHand(reel.handle));
    const Property crank = property::EulerAngle(reel.crank, property::Z);

    // The hand shrinks onto the handle before the reel first moves. The position ends at 0, where
    // the next clip begins, so nothing jumps, and the event at 4 seconds starts the change of
    // captions.
    const Clip sweep{
        .tracks = {{position, {{0.7f, -1}, {1.9f, 1}, {2.1f, 1}, {3.2f, -0.9f}, {4, 0}}},
                   {grip, {{0.25f, 1.35f}, {0.6f, 1}}},
                   {hitPoints, Curve::Constant(1)}},
        .events = {{4, [&explainer] { explainer.OnExplainerJoystickReachedStartPos(); }}}};
    // Every track ends as it begins, so the loop shows no seam: the position returns to 0, the hit
    // points refill between 4.6 and 4.8 seconds, and the crank makes six whole turns.
    const Clip hold{
        .tracks = {{position, Curve::Smooth({{0, 0},
                                             {0.4f, 0.3f},
                                             {1.2f, -0.3f},
                                             {2, 0.22f},
                                             {2.8f, -0.25f},
                                             {3.6f, 0.3f},
                                             {4.4f, -0.25f},
                                             {4.8f, 0}})},
                   {hitPoints, Curve::Linear({{0, 1}, {4.3f, 0}, {4.6f, 0}, {4.8f, 1}})},
                   {crank, Curve::Linear({{0, 0}, {4.8f, -6 * 360}})}},
        .loop = true};
    // Only the sweep has a trigger, and it leads into the hold by itself. Each opening of the
    // window fires "start", so the lesson begins with the sweep again.
    animator.AddState({.name = "sweep", .clip = sweep, .trigger = "start", .next = "hold"});
    animator.AddState({.name = "hold", .clip = hold});
}

CanvasGroup& AddCaption(SceneObject& parent, DictionaryKeys key, Color color) {
    return ui::Label(parent, key, theme::heading.Colored(color)).Object().Add<CanvasGroup>();
}

}  // namespace

void BuildExplainer(SceneObject& canvas, FishingSession& session) {
    // The title is left empty here, like the button's label below, because both are set on each
    // opening.
    const auto popUp = ui::PopUp(canvas, "Explainer", "");
    // The window's own close button is hidden, since closing must go through CloseWindow:
    // otherwise the bite or the escape that waits for it would never be raised.
    popUp.close.object.SetActive(false);

    SceneObject& stage = ui::Panel(popUp.body, "Demonstration", theme::rounded, ui::Sized(0, 930),
                                   Color::Hex(0x8FDDF5));
    stage.Get<Image>().SetBottomTint({0.3f, 0.76f, 0.86f, 1});
    const auto bar = HitPointBar(Miniature(stage, anchors::top, {20, -76}), ui::Sized(760, 72));
    const GaugeWidget gauge =
        TensionGauge(Miniature(stage, anchors::top, {0, -236}), demonstratedStars);
    const ReelWidget reel =
        ReelOnTrack(Miniature(stage, anchors::bottomLeft, {170, 325}), trackHeight);
    ui::Label(stage, DictionaryKeys::explain_controls_move_the_joystick_description,
              theme::fishing::demonstration, Placement::Between({0.41f, 0.08f}, {0.96f, 0.62f}));
    // The demonstration holds references to the widgets built above and needs no link to the
    // session.
    auto& demo = stage.Add<Demonstration>({gauge, reel, bar.fill});
    gauge.lamp.Object().Add<ShowCurrentSection>(demo.section);

    SceneObject& captions = popUp.body.AddChild("Captions", ui::Sized(0, 140));
    // The slot keeps the window's height when the button leaves.
    SceneObject& slot = popUp.footer.AddChild("ButtonSlot", {.size = theme::footerButton});
    const auto button =
        ui::TextButton(slot, "ExplainerButton", theme::green, "", Placement::Fill());
    // The animator sits on the slot, so a pop enlarges the button inside it, while the button's
    // object can be switched off on closing.
    auto& pop = slot.Add<Animator>();
    pop.AddState({.name = "rest"});
    pop.AddState({.name = "pop",
                  .clip = {{{property::Scale(slot), {{0, 1}, {0.12f, 1.2f}, {0.35f, 1}}}}},
                  .trigger = "pop"});

    // The explainer needs this animator, and the sweep clip needs the explainer, so the animator
    // is created empty and AddClips fills it afterwards.
    auto& animator = stage.Add<Animator>();
    auto& explainer = popUp.holder.Add<ExplainerPopUp>({
        .uiAnimations = popUp.animations,
        .title = popUp.title,
        .part1 =
            AddCaption(captions, DictionaryKeys::explain_controls_control_the_pointer, theme::navy),
        .part2 =
            AddCaption(captions, DictionaryKeys::explain_controls_stay_green, Color::Hex(0x23861B)),
        .explainerAnimator = animator,
        .buttonGo = button.object,
        .textButton = button.label,
        .tryButtonanimator = pop,
        .language = ui::DataOf(canvas).language,
        .onFishBite = &session.biteEvent,
        .fishScapedEvent = &session.fishScapedEvent,
        .fadeSpeed = 0.3f,
    });
    AddClips(animator, demo, reel, explainer);

    Listen(session.onFirstBiteExplainerMustOpen, explainer, &ExplainerPopUp::OpenPopUp);
    Listen(session.onEscapeExplainerMustOpen, explainer, &ExplainerPopUp::OpenGotIt);
    // The whole picture takes touches but shows no reaction of its own: a player who tries to use
    // the drawn reel sees the real button pop.
    stage.Add<Button>({.transition = Button::Transition::None})
        .onClick.Add(explainer, &ExplainerPopUp::JoystickAreaTouched);
    button.onClick.Add(explainer, &ExplainerPopUp::CloseWindow);
}

}  // namespace brinvale
