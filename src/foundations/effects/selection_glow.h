#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/graphics/color.h"

namespace brinvale {

/// Pulses some colours between dark and bright while their object is selected.
class SelectionGlow : public Component {
public:
    void SetBlinking(bool enableBlinking);

protected:
    struct Tuning {
        /// Seconds from dark to bright; the way back to the initial colours takes half as long.
        float lerpDuration;
        float brightFactor;
        float darkFactor;
    };
    explicit SelectionGlow(Tuning tuning) : tuning(tuning) {}

    /// The colour is left alone once its owner is gone.
    void Glow(const Tracked& owner, Color& color);

private:
    enum class State { Idle, FirstGlow, LightingUp, Darkening, Returning };

    struct Element {
        Handle<const Tracked> owner;
        Color* color;
        Color initial;
        Color atStop;
    };

    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

    void Enter(State next);
    Color ColorAt(const Element& element, float progress) const;

    Tuning tuning;
    std::vector<Element> elements;
    State state = State::Idle;
    float currentTime = 0;
};

}  // namespace brinvale
