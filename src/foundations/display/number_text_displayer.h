#pragma once

#include "engine/core/component.h"
#include "foundations/data/variable.h"

namespace brinvale {

class Text;

/// Shows a number in its object's text element, and counts to each new value instead of jumping.
/// It listens to the variable itself.
template <class Number>
class NumberTextDisplayer : public Component {
public:
    explicit NumberTextDisplayer(Reference<Number> reference) : reference(reference) {}

    void Display(Number value);
    /// Starts a count, from where the last one ended to the reference's value.
    void ApplyChange();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

    Reference<Number> reference;
    Text* text = nullptr;
    Number previousValue = 0;
    float tickingAnimationDuration = 0;
    bool animating = false;
    float currentTime = 0;
};

using IntTextDisplayer = NumberTextDisplayer<int>;
using UintTextDisplayer = NumberTextDisplayer<std::uint32_t>;

extern template class NumberTextDisplayer<int>;
extern template class NumberTextDisplayer<std::uint32_t>;

}  // namespace brinvale
