/*
 * Animates a number text from the last value it settled on to the reference's present value. A
 * change of the variable starts the clock in ApplyChange, and OnUpdate then draws values in
 * between until the target is reached. previousValue moves only at that point, so a change during
 * a count starts again from the old number.
 */
#include "foundations/display/number_text_displayer.h"

#include "engine/ui/text.h"
#include "foundations/data/listen.h"
#include "foundations/text/number_formater.h"

namespace brinvale {
namespace {

constexpr float secondsPerStep = 0.1f;
// A change of 5 counts for 0.5 seconds, one of 20 for 1.2 instead of 2.
constexpr float longestCount = 1.2f;

// Widened to 64 bits so that unsigned counts can fall: 5 to 3 gives -2 and doesn't wrap.
float Difference(std::int64_t from, std::int64_t to) {
    return static_cast<float>(to - from);
}

}  // namespace

template <class Number>
void NumberTextDisplayer<Number>::Display(Number value) {
    if (text) text->SetText(NumberFormater::Format(value));
}

template <class Number>
void NumberTextDisplayer<Number>::ApplyChange() {
    const float steps = std::abs(Difference(previousValue, reference.Value()));
    tickingAnimationDuration = std::min(steps * secondsPerStep, longestCount);
    currentTime = Now();
    animating = true;
}

template <class Number>
void NumberTextDisplayer<Number>::OnCreate() {
    text = Object().template Find<Text>();
    previousValue = reference.Value();
    Display(previousValue);
    if (reference.Variable) {
        Listen(reference.Variable->onIntVariableChanged, *this, &NumberTextDisplayer::ApplyChange);
    }
}

template <class Number>
void NumberTextDisplayer<Number>::OnEnable() {
    // A hidden counter hears nothing.
    if (previousValue != reference.Value()) ApplyChange();
}

template <class Number>
void NumberTextDisplayer<Number>::OnUpdate() {
    if (!animating) return;
    const Number target = reference.Value();
    const float elapsed = Now() - currentTime;

    // Single precision cannot hold every large count, so the end is decided by the time.
    Number currentValue = target;
    // Without a difference the duration is 0, so this is skipped and nothing is divided by it.
    if (elapsed < tickingAnimationDuration) {
        const float between =
            static_cast<float>(previousValue) +
            Difference(previousValue, target) * elapsed / tickingAnimationDuration;
        // Rounding can leave the range: 4294967295 becomes 4294967296 as a float, too large for
        // the number. Clamping in double brings it back before the cast.
        currentValue = static_cast<Number>(std::clamp<double>(
            between, std::min(previousValue, target), std::max(previousValue, target)));
    }
    Display(currentValue);

    if (currentValue != target) return;
    animating = false;
    previousValue = target;
}

template class NumberTextDisplayer<int>;
template class NumberTextDisplayer<std::uint32_t>;

}  // namespace brinvale
