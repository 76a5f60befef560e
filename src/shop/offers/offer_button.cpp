/*
 * Shows an offer's button with its countdown and fades it in and out. ShowUntil and Hide turn on
 * one flag, so a repeated call starts no second fade. After Hide the object stays active for a
 * while and is then switched off. The build functions put together the slot, the button and the
 * countdown, which other screens can also use alone.
 */
#include "shop/offers/offer_button.h"

#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "foundations/foundation_data.h"
#include "foundations/kit/kit.h"
#include "shop/offers/date_time_countdown_displayer.h"

namespace brinvale {
namespace {

constexpr float buttonSize = 200;
constexpr float countdownHeight = 52;
/// A hidden button keeps its room for this long.
constexpr float leaveSeconds = 0.7f;

// The scale and the group's alpha move together. Appearing overshoots to 1.08 before settling at
// 1, and leaving takes 0.4 seconds, which fits within leaveSeconds.
Animator& AddFades(SceneObject& object, CanvasGroup& group) {
    const Property scale = property::Scale(object);
    const Property alpha = property::Of(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha);
    auto& animator = object.Add<Animator>();
    animator.AddState(
        {.name = "shown", .clip = {{{scale, Curve::Constant(1)}, {alpha, Curve::Constant(1)}}}});
    animator.AddState({
        .name = "appearing",
        .clip = {{{scale, {{0, 0.5f}, {0.25f, 1.08f}, {0.4f, 1}}}, {alpha, {{0, 0}, {0.2f, 1}}}}},
        .trigger = "fadeIn",
    });
    animator.AddState({
        .name = "leaving",
        .clip = {{{scale, {{0, 1}, {0.4f, 0.5f}}}, {alpha, {{0, 1}, {0.4f, 0}}}}},
        .trigger = "fadeOut",
    });
    return animator;
}

}  // namespace

void OfferButton::ShowUntil(DateTime end) {
    const bool appears = !std::exchange(shown, true);
    if (appears) {
        // A Hide less than 0.7 seconds ago still has its HideAtOnce pending, which would switch
        // off the button just shown.
        CancelAllCalls();
        Object().SetActive(true);
        parts.group.SetBlocksTouches(true);
        parts.animator.SetTrigger("fadeIn");
    }
    // The same date leaves the countdown as it is, and a new one restarts it even if the button is
    // already visible.
    if (std::exchange(countedTo, end) != end) parts.countdown.StartRemainingTimeCountdown(end);
}

void OfferButton::Hide() {
    if (!std::exchange(shown, false)) return;
    // Touches stop at once, so a button that is fading out can't be pressed.
    parts.group.SetBlocksTouches(false);
    parts.animator.SetTrigger("fadeOut");
    CallAfter(leaveSeconds, &OfferButton::HideAtOnce);
}

void OfferButton::HideAtOnce() {
    // Needed when this is called without Hide, or the next ShowUntil would take the button for
    // visible and not activate it.
    shown = false;
    Object().SetActive(false);
}

OfferButton& BuildOfferButton(SceneObject& rail, const std::string& name, std::string_view icon,
                              ui::Caption caption) {
    // The slot is 252 high: 200 for the button at the top and 52 for the countdown at the bottom.
    SceneObject& slot =
        rail.AddChild(name + "Offer", ui::Sized(buttonSize, buttonSize + countdownHeight));
    slot.SetActive(false);
    const auto button =
        ui::MenuButton(slot, name + "Button", icon, std::move(caption), Placement::Top(buttonSize));
    button.object.Get<Image>().SetSprite(rail.GetEngine().resources.GetSprite("ui/button_gold"));
    auto& countdown = BuildOfferCountdown(slot, Placement::Bottom(countdownHeight));
    auto& group = slot.Add<CanvasGroup>();
    return slot.Add<OfferButton>({button, countdown, AddFades(slot, group), group});
}

DateTimeCountdownDisplayer& BuildOfferCountdown(SceneObject& parent, const Placement& placement) {
    // The parts scale with the pill's height. At 80 the clock is 80 square, the text size is 46.4,
    // and the text keeps 76 free on the clock's side and 20 on the other.
    const float height = placement.size.y;
    SceneObject& pill =
        ui::Panel(parent, "Countdown", theme::track, placement, colors::white.WithAlpha(0.88f));
    ui::Icon(pill, "icons/clock", Placement::At(anchors::left, Vector2(height), {-4, 0}));
    Text& text = ui::Label(pill, "", theme::caption.Sized(height * 0.58f).OneLine(),
                           Placement::Fill({height - 4, 2, height / 4, 2}));
    return text.Object().Add<DateTimeCountdownDisplayer>({ui::DataOf(parent).language});
}

}  // namespace brinvale
