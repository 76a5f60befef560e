/*
 * Builds the pop-up with the prize reel, for a won duel or for the premium spin, which differ in
 * look, title and start button. The animator's clips set the machine's speed and call its methods
 * at fixed times, while the machine holds the animator in its config. When the spin is over the
 * machine tells the pop-up component, and delivered tokens are reported back to the machine. The
 * caller receives the component, the machine and the button.
 */
#include "duels/reel/reel_view.h"

#include "duels/reel/spin_reward_machine.h"
#include "duels/reel/spin_reward_pop_up.h"
#include "economy/currency/confirmation_text.h"
#include "economy/currency/token_delivery.h"
#include "engine/animation/animator.h"
#include "engine/ui/canvas_group.h"
#include "foundations/foundation_data.h"
#include "foundations/kit/kit.h"

namespace brinvale {
namespace {

using enum DictionaryKeys;

constexpr Vector2 cabinetSize{760, 700};
// The window is 116 narrower and 112 lower than the cabinet, which leaves at least 56 on each side
// for the frame, the same as the insets of its skin.
constexpr Vector2 windowSize{644, 588};
constexpr float itemHeight = 250;
/// Long enough that a spin takes 3 to 5 s with its landing's random wait.
constexpr float recoilSeconds = 1.2f;

SpinRewardMachine_item& AddItem(SceneObject& mask, int index,
                                std::function<void(SpinRewardMachine_item&)> release) {
    // The item is about 566 wide (644 * 0.8783), enough for the icon, the gap and the amount: 170
    // + 16 + 280 = 466.
    SceneObject& item = mask.AddChild("ReelItem" + std::to_string(index),
                                      ui::Sized(windowSize.x * 0.8783f, itemHeight));
    // Switched off from the start, so that a new item does not appear in the window before it is
    // put to use.
    item.SetActive(false);
    SceneObject& scaler = item.AddChild("Scaler", Placement::Fill());
    SceneObject& row = ui::Row(scaler, "Row", Placement::Fill(), {.spacing = 16});
    Image& icon = ui::Icon(row, "currencys/fish_bucks_1", ui::Sized(170, 170));
    Text& amount = ui::Label(row, "", theme::duels::reelAmount, ui::Sized(280, 120));
    amount.Object().name = "Amount";
    return item.Add<SpinRewardMachine_item>({icon, amount, scaler, std::move(release)});
}

/// "animate" runs the reel up to speed and starts the landing at 1 s; "recoil" settles the prize.
void AddClips(Animator& animator, SpinRewardMachine& reel) {
    const float peak = -SpinRewardMachine::itemsPerSecond;
    animator.AddState({.name = "idle"});
    // The speed reaches its peak at 0.3 s, well before the landing starts at 1 s. No next state is
    // named, so the move to "recoil" is left to that state's trigger.
    animator.AddState({
        .name = "animate",
        .clip = {.tracks = {{property::Field(reel.speed), Curve::Linear({{0, 0}, {0.3f, peak}})}},
                 .events = {{0, [&reel] { reel.StartAnimation(); }},
                            {1, [&reel] { reel.StopAnimatingByAnimator(); }}},
                 .length = 1},
        .trigger = "animate",
    });
    // The track holds the speed at 0, so during these 1.2 s the reel's movement is left to Recoil,
    // which gets the time passed and the whole length. StopAnimation comes at the very end, before
    // the return to "idle".
    animator.AddState({
        .name = "recoil",
        .clip = {.tracks = {{property::Field(reel.speed), Curve::Constant(0)}},
                 .events = {{recoilSeconds, [&reel] { reel.StopAnimation(); }}},
                 .sample = [&reel](float time) { reel.Recoil(time, recoilSeconds); },
                 .length = recoilSeconds},
        .trigger = "recoil",
        .next = "idle",
    });
}

}  // namespace

RewardReel BuildRewardReel(SceneObject& popUps, const DuelsNeeds& data, TokenDelivery& tokens,
                           ResourcesLoader& resources, bool premium) {
    const auto popUp = ui::PopUp(
        popUps, premium ? "PremiumReel" : "DuelReel",
        premium ? premium_spin_premium_spin : spin_reward_machine_spin_your_reward_for_winning_t,
        900);
    SceneObject& room = popUp.body.AddChild("Room", ui::Sized(0, cabinetSize.y + 20));
    room.Add<LayoutElement>({.height = cabinetSize.y + 20});
    SceneObject& cabinet = room.AddChild("Cabinet", ui::Sized(cabinetSize.x, cabinetSize.y));
    ui::Skin(cabinet, {premium ? "ui/reel_frame_gold" : "ui/reel_frame", {56, 56, 56, 56}});
    SceneObject& mask = cabinet.AddChild("Reel", ui::Sized(windowSize.x, windowSize.y));
    mask.Add<Mask>();
    ui::Skin(mask, theme::rounded, premium ? Color{1, 0.95f, 0.8f, 1} : Color{0.86f, 0.94f, 1, 1});
    for (const float side : {-1.0f, 1.0f}) {
        // The pointers stand 362 to either side of the middle (644 / 2 + 40), over the frame,
        // whose edge is at 380. One picture serves both, with the right one mirrored below.
        Image& pointer = ui::Icon(
            cabinet, "ui/reel_pointer",
            Placement::Around(anchors::center, {70, 90}, {side * (windowSize.x / 2 + 40), 0}));
        if (side > 0) pointer.Object().SetLocalScale({-1, 1, 1});
    }

    auto& animator = mask.Add<Animator>();
    auto& confirmation = BuildConfirmationText(popUp.window, {0, 120});
    // An item's release callback needs the machine, which does not exist while its config is being
    // written. The shared slot starts null and is filled right after the machine is added, so no
    // item may be released before that.
    auto reel = std::make_shared<SpinRewardMachine*>(nullptr);
    // Shared, so that copies of makeItem continue one numbering: ReelItem0, ReelItem1 and so on.
    auto count = std::make_shared<int>(0);
    SpinRewardMachine& machine = mask.Add<SpinRewardMachine>({
        .data = data,
        .isPremiumSpinMachine = premium,
        .tokens = tokens,
        .resources = resources,
        .maskRect = mask,
        .animator = animator,
        .makeItem = [&mask, reel, count]() -> SpinRewardMachine_item& {
            return AddItem(mask, (*count)++,
                           [reel](SpinRewardMachine_item& item) { (*reel)->Release(item); });
        },
        .confirmation = confirmation,
    });
    *reel = &machine;
    // The clips refer to the machine, so they can only be added now, although the machine's config
    // already needed the animator.
    AddClips(animator, machine);

    SceneObject& foot = popUp.body.AddChild("Foot", ui::Sized(0, 170));
    const auto spin = ui::TextButton(foot, premium ? "PremiumSpinStart" : "SpinReel",
                                     premium ? theme::gold : theme::green, goldmachine_just_spin,
                                     {.size = theme::footerButton});
    auto& component = popUp.holder.Add<SpinRewardMachinePopUp>({
        .data = data,
        .popUp = popUp.window,
        .popUpAnimations = popUp.animations,
        .rewardMachine = machine,
        .SpinBtn = spin,
    });
    machine.onFinishedSpining.Add(component, &SpinRewardMachinePopUp::FinishedSpining);
    popUp.close.object.SetActive(false);
    // The premium button gets no action here. It is returned as part of the reel, so its click is
    // for the caller to connect.
    if (!premium) spin.onClick.Add(component, &SpinRewardMachinePopUp::SpinButtonClicked);
    // The currency is dropped: a delivery of any kind by `tokens` counts as the flight's arrival.
    tokens.onDelivered.Add(machine, [&machine](Currencies) { machine.OnFlyingReached(); });
    return {component, machine, spin};
}

}  // namespace brinvale
